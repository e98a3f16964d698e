/*
 * Checks the text tables, the choice of language, the labels that follow that choice, and the
 * countdown texts. Wake comes before the labels are made: it sets the device's locale through the
 * environment and then adds a Localization, whose ToggleLanguage changes what existing labels
 * show. Tests that need texts or templates of their own add them as content first and then fetch
 * the templates by name.
 */
#include "foundation/text/localization.h"

#include <cstdlib>
#include <regex>
#include <set>

#include "engine/scene/template.h"
#include "foundation/core/utils.h"
#include "foundation/text/game_prefs.h"
#include "foundation/text/local_text.h"
#include "support/support.h"

namespace game {
namespace {

// The environment is written before the component is made, so that the new Localization starts
// under this locale. The last argument of setenv makes it overwrite, so a second call in one test
// replaces the first one's locale.
Localization& Wake(const char* deviceLocale = "en_US") {
  for (const char* variable : {"LANGUAGE", "LC_ALL"}) setenv(variable, deviceLocale, 1);
  return engine::Object::Create("Localization").Add<Localization>();
}

// Takes capture group 1, the digits alone, into a set, so order, repeats and anything after the
// number do not count: "{1} of {0:00}, {1}" gives 0 and 1. The regex is static because the token
// iterators keep a pointer to it.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{(\d+))");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder, 1), {}};
}

TEST(Texts, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
  const auto data = LocalizationData::Load();
  for (const std::string& key : data->keys) {
    for (const Language& language : data->languages) {
      EXPECT_TRUE(language.ContainsKey(key)) << language.name << " lacks " << key;
      EXPECT_EQ(Placeholders(language[key]), Placeholders(data->languages.front()[key])) << key;
    }
  }
}

TEST(Localization, StartsInTheDevicesLanguageAndThenKeepsTheChoice) {
  std::vector<std::string> announced;
  const engine::Tracked listener;
  Localization::LanguageChanged().Listen(listener,
                                         [&](const Language& language) { announced.push_back(language.name); });
  // No language has this name, so the stored choice cannot be used and the device's Spanish wins.
  GamePrefs::SetLanguage("Dwarvish");
  Localization& first = Wake("es_ES");
  EXPECT_EQ(first["StoneColor4"], "Rojo");
  EXPECT_EQ(first.EnglishString("StoneColor4"), "Red");
  EXPECT_EQ(first["no key"], "no key");
  first.ToggleLanguage();

  // The device still says es_ES, but the toggle has stored English, and a stored choice that
  // exists goes before the locale.
  EXPECT_EQ(Wake("es_ES").SelectedLanguage()->name, "English");
  EXPECT_THAT(announced, testing::ElementsAre("English", "Español", "English"));
}

TEST(LocalText, FollowsTheLanguageAndKeepsItsKeyThroughPlainText) {
  // In a raw string and in YAML's single quotes, \n stays a backslash and an n. The label is
  // expected to hold a real line break, so the conversion happens on the way to it.
  test::AddContent("text/test", R"(test_keys: {en: '{0}\nkeys', es: '{0}\nllaves'})");
  test::AddContent("templates/test", R"(
Good: {Label: {}, LocalTextMeshUI: {key: test_keys}}
Bad: {Label: {}, LocalTextMeshUI: {key: test_missing}}
)");
  EXPECT_THROW(engine::Templates::Get("Bad"), engine::ContentError);
  Localization& localization = Wake();
  const auto text = engine::Template<LocalTextMeshUI>("Good").Instantiate();
  const auto label = text->TextComponent();
  EXPECT_EQ(label->Text(), "{0}\nkeys");

  text->textFormatter = [](const std::string& format) { return engine::Format(format, 3); };
  text->SetKey("42");
  EXPECT_EQ(label->Text(), "42");
  // "42" is no key, so it was shown as plain text and test_keys was kept. The toggle returns to
  // that key, and the formatter puts 3 in place of {0}.
  localization.ToggleLanguage();
  EXPECT_EQ(label->Text(), "3\nllaves");

  text->SetKey("");
  EXPECT_EQ(label->Text(), "");
  localization.ToggleLanguage();
  EXPECT_EQ(label->Text(), "3\nkeys");
}

TEST(LocalText, OnlyWorldTextKeepsTheWrittenLineBreak) {
  test::AddContent("text/test", R"(test_lines: {en: 'one\ntwo', es: 'uno\ndos'})");
  test::AddContent("templates/test", R"(
Plain: {Label: {}, LocalText: {key: test_lines}}
World: {Label: {}, LocalTextMesh: {key: test_lines}}
Screen: {Label: {}, LocalTextMeshUI: {key: test_lines}}
)");
  Wake();
  for (const auto& [name, text] : {std::pair{"Plain", "one\ntwo"}, {"World", "one\\ntwo"}, {"Screen", "one\ntwo"}}) {
    EXPECT_EQ(engine::Templates::Get(name).Instantiate().Get<engine::Label>()->Text(), text) << name;
  }
}

TEST(Countdowns, ShowTheLargestUnits) {
  Wake();
  // Two units at most, and a zero unit is left out: 3601 is 1h 0m 1s and reads "1h", while 3725 is
  // 1h 2m 5s and loses its seconds.
  const std::pair<int, const char*> cases[] = {{0, "0s"}, {60, "1 min"}, {61, "1m 1s"}, {3601, "1h"}, {3725, "1h 2m"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::FormatCountdownTime(seconds), text);
  EXPECT_EQ(Utils::FormatCountdownDaily(86399), "23h 59m 59s");
  EXPECT_EQ(Utils::FormatCountdownDaily(90061), "1d 1h 1m");
  EXPECT_EQ(Utils::FormatInfiniteCountdownTime(3599), "59m");
  EXPECT_EQ(Utils::FormatShortCountdownTime(3725), "2:05");
}

}  // namespace
}  // namespace game
