#pragma once

#include "backend/http/request.h"
#include "backend/utility/flags.h"

namespace zarvo::common::http {

enum class ClearCacheFlags { All = 1, Expired = 2, Old = 4 };
ZARVO_FLAGS(ClearCacheFlags)

/// An entry's ".metadata" file: int64 Unix seconds, the response's headers, the request's headers.
struct CacheMetaData {
  DateTime timestamp;
  /// "Authorization" holds a digest of the credential, never the credential.
  Headers requestHeaders;
  Headers responseHeaders;

  static CacheMetaData Load(const Path& file);
  /// Dates it anew.
  void Save(const Path& file);
};

/// What one send knows of its address's entry.
struct CacheInfo {
  bool expired = true;
  /// Set for as long as the entry is the one to serve.
  std::optional<CacheMetaData> metadata;
  Path filename;
  Path metaFilename;
};

/// `WebClient`'s disk cache of GET responses, named by the SHA-1 of their address. It goes by "Expires", "ETag",
/// "Last-Modified" and "Vary", and ignores "Cache-Control". Its troubles are logged and never fail a request.
class WebCache {
 public:
  /// Creates it when it is missing.
  static Path Folder();

  // In the order of a send
  /// Nothing when the request is not to be cached. A stale entry makes the request conditional.
  static std::optional<CacheInfo> HandleCacheBeforeRequest(Request& request);
  static void HandleCacheAfterRequest(const Request& request, CacheInfo& info, bool useCacheOnError);
  /// Gives the request the cached response, if that is the one to serve. Returns whether it did.
  static bool Serve(Request& request, const CacheInfo& info);

  static void Clear(ClearCacheFlags flags, double olderThanSeconds);
};

}  // namespace zarvo::common::http
