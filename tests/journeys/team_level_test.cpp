#include "battle/quests/quest_global_definition.h"
#include "engine/text/label.h"
#include "game_support/game_support.h"
#include "meta/main_menu.h"
#include "meta/quests/quest_area_menu.h"
#include "model/island.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/save/player_file.h"
#include "model/save/save_files.h"
#include "model/team.h"
#include "platform/files.h"
#include "ui/popups/level_ups/level_up_team_popup_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/tab_bar/tab.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int LastIsland = Config::NumIslands;
/// Island 20's "Collect all 24 stars" gives 440: from level 1, 100 to level 2 and 250 more to level 3, 90 left.
constexpr int StarQuestExperience = 440;

model::Team& Team() { return *GameManager::Team(); }

model::Shared<model::Player> OnDisk() {
  return model::PlayerFile::Decode(platform::ReadBytes(model::SaveFiles::Current()));
}

/// The level the top bar's badge shows, and what a tap on it says.
std::string BadgeText() { return driver::Until("TopBar/Level/Text").Get<engine::Label>()->Text(); }

/// The levels each team popup rises to, in the order they open, tapped through until none is left.
std::vector<std::string> TeamPopupsRisingTo() {
  std::vector<std::string> levels;
  for (int popup = 0; popup < 5; ++popup) {
    if (!driver::StepUntil([] { return GameManager::PopupManager()->IsPopupOpen(); }, 3)) break;
    const auto content = GameManager::PopupManager()->Host().GetInChildren<LevelUpTeamPopupContentView>();
    if (!content) break;
    EXPECT_TRUE(driver::StepUntil([&] { return content->AnimationFinished(); }, 15));
    levels.push_back(content->Host().Find("Badge/Text")->Get<engine::Label>()->Text());
    EXPECT_EQ(BadgeText(), levels.back()) << "the badge rises with the popups";
    for (int tap = 0; tap < 10 && content; ++tap) {
      driver::TapAt({270, 480});
      driver::Wait(0.5f);
    }
  }
  return levels;
}

/// A finished record whose team is still at level 1, with island 20's star quest done and not yet claimed.
void StartOnAFinishedRecordWithALevelOneTeam() {
  drive::FinishGame();
  model::Player& player = *GameManager::Player();
  player.Team->Level = 1;
  player.Team->ExperiencePoints = 0;
  const auto island = GameManager::PlayerManager()->GetIslandOrNew(LastIsland - 1);
  island->quests.front()->StateAs<model::Quest::StateGlobal>()->claimed = false;
  GameManager::PlayerManager()->Save();
  test::Reopen();
  driver::Wait(1);
}

TEST(TeamLevel, AClaimWorthTwoLevelsRaisesBothEachWithItsRewardsAndItsPopupInTurn) {
  StartOnAFinishedRecordWithALevelOneTeam();
  GameManager::MainMenu()->ScrollToIndex(Tab::Log, false);
  driver::Wait(1);
  const auto island = GameManager::PlayerManager()->GetIslandOrNew(LastIsland - 1);
  const auto quest = std::dynamic_pointer_cast<const QuestGlobalDefinition>(island->quests.front()->Definition());
  ASSERT_TRUE(quest);
  ASSERT_EQ(quest->RewardExperience, StarQuestExperience);
  const int diamonds = GameManager::Player()->Diamonds;
  const test::AnalyticsCapture analytics;

  driver::Tap("Claim");
  EXPECT_EQ(Team().Level, 3);
  EXPECT_EQ(Team().ExperiencePoints, 90);
  EXPECT_EQ(GameManager::Player()->Diamonds, diamonds + quest->RewardGems + 2 * Config::LevelUpDiamonds);
  std::vector<std::string> rises;
  for (const auto& event : analytics.Events()) {
    if (event.starts_with("TeamLevelUpgrade")) rises.push_back(event);
  }
  EXPECT_THAT(rises, ElementsAre(R"(TeamLevelUpgrade {"Level":"2"})", R"(TeamLevelUpgrade {"Level":"3"})"));

  EXPECT_THAT(TeamPopupsRisingTo(), ElementsAre("2", "3"));
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen());
  EXPECT_EQ(BadgeText(), "3");

  // The bar holds what is left, on the disk and after a restart.
  EXPECT_EQ(OnDisk()->Team->Level, 3);
  EXPECT_EQ(OnDisk()->Team->ExperiencePoints, 90);
  test::Reopen();
  driver::Wait(1);
  driver::Tap("TopBar/Level");
  driver::Until("Team experience: 90/400");
}

TEST(TeamLevel, ARecordLeftPastItsBarTakesTheLevelsItReachedAtItsNextStart) {
  StartOnAFinishedRecordWithALevelOneTeam();
  // As the game left it when a grant raised one level however much it gave.
  model::Player& player = *GameManager::Player();
  player.Team->Level = 2;
  player.Team->ExperiencePoints = StarQuestExperience - 100;
  const int diamonds = player.Diamonds;
  GameManager::PlayerManager()->Save();
  test::Reopen();
  EXPECT_EQ(Team().Level, 3);
  EXPECT_EQ(Team().ExperiencePoints, 90);
  EXPECT_EQ(GameManager::Player()->Diamonds, diamonds + Config::LevelUpDiamonds);
  EXPECT_EQ(OnDisk()->Team->Level, 3);
  driver::Wait(1);
  EXPECT_EQ(BadgeText(), "3");
}

}  // namespace
}  // namespace game
