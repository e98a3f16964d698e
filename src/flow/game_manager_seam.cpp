/*
 * Defines empty GameManager hooks, so session calls made on pause and resume have no effect.
 */
#include "flow/game_manager.h"
#include "flow/startup/loading_screen.h"
#include "model/player.h"

namespace game {

// SEAM
void GameManager::LogAnalyticsEvent(const std::string&, const AnalyticsParameters&) {}
void GameManager::TrackQuestStatus(int) {}
void GameManager::CreateOfferServiceProfile() {}
void GameManager::OpenSession() {}
void GameManager::ListenToPlayer() {}
// Lifts the ban on syncing that StartResyncing sets before loading.
void LoadingScreen::UpdateSaveGame() { GameManager::Player()->MaySync = syncingComplete = true; }
void GameManager::CloseSession() {}

}  // namespace game
