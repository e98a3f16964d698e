#pragma once

#include <set>
#include <string>

#include "engine/core/event.h"

namespace drive {

/// Gathers what must not happen in a run: exceptions that reach the frame loop, missing sprites and materials, and
/// labels that show a raw key or do not fit.
class Watchdog : public engine::Tracked {
 public:
  /// Without minding labels, it only notes them.
  explicit Watchdog(bool mindingLabels = true);

  /// Looks at the screen now; it also does so by itself twice a second.
  void Inspect();
  /// Prints what it has gathered. Returns whether all was well.
  bool Report() const;

 private:
  std::set<std::string> faults;
  std::set<std::string> notes;
  bool mindingLabels;
  engine::LogListener log;
};

}  // namespace drive
