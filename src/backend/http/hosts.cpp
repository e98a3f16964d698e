/*
 * Remembers for each host until when it is in back-off and how long the last one was. One mutex
 * guards the map, and each public function takes it, directly or through the overload it calls.
 */
#include "backend/http/hosts.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/clock.h"

namespace zarvo::common::http {
namespace {

using engine::Clock;

struct HostData {
  DateTime backOffUntil = DateTime::Min();
  double lastBackOffDuration = 0;
};

std::mutex lock;
// Not destroyed at exit, so a thread still running then can use it.
[[clang::no_destroy]] std::map<std::string, HostData> hostData;

double SecondsUntil(DateTime time) { return std::max((time - Clock::UtcNow()).TotalSeconds(), 0.0); }

}  // namespace

// With 10 and 60 as limits, repeated failures give 10, 20, 40, 60 and 60 seconds. If `minTime`
// exceeds `maxTime`, the maximum wins.
void Hosts::BackOff(const std::string& host, double minTime, double maxTime) {
  const std::scoped_lock guard(lock);
  HostData& data = hostData[host];
  data.lastBackOffDuration = std::min(std::max(2 * data.lastBackOffDuration, minTime), maxTime);
  data.backOffUntil = Clock::UtcNow().AddSeconds(data.lastBackOffDuration);
}

// Takes no lock here, because the overload it calls does and std::mutex is not recursive.
void Hosts::BackOff(const std::string& host, double seconds) { BackOff(host, Clock::UtcNow().AddSeconds(seconds)); }

void Hosts::BackOff(const std::string& host, DateTime until) {
  const std::scoped_lock guard(lock);
  // The remaining time is stored as the last duration, so doubling goes on from it; a time already
  // past stores 0.
  hostData[host] = {until.ToUtc(), SecondsUntil(until.ToUtc())};
}

void Hosts::Forget() {
  const std::scoped_lock guard(lock);
  hostData.clear();
}

void Hosts::DontBackOff(const std::string& host) {
  const std::scoped_lock guard(lock);
  // Resetting the duration as well makes the next doubling start again at its minimum.
  if (const auto found = hostData.find(host); found != hostData.end()) found->second = {};
}

double Hosts::GetBackOffSeconds(const std::string& host) {
  const std::scoped_lock guard(lock);
  const auto found = hostData.find(host);
  return found == hostData.end() ? 0 : SecondsUntil(found->second.backOffUntil);
}

}  // namespace zarvo::common::http
