/*
 * Passes events to the loggers, counts them, and logs the combos that the counts complete. A combo
 * goes through LogEvent like other events, so it is counted too and can complete further combos.
 * Counting depends on the tracker being loaded, which the constructor sets going; combo rules come
 * later from the remote values.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/content.h"
#include "engine/scene/fields.h"
#include "platform/folders.h"
#include "services/analytics/loggers/app_services_analytics_logger.h"
#include "services/analytics/loggers/singular_analytics_logger.h"
#include "services/core/tasks.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace quenmark::analytics {
namespace {

constexpr const char* AdImpressionEvent = "ad_impression";
constexpr std::string_view ComboRulesKey = "AnalyticsEventComboRules";
constexpr std::string_view EventCountFileName = "Quenmark.Analytics.eventCount.data";

}  // namespace

AnalyticsSettings AnalyticsSettings::Load() {
  return engine::ReadOr(engine::Content::Document("settings/analytics"), AnalyticsSettings());
}

void AnalyticsSettings::Bind(engine::Fields& fields) {
  fields("InitializeOnLoad", InitializeOnLoad);
  fields("InitializeAsynchronously", InitializeAsynchronously);
}

void AnalyticsManager::SetupSaveFilePath() {
  DefaultEventComboSaveFilePath = platform::DataFolder() / EventCountFileName;
}

void AnalyticsManager::InitializeWithOtherManagers() {
  if (!AnalyticsSettings::Load().InitializeOnLoad) return;
  EnsureInstanceExists();
  // Outside a template, the branch not taken must still compile, so the remote config types are
  // needed even when it is switched off.
  if constexpr (QUENMARK_REMOTECONFIG) {
    core::Forget(Instance().InitializeWithRemoteConfigAsync(remoteconfig::RemoteConfigManager::Instance()));
  }
}

AnalyticsManager::AnalyticsManager(const platform::Path& eventCountFile, const AnalyticsSettings& settings)
    : comboTracker(eventCountFile, !settings.InitializeAsynchronously) {
  if constexpr (QUENMARK_APP_SERVICES) Loggers.RegisterLogger(std::make_shared<AppServicesAnalyticsLogger>());
  Loggers.RegisterLogger(std::make_shared<SingularAnalyticsLogger>());
  // Started from the body, where comboTracker and cancellation are already constructed; the
  // routine uses both when loading asynchronously.
  core::Forget(InitializeComboTrackerAsync(settings.InitializeAsynchronously));
}

engine::Routine AnalyticsManager::InitializeComboTrackerAsync(bool asynchronously) {
  if (asynchronously) co_await comboTracker.LoadAsync(cancellation.get_token());
  SetIsInitialized(true);
}

engine::Routine AnalyticsManager::InitializeWithRemoteConfigAsync(
    engine::Ref<remoteconfig::RemoteConfigManager> remoteConfigManager) {
  if (!remoteConfigManager) throw std::invalid_argument("remoteConfigManager");
  // Each wait ends early only when it is cancelled before the service is ready.
  co_await remoteConfigManager->WaitUntilInitialized(cancellation.get_token());
  if (!remoteConfigManager->IsInitialized()) co_return;
  std::optional<ComboRules> rules = remoteConfigManager->TryGetObject<ComboRules>(ComboRulesKey);
  // Without rules in the remote values, the tracker keeps the combos it has.
  if (!rules) co_return;
  // SetComboRules goes through ComboTracker, which throws before initialization, so the rules have
  // to wait for the counts. The check after it covers a wait ended by cancellation.
  if (!IsInitialized()) co_await WaitUntilInitialized(cancellation.get_token());
  if (IsInitialized()) SetComboRules(std::move(*rules));
}

void AnalyticsManager::LogEvent(const std::string& name, const Parameters& parameters) {
  // The loggers come first, so they have already received an event when counting it throws.
  Loggers.LogEvent(name, parameters);
  TrackEventCombo(name);
}

void AnalyticsManager::LogAdImpression(const AdImpressionData& data) {
  Loggers.LogAdImpression(data);
  // Stored before the event is counted, because counting looks for finished combos at once and
  // they should see the new revenue.
  if (data.LifetimeRevenue) ComboTracker().SetPropertyValue(TrackedProperty::LifetimeRevenue, *data.LifetimeRevenue);
  TrackEventCombo(AdImpressionEvent);
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
  Loggers.SetUserProperty(name, value);
}

int AnalyticsManager::GetEventCount(std::string_view name) {
  using Limits = std::numeric_limits<int>;
  // Clamped as a double before the cast, since converting a value that int cannot hold is
  // undefined. A count of 3000000000 returns 2147483647.
  return static_cast<int>(std::clamp<double>(ComboTracker().GetCount(name), Limits::min(), Limits::max()));
}

EventComboTracker& AnalyticsManager::ComboTracker() {
  ThrowIfNotInitialized();
  return comboTracker;
}

void AnalyticsManager::TrackEventCombo(const std::string& name) {
  ComboTracker().IncrementCount(name);
  LogFinishedCombos();
}

void AnalyticsManager::LogFinishedCombos() {
  // Logging the first counts it and comes back here for the next.
  const std::vector<std::string> finished = ComboTracker().GetFinishedCombos();
  // The chain ends when no finished combo is left. `finished` is a local copy, so the name passed
  // on stays valid while the nested call changes the tracker.
  if (!finished.empty()) LogEvent(finished.front());
}

}  // namespace quenmark::analytics
