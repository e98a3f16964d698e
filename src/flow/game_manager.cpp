#include "flow/game_manager.h"

#include "flow/game_state.h"
#include "foundation/config/config.h"
#include "foundation/config/general_settings.h"
#include "foundation/content/level_info.h"
#include "foundation/core/log.h"

namespace game {

ENGINE_COMPONENT(GameManager);

void GameManager::Awake() {
  instance = this;
  LoadLevels();
}

void GameManager::LoadLevels() {
  Log::d("Loading levels ...");
  const auto loaded = LevelInfo::LoadAll();
  game::GameState& state = GameState();
  state.lastLevel = -1;
  for (const auto& level : loaded) {
    if (!state.levels.emplace(level->levelID, level).second) Log::w("Error: Duplicated level: %@", level->levelID);
    if (!level->IsTutorial()) state.lastLevel = std::max(state.lastLevel, level->levelID);
  }
  Log::d("Loaded %d levels", loaded.size());
}

const settings::GeneralSettings& GameManager::Settings() {
  static const settings::GeneralSettings builtIn;
  return builtIn;
}

// SEAM
const settings::Config& GameManager::Cfg() { return Settings().cfg; }
bool GameManager::SettingsValid() { return false; }
void GameManager::InitInScene() {}
void GameManager::SetScreenScale(float) {}
void GameManager::SetUIEnabled(bool) {}
void GameManager::SetAllInputEnabled(bool) {}
void GameManager::StartLevel(int, bool) {}
void GameManager::StopLevel(bool, bool) {}
void GameManager::StartTutorialStep() {}
int GameManager::IncrementTutorialStep() { return 0; }
void GameManager::InitOnlineSettings() {}
void GameManager::UpdateOnlineSettings() {}
void GameManager::LogAnalyticsEvent(const std::string&, const AnalyticsParameters&) {}
void GameManager::TrackQuestStatus(int) {}
void GameManager::CreateOfferServiceProfile() {}
engine::Routine GameManager::StartResyncing(bool) { co_return; }
void GameManager::RegisterForLocalNotifications(bool) {}
void GameManager::SubscribeToPush(engine::Callback<bool>) {}

}  // namespace game
