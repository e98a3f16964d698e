/*
 * Keeps the state, response and exception of a request consistent while a fetch runs on one thread
 * and others read or cancel it. `PrepareFetchResponse` takes a snapshot of the settings and makes
 * it the running fetch; a transport then works on that snapshot and reports through
 * `BeginReading`, `Complete` or `Attempt`. Each of these first compares its fetch with `running`,
 * so a fetch that was ended or replaced can't touch the request. `EnterState` is where a fetch is
 * detached, and the mutex isn't recursive, so code that holds it must call `EnterState` and not
 * `SetState`.
 */
#include "backend/http/request.h"

#include "backend/http/hosts.h"
#include "backend/http/http_exceptions.h"
#include "backend/http/http_status.h"
#include "engine/core/clock.h"

namespace zarvo::common::http {

using engine::Clock;
using engine::Format;

Request::Request(std::string_view method, Uri uri, std::optional<Bytes> bytes)
    : RequestSettings{engine::ToUpper(method), std::move(uri), std::move(bytes)} {}

bool Request::IsFinalState(RequestState state) {
  using enum RequestState;
  return state == Done || state == Error || state == Canceled || state == TimedOut;
}

RequestState Request::State() const {
  const std::scoped_lock guard(lock);
  return state;
}

void Request::SetState(RequestState value) {
  const std::scoped_lock guard(lock);
  EnterState(value);
}

ResponsePtr Request::GetResponse() const {
  const std::scoped_lock guard(lock);
  return response;
}

void Request::SetResponse(ResponsePtr value) {
  const std::scoped_lock guard(lock);
  response = std::move(value);
}

std::exception_ptr Request::Exception() const {
  const std::scoped_lock guard(lock);
  return exception;
}

void Request::SetException(std::exception_ptr value) {
  const std::scoped_lock guard(lock);
  exception = std::move(value);
}

// State and response are read under one lock, so they belong to the same moment. `Done` alone
// isn't enough: a 404 also ends as `Done`.
bool Request::IsSuccessful() const {
  const std::scoped_lock guard(lock);
  return state == RequestState::Done && response && response->Category() == ResponseCategory::Successful;
}

std::string Request::StatusMessage() const {
  const std::scoped_lock guard(lock);
  // An exception wins over a response if both are set.
  if (exception) return Format("{0}, {1}", state, ErrorSummary(exception));
  return response ? Format("{0}: {1}", response->status, response->message) : engine::EnumName(state);
}

void Request::Fetch::CheckBackOff() const {
  if (const double seconds = Hosts::GetBackOffSeconds(uri.Host()); seconds > 0) {
    throw HTTPBackOffException(
        Format("{0} is busy, cannot make request at this time (waiting {1} more seconds)", uri.Host(), seconds));
  }
}

void Request::Fetch::UpdateBackOff(const Response& response) const {
  // Any other status, even a 404, shows that the host is answering and lifts its back-off.
  if (response.status != HTTPStatus::INTERNAL_SERVER_ERROR && response.status != HTTPStatus::SERVICE_UNAVAILABLE) {
    return Hosts::DontBackOff(uri.Host());
  }
  const auto retryAfter = response.headers.GetDate("Retry-After", true);
  // A date given by the server is used even when `maxBackOffTime` is 0. A date that is missing or
  // already past falls through to the request's own back-off times.
  if (retryAfter && *retryAfter > Clock::UtcNow()) return Hosts::BackOff(uri.Host(), *retryAfter);
  UpdateBackOffError();
}

void Request::Fetch::UpdateBackOffError() const {
  if (maxBackOffTime > 0) Hosts::BackOff(uri.Host(), minBackOffTime, maxBackOffTime);
}

std::shared_ptr<Request::Fetch> Request::PrepareFetchResponse() {
  const std::scoped_lock guard(lock);
  // Only a request that is new or has ended may start. The check and the change to `Waiting` share
  // one lock, so of two threads that start at once, one gets the error.
  if (state != RequestState::None && !IsFinalState(state)) throw InvalidOperationError("Fetch already in process");
  response = nullptr;
  exception = nullptr;
  state = RequestState::Waiting;
  // The copy lets the fetch change its address and headers on a redirect without touching the
  // request.
  running = std::make_unique<Fetch>(RequestSettings(*this));
  // Set once for the whole fetch, so the timeout covers retries and redirects together.
  running->startTime = Clock::UtcNow();
  return running;
}

// Cancellation is cooperative: the transport calls this between steps, and it throws if the fetch
// has ended. It also detects the timeout: with a timeout of 5, a call after 5.2 seconds moves the
// request to `TimedOut`, which sets `endedAs`, and the switch below then throws.
void Request::AssertNotCanceled(Fetch& fetch, std::string_view step) {
  if (fetch.timeout > 0 && (Clock::UtcNow() - fetch.startTime).TotalSeconds() > fetch.timeout) {
    const std::scoped_lock guard(lock);
    // If the request was canceled first, `running` no longer points here, and the earlier
    // `endedAs` stands.
    if (running.get() == &fetch) EnterState(RequestState::TimedOut);
  }
  switch (fetch.endedAs) {
    case RequestState::None: return;
    case RequestState::Canceled: throw HTTPRequestCanceledException(Format("Request was canceled ({0})", step));
    case RequestState::TimedOut:
      throw HTTPRequestCanceledException(
          Format("Request was canceled because it failed to complete in time ({0})", step));
    default: throw HTTPException(Format("Unexpected request state ({0})", step));
  }
}

void Request::BeginReading(const Fetch& fetch) {
  const std::scoped_lock guard(lock);
  if (running.get() == &fetch) state = RequestState::Reading;
}

void Request::Complete(Fetch& fetch, ResponsePtr answer) {
  const std::scoped_lock guard(lock);
  if (running.get() != &fetch) return;
  // The address and headers that led to the answer are written back only now, so a fetch that
  // fails halfway through its redirects leaves the request's own as they were.
  if (fetch.redirected) {
    uri = fetch.uri;
    headers = fetch.headers;
  }
  response = std::move(answer);
  EnterState(RequestState::Done);
}

bool Request::Attempt(Fetch& fetch, const Logger& logger, const std::function<void()>& part) {
  try {
    part();
    return true;
  } catch (const HTTPRequestCanceledException&) {
    logger.LogError(ErrorText());
    if (fetch.endedAs == RequestState::TimedOut) fetch.UpdateBackOffError();
  } catch (const std::exception& error) {
    logger.LogError(ErrorText());
    // A fetch refused because of a back-off must not extend that back-off, or frequent callers
    // would keep the host blocked.
    if (!dynamic_cast<const HTTPBackOffException*>(&error)) fetch.UpdateBackOffError();
    Fail(fetch, std::current_exception());
  }
  return false;
}

void Request::Fail(Fetch& fetch, std::exception_ptr error) {
  const std::scoped_lock guard(lock);
  if (running.get() != &fetch) return;
  exception = std::move(error);
  response = nullptr;
  EnterState(RequestState::Error);
}

void Request::EnterState(RequestState value) {
  state = value;
  // `running` is cleared as the fetch learns how it ended, so a second final state finds nothing
  // to end and can't overwrite `endedAs`.
  if (running && IsFinalState(value)) std::exchange(running, nullptr)->endedAs = value;
}

}  // namespace zarvo::common::http
