/*
 * Chooses the current language and answers text lookups from it. Awake loads the data if needed,
 * then tries the stored choice and falls back to the device's language. Later changes go through
 * SetSelectedLanguage, which stores the name and raises one event shared by all instances.
 */
#include "foundation/text/localization.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "foundation/core/log.h"
#include "foundation/text/game_prefs.h"
#include "platform/device.h"

namespace game {
namespace {

engine::Ref<Localization> gameLocalization;

}  // namespace

ENGINE_COMPONENT(Localization);

engine::Ref<Localization> Localization::OfGame() { return gameLocalization; }

engine::Event<const Language&>& Localization::LanguageChanged() {
  static engine::Event<const Language&> event;
  return event;
}

void Localization::Bind(engine::Fields& fields) { fields("servesGame", servesGame); }

std::string Localization::operator[](std::string_view key) const {
  // Before a language is selected, the key itself is the answer, so callers need no check of their
  // own.
  return selectedLanguage ? (*selectedLanguage)[key] : std::string(key);
}

std::string Localization::EnglishString(std::string_view key) const {
  // English is taken to be the first language in the data, so the order of the list matters.
  return selectedLanguage ? data->languages.front()[key] : std::string(key);
}

void Localization::SetSelectedLanguage(const Language& language) {
  // This points into data's vector, so the language passed in must belong to it and data must not
  // be replaced afterwards.
  selectedLanguage = &language;
  GamePrefs::SetLanguage(language.name);
  LanguageChanged().Raise(language);
}

void Localization::ToggleLanguage() {
  if (!selectedLanguage) return;
  const auto& languages = data->languages;
  // The pointer's distance from the start is the index, and the modulo wraps it: the last of
  // three, index 2, is followed by index 0.
  SetSelectedLanguage(languages[(selectedLanguage - languages.data() + 1) % languages.size()]);
}

void Localization::Awake() {
  if (servesGame) gameLocalization = this;
  if (!data) data = LocalizationData::Load();
  if (!data || data->languages.empty()) {
    Log::e(data ? "LocalizationData has 0 languages" : "LocalizationData null");
    return;
  }
  if (GamePrefs::IsLanguageSet()) SelectStoredLanguage();
  if (!selectedLanguage) SelectDeviceLanguage();
  Log::d("Localization | SelectedLanguage: %@ / %@", selectedLanguage->name, selectedLanguage->systemName);
}

void Localization::SelectStoredLanguage() {
  const auto stored = std::ranges::find(data->languages, GamePrefs::Language(), &Language::name);
  // Set directly, as the choice is already stored; no change is announced. A name no longer in the
  // list leaves the selection null, and the device's language is tried next.
  if (stored != data->languages.end()) selectedLanguage = &*stored;
}

void Localization::SelectDeviceLanguage() {
  // The default is selected first, so a device language without a match still leaves one chosen. A
  // match stores and announces a second time.
  SetSelectedLanguage(data->languages.front());
  const std::string systemName = platform::Device::SystemLanguage();
  Log::d("Localization | Application.systemLanguage: %@", systemName);
  const auto match = std::ranges::find_if(data->languages, [&](const Language& language) {
    return engine::EqualsIgnoreCase(language.systemName, systemName);
  });
  if (match != data->languages.end()) SetSelectedLanguage(*match);
}

}  // namespace game
