#include "drive/ready_game.h"

#include "driver/driver.h"
#include "engine/scene/scenes.h"
#include "flow/boot.h"
// SEAM(model) #include "flow/debug/cheats.h"
#include "flow/game_manager.h"
#include "model/player_manager.h"

namespace drive {

using game::GameManager;
using game::model::Player;

namespace {

/// Where the counter rests once the knight has said the tutorial's last word.
constexpr int FreeMapStep = 13;

[[maybe_unused]] void MakeReady(Player& player) {
  player.Birthdate = engine::DateTime(1990, 5, 17, 0, 0, 0, engine::DateKind::Utc);
  player.LegalAge = game::Config::DefaultCoppaAge * 365;
  player.GdprConsentAds = player.GdprConsentOffers = player.GdprConsentOutsideAds = Player::GdprConsentStatus::Accepted;
  // SEAM(model) game::cheats::GrantTutorialHeroes();
  // SEAM(model) game::cheats::CompleteAllTutorials();
  player.TutsPlayed = FreeMapStep;
  player.MaySync = true;
}

}  // namespace

void StartGame([[maybe_unused]] const Preparation& prepare) {
  game::Boot([&] {
    GameManager::EnsureExists();
    // SEAM(model) MakeReady(*GameManager::Player());
    // SEAM(model) if (prepare) prepare(*GameManager::Player());
    engine::Scenes::LoadNow(game::SceneNames::Game);
  });
  driver::Step(2);
}

void StartLevel(int id) {
  if (!GameManager::MainCamera()) StartGame();
  GameManager::StartLevel(id, false);
  driver::Step();
}

}  // namespace drive
