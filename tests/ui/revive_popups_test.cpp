/*
 * Drives the revive and booster popups through the shared popup fixture and checks what they
 * answer to their caller. A test presents a popup with a recording answer, closes it by naming a
 * button, and compares the recorded booleans with what that button should give. The popup's own
 * answers land in `answers`, while results of the video offer land in a separate list, so one
 * cannot pass for the other. Tests that loop over several ways of closing clear the answers before
 * each round, because one fixture serves the whole loop.
 */
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/text/string_extensions.h"
#include "platform/preferences.h"
#include "platform/services/local/local_ad_mediation.h"
#include "popup_test.h"
#include "services/ads/ads_manager.h"
#include "store/game_product_provider.h"
#include "store/products/booster_product.h"
#include "store/store.h"
#include "ui/buttons/yellow_rv_popup_button.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

class RevivePopups : public PopupTest {
 protected:
  using Present = std::function<PopupManager::Popup(RevivePopups&)>;

  // Appends to `watched` instead of overwriting a flag, so an answer given twice shows up as two
  // elements and fails `ElementsAre(true)`.
  PopupManager::Answer Watched() { return {Popups(), Into(watched)}; }

  /// Both revive popups, which behave alike.
  static std::vector<std::pair<std::string, Present>> BothForms() {
    return {{"revive",
             [](RevivePopups& t) { return Popups().PresentReviveHeroesPopup(60, true, t.Record(), {}, t.Watched()); }},
            {"streak", [](RevivePopups& t) {
               return Popups().PresentLossWinStreakPopup(60, true, t.Record(), t.Watched(), true);
             }}};
  }

  std::vector<bool> watched;
};

TEST_F(RevivePopups, EachWayOfClosingAnswersOnce) {
  for (const auto& [form, present] : BothForms()) {
    for (const auto& [way, expected] :
         std::vector<std::pair<std::string, bool>>{{"ReviveButton", true}, {"CloseButton", false}}) {
      answers.clear();
      present(*this);
      // The container belongs to the popup manager and outlives a single popup, so it is checked
      // on both sides of closing.
      EXPECT_TRUE(Popups().currencyContainer->IsActive());
      CloseBy(way);
      EXPECT_THAT(answers, ElementsAre(expected)) << form << " " << way;
      EXPECT_FALSE(Popups().currencyContainer->IsActive());
    }
  }
}

TEST_F(RevivePopups, AWatchedVideoSaysSoFirstAndThenWaitsAQuarterOfAnHour) {
  // As the loading screen does.
  quenmark::ads::AdsManager::Instance()->Initialize();
  Step(6);
  for (const auto& [form, present] : BothForms()) {
    // Watching a video starts a wait that disables the button. Without this deletion the first
    // form's wait would still run when the second form is presented, and its video could not be
    // tapped.
    platform::Preferences::DeleteKey(YellowRVPopupButton::TimerKey);
    answers.clear();
    watched.clear();
    present(*this);
    Step(2);
    CloseBy("VideoReviveButton");
    Wait(0.5f);
    EXPECT_THAT(watched, ElementsAre(true)) << form;
    EXPECT_THAT(answers, ElementsAre(true)) << form;

    // Presented again with the wait still running: the button is found but must not be
    // interactable.
    present(*this);
    Step(2);
    EXPECT_FALSE(driver::Find("VideoReviveButton")->Get<Button>()->Interactable()) << form;
    Popups().DismissAllPopups();
  }
}

TEST_F(RevivePopups, AVideoThatFailsChangesNothing) {
  quenmark::ads::AdsManager::Instance()->Initialize();
  Step(6);
  platform::LocalAdMediation::Instance().settings.outcome = platform::AdOutcome::Failed;
  const auto popup = Popups().PresentReviveHeroesPopup(60, true, Record(), {}, Watched());
  Step(2);
  CloseBy("VideoReviveButton");
  Wait(0.5f);
  // The handle turns false once its popup has closed, so this says that a failed video leaves the
  // popup open, with both lists empty.
  EXPECT_TRUE(popup);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(watched, IsEmpty());
}

TEST_F(RevivePopups, TheLastTryRevivesForFree) {
  Player().canUseLastTryRevive = true;
  Popups().PresentReviveHeroesPopup(60, true, {}, {}, {});
  Step();
  EXPECT_TRUE(driver::Find("ReviveButton/" + StringExtensions::LocalizedString("free_revive")));
  // Beside it the video's revive says what it costs, a video, and not that it is free as well.
  Step(2);
  EXPECT_TRUE(driver::Find("VideoReviveButton/Watch"));
  EXPECT_FALSE(driver::Find("VideoReviveButton/Free"));
  Popups().DismissAllPopups();
  Popups().PresentLossWinStreakPopup(60, true, {}, {}, false);
  Step();
  EXPECT_TRUE(driver::Find("ReviveButton/Free Revive"));
  // The 60 passed as the price must not appear on the button while the last try is free.
  EXPECT_FALSE(driver::Find("ReviveButton/60"));
}

// A revive, a chest opened at once and a booster bought all ask for diamonds, in one frame.
TEST_F(RevivePopups, EveryQuestionOfAPriceWearsOneFrame) {
  std::vector<std::string> frames;
  for (const auto& present : std::vector<std::function<PopupManager::Popup()>>{
           [] { return Popups().PresentReviveHeroesPopup(60, true, {}, {}, {}); },
           [] { return Popups().PresentLossWinStreakPopup(60, true, {}, {}, true); },
           [] {
             return Popups().PresentBoosterDirectPurchasePopup(
                 *GameManager::Store()->Provider()->StoreBoosterProducts[0], 0, false, {});
           }}) {
    const auto popup = present();
    Step();
    // The name is copied out while the popup is still up, since the next line dismisses it.
    frames.push_back(popup->Host().Find("Container")->Get<Image>()->GetSprite().Name());
    Popups().DismissAllPopups();
    Step();
  }
  EXPECT_THAT(frames, testing::Each(frames.front()));
}

TEST_F(RevivePopups, ABoosterPackNamesItsAmountAboveOne) {
  BoosterProduct& booster = *GameManager::Store()->Provider()->StoreBoosterProducts[0];
  const std::string footer = StringExtensions::LocalizedString("booster_confirm_purchase");
  for (const auto& [amount, expected] : std::vector<std::pair<int, std::string>>{{1, footer}, {3, footer + " (x3)"}}) {
    answers.clear();
    // `booster` refers to the provider's own product, so the amount is set on the very object the
    // popup is given. An amount of 1 leaves the footer bare, and 3 adds " (x3)".
    booster.Amount = amount;
    const auto popup = Popups().PresentBoosterDirectPurchasePopup(booster, 0, false, Record());
    Step();
    EXPECT_TRUE(driver::Find(expected)) << amount;
    CloseBy("PurchaseBoosterButton");
    EXPECT_THAT(answers, ElementsAre(true)) << "the caller decides whether it can be paid";
  }
}

TEST_F(RevivePopups, UsingABoosterIsAQuestion) {
  // Closing with the cross counts as a no, and each way must still answer exactly once.
  for (const auto& [way, expected] :
       std::vector<std::pair<std::string, bool>>{{"YesButton", true}, {"NoButton", false}, {"CloseButton", false}}) {
    answers.clear();
    Popups().PresentBoosterConfirmUsePopup(*GameManager::BoosterWithID(1), Record());
    CloseBy(way);
    EXPECT_THAT(answers, ElementsAre(expected)) << way;
  }
}

}  // namespace
}  // namespace test
