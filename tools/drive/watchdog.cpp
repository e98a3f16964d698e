#include "drive/watchdog.h"

#include <cstdio>

#include "driver/driver.h"
#include "engine/scene/frame_loop.h"

namespace drive {
namespace {

constexpr int FramesBetweenLooks = 30;

bool IsFault(const engine::LogEntry& entry) {
  return entry.type == engine::LogType::Exception || entry.message.find("Could not find ") != std::string::npos;
}

}  // namespace

Watchdog::Watchdog(bool mindingLabels)
    : mindingLabels(mindingLabels), log([this](const engine::LogEntry& entry) {
        if (IsFault(entry)) faults.insert(entry.message + "\n" + entry.stack);
      }) {
  engine::FrameLoop::At(engine::Phase::Platform).Listen(this, [this] {
    if (engine::Time::Frame() % FramesBetweenLooks == 0) Inspect();
  });
}

void Watchdog::Inspect() {
  for (const std::string& flaw : driver::Flaws()) (mindingLabels ? faults : notes).insert(flaw + "\n");
}

bool Watchdog::Report() const {
  for (const std::string& note : notes) std::fprintf(stderr, "note: %s", note.c_str());
  for (const std::string& fault : faults) std::fprintf(stderr, "fault: %s", fault.c_str());
  return faults.empty();
}

}  // namespace drive
