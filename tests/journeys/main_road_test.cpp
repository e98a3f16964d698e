/*
 * Plays the way a player goes round and round: from the map into a level, through the win or out
 * by Escape, and back to a map that must be ready for the next tap. The tests tap buttons and
 * towers through the driver, let the bot fight, and then compare what the screen shows with the
 * player's record. Records with levels already won are set up in the callback given to StartGame.
 * Because taps, popups and the map's animations take time, most checks come after a wait or a
 * StepUntil, and moving a check ahead of its wait changes what it sees.
 */
#include "battle/battle.h"
#include "board/board.h"
#include "drive/autoplay.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "game_support/game_support.h"
#include "meta/main_menu.h"
#include "meta/map/island_view.h"
#include "meta/map/level_view.h"
#include "meta/map/map_menu.h"
#include "meta/map/map_view.h"
#include "model/key_chest.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "store/popups/energy_shop_popup_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/paging_scroll_rect.h"

namespace game {
namespace {

using testing::Contains;

MapView& Map() { return *GameManager::MainMenu()->MapMenu()->mapView; }

// Ids count from 1 and the lists from 0. With N levels to an island, id N is the last tower of the
// first island, and id N + 1 is slot 0 of the second.
LevelView& Tower(int id) {
  const int index = id - 1;
  return *Map().Islands().at(index / Config::NumLevelPerIsland)->level.at(index % Config::NumLevelPerIsland);
}

/// A finger on the tower's foot, by its lock.
void TapTower(int id) {
  // The wait comes before the tower's centre is read, so that the tap goes to where the tower is
  // by then.
  driver::Wait(1);
  driver::TapAt(driver::CenterOf(Tower(id).check->Host()));
}

/// Levels 1 to `won` won, each with its reward.
void WinUpTo(model::Player& player, int won) {
  // With `won` at 0 the record stays as it is. An entry already held for an id is replaced.
  for (int id = 1; id <= won; ++id) {
    const auto level = model::Make<model::Level>();
    level->ID = id;
    level->Won = level->ClaimedReward = true;
    player.Progress[id] = level;
  }
}

/// Back from a won level and through what it gave: the win's button, then taps until the chest has opened.
void LeaveWonLevel() {
  // A failed ASSERT returns from this helper only; the test that called it goes on with its next
  // line.
  ASSERT_TRUE(test::TapThroughWonLevel(
      [] { return !GameManager::LevelState() && !GameManager::PopupManager()->IsPopupOpen(); }));
}

TEST(MainRoad, PlayWinsTheFirstLevelAndTheMapOpensTheNext) {
  test::StartGame();
  driver::Wait(1);
  // A white tower is open, and one tinted otherwise is still locked.
  EXPECT_EQ(Tower(1).level->GetColor(), engine::Color::White());
  EXPECT_NE(Tower(2).level->GetColor(), engine::Color::White());

  driver::Tap("Play");
  ASSERT_TRUE(driver::StepUntil([] { return GameManager::LevelState() != nullptr; }));
  EXPECT_EQ(GameManager::LevelState()->levelID, 1);
  // The capture has to exist before the fight, since the match's record is looked for in it once
  // the level has been left.
  const test::AnalyticsCapture analytics;
  ASSERT_TRUE(drive::Bot().Fight());
  LeaveWonLevel();
  // What the chest held comes with the match.
  EXPECT_THAT(analytics.Records(),
              Contains(testing::AllOf(testing::StartsWith("MatchEvent {"), testing::HasSubstr(R"("LevelIndex":1,)"),
                                      testing::HasSubstr(R"("Win":1,)"), testing::HasSubstr(R"("RewardIDs":"Gold,)"))));

  driver::Wait(4);
  const auto& manager = *GameManager::PlayerManager();
  EXPECT_TRUE(manager.IsLevelCompleted(1));
  // At -1 no new win is waiting for the map to play it out.
  EXPECT_EQ(GameManager::Player()->LastNewLevelWonInSession, -1);
  EXPECT_EQ(Tower(1).level->GetSprite(), Tower(1).levelSprites.defeated);
  EXPECT_EQ(Tower(2).level->GetColor(), engine::Color::White());
  EXPECT_TRUE(Map().TouchEnabled());
}

TEST(MainRoad, ATowerOffersItsLevelAndTheMapPlaysOutItsWin) {
  test::StartGame();
  TapTower(2);
  driver::Wait(1);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen()) << "level 2 is locked";

  TapTower(1);
  driver::Tap("PlayButton");
  ASSERT_TRUE(driver::StepUntil([] { return GameManager::LevelState() != nullptr; }));
  EXPECT_EQ(GameManager::LevelState()->levelID, 1);
  // Both numbers are read once the level runs, so the energy that is missing later was taken
  // during the fight and not by the start.
  const int energy = GameManager::Player()->CurrentEnergy();
  const int gold = GameManager::Player()->Gold;
  ASSERT_TRUE(drive::Bot().Fight());
  EXPECT_LT(GameManager::Player()->CurrentEnergy(), energy);
  LeaveWonLevel();
  EXPECT_TRUE(GameManager::PlayerManager()->IsLevelCompleted(1));
  EXPECT_GT(GameManager::Player()->Gold, gold);

  // The tower falls, its stars light, and the next one opens; then the map takes taps again.
  EXPECT_FALSE(Map().TouchEnabled() && GameManager::Player()->LastNewLevelWonInSession != -1);
  driver::Wait(4);
  EXPECT_EQ(Tower(1).level->GetSprite(), Tower(1).levelSprites.defeated);
  EXPECT_EQ(Tower(2).level->GetColor(), engine::Color::White());
  EXPECT_TRUE(Map().TouchEnabled());

  TapTower(2);
  driver::Tap("PlayButton");
  ASSERT_TRUE(driver::StepUntil([] { return GameManager::LevelState() != nullptr; }));
  EXPECT_EQ(GameManager::LevelState()->levelID, 2);
}

TEST(MainRoad, ADoubleTapOnPlayStartsOneLevelAndTheWinPaysOnce) {
  test::StartGame();
  TapTower(1);
  // The button's place is found once, ahead of both taps, so the second needs no lookup of a
  // button that the first may have removed.
  const engine::Vec2 play = driver::CenterOf(driver::Until("PlayButton"));
  driver::Wait(1);
  driver::TapAt(play);
  driver::TapAt(play);
  ASSERT_TRUE(driver::StepUntil([] { return GameManager::LevelState() != nullptr; }));
  const auto level = GameManager::LevelState();
  driver::Wait(2);
  // This compares the level states themselves: a restarted level 1 would have the same levelID and
  // pass a check of that alone.
  EXPECT_EQ(GameManager::LevelState(), level) << "the second tap started nothing";

  const model::Player& player = *GameManager::Player();
  const int energy = player.CurrentEnergy();
  const int keys = player.KeyChest->Keys;
  ASSERT_TRUE(drive::Bot().Fight());
  // The exact difference shows that the level's price was taken once, not twice.
  EXPECT_EQ(player.CurrentEnergy(), energy - model::PlayerManager::EnergyRequired(*GameManager::GetLevel(1)));
  LeaveWonLevel();
  // Read after the win has been tapped through, so its rewards are already in, and any further
  // gold would have come from the taps below.
  const int gold = player.Gold;
  // Taps on the falling tower reach nothing that pays or starts.
  const engine::Vec2 tower = driver::CenterOf(Tower(1).check->Host());
  for (int tap = 0; tap < 6; ++tap) {
    driver::TapAt(tower);
    driver::Wait(0.5f);
  }
  driver::Wait(3);
  EXPECT_EQ(player.Gold, gold);
  EXPECT_LE(player.KeyChest->Keys - keys, 3) << "a key for each quest at most";
  EXPECT_EQ(GameManager::LevelState(), nullptr);
}

TEST(MainRoad, PlayTappedJustAfterATowerLeavesOneLevelAndNoPopupOverIt) {
  // With levels 1 to 3 won, Play leads to level 4, while tower 2 would offer level 2. The levelID
  // thus tells which of the two taps won.
  test::StartGame([](model::Player& player) { WinUpTo(player, 3); });
  driver::Wait(1);
  const auto boards = [] { return engine::Scenes::FindAll<Board>().size(); };
  // The tower's popup is due a moment after the touch; Play comes first and starts level 4.
  const engine::Vec2 play = driver::AtRest("Play");
  driver::TapAt(driver::CenterOf(Tower(2).check->Host()));
  driver::TapAt(play);
  ASSERT_TRUE(driver::StepUntil([] { return GameManager::LevelState() != nullptr; }));
  driver::Wait(2);
  const auto level = GameManager::LevelState();
  EXPECT_EQ(level->levelID, 4);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen()) << "the tower's popup opened over the battle";
  EXPECT_EQ(boards(), 1u);

  // Nothing starts a second level beside a live one: its start is refused, and the level plays on.
  GameManager::StartLevel(2, true);
  driver::Wait(2);
  // The refused start must leave the same level state in place, with one board, not swap in a new
  // one.
  EXPECT_EQ(GameManager::LevelState(), level);
  EXPECT_EQ(boards(), 1u);

  // Its stop leaves nothing of a level behind, and the map's towers take taps again.
  driver::PressKey(engine::Key::Escape);
  driver::Tap("YesButton");
  ASSERT_TRUE(driver::StepUntil([] { return GameManager::LevelState() == nullptr; }));
  driver::Wait(2);
  EXPECT_EQ(boards(), 0u);
  EXPECT_TRUE(engine::Scenes::FindAll<Battle>().empty());
  // Level 2 is won already, and its tower still offers it for another go.
  TapTower(2);
  driver::Tap("PlayButton");
  ASSERT_TRUE(driver::StepUntil([] { return GameManager::LevelState() != nullptr; }));
  EXPECT_EQ(GameManager::LevelState()->levelID, 2);
}

TEST(MainRoad, TheWheelAndADragPageThroughEveryIslandReached) {
  test::StartGame([](model::Player& player) {
    // Wins every level of all islands but the last, which is what opens the last one.
    for (int id = 1; id <= Config::NumLevelPerIsland * (Config::NumIslands - 1); ++id) {
      const auto level = model::Make<model::Level>();
      level->ID = id;
      level->Won = true;
      player.Progress[id] = level;
    }
    player.Island = Config::NumIslands;
  });
  driver::Wait(1);
  PagingScrollRect& pager = Map().ScrollRect();
  pager.ScrollTo(0, false);
  // Turns the wheel NumIslands + 2 times from page 0, more than there are pages to pass. With 5
  // islands that would be 7 turns, and the pager must still stop at 5.
  for (int page = 1; page < Config::NumIslands + 3; ++page) {
    driver::Wheel({270, 480}, 1);
    driver::Wait(1);
  }
  EXPECT_EQ(pager.CurrentIdx(), Config::NumIslands) << "up to the first island that is still shut";
  driver::Drag({{270, 300}, {270, 500}, {270, 700}});
  driver::Wait(2);
  EXPECT_EQ(pager.CurrentIdx(), Config::NumIslands - 1);
  // Islands count from 0 here, so this is the last one; its clouds are gone because it has been
  // reached.
  EXPECT_FALSE(Map().Islands().at(Config::NumIslands - 1)->clouds->IsActive());
}

TEST(MainRoad, EachTabShowsItsPageAndTheMapTakesTapsOnlyOnItsOwn) {
  test::StartGame();
  driver::Wait(1);
  const MainMenu& menu = *GameManager::MainMenu();
  // MapTab stands last, so that its tap too has to change the page, coming from the quests.
  const std::vector<std::pair<const char*, int>> tabs{
      {"StoreTab", 0}, {"HeroesTab", 2}, {"QuestsTab", 3}, {"MapTab", 1}};
  for (const auto& [tab, index] : tabs) {
    driver::Tap(tab);
    driver::Wait(1);
    EXPECT_EQ(menu.SelectedIndex(), index) << tab;
  }
  driver::Tap("HeroesTab");
  driver::Wait(1);
  // Had the map taken this tap, the tower's popup would bring up a PlayButton.
  driver::TapAt(driver::CenterOf(Tower(1).check->Host()));
  driver::Wait(1);
  EXPECT_FALSE(driver::Find("PlayButton")) << "the map is out of sight";
}

TEST(MainRoad, PlayAfterTheLastLevelStartsNothing) {
  test::StartGame([](model::Player& player) {
    // Fills the first island only and leaves the player's Island as a new record has it, so no
    // further island has been entered.
    for (int id = 1; id <= Config::NumLevelPerIsland; ++id) {
      const auto level = model::Make<model::Level>();
      level->ID = id;
      level->Won = true;
      player.Progress[id] = level;
    }
  });
  driver::Wait(1);
  driver::Tap("Play");
  driver::Wait(1);
  EXPECT_EQ(GameManager::LevelState(), nullptr);
}

/// The energy of the top bar, as it reads.
std::string EnergyShown() { return driver::Until("TopBar/Energy/Text").Get<engine::Label>()->Text(); }

TEST(MainRoad, PlayWithTooLittleEnergyOffersTheShopAndALeftLevelLeavesNoDebt) {
  test::StartGame([](model::Player& player) {
    // Leaves the island's last level as the next one for Play.
    WinUpTo(player, Config::NumLevelPerIsland - 1);
    // Subtracting all but one leaves exactly 1 energy, whatever the record started with.
    GameManager::PlayerManager()->SubtractEnergy(player.CurrentEnergy() - 1);
  });
  model::PlayerManager& manager = *GameManager::PlayerManager();
  const model::Player& player = *GameManager::Player();
  // The numbers below rest on this price: 1 energy is one too few, and 1 more makes the 2 that the
  // first move uses up.
  ASSERT_EQ(model::PlayerManager::EnergyRequired(*GameManager::GetLevel(Config::NumLevelPerIsland)), 2);
  driver::Wait(1);
  EXPECT_EQ(EnergyShown(), "1/10");

  // Play asks for energy and starts nothing.
  const auto playIsRefused = [] {
    driver::Tap("Play");
    driver::Until("Out of energy");
    driver::Wait(1);
    EXPECT_EQ(GameManager::LevelState(), nullptr);
  };
  playIsRefused();
  driver::Tap("ShopGoButton");
  driver::Step();
  EXPECT_TRUE(GameManager::PopupManager()->Host().GetInChildren<EnergyShopPopupContentView>());
  EXPECT_EQ(GameManager::LevelState(), nullptr);
  // Clears the shop away, so that no popup lies over Play when it is tapped next.
  GameManager::PopupManager()->DismissAllPopups();
  driver::Wait(1);

  // With just enough, the first chain takes it all, and a level left then leaves none, never less.
  manager.AddEnergy(1, true);
  driver::Tap("Play");
  ASSERT_TRUE(driver::StepUntil([] { return GameManager::LevelState() != nullptr; }));
  drive::Bot bot;
  ASSERT_TRUE(drive::Bot::AwaitTurn());
  bot.Move();
  // Starting the level did not take the energy; the first move does, so the test makes one before
  // it leaves.
  ASSERT_TRUE(driver::StepUntil([&] { return player.CurrentEnergy() == 0; }, 5));
  // Waits until the move has played out and the turn is back before Escape is pressed.
  ASSERT_TRUE(drive::Bot::AwaitTurn());
  driver::PressKey(engine::Key::Escape);
  driver::Tap("YesButton");
  ASSERT_TRUE(driver::StepUntil([] { return GameManager::LevelState() == nullptr; }));
  driver::Wait(2);
  EXPECT_EQ(EnergyShown(), "0/10");

  // At 0 energy the refusal is the same as at 1, and asking must not push the count below zero.
  playIsRefused();
  EXPECT_EQ(player.CurrentEnergy(), 0);
}

TEST(MainRoad, PlayOnAFinishedCampaignSaysSoAndStartsNothing) {
  drive::FinishGame();
  driver::Wait(1);
  driver::Tap("Play");
  driver::Until("Every tower is free! More islands are coming soon.");
  driver::Wait(1);
  EXPECT_EQ(GameManager::LevelState(), nullptr);
  // A finished campaign has its own message; the one for a way still blocked must not show with
  // it.
  EXPECT_FALSE(driver::Find("Not open yet! Clear the way to it first."));
}

}  // namespace
}  // namespace game
