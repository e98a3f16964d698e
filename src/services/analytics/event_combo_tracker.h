#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/routine.h"
#include "platform/files.h"

namespace quenmark::analytics {

/// By the name of an event, a combo or a tracked property.
using EventCounts = engine::OrderedMap<std::string, double>;
/// The counts that each combo needs.
using ComboRules = engine::OrderedMap<std::string, EventCounts>;

enum class TrackedProperty { LifetimeRevenue };
ENGINE_ENUM(TrackedProperty, LifetimeRevenue)

/// Counts the events of this installation in a file, and knows which combos they complete. A combo whose own name has
/// been counted is over for good.
class EventComboTracker : public engine::Tracked {
 public:
  // With an empty path nothing is loaded or saved
  EventComboTracker(platform::Path saveFilePath, bool loadNow);
  explicit EventComboTracker(EventCounts initialCounts = {}, platform::Path saveFilePath = {});

  // The file; one that cannot be read is logged and counts as empty
  void Load();
  engine::Routine LoadAsync(std::stop_token cancellation);
  /// All changes of one frame go into one write, made off the main thread.
  void Save();
  bool IsSavingFile() const { return saving.IsRunning(); }
  const platform::Path& SaveFilePath() const { return saveFilePath; }

  // Counts
  const EventCounts& EventCount() const { return eventCount; }
  double GetCount(std::string_view eventName) const;
  void IncrementCount(const std::string& eventName);
  double GetPropertyValue(TrackedProperty property) const { return GetCount(engine::EnumName(property)); }
  void SetPropertyValue(TrackedProperty property, double value);
  /// Does not save.
  void Clear() { eventCount.clear(); }

  // Combos
  /// In the order of the rules.
  std::vector<std::string> GetFinishedCombos() const;
  void MarkComboAsFinished(const std::string& comboName) { IncrementCount(comboName); }
  ComboRules KnownCombos;

 private:
  engine::Routine SaveWhileDirty();

  EventCounts eventCount;
  platform::Path saveFilePath;
  bool dirty = false;
  bool failureReported = false;
  engine::RoutineHandle saving;
};

}  // namespace quenmark::analytics
