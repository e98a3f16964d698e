#pragma once

#include "backend/utility/types.h"

namespace zarvo::common::http {

/// Which hosts are being left alone after a failure, and for how long. Usable from any thread.
class Hosts {
 public:
  /// Twice as long as last time, within these seconds.
  static void BackOff(const std::string& host, double minTime, double maxTime);
  static void BackOff(const std::string& host, double seconds);
  static void BackOff(const std::string& host, DateTime until);
  static void DontBackOff(const std::string& host);
  static double GetBackOffSeconds(const std::string& host);
  /// Forgets every host's failures, as a new run does.
  static void Forget();
};

}  // namespace zarvo::common::http
