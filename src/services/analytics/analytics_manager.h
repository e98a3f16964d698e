#pragma once

#include <optional>
#include <stop_token>

#include "services/analytics/event_combo_tracker.h"
#include "services/analytics/loggers/aggregated_analytics_logger.h"
#include "services/core/singleton.h"

namespace engine {
class Fields;
}
namespace quenmark::remoteconfig {
class RemoteConfigManager;
}

namespace quenmark::analytics {

/// Authored in content/settings/analytics.yaml.
struct AnalyticsSettings {
  bool InitializeOnLoad = true;
  bool InitializeAsynchronously = false;

  static AnalyticsSettings Load();
  void Bind(engine::Fields& fields);
};

/// The one door for analytics events: each goes to every logger and is then counted, and a combo of events that this
/// completes is logged as an event of its own. Counting throws until the counts are loaded.
class AnalyticsManager : public core::ASingletonInitializable<AnalyticsManager>, public IAnalyticsLogger {
 public:
  // The program's start; the path must be set before `Instance` is first used
  static void SetupSaveFilePath();
  static void InitializeWithOtherManagers();
  static inline platform::Path DefaultEventComboSaveFilePath;

  explicit AnalyticsManager(const platform::Path& eventCountFile = DefaultEventComboSaveFilePath,
                            const AnalyticsSettings& settings = AnalyticsSettings::Load());
  ~AnalyticsManager() override { Dispose(); }
  /// Ends pending loads and waits.
  void Dispose() { cancellation.request_stop(); }

  // Logging
  void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
  void LogAdImpression(const AdImpressionData& data) override;
  void SetUserId(const std::string& userId) override { Loggers.SetUserId(userId); }
  void SetUserProperty(const std::string& name, const std::string& value) override;
  AggregatedAnalyticsLogger Loggers;

  // Combos
  /// Takes the rules from the remote values once those are in.
  engine::Routine InitializeWithRemoteConfigAsync(engine::Ref<remoteconfig::RemoteConfigManager> remoteConfigManager);
  void SetComboRules(ComboRules rules) { ComboTracker().KnownCombos = std::move(rules); }
  int GetEventCount(std::string_view name);
  EventComboTracker& ComboTracker();

 private:
  engine::Routine InitializeComboTrackerAsync(bool asynchronously);
  void TrackEventCombo(const std::string& name);
  void LogFinishedCombos();

  EventComboTracker comboTracker;
  std::stop_source cancellation;
};

}  // namespace quenmark::analytics
