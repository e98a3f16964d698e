/*
 * Drives the quest page of the main menu's log tab with taps and waits, then reads the outcome
 * from the player model and from the labels on the page. The fixture starts a game with the first
 * island won, and ClaimAllBut brings that island's quests to the state a test needs: one left to
 * claim, or mining open. From there the tests claim, mine or run short of energy. The badge test
 * stands apart: it starts its own player on a later island and works on the page before its tab is
 * shown.
 */
#include "battle/quests/quest_global_definition.h"
#include "engine/core/clock.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game_support/game_support.h"
#include "meta/main_menu.h"
#include "meta/quests/quest_area_menu.h"
#include "model/island.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/team.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab.h"

namespace game {
namespace {

using driver::Find;
using driver::Tap;
using driver::Wait;

/// The quest tab on the first island, whose levels are won.
class QuestArea : public testing::Test {
 protected:
  void SetUp() override {
    test::StartGame([](model::Player& player) {
      // Level IDs run from 1 and double as the key in Progress, so the key and the record's ID are
      // kept the same.
      for (int id = 1; id <= Config::NumLevelPerIsland; ++id) {
        const auto record = model::Make<model::Level>();
        record->ID = id;
        record->Won = true;
        player.Progress[id] = record;
      }
    });
    GameManager::MainMenu()->ScrollToIndex(Tab::Log, false);
    Wait(1);
  }

  static QuestAreaMenu& Page() {
    return *GameManager::MainMenu()->ContentAtIndex(Tab::Log)->GetInChildren<QuestAreaMenu>();
  }
  static model::Player& Player() { return *GameManager::Player(); }
  static model::Island& FirstIsland() { return *GameManager::PlayerManager()->GetIslandOrNew(0); }
  static std::string MineText() { return Find("Mining/Mine/Text")->Get<engine::Label>()->Text(); }

  /// Every quest of the first island complete, and claimed unless `unclaimed` are left.
  void ClaimAllBut(int unclaimed) const {
    FirstIsland().ForceCompleteAll();
    // Signed on purpose: asking for more unclaimed quests than there are gives a negative bound
    // and an empty loop, not a wrapped size.
    const int count = static_cast<int>(FirstIsland().quests.size());
    // The unclaimed quests are the last of the list. With three quests and `unclaimed` 1, indexes
    // 0 and 1 are marked and back() stays open, which the claim test relies on.
    for (int i = 0; i < count - unclaimed; ++i)
      FirstIsland().quests[i]->StateAs<model::Quest::StateGlobal>()->claimed = true;
    // The flags were set in the model behind the page's back, so it is told to redraw before a
    // test taps on it.
    Page().UpdateView();
    Wait(0.5f);
  }
};

TEST_F(QuestArea, AClaimPaysItsQuestOnceAndTheLastOneOpensTheMiningWithItsHint) {
  ClaimAllBut(1);
  const auto last = std::dynamic_pointer_cast<const QuestGlobalDefinition>(FirstIsland().quests.back()->Definition());
  const int gold = Player().Gold;
  const int diamonds = Player().Diamonds;
  // Taken before the first tap, so that the second goes to the very same object, whatever the
  // first has done to the page.
  const engine::Ref<engine::Object> claim = Find("Claim");
  Tap("Claim");
  driver::TapOver(*claim);
  Wait(1);
  EXPECT_TRUE(FirstIsland().quests.back()->StateAs<model::Quest::StateGlobal>()->claimed);
  EXPECT_EQ(Player().Gold, gold + last->RewardGold) << "paid once";
  EXPECT_EQ(Player().Diamonds, diamonds + last->RewardGems);
  EXPECT_TRUE(Find("Mining/Mine"));
  EXPECT_TRUE(Find("Every quest is done! Now spend energy to mine the island for its treasure."));
}

TEST_F(QuestArea, MiningPaysAtTheStartAndThenRestsUntilItsTime) {
  ClaimAllBut(0);
  const int gold = Player().Gold;
  const int energy = Player().CurrentEnergy();
  Tap("Mining/Mine");
  Wait(0.5f);
  EXPECT_GT(Player().Gold, gold) << "the first island mines gold";
  EXPECT_EQ(Player().CurrentEnergy(), energy - 3);
  // The label is already counting down, so the test looks for 59 somewhere in it and not for an
  // exact time.
  EXPECT_THAT(MineText(), testing::HasSubstr("59"));
  Tap("Mining/Mine", 1);
  EXPECT_EQ(Player().CurrentEnergy(), energy - 3) << "a run is going on";

  // Moves the clock instead of waiting. After 61 minutes the run is over: the label goes back to
  // its plain word and the entry leaves CurrentMinings.
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(61));
  Wait(0.5f);
  EXPECT_EQ(MineText(), "Mine");
  EXPECT_FALSE(Player().CurrentMinings->contains(1));
}

TEST_F(QuestArea, TooLittleEnergyLeadsToTheEnergyShop) {
  ClaimAllBut(0);
  // Leaves exactly one energy, since current - (current - 1) = 1, which is less than the three
  // that a run costs.
  GameManager::PlayerManager()->SubtractEnergy(Player().CurrentEnergy() - 1);
  Tap("Mining/Mine");
  driver::Until("Out of energy", 2);
  // Tested for null before the lookup, as no run has been started in this test.
  EXPECT_FALSE(Player().CurrentMinings && Player().CurrentMinings->contains(1));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(QuestAreaBadges, UnviewedIslandsCountTheirQuestsUntilTheTabShowsThem) {
  test::StartGame([](model::Player& player) {
    player.Island = 3;
    player.Dragons = 1;
  });
  Wait(1);
  QuestAreaMenu& page = *GameManager::MainMenu()->ContentAtIndex(Tab::Log)->GetInChildren<QuestAreaMenu>();
  const auto part = [&page](std::string_view path) { return page.Host().Find(path); };
  // The text counts only while the badge can be seen. At alpha 0 the answer is empty, whatever the
  // label still holds.
  const auto badge = [&] {
    return part("Safe/Header/Next/Badge")->Get<engine::CanvasGroup>()->Alpha() > 0
               ? part("Safe/Header/Next/Badge/Text")->Get<engine::Label>()->Text()
               : std::string();
  };
  // The log tab is not in front yet, so this switch views nothing: islands 2 and 3 still count, 2
  // x 3 = 6.
  page.SwitchIsland(1);
  EXPECT_EQ(badge(), "6") << "two islands never viewed, three quests each";
  // At the first of several islands the arrow back cannot be pressed. With a single island, at the
  // end of this test, both arrows are inactive instead.
  EXPECT_FALSE(part("Safe/Header/Previous")->Get<engine::Button>()->Interactable());

  GameManager::MainMenu()->ScrollToIndex(Tab::Log, false);
  Wait(1);
  // With the tab in front, the same call does count as viewing: Dragons moves from 1 to 3 and the
  // badge goes out.
  page.SwitchIsland(3);
  EXPECT_EQ(GameManager::Player()->Dragons, 3);
  EXPECT_EQ(badge(), "");

  GameManager::Player()->Island = 1;
  page.SwitchIsland(1);
  EXPECT_FALSE(part("Safe/Header/Previous")->IsActive()) << "the first island alone has no arrows";
  EXPECT_FALSE(part("Safe/Header/Next")->IsActive());
}

}  // namespace
}  // namespace game
