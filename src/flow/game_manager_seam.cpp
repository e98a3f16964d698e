#include "flow/game_manager.h"

namespace game {

// SEAM
void GameManager::LogAnalyticsEvent(const std::string&, const AnalyticsParameters&) {}
void GameManager::TrackQuestStatus(int) {}
void GameManager::CreateOfferServiceProfile() {}
void GameManager::RegisterForLocalNotifications(bool) {}
void GameManager::OpenSession() {}
void GameManager::CloseSession() {}

}  // namespace game
