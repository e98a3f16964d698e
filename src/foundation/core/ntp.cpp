/*
 * Answers requests for the time one after another on a worker thread. `UpdateTime` queues a
 * callback and wakes `Serve`, which asks the server and passes the result to the `Dispatch`, where
 * the callback runs. The queue and the running flag are shared between threads and guarded by
 * `queueLock`.
 */
#include "foundation/core/ntp.h"

#include <optional>
#include <system_error>

#include "foundation/core/date_time_extensions.h"
#include "foundation/core/dispatch.h"
#include "platform/datagram.h"
#include "platform/deployment.h"

namespace game {
namespace {

constexpr std::size_t PacketSize = 48;
/// No leap warning, version 3, client mode.
constexpr std::uint8_t ClientRequest = 27;
constexpr std::size_t TransmitSecondsAt = 40;
constexpr int TimeoutSeconds = 3;

void PostLine(std::string line) {
  Dispatch::TryEnqueue({engine::Owner::Program(), [line = std::move(line)] { engine::LogInfo(line); }});
}

void PostError(const std::exception& error) {
  PostLine(" ==== NTP Exception ==== ");
  PostLine(error.what());
  PostLine(" ======================= ");
}

engine::DateTime Ask(const platform::DatagramPeer& server) {
  engine::Bytes request(PacketSize);
  request[0] = ClientRequest;
  const engine::Bytes answer = platform::ExchangeDatagram(server, request, TimeoutSeconds);
  // This is no `std::system_error`, so `AskTwice` does not retry after an answer of the wrong
  // size.
  if (answer.size() != PacketSize) throw std::runtime_error("the answer is no time packet");

  std::uint32_t seconds = 0;
  // The most significant byte comes first: 0, 0, 1, 2 gives 258. The fraction behind these four
  // bytes is not read, so the time is in whole seconds.
  for (std::size_t i = 0; i < sizeof seconds; ++i) seconds = seconds << 8 | answer[TransmitSecondsAt + i];
  // The protocol counts from the very date that stands for none.
  return DateTimeExtensions::GetInvalid().AddSeconds(seconds);
}

/// A server whose name could not be resolved gives each request its error.
engine::DateTime AskTwice(const std::optional<platform::DatagramPeer>& server, const std::string& unresolved) {
  try {
    // Thrown outside the inner `try`, so a missing server is reported once and not retried.
    if (!server) throw platform::IoError(unresolved);
    try {
      return Ask(*server);
    } catch (const std::system_error& error) {
      PostError(error);
      PostLine("Retry!");
      return Ask(*server);
    }
  } catch (const std::exception& error) {
    PostError(error);
    return DateTimeExtensions::GetInvalid();
  }
}

}  // namespace

// The thread starts at once and uses the other members, so `worker` must stay the last one
// declared.
NTP::NTP() : worker(&NTP::Serve, this, platform::Deployment::TimeServer(), platform::Deployment::TimeServerPort()) {}

void NTP::UpdateTime(TimeCallback callback) {
  const std::scoped_lock lock(queueLock);
  queue.push_back(std::move(callback));
  wake.notify_one();
}

void NTP::Dispose() {
  {
    // Changed under the lock, so that the worker cannot miss the wake between its test and its
    // sleep. The lock is released before the join, as the worker needs it to leave.
    const std::scoped_lock lock(queueLock);
    running = false;
  }
  wake.notify_one();
  if (worker.joinable()) worker.join();
}

void NTP::Serve(const std::string& host, int port) {
  std::optional<platform::DatagramPeer> server;
  std::string unresolved;
  try {
    server = platform::ResolveDatagramPeer(host, port);
  } catch (const platform::IoError& error) {
    unresolved = error.what();
  }

  for (;;) {
    std::unique_lock lock(queueLock);
    wake.wait(lock, [this] { return !running || !queue.empty(); });
    // Checked before the queue is read, which is how waiting requests are forgotten.
    if (!running) return;
    const TimeCallback callback = std::move(queue.front());
    queue.pop_front();
    // Released before the exchange, so that `UpdateTime` does not block on the network.
    lock.unlock();

    // `AskTwice` runs here, on the worker, while the capture is built; only the callback is left
    // to the `Dispatch`.
    Dispatch::TryEnqueue({callback.GetOwner(), [callback, time = AskTwice(server, unresolved)] { callback(time); }});
  }
}

}  // namespace game
