/*
 * Gives calendar time and uptime from the system clocks or, once `Simulate` has run, from stored
 * readings plus the time the frame loop has stepped. One non-recursive mutex guards the shared
 * state, so code that holds it must not call another function here that locks.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <ctime>
#include <mutex>

#include "engine/core/time.h"

namespace engine {
namespace {

struct Simulation {
  /// The readings at frame time zero.
  DateTime utc;
  TimeSpan uptime;
  TimeSpan localOffset;
};

std::mutex mutex;
std::optional<Simulation> simulation;
DateTime lastRead;

TimeSpan Stepped() { return TimeSpan::FromSeconds(Time::Real()); }

TimeSpan ReadSystemClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return TimeSpan::FromTicks(time.tv_sec * TimeSpan::TicksPerSecond + time.tv_nsec / 100);
}

}  // namespace

DateTime Clock::UtcNow() {
  const std::scoped_lock lock(mutex);
  const DateTime now =
      simulation ? simulation->utc + Stepped() : DateTime::UnixEpoch() + ReadSystemClock(CLOCK_REALTIME);
  // A larger step back is the clock being set, which must show.
  const bool stalled = now <= lastRead && lastRead - now < TimeSpan::FromSeconds(1);
  // If the last read gave tick 500 and the clock now shows 500 or 498, the result is 501.
  return lastRead = stalled ? lastRead.AddTicks(1) : now;
}

TimeSpan Clock::LocalOffset(DateTime utc) {
  const std::scoped_lock lock(mutex);
  if (simulation) return simulation->localOffset;
  // The offset is looked up for the given moment, so daylight saving counts as it stood then.
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

TimeSpan Clock::Uptime() {
  const std::scoped_lock lock(mutex);
  return simulation ? simulation->uptime + Stepped() : ReadSystemClock(CLOCK_BOOTTIME);
}

void Clock::Simulate(DateTime utc, TimeSpan localOffset) {
  const std::scoped_lock lock(mutex);
  // Time already stepped is taken off, as each read adds it again: after 40 s of frames, `utc` is
  // stored 40 s early.
  simulation = {utc.WithKind(DateKind::Utc) - Stepped(), TimeSpan::FromHours(1), localOffset};
  // An old reading less than a second ahead of the new time would otherwise count as a stall and
  // hide it.
  lastRead = {};
}

void Clock::Advance(TimeSpan span) {
  const std::scoped_lock lock(mutex);
  if (!simulation) throw std::logic_error("only a simulated clock can be advanced");
  simulation->utc += span;
  simulation->uptime += std::max(span, TimeSpan());
}

}  // namespace engine
