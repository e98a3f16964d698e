#include "drive/gallery.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "flow/game_manager.h"
#include "meta/main_menu.h"
#include "model/level.h"
#include "model/player.h"
#include "ui/tab_bar/tab.h"

namespace {

using namespace game;

/// The levels of the first island won up to `last`.
void WinUpTo(model::Player& player, int last) {
  for (int id = 1; id <= last; ++id) {
    const auto level = model::Make<model::Level>();
    level->ID = id;
    level->Won = true;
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

const drive::Pictures pictures{
    {"map-new-player", Tab(Tab::Map)},
    {"map-first-island", Tab(Tab::Map, [](model::Player& player) { WinUpTo(player, 5); })},
    {"menu-heroes-tab", Tab(Tab::Heroes)},
};

}  // namespace
