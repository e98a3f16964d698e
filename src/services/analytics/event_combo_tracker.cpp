/*
 * Keeps named counts in memory, mirrors them to a JSON file and compares them with the combo
 * rules. A change sets `dirty` and starts one saving routine, which writes snapshots on a worker
 * until no change is left. Events, combos and tracked properties share one map, so a rule can ask
 * for any of them by name.
 */
#include "services/analytics/event_combo_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/json_binding.h"
#include "engine/core/log.h"
#include "services/core/tasks.h"

namespace quenmark::analytics {
namespace {

EventCounts ReadCounts(const platform::Path& file) {
  if (file.empty() || !platform::FileExists(file)) return {};
  return engine::ParseJson<EventCounts>(platform::ReadText(file));
}

}  // namespace

EventComboTracker::EventComboTracker(platform::Path saveFilePath, bool loadNow)
    : saveFilePath(std::move(saveFilePath)) {
  if (loadNow) Load();
}

EventComboTracker::EventComboTracker(EventCounts initialCounts, platform::Path saveFilePath)
    : eventCount(std::move(initialCounts)), saveFilePath(std::move(saveFilePath)) {}

void EventComboTracker::Load() {
  // Cleared first, so that a failed read leaves the counts empty instead of stale.
  eventCount.clear();
  engine::Guarded([this] { eventCount = ReadCounts(saveFilePath); });
}

engine::Routine EventComboTracker::LoadAsync(std::stop_token cancellation) {
  core::WorkerTask reading([file = saveFilePath] { return ReadCounts(file); });
  co_await reading;
  if (cancellation.stop_requested()) co_return;
  // Reached only when not cancelled; until then the old counts stay. The file's counts replace
  // those in memory and are not merged with them.
  eventCount.clear();
  engine::Guarded([&] { eventCount = reading.Take(); });
}

void EventComboTracker::Save() {
  dirty = true;
  // A routine that is already running sees `dirty` in its loop, so no second one may start and
  // write the same file.
  if (!IsSavingFile() && !saveFilePath.empty()) saving = engine::StartRoutine(this, SaveWhileDirty());
}

engine::Routine EventComboTracker::SaveWhileDirty() {
  co_await engine::NextFrame();
  // The flag is cleared before the snapshot is taken. A change made during the write sets it again
  // and causes one more round; clearing it afterwards would lose that change.
  while (std::exchange(dirty, false)) {
    core::WorkerTask writing([file = saveFilePath, snapshot = eventCount] {
      platform::WriteText(file, engine::ToJsonText(snapshot, engine::Json::Layout::Compact), {.sync = false});
    });
    co_await writing;
    try {
      writing.Take();
    } catch (const platform::IoError& error) {
      // The counts only steer which combos are logged: they go on in memory, and the next change tries again.
      if (!std::exchange(failureReported, true)) {
        engine::LogWarning(std::string("The event counts cannot be written: ") + error.what());
      }
    }
  }
}

double EventComboTracker::GetCount(std::string_view eventName) const {
  const double* count = eventCount.Find(eventName);
  return count ? *count : 0;
}

void EventComboTracker::IncrementCount(const std::string& eventName) {
  // Only a damaged file holds a negative count, and a combo with one would be logged over and over.
  eventCount[eventName] = std::max(GetCount(eventName), 0.0) + 1;
  Save();
}

void EventComboTracker::SetPropertyValue(TrackedProperty property, double value) {
  // Overwrites the value, where IncrementCount adds to it.
  eventCount[engine::EnumName(property)] = value;
  Save();
}

std::vector<std::string> EventComboTracker::GetFinishedCombos() const {
  const auto isMet = [this](const auto& requirement) { return GetCount(requirement.first) >= requirement.second; };
  std::vector<std::string> finished;
  for (const auto& [name, requirements] : KnownCombos) {
    // With a rule of A 2 and B 1, counts of A 3 and B 1 finish the combo. It is returned by each
    // call until its own name is counted. A rule without requirements is met at once.
    if (GetCount(name) <= 0 && std::ranges::all_of(requirements, isMet)) finished.push_back(name);
  }
  return finished;
}

}  // namespace quenmark::analytics
