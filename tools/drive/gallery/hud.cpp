/*
 * Pictures the controls around a battle: the hunter switch, the boosters, the quests and the
 * reminder. Every pose goes through StartSeasoned, which prepares the player, starts the game,
 * opens the level and waits for a turn; only then does a pose touch a control.
 */
#include "battle/battle.h"
#include "battle/hud/boosters_menu.h"
#include "battle/hud/top_bar.h"
#include "drive/autoplay.h"
#include "drive/gallery.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "flow/game_manager.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"

namespace {

using namespace game;

/// A player past the ninth level, with boosters and a hunter to swap in for each colour.
void StartSeasoned(int level, float settle = 4) {
  drive::StartGame([](model::Player& player) {
    for (int id = 1; id <= 9; ++id) {
      const auto won = model::Make<model::Level>();
      won->ID = id;
      won->Won = true;
      player.Progress[id] = won;
    }
    player.Boosters[1] = 2;
    player.Boosters[3] = 1;
  });
  // The cards go through the player manager of the running game, so they follow StartGame, and
  // they precede StartLevel so that the battle can find the heroes.
  for (const int id : {7, 13, 2, 8, 5, 14}) GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(id), 1);
  drive::StartLevel(level);
  drive::Bot::AwaitTurn();
  // The reminder pose passes 1.2 instead of 4, so its picture comes sooner after the turn begins.
  driver::Wait(settle);
}

const drive::Pictures pictures{
    {"battle-hud-switch",
     [] {
       StartSeasoned(4);
       driver::Tap("Change");
       driver::Wait(1);
     }},
    {"battle-hud-boosters",
     [] {
       StartSeasoned(5);
       driver::Tap("Panel/Button");
       driver::Wait(1);
     }},
    {"battle-hud-quests",
     [] {
       StartSeasoned(6);
       driver::Press(driver::CenterOf(*driver::Find("Quests")));
       driver::Wait(0.5f);
     }},
    {"battle-hud-reminder", [] { StartSeasoned(3, 1.2f); }},
};

}  // namespace
