#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"

namespace game {

/// Asks the deployment's time server for UTC, on a thread of its own, which looks the server's name up once when it
/// starts. Answers come through the `Dispatch`, and are dropped when there is none.
class NTP {
 public:
  using TimeCallback = engine::Callback<engine::DateTime>;

  NTP();
  ~NTP() { Dispose(); }

  /// Any failure answers with the invalid date. Callable from any thread.
  void UpdateTime(TimeCallback callback);
  /// Waits for the request under way, and forgets the others.
  void Dispose();

 private:
  void Serve(const std::string& host, int port);

  std::mutex queueLock;
  std::condition_variable wake;
  std::deque<TimeCallback> queue;
  bool running = true;
  std::thread worker;
};

}  // namespace game
