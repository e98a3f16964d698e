/*
 * Runs the closing steps of the start-up in a fixed order: the tutorial, the analytics events, the
 * raised start counter with its save, then the offer profile.
 */
#include "flow/startup/late_init.h"

#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/player_manager.h"
#include "services/plugins/plugin_manager.h"

namespace game {

using engine::ToText;

namespace {

/// No more exact than "2001-h1", to keep the birthday private.
std::string HalfYearOf(engine::DateTime date) {
  // June still belongs to the first half: a birthdate in June 2001 gives "2001-h1", one in July
  // 2001 gives "2001-h2".
  constexpr int June = 6;
  return engine::Format("{0}-{1}", date.Year(), date.Month() <= June ? "h1" : "h2");
}

void TrackStart(const model::Player& player) {
  GameManager::LogAnalyticsEvent("UI:SessionStart");
  GameManager::LogAnalyticsEvent("AgeGateResult", {{"Date", HalfYearOf(player.Birthdate)}});
  GameManager::LogAnalyticsEvent("UI_Screen_FrontUI");
  GameManager::LogAnalyticsEvent("DailyStart", {
                                                   {"Gems", ToText(player.Diamonds)},
                                                   {"Coins", ToText(player.Gold)},
                                                   {"AllowedUserIdLog", PluginManager::TrackingConsents()},
                                               });
  GameManager::LogAnalyticsEvent("InstallDate", {{"DateOfInstall", ToText(player.Analytics->InstallDate.ToUtc())}});
}

}  // namespace

ENGINE_COMPONENT(LateInit);

void LateInit::Start() {
  Log::d("Late Init");
  const auto player = GameManager::Player();
  if (player->TutsPlayed < Config::MaxTutorialStep) GameManager::StartTutorialStep();
  TrackStart(*player);
  // SaveGameRead takes a record with Starts above 0 that was signed in as one that has synced
  // before, so the raised count is saved right away.
  ++player->Starts;
  GameManager::PlayerManager()->Save();
  GameManager::CreateOfferServiceProfile();
}

}  // namespace game
