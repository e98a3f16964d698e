/*
 * Checks the button of the key chest twice over: alone, built from content and driven by hand, and
 * then on the running map, where keys come in through the player manager. In the first part a test
 * writes Keys on the shared chest and then calls the presenter, or opens a popup, to have the
 * button follow. In the second, earned keys are held back while a popup is open, and the tutorial
 * overlay for the chest is held back with them.
 */
#include "model/key_chest.h"

#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/content/content_manager.h"
#include "game_support/game_support.h"
#include "heroes/tutorials/tutorial_overlay1.h"
#include "meta/chests/key_chest_presenter.h"
#include "model/analytics.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using driver::Find;
using driver::Step;
using driver::Wait;

class KeyChestButton : public testing::Test {
 protected:
  void SetUp() override {
    test::StartGame();
    // The player and the fixture hold the same chest, so a test that writes chest->Keys changes
    // the player's chest as well.
    chest = GameManager::Player()->KeyChest = std::make_shared<model::KeyChest>();
    chest->Keys = 7;
    button = ContentManager::GetItem<KeyChestPresenter>("KeyChestButton", GameManager::MainCanvas());
    button->PresentKeyChest(chest);
  }

  std::string Count() const { return button->Host().Find("Container/Counting/Bar/Text")->Get<engine::Label>()->Text(); }
  float Fill() const { return button->Host().Find("Container/Counting/Bar/Fill")->Get<engine::Image>()->FillAmount(); }
  bool Openable() const { return button->Host().Find("Container/Ready/Open")->IsActive(); }

  model::Shared<model::KeyChest> chest;
  engine::Ref<KeyChestPresenter> button;
};

// The model gets its final number first and AnimateKeys is told how many of those keys are new, so
// the count starts at 10 - 3 = 7. The tenth key shows no "10/10": the text empties and the Open
// part comes on instead.
TEST_F(KeyChestButton, KeysLandOneAfterAnotherAndTheTenthOpensTheChest) {
  EXPECT_EQ(Count(), "7/10");
  chest->Keys = 10;
  button->AnimateKeys(3);
  std::vector<std::string> seen;
  // Openable is asked before the count is read, which keeps the empty text of the full chest out
  // of the list. Repeats from frame to frame are dropped, and 240 frames bound the wait.
  for (int frame = 0; frame < 240 && !Openable(); ++frame) {
    if (seen.empty() || seen.back() != Count()) seen.push_back(Count());
    Step();
  }
  EXPECT_THAT(seen, testing::ElementsAre("7/10", "8/10", "9/10"));
  EXPECT_TRUE(Openable());
  EXPECT_EQ(Count(), "");
  Wait(2);
  EXPECT_NE(button->Host().LocalScale(), engine::Vec2(1)) << "it pulses";
}

TEST_F(KeyChestButton, OneKeyMoreFillsTheBarByATenth) {
  chest->Keys = 2;
  button->PresentKeyChest(chest);
  button->AnimateKeys(1);
  Wait(3);
  // The key that flew was already among the 2, so the bar ends at 2/10 and not at 3/10.
  EXPECT_EQ(Count(), "2/10");
  EXPECT_FLOAT_EQ(Fill(), 0.2f);
  EXPECT_FALSE(Openable());
}

TEST_F(KeyChestButton, StaysHiddenUntilTheFirstTutorialIsOver) {
  GameManager::Player()->TutsPlayed = Config::MaxTutorialStep - 1;
  button->PresentKeyChest(chest);
  EXPECT_FALSE(button->Host().Find("Container")->IsActive());
  GameManager::Player()->TutsPlayed = Config::MaxTutorialStep;
  // The tutorial is over by now, so only the null chest can be what hides the container.
  button->PresentKeyChest(nullptr);
  EXPECT_FALSE(button->Host().Find("Container")->IsActive());
}

TEST_F(KeyChestButton, APopupRefreshesTheCountOfAChestThatIsNotFull) {
  Step();
  // Nothing presents the chest after this write; the popup alone has to bring the 4 to the button.
  chest->Keys = 4;
  GameManager::PopupManager()->PresentMessagePopup("", "");
  Step(2);
  EXPECT_EQ(Count(), "4/10");

  // A full chest has no count to refresh, so closing the popups must leave the text empty and the
  // chest ready.
  chest->Keys = 10;
  button->PresentKeyChest(chest);
  GameManager::PopupManager()->DismissAllPopups();
  Step(2);
  EXPECT_EQ(Count(), "");
  EXPECT_TRUE(Openable());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class KeyChestOnTheMap : public testing::Test {
 protected:
  void SetUp() override {
    test::StartGame([](model::Player& player) {
      player.KeyChest = std::make_shared<model::KeyChest>();
      player.KeyChest->Keys = 7;
    });
    driver::Wait(1);
  }

  static std::string Count() {
    return driver::Find("KeyChest/Container/Counting/Bar/Text")->Get<engine::Label>()->Text();
  }
  static model::Player& Player() { return *GameManager::Player(); }
};

// LastKeyEarnedInSession holds the keys still to be shown: 3 while the popup is open, -1 once they
// have flown. Starting from 7, those three fill the chest exactly.
TEST_F(KeyChestOnTheMap, KeysWaitForThePopupsToCloseThenFillTheChestWhichATapOpensOnce) {
  EXPECT_EQ(Count(), "7/10");
  const auto popup = GameManager::PopupManager()->PresentMessagePopup("", "");
  GameManager::PlayerManager()->AddKeys(3);
  driver::Wait(1);
  EXPECT_EQ(Count(), "7/10") << "no key flies under a popup";
  EXPECT_EQ(Player().LastKeyEarnedInSession, 3);

  popup->Dismiss(false);
  driver::Wait(2);
  EXPECT_EQ(Player().LastKeyEarnedInSession, -1);
  EXPECT_TRUE(driver::Find("KeyChest/Container/Ready/Open"));

  const int gold = Player().Gold;
  driver::Tap("KeyChest");
  // The second tap follows with no wait between, while the chest may still be opening. One opening
  // counted and no keys left show that it did not open the chest again.
  driver::TapOver(*driver::Find("KeyChest"));
  driver::Step(2);
  EXPECT_EQ(Player().KeyChest->Keys, 0);
  EXPECT_EQ(Player().Analytics->KeyChestsOpened, 1);
  EXPECT_GT(Player().Gold, gold);
}

TEST(KeyChestIntroduction, ComesOnceTheFirstKeysHaveFlownAndNotAgainWhileItLasts) {
  test::StartGame([](model::Player& player) {
    player.KeyChest = std::make_shared<model::KeyChest>();
    auto& progress = player.TutorialProgress->Progress;
    // Clears this one flag and keeps the rest of the tutorial progress as it was.
    progress = progress & ~model::TutorialProgress::ProgressFlags::KeyChestIntroduced;
  });
  driver::Wait(1);
  const auto introductions = [] { return engine::Scenes::FindAll<TutorialOverlay1>().size(); };
  const auto popup = GameManager::PopupManager()->PresentMessagePopup("", "");
  GameManager::PlayerManager()->AddKeys(1);
  driver::Wait(1);
  EXPECT_EQ(introductions(), 0u) << "the keys wait under the popup, and so does their introduction";

  popup->Dismiss(false);
  driver::Wait(1);
  EXPECT_EQ(introductions(), 1u);
  // More keys arrive while the first overlay still stands; a second one must not be laid over it.
  GameManager::PlayerManager()->AddKeys(1);
  driver::Wait(1);
  EXPECT_EQ(introductions(), 1u);
}

}  // namespace
}  // namespace game
