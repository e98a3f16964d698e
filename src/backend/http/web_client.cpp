#include "backend/http/web_client.h"

#include "backend/http/http_factory.h"
#include "backend/utility/errors.h"
#include "backend/utility/routine_util.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"

namespace zarvo::common::http {
namespace {

constexpr Logger logger{"WebClient"};

void UpdateZarvoDeviceTimeHeader(Request& request) {
  if (!request.headers.Contains(WebClient::DeviceTimeHeader)) return;
  const engine::DateTimeOffset now(engine::Clock::LocalNow());
  request.headers.Set(WebClient::DeviceTimeHeader, '"' + now.ToString("yyyy-MM-ddTHH:mm:sszzz") + '"');
}

/// What the blocking and the asynchronous send do before and after the fetch.
class Send {
 public:
  Send(Request& request, const SendOptions& options) : request(request), useCacheOnError(options.useCacheOnError) {
    UpdateZarvoDeviceTimeHeader(request);
    if (!options.disableCache) info = WebCache::HandleCacheBeforeRequest(request);
    if (NeedsFetch() && request.timeout <= 0) request.timeout = WebClient::Timeout();
  }

  bool NeedsFetch() const { return !info || info->expired; }

  /// Returns whether the response came from the cache.
  bool Finish(std::string_view operation) {
    if (info && info->expired) WebCache::HandleCacheAfterRequest(request, *info, useCacheOnError);
    const bool fromCache = info && WebCache::Serve(request, *info);
    if (!request.IsSuccessful()) {
      const std::exception_ptr error = request.Exception();
      const std::string reason = error ? "exception: " + ErrorText(error) : "status: " + request.StatusMessage();
      logger.LogError(engine::Format("{0} Failed: \"{1}\" {2}", operation, request.uri, reason));
    }
    return fromCache;
  }

 private:
  Request& request;
  bool useCacheOnError;
  std::optional<CacheInfo> info;
};

Routine SendRequestRoutine(RequestPtr request, RequestCompleteHandler onComplete, SendOptions options) {
  Send send(*request, options);
  if (send.NeedsFetch()) {
    const float timeout = request->timeout;
    const double start = engine::Time::Real();
    request->FetchResponseAsync();
    while (!request->IsFinished()) {
      if (timeout > 0 && engine::Time::Real() - start > timeout) {
        request->SetState(RequestState::TimedOut);
      } else {
        co_await engine::NextFrame();
      }
    }
  }
  const bool fromCache = send.Finish("SendRequestAsync");
  onComplete(request, fromCache);
}

}  // namespace

Uri WebClient::AddQueryParametersToUri(const Uri& uri, const QueryParameters& queryParameters) {
  if (queryParameters.empty()) return uri;
  std::vector<std::string> parts;
  if (uri.Query().size() > 1) parts.push_back(uri.Query().substr(1));
  for (const auto& [key, value] : queryParameters) parts.push_back(Uri::Escape(key) + "=" + Uri::Escape(value));
  return uri.WithQuery(engine::Join(parts, "&"));
}

RequestPtr WebClient::CreateGet(const Uri& uri, const QueryParameters& queryParameters) {
  return HTTPFactory::CreateGet(AddQueryParametersToUri(uri, queryParameters));
}

RequestPtr WebClient::CreatePost(const Uri& uri, const QueryParameters& queryParameters) {
  return HTTPFactory::CreatePost(AddQueryParametersToUri(uri, queryParameters));
}

RequestPtr WebClient::CreatePut(const Uri& uri, const QueryParameters& queryParameters) {
  return HTTPFactory::CreatePut(AddQueryParametersToUri(uri, queryParameters));
}

RequestPtr WebClient::CreateDelete(const Uri& uri, const QueryParameters& queryParameters) {
  return HTTPFactory::CreateDelete(AddQueryParametersToUri(uri, queryParameters));
}

RequestPtr WebClient::SendRequest(RequestPtr request, const SendOptions& options) {
  Send send(*request, options);
  if (send.NeedsFetch()) request->FetchResponse();
  send.Finish("SendRequest");
  return request;
}

RoutineHandle WebClient::SendRequestAsync(RequestPtr request, RequestCompleteHandler onComplete, SendOptions options) {
  return utility::RoutineUtil::StartRoutine(
      SendRequestRoutine(std::move(request), std::move(onComplete), std::move(options)));
}

}  // namespace zarvo::common::http
