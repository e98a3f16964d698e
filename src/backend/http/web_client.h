#pragma once

#include "backend/http/send_options.h"
#include "backend/http/sockets/connection.h"
#include "backend/http/web_cache.h"

namespace zarvo::common::http {

/// The one place where the library sends requests: through the disk cache, with the default time-out, and with a line
/// in the log for each that fails. Main thread only.
class WebClient {
 public:
  using QueryParameters = Headers::Pairs;

  /// A request that has this header gets the local time in it whenever it is sent.
  static constexpr char DeviceTimeHeader[] = "Zarvo-Device-Time";

  /// Seconds, for requests that have no time-out of their own; 0 is none.
  static float Timeout() { return timeout; }
  static void SetTimeout(float seconds) { timeout = seconds; }

  // Making requests
  static Uri AddQueryParametersToUri(const Uri& uri, const QueryParameters& queryParameters);
  static Uri AddQueryParametersToUri(std::string_view uri, const QueryParameters& queryParameters) {
    return AddQueryParametersToUri(Uri(uri), queryParameters);
  }
  static RequestPtr CreateGet(const Uri& uri, const QueryParameters& queryParameters = {});
  static RequestPtr CreatePost(const Uri& uri, const QueryParameters& queryParameters = {});
  static RequestPtr CreatePut(const Uri& uri, const QueryParameters& queryParameters = {});
  static RequestPtr CreateDelete(const Uri& uri, const QueryParameters& queryParameters = {});

  // Sending; the request holds the outcome
  static RequestPtr SendRequest(RequestPtr request, const SendOptions& options = {});
  /// `onComplete` is called once: inside this call, when the answer needs no network.
  static RoutineHandle SendRequestAsync(RequestPtr request, RequestCompleteHandler onComplete = {},
                                        SendOptions options = {});
  // The same under their second names
  static RequestPtr Request(RequestPtr request, const SendOptions& options = {}) {
    return SendRequest(std::move(request), options);
  }
  static RoutineHandle RequestAsync(RequestPtr request, RequestCompleteHandler onComplete = {},
                                    SendOptions options = {}) {
    return SendRequestAsync(std::move(request), std::move(onComplete), std::move(options));
  }

  // The cache
  static Path CachePath() { return WebCache::Folder(); }
  static void ClearCache(ClearCacheFlags flags, double olderThanSeconds = 0) {
    WebCache::Clear(flags, olderThanSeconds);
  }

  // The sockets transport's pool
  static void CloseExpiredIdleConnections() { Connection::CloseExpiredIdleConnections(); }
  static void CloseIdleConnectionsToHost(std::string_view host) { Connection::CloseIdleConnectionsToHost(host); }
  static void CloseIdleConnections() { Connection::CloseIdleConnections(); }

 private:
  static inline float timeout = 0;
};

}  // namespace zarvo::common::http
