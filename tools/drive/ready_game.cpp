/*
 * Brings the game to a known state without playing up to it. `StartGame` boots with a callback
 * that fills in the player before the first scene loads. The other entries build on that:
 * `FinishGame` adds the world's progress through the cheats and saves it, and `StartLevel` boots
 * only when there is no main camera yet.
 */
#include "drive/ready_game.h"

#include "battle/battle.h"
#include "battle/hud/top_bar.h"
#include "driver/driver.h"
#include "engine/scene/scenes.h"
#include "flow/boot.h"
#include "flow/debug/cheats.h"
#include "flow/game_manager.h"
#include "model/model.h"
#include "model/player_manager.h"

namespace drive {

using game::GameManager;
using game::model::Player;

namespace {

/// Where the counter rests once the knight has said the tutorial's last word.
constexpr int FreeMapStep = 13;

void MakeReady(Player& player) {
  player.Birthdate = engine::DateTime(1990, 5, 17, 0, 0, 0, engine::DateKind::Utc);
  player.LegalAge = game::Config::DefaultCoppaAge * 365;
  player.GdprConsentAds = player.GdprConsentOffers = player.GdprConsentOutsideAds = Player::GdprConsentStatus::Accepted;
  game::cheats::GrantTutorialHeroes();
  game::cheats::CompleteAllTutorials();
  player.TutsPlayed = FreeMapStep;
  player.MaySync = true;
}

}  // namespace

void StartGame(const Preparation& prepare, const std::string& firstScene) {
  game::Boot([&] {
    GameManager::EnsureExists();
    MakeReady(*GameManager::Player());
    // The caller's changes follow the defaults, so that they win, and precede the load, so that
    // the first scene reads the final record.
    if (prepare) prepare(*GameManager::Player());
    engine::Scenes::LoadNow(firstScene);
  });
  driver::Step(2);
}

void FinishGame() {
  StartGame();
  game::cheats::UnlockAllLevels();
  game::cheats::CompleteIslandQuests();
  GameManager::PlayerManager()->Save();
  if (GameManager::Model()->SaveFault()) throw std::runtime_error("the finished record could not be saved");
  driver::Step(2);
}

void StartLevel(int id) {
  if (!GameManager::MainCamera()) StartGame();
  GameManager::StartLevel(id, false);
  driver::Step();
}

void AwaitQuestReminder() {
  const auto battle = GameManager::Battle();
  const engine::Ref<game::TopBar> bar = battle ? battle->GetTopBar() : nullptr;
  // Without a battle or a top bar there is nothing to wait for, and the call returns at once.
  if (bar && !driver::StepUntil([&] { return !bar->QuestReminderPlaying(); }, 5))
    throw driver::Stuck("the quests' reminder stays");
}

}  // namespace drive
