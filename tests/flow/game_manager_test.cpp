/*
 * Runs the game's start and its central manager as a whole: the first tests call Boot on data
 * folders and records made unusable in different ways, the later ones start the game and look at
 * what GameManager holds. State is reached through GameManager's static accessors, so a change
 * made by one call, such as a reset of the player, shows in the next. Captures of the log and of
 * analytics have to stand before the action whose entries they count. Several tests raise store or
 * player events directly, to check the handlers without playing up to them.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "flow/game_state.h"
#include "flow/story_mode.h"
#include "foundation/content/level_info.h"
#include "foundation/core/utils_input.h"
#include "game_support/game_support.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "platform/folders.h"
#include "services/social/achievement.h"
#include "services/social/social_manager.h"
#include "store/products/booster_product.h"
#include "store/products/gold_pack.h"
#include "store/store.h"

namespace game {
namespace {

using namespace testing;
using engine::Scenes;

// Asks GameManager again at each call and keeps no reference, so that after ResetPlayer a test
// talks to the manager then in place.
model::PlayerManager& Rules() { return *GameManager::PlayerManager(); }

TEST(Boot, SaysInWordsThatTheDataFolderCannotBeWritten) {
  // A plain file stands where a parent folder would have to be. This stops root too, whom
  // permission bits would not hold back.
  platform::WriteText(test::Scratch() / "file", "");
  platform::SetDataFolder(test::Scratch() / "file" / "data");
  EXPECT_THAT([] { Boot(); }, ThrowsMessage<std::runtime_error>(HasSubstr("data folder is not writable")));
}

TEST(Boot, TakesNoFolderInPlaceOfItsOwnFilesForAFolderThatCannotBeWritten) {
  // The inner folder keeps the outer one from being empty, so a plain removal of it would fail.
  platform::CreateFolder(platform::DataFolder() / ".write-test" / "inside");
  platform::CreateFolder(platform::DataFolder() / ".writing-0123456789abcdef");
  EXPECT_NO_THROW(Boot([] {}));
}

TEST(Boot, SaysInWordsThatTheRecordCannotBeReadAndLeavesIt) {
  const platform::Path record = platform::DataFolder() / "player.sav";
  platform::WriteText(record, "record");
  // Mode 0 bars even the owner from reading, but not root, hence the change of user below.
  chmod(record.c_str(), 0);
  const auto bootAsAnotherUser = [] {
    // Root reads every file: the test drops that, keeping a folder it may still write.
    if (geteuid() == 0) {
      // The new user must be able to pass through each folder down to the data folder. The walk
      // ends with the scratch folder itself and leaves its parent alone.
      for (platform::Path folder = platform::DataFolder(); folder != test::Scratch().parent_path();
           folder = folder.parent_path())
        chmod(folder.c_str(), 0777);
      // The group goes first, because after setuid the process may no longer change it. Code 2
      // differs from the expected 1, so a failed switch cannot pass for a refused record.
      if (setgid(65534) != 0 || setuid(65534) != 0) std::_Exit(2);
    }
    try {
      Boot();
    } catch (const std::runtime_error& error) {
      std::fputs(error.what(), stderr);
      // This runs in the child process of EXPECT_EXIT, and _Exit leaves without running the exit
      // handlers it shares with the test program.
      std::_Exit(1);
    }
    std::_Exit(0);
  };
  EXPECT_EXIT(bootAsAnotherUser(), ExitedWithCode(1), "Your progress cannot be read.*player.sav: Permission denied");
  // Reading is allowed again only now, as the comparison that follows has to open the record
  // itself.
  chmod(record.c_str(), 0600);
  EXPECT_EQ(platform::ReadText(record), "record");
}

TEST(Boot, LeavesARecordWhoseReadsFailOnTheDisk) {
  namespace fs = std::filesystem;
  // A file that opens, and whose reads fail as those of a failing disk do.
  platform::CreateFolder(platform::DataFolder());
  // Opening this succeeds, but a read from its start asks for address zero, which is not mapped,
  // and Linux answers with an input/output error.
  fs::create_symlink("/proc/self/mem", platform::DataFolder() / "player.sav");
  EXPECT_THAT([] { Boot(); }, ThrowsMessage<std::runtime_error>(
                                  AllOf(HasSubstr("Your progress cannot be read"), HasSubstr("Input/output error"))));
  // A link that is still a link shows that Boot neither deleted the record nor wrote a new one
  // over it.
  EXPECT_TRUE(fs::is_symlink(platform::DataFolder() / "player.sav"));
}

TEST(GameManager, ASecondOneRemovesItself) {
  test::StartGame();
  const auto first = GameManager::Get();
  const auto player = GameManager::Player();
  const auto texts = GameManager::Localization();
  const engine::Ref<engine::Object> second = engine::Templates::Get("GameManager").Instantiate();
  // The second manager is gone after one step, and its reference then tests false, while the three
  // references taken before must still name the same objects.
  test::Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(GameManager::Get(), first);
  EXPECT_EQ(GameManager::Player(), player);
  EXPECT_EQ(GameManager::Localization(), texts);
}

TEST(GameManager, KeepsTheFirstOfTwoLevelsWithOneNumberAndEndsTheIslandsBeforeTheTutorial) {
  // The two levels share a number and differ in colour, so the colour found later tells which of
  // them was kept.
  test::AddContent("levels/zz/a", "{id: 800, board: 'r r r', colors: [Red], waves: [[1]]}");
  test::AddContent("levels/zz/b", "{id: 800, board: 'b b b', colors: [Blue], waves: [[1]]}");
  const test::LogCapture log;
  test::StartGame();
  EXPECT_EQ(log.Count("Duplicated level: 800"), 1);
  EXPECT_EQ(GameManager::GetLevel(800)->color, StoneColor::Red);
  EXPECT_EQ(GameManager::GameState().lastLevel, 800);
  EXPECT_EQ(GameManager::GetLastIsland(), 101);

  // A new manager reads the table afresh.
  GameManager::Get()->Host().DestroyImmediately();
  GameManager::EnsureExists();
  // The capture has run since before the first start, so 2 is one report from each reading of the
  // table.
  EXPECT_EQ(log.Count("Duplicated level"), 2);
  EXPECT_EQ(GameManager::GetLevel(800)->color, StoneColor::Red);
}

TEST(GameManager, FindsTheNewScenesServicesAndTurnsInputOnAfterAReload) {
  test::StartGame();
  const auto oldSound = GameManager::Sound();
  // Input is switched off before the load, so that finding it on afterwards can only come from the
  // reload.
  GameManager::SetAllInputEnabled(false);
  Scenes::Load(SceneNames::Game);
  test::Step(2);
  EXPECT_FALSE(oldSound);
  EXPECT_TRUE(GameManager::Sound());
  EXPECT_TRUE(Utils::InputEnabled());
  EXPECT_THAT(GameManager::LoadedScenes(), ElementsAre("Game"));
}

TEST(GameManager, CountsWholeSecondsToMidnight) {
  // The clock stands at 23:59:29.5, which leaves 30.5 seconds, and the half is dropped.
  engine::Clock::Simulate(engine::DateTime(2026, 3, 2, 23, 59, 29, engine::DateKind::Utc).AddSeconds(0.5));
  EXPECT_EQ(GameManager::SecondsTillUTCMidnight(), 30);
}

TEST(GameManager, ReportsTheTutorialsEndOnce) {
  test::StartGame();
  // Starting from 10, the first increment reaches 11 and brings the one TutorialCompleted event.
  // The second reaches 12 and reports only its own step.
  GameManager::Player()->TutsPlayed = 10;
  const test::AnalyticsCapture analytics;
  EXPECT_EQ(GameManager::IncrementTutorialStep(), 11);
  EXPECT_EQ(GameManager::IncrementTutorialStep(), 12);
  EXPECT_THAT(analytics.Events(), ElementsAre("TutorialCompleted", R"(CompletedTutorial {"Step":"11"})",
                                              R"(CompletedTutorial {"Step":"12"})"));
}

TEST(GameManager, ReportsAchievementsAlsoAfterAReset) {
  test::StartGame();
  // The reset comes before anything that is measured, so progress appears only if the achievements
  // follow the player that the reset leaves.
  GameManager::Model()->ResetPlayer();
  GameManager::Social()->Authenticate();
  test::Step(2);

  // Spending must not count: the achievement is still open after the loss of a diamond and full
  // after the gain of one.
  Rules().SubtractDiamonds(1);
  EXPECT_FALSE(Rules().GetAchievement(Achievement::RAINING_GEMS));
  Rules().AddDiamonds(1);
  EXPECT_EQ(Rules().GetAchievementProgress(Achievement::RAINING_GEMS), 100);

  Rules().AddHeroCard(GameManager::HeroWithID(1), 1);
  EXPECT_EQ(Rules().GetAchievementProgress(Achievement::LORD_OF_HUNTERS), 20);

  // Each raise adds 20, so the fifth reaches 100 and the sixth must stay there.
  for (const int expected : {20, 40, 60, 80, 100, 100}) {
    Rules().OnHeroLevelChanged.Raise(*GameManager::Player(), Rules().HeroWithID(1));
    EXPECT_EQ(Rules().GetAchievementProgress(Achievement::UPGRADE_CHIEF), expected);
  }
}

TEST(GameManager, NamesWhatWasBoughtAlsoAfterAReset) {
  test::StartGame();
  GameManager::Model()->ResetPlayer();
  Store& store = *GameManager::Store();
  const test::AnalyticsCapture analytics;

  GoldPack gold;
  gold.EarnedGold = 500;
  // The event is raised by hand, so no purchase has to go through the store.
  store.OnGoldPackPurchase.Raise(store, gold);
  // The record stays in the game: the event goes by its name alone.
  EXPECT_THAT(analytics.Events(), Contains("ShopPurchases"));
  EXPECT_THAT(analytics.Records(), Contains(StartsWith(R"(ShopPurchases {"Product":"GoldPack 500")")));
  EXPECT_THAT(analytics.Events(),
              Contains(R"(SoftCurrencyPurchases {"MaxTowerLevelCompleted":"0","Product":"GoldPack 500"})"));

  // The prefix booster_pack_ is cut off, and a name without a known form stays whole. For an
  // in-game booster both booster_ and _name go, leaving mega_gem. In booster_name those two would
  // share the one underscore, so it counts as a pack called name.
  for (const auto& [name, product] : {std::pair("booster_pack_small", "BoosterPack 'small'"),
                                      {"mixed", "BoosterPack 'mixed'"},
                                      {"booster_mega_gem_name", "BoosterInGame 'mega_gem'"},
                                      {"booster_name", "BoosterPack 'name'"}}) {
    store.OnBoosterPurchase.Raise(
        store,
        BoosterProduct(model::Make<const BoosterProductPackDefinition>(BoosterProductPackDefinition{.name = name})));
    EXPECT_THAT(analytics.Events(), Contains(HasSubstr(product)));
  }
}

TEST(StoryMode, HasALineForAnIslandThatOpensButNoneForTheFirst) {
  test::StartGame();
  EXPECT_FALSE(GameManager::StoryMode()->FindStoryUnlockIsland(1));
  EXPECT_EQ(GameManager::StoryMode()->FindStoryUnlockIsland(3)->unlockedIsland, 3);
}

}  // namespace
}  // namespace game
