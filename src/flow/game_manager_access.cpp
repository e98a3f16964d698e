/*
 * Answers the static look-ups through which other code reaches the model, the services, the
 * running level and the content. Services are read from the shared `run` and `scene` records,
 * while the level, the session and the loaded scenes belong to the one `instance`. Player data is
 * reached in a chain, from the model to the player manager to the player, and null is passed along
 * it. Content comes from the game state's level table and from `Definitions`, and time from the
 * corrected clock.
 */
#include "flow/game_manager.h"
#include "flow/game_state.h"
#include "foundation/content/definitions.h"
#include "foundation/content/level_info.h"
#include "foundation/core/date_time_extensions.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "services/offers/zovoziviva.h"

namespace game {

using engine::Ref;
using model::Shared;

Ref<model::Model> GameManager::Model() { return run.model; }
Shared<model::PlayerManager> GameManager::PlayerManager() { return run.model ? run.model->PlayerManager() : nullptr; }
Shared<Store> GameManager::Store() { return run.model ? run.model->Store() : nullptr; }
// Dereferences the player without a check, unlike `Player()`, so it may be called only once a
// player is loaded. `Tutorial()` and `ScreenScale()` have the same precondition.
Shared<model::Team> GameManager::Team() { return Player()->Team; }
Shared<model::TutorialProgress> GameManager::Tutorial() { return Player()->TutorialProgress; }

// Gives null both before there is a model and while the model has no player manager, so early
// callers can test the result.
Shared<model::Player> GameManager::Player() {
  const auto manager = PlayerManager();
  return manager ? manager->Player() : nullptr;
}

float GameManager::ScreenScale() { return Player()->Scale; }

Ref<Localization> GameManager::Localization() { return run.local; }
Ref<FloatingLabelManager> GameManager::FloatingLabelManager() { return run.floatingLabelManager; }
Ref<AdManager> GameManager::AdManager() { return run.adManager; }
Ref<SocialManager> GameManager::Social() { return run.social; }
Ref<FPSDisplay> GameManager::FPS() { return run.fpsDisplay; }

Ref<Sound> GameManager::Sound() { return scene.sound; }
Ref<PopupManager> GameManager::PopupManager() { return scene.popupManager; }
Ref<BoosterManager> GameManager::BoosterManager() { return scene.boosterManager; }
Ref<StoryMode> GameManager::StoryMode() { return scene.storyMode; }
Ref<MainMenu> GameManager::MainMenu() { return scene.mainMenu; }
Shared<PoolSystem<WhiteBoxOverlay>> GameManager::WhiteBoxPool() { return scene.whiteBoxPool; }
Ref<engine::Canvas> GameManager::MainCanvas() { return scene.mainCanvas; }
Ref<engine::Canvas> GameManager::PopupCanvas() { return scene.nonBlurCanvas; }
Ref<GameCamera> GameManager::MainCamera() { return scene.mainCamera; }
Ref<engine::EventSystem> GameManager::EventSystem() { return scene.eventSystem; }
Ref<DebugLog> GameManager::DebugLog() { return scene.debugLog; }

// Hands out a copy, so the caller's list does not follow later scene changes. The manager must
// exist.
std::vector<std::string> GameManager::LoadedScenes() { return instance->loadedScenes; }
std::string GameManager::OpenByType() { return instance->openedByNotification; }
Shared<events::SessionEvent> GameManager::CurrentSession() { return instance ? instance->currentSession : nullptr; }
Ref<ZoVOziviva> GameManager::OfferService() { return ZoVOziviva::Instance(); }

Shared<LevelState> GameManager::LevelState() { return instance ? instance->levelState : nullptr; }
// Null without a level. While a level is being built its parts appear one after another, so
// `Battle()` is still null while the board creates its level.
Shared<model::Level> GameManager::CurrentLevel() { return LevelState() ? LevelState()->level : nullptr; }
Ref<Board> GameManager::Board() { return LevelState() ? LevelState()->board : nullptr; }
Ref<Battle> GameManager::Battle() { return LevelState() ? LevelState()->battle : nullptr; }

GameState& GameManager::GameState() {
  // Made on the first call and kept until the program ends, so the reference stays valid for
  // callers that hold it.
  static game::GameState state;
  return state;
}

Shared<const LevelInfo> GameManager::GetLevel(int id) {
  // Looks up with `find`, so asking for an unknown level does not add an empty entry to the table.
  const auto found = GameState().levels.find(id);
  return found == GameState().levels.end() ? nullptr : found->second;
}

// An exclusive bound: if the last level lies on island 7, this gives 8. The level table must be
// filled first, because the result of the look-up is dereferenced.
int GameManager::GetLastIsland() { return GetLevel(GameState().lastLevel)->GetIsland() + 1; }

Shared<const HeroDefinition> GameManager::HeroWithID(int id) { return Definitions::Get().HeroWithID(id); }
Shared<const ItemDefinition> GameManager::ItemWithID(int id) { return Definitions::Get().ItemWithID(id); }
Shared<const MonsterDefinition> GameManager::MonsterWithID(int id) { return Definitions::Get().MonsterWithID(id); }
Shared<const ChestDefinition> GameManager::ChestWithID(int id) { return Definitions::Get().ChestWithID(id); }
Shared<const BoosterDefinition> GameManager::BoosterWithID(int id) { return Definitions::Get().BoosterWithID(id); }

const DefinitionList<BoosterProductPackDefinition>& GameManager::AllBoosterProductPackDefinitions() {
  return Definitions::Get().boosterDatabase.boosterProductPackList;
}

engine::DateTime GameManager::CurrentUTCTime() { return DateTimeExtensions::NowWithDelta(); }

// The callback runs before this call returns, so the caller must be ready for it at once.
void GameManager::UpdateTime(const engine::Callback<engine::DateTime>& callback) { callback(CurrentUTCTime()); }

int GameManager::SecondsTillUTCMidnight() {
  const engine::DateTime now = CurrentUTCTime();
  // Checked before the subtraction, since an invalid date would give a meaningless distance. At
  // 23:59:30 the result is 30.
  if (!DateTimeExtensions::IsValid(now)) return -1;
  return static_cast<int>((DateTimeExtensions::GetNextDayMidnight(now) - now).TotalSeconds());
}

}  // namespace game
