#pragma once

#include <set>
#include <string>

#include "engine/core/event.h"

namespace drive {

/// Gathers what must not happen in a run: exceptions that reach the frame loop, missing sprites and materials, labels
/// that show a raw key or do not fit, and breaches of the layout's rules.
class Watchdog : public engine::Tracked {
 public:
  /// Whether breaches of the layout's rules are faults rather than notes; they are when VARNOTH_LAYOUT_FAULTS is set
  /// to anything but 0, or after `SetLayoutFaults(true)`.
  static bool LayoutFaults();
  static void SetLayoutFaults(bool value);

  /// Without minding labels, it only notes them.
  explicit Watchdog(bool mindingLabels = true);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  /// The one watching the run, or null.
  static Watchdog* Current();

  /// Looks at the screen now; it also does so by itself twice a second.
  void Inspect();
  /// Looks at the layout of a screen that has settled, such as a picture of the gallery.
  void InspectLayout();
  /// Prints what it has gathered. Returns whether all was well.
  bool Report() const;

 private:
  std::set<std::string> faults;
  std::set<std::string> notes;
  bool mindingLabels;
  engine::LogListener log;
};

}  // namespace drive
