/*
 * Drives the age gate, the consent popups and the settings popup by tapping their controls, and
 * checks what they report, store or open. Answers come back through callbacks that append to lists
 * in the fixture, and links go to a recording opener instead of a browser. The settings tests
 * build on the same fixture but look mostly at the player, the preferences and the sound, where
 * the buttons take effect.
 */
#include "backend/native/native.h"
#include "engine/core/clock.h"
#include "engine/ui/dropdown.h"
#include "flow/sound.h"
#include "foundation/text/game_prefs.h"
#include "platform/url_opener.h"
#include "popup_test.h"
#include "ui/popups/consent/gdpr_consent_popup_param.h"
#include "ui/popups/settings_popup_content_view.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using driver::Tap;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Consents = GdprConsentPopupParam;

class Privacy : public PopupTest {
 protected:
  // Put in place by the constructor, so it already records before SetUp runs.
  Privacy() { platform::SetUrlOpener(Into(opened)); }

  Callback<const Consents&> RecordConsents() { return {Popups(), Into(consents)}; }

  std::vector<Consents> consents;
  std::vector<std::string> opened;
};

TEST_F(Privacy, TheAgeGateNeedsAMonthAndAYear) {
  // A fixed today makes the list of years predictable: it ends at 1926, a hundred years back.
  Clock::Simulate(DateTime(2026, 3, 10));
  std::vector<DateTime> dates;
  Popups().PresentAgeGatePopup({Popups(), Into(dates)});
  Tap("Month");
  Tap("Feb");
  CloseBy("OkButton");

  const auto years = driver::Until("Year").Get<Dropdown>();
  EXPECT_EQ(years->Options().back(), "1926");
  // Picks a year and then returns to the first entry, which must count as no year chosen. After
  // that neither the button, back nor a tap outside may yield a date.
  years->SetValue(15);
  years->SetValue(0);
  for (const char* way : {"OkButton", "back", "outside"}) CloseBy(way);
  EXPECT_THAT(dates, IsEmpty());

  years->SetValue(15);
  CloseBy("OkButton");
  // Entry 15 is 2026 - 15 = 2011, and the day is the first of the month, as the gate asks for
  // none.
  EXPECT_THAT(dates, ElementsAre(DateTime(2011, 2, 1)));
}

TEST_F(Privacy, OnlyTheLinkInATextOpensThePolicy) {
  Popups().PresentGdprConsentPopup(true, {}, {});
  Wait(0.5f);
  const Object& note = driver::Until("Privacy");
  // Left of the centre is plain text; the link is to the right, where the second tap lands.
  driver::TapAt(driver::CenterOf(note) - Vec2(100, 0));
  EXPECT_THAT(opened, IsEmpty());
  driver::TapAt(driver::CenterOf(note) + Vec2(90, 0));
  EXPECT_THAT(opened, ElementsAre(HasSubstr("privacy")));
}

TEST_F(Privacy, AnUntouchedStartUpConsentSelectsAllOnceAfterAMoment) {
  Popups().PresentGdprConsentPopup(true, {}, RecordConsents());
  Tap("ConsentPopupButton");
  // A second tap during the pause before the answer must not produce a second answer.
  driver::TapOver(*driver::Find("ConsentPopupButton"));
  EXPECT_THAT(consents, IsEmpty());
  Wait(2);
  EXPECT_THAT(consents, ElementsAre(Consents(true, true, true)));
}

TEST_F(Privacy, ATouchedStartUpConsentAnswersWithItsSwitches) {
  // Switches start off. Ads tapped twice is off again, yet the popup counts as touched, so the
  // answer is no consent at all and not all three. Select all followed by Ads leaves the other two
  // on.
  const std::pair<std::vector<std::string>, Consents> cases[] = {
      {{"AdsSwitch", "AdsSwitch"}, {}},
      {{"OffersSwitch"}, {false, true, false}},
      {{"SelectAllButton", "AdsSwitch"}, {false, true, true}},
  };
  for (const auto& [taps, expected] : cases) {
    consents.clear();
    Popups().PresentGdprConsentPopup(true, {}, RecordConsents());
    for (const std::string& name : taps) Tap(name);
    EXPECT_FALSE(driver::Find("Select all AND"));
    CloseBy("ConsentPopupButton");
    EXPECT_THAT(consents, ElementsAre(expected));
  }
}

TEST_F(Privacy, TheFirstConsentAnswersForAllThree) {
  for (const char* choice : {"AcceptButton", "DeclineButton"}) {
    Popups().PresentGdprFirstConsentPopup(RecordConsents());
    CloseBy(choice);
  }
  // Both answers are in one list, in the order of the loop: all three given, then none.
  EXPECT_THAT(consents, ElementsAre(Consents(true, true, true), Consents()));
}

class Settings : public Privacy {
 protected:
  static void Open() {
    const auto popup = Popups().autosizedPopupTemplate.Instantiate();
    // The content is given its popup before the popup is presented.
    popup->AddContent(Template<SettingsPopupContentView>("SettingsContent"))->popupView = popup;
    popup->PresentFrom(Popups());
    Wait(0.5f);
  }
};

TEST_F(Settings, ItsButtonsTakeEffectAtOnce) {
  Open();
  Tap("MusicButton");
  EXPECT_FALSE(GamePrefs::MusicEnabled());
  // The button silences the music alone; the effects keep their full volume.
  EXPECT_EQ(GameManager::Sound()->BGVolume(), 0);
  EXPECT_EQ(GameManager::Sound()->FXVolume(), 1);
  EXPECT_TRUE(driver::Find("MusicButton/Off"));

  Tap("SocialButton");
  // Waits for the button to appear, since the connection need not be made within the same frame.
  driver::Until("SocialButton/Disconnect");
  Tap("HelpButton");
  EXPECT_THAT(opened, ElementsAre(HasSubstr("support")));
  Tap("Version");
  EXPECT_EQ(zarvo::common::Native::Clipboard(), Player().UUID);

  Tap("LanguageButton");
  EXPECT_TRUE(driver::Find("Ajustes"));
  EXPECT_THAT(driver::Flaws(), IsEmpty());
}

TEST_F(Settings, ConsentsAreStoredOnlyWhenConfirmed) {
  for (const std::string way : {"CloseButton", "OkButton"}) {
    Open();
    Tap("ConsentButton");
    Tap("OffersSwitch");
    CloseBy(way);
    // The player starts with the consents given and the tap switches offers off. Closing drops
    // that change and OK stores it. Closing has to come first: it leaves the consent as it was, so
    // the second round starts from the same state.
    EXPECT_EQ(Player().GdprConsentOffersGiven(), way == "CloseButton");
    EXPECT_TRUE(Player().GdprConsentAdsGiven());
    EXPECT_FALSE(Popups().IsPopupOpen());
  }
}

TEST_F(Settings, AChildSeesNoConsentsOrConnections) {
  // Eight years old by the game's clock, and set before the popup is built.
  Player().Birthdate = Clock::UtcNow().AddYears(-8);
  Open();
  for (const char* name : {"ConsentButton", "SocialButton", "CloudButton"}) EXPECT_FALSE(driver::Find(name)) << name;
  EXPECT_TRUE(driver::Find("PrivacyButton"));
}

}  // namespace
}  // namespace test
