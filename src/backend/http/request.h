#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

#include "backend/http/response.h"
#include "backend/utility/errors.h"
#include "backend/utility/logger.h"
#include "engine/core/enum.h"

namespace zarvo::common::http {

enum class RequestState { None, Waiting, Reading, Done, Canceled, TimedOut, Error };
ENGINE_ENUM(RequestState, None, Waiting, Reading, Done, Canceled, TimedOut, Error)

/// What is to be sent, and how. Times are in seconds.
struct RequestSettings {
  std::string method;
  Uri uri;
  /// An empty body is sent as such, unlike none.
  std::optional<Bytes> bytes;
  Headers headers;
  std::string protocol = "HTTP/1.1";
  unsigned maxRedirectCount = 8;
  bool acceptGzip = true;
  bool ignoreContentMD5 = true;
  bool ignoreCertificateErrors = false;
  /// 0 or less: none of its own.
  float timeout = 0;
  float keepAlive = 5;
  float minBackOffTime = 1;
  /// 0: failures start no back-off.
  float maxBackOffTime = 0;
};

/// A request, and the outcome of its last fetch. Failures are kept here rather than thrown. It must be held by a
/// `RequestPtr`, as a fetch may outlast whoever started it.
///
/// The outcome can be read and set from any thread. Leave the settings alone while a fetch runs: a redirect changes
/// them as it ends.
class Request : public RequestSettings, public std::enable_shared_from_this<Request> {
 public:
  Request(std::string_view method, Uri uri, std::optional<Bytes> bytes = {});
  virtual ~Request() = default;

  // Fetching; both throw `InvalidOperationError` while a fetch runs. `WebClient` adds the cache and the defaults
  virtual void FetchResponseAsync() = 0;
  virtual void FetchResponse() = 0;

  // The outcome
  static bool IsFinalState(RequestState state);
  RequestState State() const;
  /// A final state ends the running fetch, which from then on changes nothing here.
  void SetState(RequestState value);
  ResponsePtr GetResponse() const;
  void SetResponse(ResponsePtr value);
  std::exception_ptr Exception() const;
  void SetException(std::exception_ptr value);
  bool IsFinished() const { return IsFinalState(State()); }
  bool IsSuccessful() const;
  /// "404: Not Found", "Error, HTTPException: Unknown error", or the state's name.
  std::string StatusMessage() const;

 protected:
  /// One attempt, with the settings as they were when it began.
  struct Fetch : RequestSettings {
    DateTime startTime;
    /// `None` while the request still waits for it.
    std::atomic<RequestState> endedAs = RequestState::None;
    bool redirected = false;
    /// Whether the request itself lets its connection be kept, as it asked before the transport added its own headers.
    bool keepAliveAllowed = true;

    void CheckBackOff() const;
    void UpdateBackOff(const Response& response) const;
    void UpdateBackOffError() const;
  };

  // The course of a fetch, for the transports
  std::shared_ptr<Fetch> PrepareFetchResponse();
  void AssertNotCanceled(Fetch& fetch, std::string_view step);
  void BeginReading(const Fetch& fetch);
  /// Done, with the answer; unless the request has meanwhile ended otherwise or been fetched again.
  void Complete(Fetch& fetch, ResponsePtr answer);
  /// Runs a part of the fetch; what it throws is logged and ends the fetch. Returns whether it ran to its end.
  bool Attempt(Fetch& fetch, const Logger& logger, const std::function<void()>& part);

 private:
  void Fail(Fetch& fetch, std::exception_ptr error);
  /// The caller holds the lock.
  void EnterState(RequestState value);

  mutable std::mutex lock;
  RequestState state = RequestState::None;
  ResponsePtr response;
  std::exception_ptr exception;
  std::shared_ptr<Fetch> running;
};

using RequestPtr = std::shared_ptr<Request>;

}  // namespace zarvo::common::http
