/*
 * Carries out a request through the platform's WebRequest, either across frames in a routine or by
 * blocking the caller. Both ways prepare a Fetch, check the host's back-off, send, poll until the
 * exchange is done, then turn the result into a Response and hand it to Complete. Each step that
 * may throw runs inside Attempt.
 */
#include "backend/http/engine_web_request.h"

#include <climits>
#include <thread>

#include "backend/http/http_exceptions.h"
#include "backend/http/http_status.h"
#include "backend/utility/routine_util.h"
#include "platform/web_request.h"

namespace zarvo::common::http {
namespace {

using platform::WebRequest;

constexpr Logger logger{"EngineWebRequest"};

}  // namespace

void EngineWebRequest::FetchResponseAsync() {
  const std::shared_ptr<Fetch> fetch = PrepareFetchResponse();
  Attempt(*fetch, logger, [&] {
    fetch->CheckBackOff();
    utility::RoutineUtil::StartRoutine(SendRoutine(shared_from_this(), fetch));
  });
}

void EngineWebRequest::FetchResponse() {
  const std::shared_ptr<Fetch> fetch = PrepareFetchResponse();
  Attempt(*fetch, logger, [&] {
    fetch->CheckBackOff();
    const auto exchange = SendEngineWebRequest(*fetch);
    while (!exchange->IsDone()) {
      // This blocks the calling thread until the exchange ends; the cancel check on each pass is
      // the way out before that.
      std::this_thread::yield();
      AssertNotCanceled(*fetch, "sync sending/receiving");
    }
    Complete(*fetch, CreateResponseFromEngineWebRequest(*exchange));
  });
}

std::unique_ptr<WebRequest> EngineWebRequest::SendEngineWebRequest(const Fetch& fetch) {
  WebRequest::Options options{
      .url = fetch.uri.ToString(),
      .method = fetch.method,
      .body = fetch.bytes,
      .redirectLimit = static_cast<int>(std::min<unsigned>(fetch.maxRedirectCount, INT_MAX)),
      .responseLimit = Util::MaxBodySize,
  };
  for (const auto& [name, value] : fetch.headers.ToPairs()) {
    // A name whose values were emptied is left out, not sent as a blank header.
    if (!value.empty()) options.headers[name] = value;
  }
  return std::make_unique<WebRequest>(std::move(options));
}

ResponsePtr EngineWebRequest::CreateResponseFromEngineWebRequest(const WebRequest& exchange) {
  const WebRequest::Response& result = exchange.Result();
  // Code 0 means that no HTTP status came back, so it becomes an exception. An error status such
  // as 404 still makes an ordinary response.
  if (result.code == 0) throw HTTPException(result.error.empty() ? "Unknown error" : result.error);
  Response answer{.status = result.code, .message = HTTPStatus::ToString(result.code), .bytes = result.body};
  for (const auto& [name, value] : result.headers) answer.headers.Add(name, value);
  return std::make_shared<Response>(std::move(answer));
}

// The parameters live in the coroutine's frame, so `keptAlive` holds this request, and `fetch` its
// state, while the routine is suspended.
Routine EngineWebRequest::SendRoutine([[maybe_unused]] RequestPtr keptAlive, std::shared_ptr<Fetch> fetch) {
  // Leaving early aborts the exchange.
  std::unique_ptr<WebRequest> exchange;
  if (!Attempt(*fetch, logger, [&] { exchange = SendEngineWebRequest(*fetch); })) co_return;
  while (!exchange->IsDone()) {
    // The wait stays outside the lambdas, because a co_await inside one would make the lambda the
    // coroutine and not this function.
    co_await engine::NextFrame();
    if (!Attempt(*fetch, logger, [&] { AssertNotCanceled(*fetch, "async sending/receiving"); })) co_return;
  }
  Attempt(*fetch, logger, [&] {
    ResponsePtr answer = CreateResponseFromEngineWebRequest(*exchange);
    // The loop may end without a check after the last wait, so cancellation is tested once more
    // before the answer is delivered.
    AssertNotCanceled(*fetch, "response read");
    Complete(*fetch, std::move(answer));
  });
}

}  // namespace zarvo::common::http
