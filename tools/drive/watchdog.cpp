/*
 * Collects a run's flaws in two sets, faults that fail the run and notes that are only printed.
 * Log entries arrive through a listener, while the screen is inspected from the frame loop and on
 * request. As sets, they keep a flaw seen at many looks only once.
 */
#include "drive/watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "driver/driver.h"
#include "engine/scene/frame_loop.h"

namespace drive {
namespace {

constexpr int FramesBetweenLooks = 30;

bool IsFault(const engine::LogEntry& entry) {
  return entry.type == engine::LogType::Exception || entry.message.find("Could not find ") != std::string::npos;
}

Watchdog* current = nullptr;

std::optional<bool>& LayoutFaultsSet() {
  // Empty means that nobody has chosen. A value set by the program, even false, goes before the
  // environment.
  static std::optional<bool> set;
  return set;
}

}  // namespace

bool Watchdog::LayoutFaults() {
  if (LayoutFaultsSet()) return *LayoutFaultsSet();
  const char* value = std::getenv("VARNOTH_LAYOUT_FAULTS");
  return value && *value && std::string_view(value) != "0";
}

void Watchdog::SetLayoutFaults(bool value) { LayoutFaultsSet() = value; }

// `log` is the last member, so the sets that it fills exist before it and outlive it.
Watchdog::Watchdog(bool mindingLabels)
    : mindingLabels(mindingLabels), log([this](const engine::LogEntry& entry) {
        if (IsFault(entry)) faults.insert(entry.message + "\n" + entry.stack);
      }) {
  engine::FrameLoop::At(engine::Phase::Platform).Listen(this, [this] {
    if (engine::Time::Frame() % FramesBetweenLooks == 0) Inspect();
  });
  current = this;
}

void Watchdog::Inspect() {
  for (const std::string& flaw : driver::Flaws()) (mindingLabels ? faults : notes).insert(flaw + "\n");
}

void Watchdog::InspectLayout() {
  const bool breachesAreFaults = mindingLabels && LayoutFaults();
  for (const std::string& breach : driver::Breaches()) (breachesAreFaults ? faults : notes).insert(breach + "\n");
}

Watchdog* Watchdog::Current() { return current; }

Watchdog::~Watchdog() {
  // A newer watchdog may have taken the place; it must stay when an older one goes.
  if (current == this) current = nullptr;
}

bool Watchdog::Report() const {
  for (const std::string& note : notes) std::fprintf(stderr, "note: %s", note.c_str());
  for (const std::string& fault : faults) std::fprintf(stderr, "fault: %s", fault.c_str());
  return faults.empty();
}

}  // namespace drive
