#include "drive/gallery.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "flow/debug/cheats.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "meta/map/map_view.h"
#include "model/daily_login.h"
#include "model/game_event.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/spin_wheel.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/paging_scroll_rect.h"
#include "ui/tab_bar/tab.h"

namespace {

using namespace game;

/// The levels of the first island won up to `last`, with their rewards taken.
void WinUpTo(model::Player& player, int last) {
  for (int id = 1; id <= last; ++id) {
    const auto level = model::Make<model::Level>();
    level->ID = id;
    level->Won = true;
    level->ClaimedReward = true;
    player.Progress[id] = level;
  }
}

drive::Pose Tab(int index, const drive::Preparation& prepare = {}) {
  return [=] {
    drive::StartGame(prepare);
    GameManager::MainMenu()->ScrollToIndex(index, false);
    driver::Wait(2);
  };
}

/// The daily gifts as a player meets them on the third day: two gifts taken on the days before, and today's being
/// opened in the box tapped.
void ShowDailyCells() {
  model::DailyLogin& series = *GameManager::Player()->DailyLogin;
  series.Slots.at(1) = 0;
  series.Slots.at(4) = 1;
  series.NextGiftDate = engine::Clock::UtcNow().AddSeconds(-1);
  series.DeadlineDate = engine::Clock::UtcNow().AddSeconds(Config::DailyDeadlineInSeconds / 2);
  GameManager::PopupManager()->PresentDailyLoginPopup();
  driver::Wait(1);
  driver::Tap("Gift3");
  driver::Wait(0.35f);
}

/// Every timed offer beside the map, caught as the second in the column wiggles.
void ShowOffersWiggling() {
  drive::StartGame([](model::Player& player) {
    player.starterPackTimeGoing = true;
    player.firstHunterPackTimeGoing = true;
    player.idOfHunterToShowOffer = 1;
    player.lastTryTimeEnded = false;
    player.openAppTimeGoing = true;
  });
  GameManager::MainMenu()->ScrollToIndex(Tab::Map, false);
  // The open app's own popup comes first
  driver::Wait(2);
  GameManager::PopupManager()->DismissAllPopups();
  const auto second = driver::Until("FirstHunter").Get<engine::Animator>();
  for (int frame = 0; frame < 600 && !(second->IsPlaying("Animate") && second->Host().LocalRotation() > 8); ++frame)
    driver::Step();
}

/// The daily event's button beside the map, with an event to play or, once it is played, counting to the next.
void ShowDailyEventButton(bool played) {
  drive::StartGame();
  GameManager::PlayerManager()->ReceivedDailyGameEvent(std::make_shared<model::GameEvent>(
      7, GameManager::ChestWithID(2000), std::vector{GameManager::MonsterWithID(1)}));
  if (played) GameManager::PlayerManager()->CompletedDailyGameEvent();
  driver::Wait(2);
}

const drive::Pictures pictures{
    {"menu-daily-gifts",
     [] {
       drive::StartGame();
       ShowDailyCells();
     }},
    {"map-new-player", Tab(Tab::Map)},
    {"map-first-island", Tab(Tab::Map, [](model::Player& player) { WinUpTo(player, 5); })},
    {"menu-heroes-tab", Tab(Tab::Heroes)},
    // The top bar's widest counts: five digits of gold, four of diamonds, and the word for endless energy.
    {"menu-top-bar-rich",
     [] {
       drive::StartGame([](model::Player& player) {
         player.Gold = 12450;
         player.Diamonds = 1380;
       });
       GameManager::PlayerManager()->StartInfiniteEnergy(3600);
       GameManager::MainMenu()->UpdateEnergy();
       driver::Wait(1);
     }},
    {"menu-quests-tab", Tab(Tab::Log)},
    {"menu-settings",
     [] {
       drive::StartGame();
       driver::Tap("TopBar/Settings");
       driver::Wait(1);
     }},
    {"menu-level-hint",
     [] {
       drive::StartGame();
       driver::Tap("TopBar/Level");
       driver::Wait(1);
     }},
    {"map-daily-event",
     [] {
       drive::StartGame();
       const auto event = std::make_shared<model::GameEvent>(
           7, GameManager::ChestWithID(2000),
           std::vector{GameManager::MonsterWithID(1), GameManager::MonsterWithID(2)});
       GameManager::PlayerManager()->ReceivedDailyGameEvent(event);
       driver::Wait(1);
       driver::Tap("DailyEvent");
       driver::Wait(1);
     }},
    {"map-daily-event-ready", [] { ShowDailyEventButton(false); }},
    {"map-daily-event-counting", [] { ShowDailyEventButton(true); }},
    {"map-offers", ShowOffersWiggling},
    // Under the night sky, with every button beside the map: the moon keeps clear of them all.
    {"map-offers-night",
     [] {
       drive::StartGame([](model::Player& player) {
         cheats::UnlockToLevel((Config::NumIslands - 1) * Config::NumLevelPerIsland);
         player.Island = Config::NumIslands;
         player.starterPackTimeGoing = true;
         player.firstHunterPackTimeGoing = true;
         player.idOfHunterToShowOffer = 1;
         player.lastTryTimeEnded = false;
         player.openAppTimeGoing = true;
       });
       GameManager::PlayerManager()->ReceivedDailyGameEvent(std::make_shared<model::GameEvent>(
           7, GameManager::ChestWithID(2000), std::vector{GameManager::MonsterWithID(1)}));
       GameManager::PlayerManager()->CompletedDailyGameEvent();
       GameManager::MainMenu()->ScrollToIndex(Tab::Map, false);
       driver::Wait(2);
       GameManager::PopupManager()->DismissAllPopups();
       driver::Wait(1);
     }},
    {"map-spin-wheel-waiting",
     [] {
       drive::StartGame([](model::Player& player) {
         WinUpTo(player, 10);
         player.SpinWheel->StartUnlocking();
       });
       GameManager::MainMenu()->ScrollToIndex(Tab::Map, false);
       driver::Wait(2);
       GameManager::PopupManager()->DismissAllPopups();
       driver::Wait(1);
     }},
    // Dragged up to the next island, still under its clouds: what its levels give, named.
    {"map-next-island",
     [] {
       drive::StartGame([](model::Player& player) { WinUpTo(player, 5); });
       GameManager::MainMenu()->ScrollToIndex(Tab::Map, false);
       driver::Wait(1);
       GameManager::MainMenu()->MapMenu()->mapView->ScrollRect().ScrollTo(1, false);
       driver::Wait(1);
     }},
    {"map-after-boss",
     [] {
       drive::StartGame([](model::Player& player) { WinUpTo(player, 8); });
       GameManager::MainMenu()->ScrollToIndex(Tab::Map, false);
       driver::Wait(2);
     }},
};

/// The map on each island as a player first arrives there: every level before it won, none of its own.
std::vector<std::pair<std::string, drive::Pose>> IslandMaps() {
  std::vector<std::pair<std::string, drive::Pose>> poses;
  for (int island = 1; island <= Config::NumIslands; ++island) {
    poses.emplace_back("map-island-" + drive::Numbered(island), Tab(Tab::Map, [=](model::Player& player) {
                         cheats::UnlockToLevel((island - 1) * Config::NumLevelPerIsland);
                         player.Island = island;
                       }));
  }
  return poses;
}

const drive::Pictures islandPictures(IslandMaps());

}  // namespace
