#include "backend/http/web_cache.h"

#include <algorithm>

#include "backend/http/http_factory.h"
#include "backend/http/http_status.h"
#include "backend/plugins/device/device_utility.h"
#include "backend/utility/binary_io.h"
#include "backend/utility/checksum.h"
#include "backend/utility/errors.h"
#include "backend/utility/string_utility.h"
#include "backend/utility/time_utility.h"
#include "engine/core/clock.h"

namespace zarvo::common::http {
namespace {

using engine::Clock;
using namespace utility;

constexpr Logger logger{"WebClient"};
constexpr char FolderName[] = "webclientcache";
constexpr char MetadataSuffix[] = ".metadata";
constexpr std::string_view CachedHeadersToUpdate[] = {"Date",    "ETag",          "Content-Location",
                                                      "Expires", "Cache-Control", "Vary"};
constexpr platform::WriteOptions Expendable{.sync = false};

Headers WithoutCredential(Headers headers) {
  if (headers.Contains("Authorization")) {
    headers.Set("Authorization", StringUtility::ToHexString(Checksum::ComputeSHA256(headers["Authorization"])));
  }
  return headers;
}

bool IsFresh(const Headers& response) {
  return Clock::UtcNow() < response.GetDate("Expires").value_or(DateTime::Min());
}

bool IsStorable(const Headers& response) {
  return !response["ETag"].empty() || !response["Last-Modified"].empty() || IsFresh(response);
}

bool Answers(const CacheMetaData& entry, const Request& request) {
  if (entry.responseHeaders["Vary"] == "*") return false;
  const Headers sent = WithoutCredential(request.headers);
  return std::ranges::all_of(entry.responseHeaders.GetAll("Vary"),
                             [&](const std::string& name) { return sent[name] == entry.requestHeaders[name]; });
}

void MakeConditional(Request& request, const Headers& cached) {
  if (const std::string tag = cached["ETag"]; !tag.empty()) request.headers.Set("If-None-Match", tag);
  if (const std::string date = cached["Last-Modified"]; !date.empty()) request.headers.Set("If-Modified-Since", date);
}

void Consult(Request& request, CacheInfo& info) {
  try {
    CacheMetaData entry = CacheMetaData::Load(info.metaFilename);
    if (!Answers(entry, request)) return;
    info.expired = !IsFresh(entry.responseHeaders);
    if (info.expired) MakeConditional(request, entry.responseHeaders);
    info.metadata = std::move(entry);
  } catch (const std::exception&) {
    logger.LogError("Could not load headers for cache: " + ErrorText());
  }
}

void Refresh(CacheInfo& info, const Request& request, const Headers& confirmation) {
  info.metadata->requestHeaders = WithoutCredential(request.headers);
  for (const std::string_view name : CachedHeadersToUpdate) {
    if (confirmation.Contains(name)) info.metadata->responseHeaders.SetAll(name, confirmation.GetAll(name));
  }
  try {
    info.metadata->Save(info.metaFilename);
  } catch (const platform::IoError&) {
    // The entry on disk is still true, only stale, and the body is about to be served from it.
    logger.LogError("Could not write cache: " + ErrorText());
  }
}

void Store(const CacheInfo& info, const Request& request, const Response& response) {
  try {
    // In this order, a run that ends midway never leaves one response's headers with another's body.
    platform::DeleteFile(info.metaFilename);
    platform::WriteBytes(info.filename, response.bytes);
    CacheMetaData{.requestHeaders = WithoutCredential(request.headers), .responseHeaders = response.headers}.Save(
        info.metaFilename);
  } catch (const platform::IoError&) {
    logger.LogError("Could not write cache: " + ErrorText());
    std::error_code ignored;
    for (const Path& file : {info.metaFilename, info.filename}) std::filesystem::remove(file, ignored);
  }
}

void LogClearingError() { logger.LogError("Error while clearing cache: " + ErrorText()); }

bool ShouldClear(const Path& metaFile, ClearCacheFlags flags, double olderThanSeconds) {
  try {
    const CacheMetaData entry = CacheMetaData::Load(metaFile);
    const DateTime now = Clock::UtcNow();
    if (HasFlags(flags, ClearCacheFlags::Old) && (now - entry.timestamp).TotalSeconds() > olderThanSeconds) return true;
    return HasFlags(flags, ClearCacheFlags::Expired) &&
           entry.responseHeaders.GetDate("Expires").value_or(DateTime::Max()) <= now;
  } catch (const std::exception&) {
    LogClearingError();
    return true;
  }
}

void DeleteEntry(const Path& metaFile) {
  try {
    platform::DeleteFile(metaFile);
    platform::DeleteFile(Path(metaFile).replace_extension());
  } catch (const platform::IoError&) {
    LogClearingError();
  }
}

}  // namespace

CacheMetaData CacheMetaData::Load(const Path& file) {
  const Bytes bytes = platform::ReadBytes(file);
  MemoryStream stream(bytes);
  BinaryReader reader(stream);
  CacheMetaData entry{TimeUtility::FromUnixTime(reader.ReadInt64())};
  entry.responseHeaders.ReadFrom(reader);
  entry.requestHeaders.ReadFrom(reader);
  return entry;
}

void CacheMetaData::Save(const Path& file) {
  timestamp = Clock::UtcNow();
  BinaryWriter writer;
  writer.WriteInt64(TimeUtility::ToUnixTime(timestamp));
  responseHeaders.WriteTo(writer);
  requestHeaders.WriteTo(writer);
  platform::WriteBytes(file, writer.Written(), Expendable);
}

Path WebCache::Folder() {
  const Path deviceCache = plugins::DeviceUtility::GetCachePath();
  if (deviceCache.empty()) throw InvalidOperationError("Unable to get cache path");
  platform::CreateFolder(deviceCache / FolderName);
  return deviceCache / FolderName;
}

std::optional<CacheInfo> WebCache::HandleCacheBeforeRequest(Request& request) {
  if (!engine::EqualsIgnoreCase(request.method, "GET")) return std::nullopt;
  try {
    const Path file = Folder() / StringUtility::ToHexString(Checksum::ComputeSHA1(request.uri.ToString()));
    CacheInfo info{.filename = file, .metaFilename = file.string() + MetadataSuffix};
    if (platform::FileExists(file)) Consult(request, info);
    return info;
  } catch (const std::exception&) {
    logger.LogError("Error handling cache, cache disabled: " + ErrorText());
    return std::nullopt;
  }
}

void WebCache::HandleCacheAfterRequest(const Request& request, CacheInfo& info, bool useCacheOnError) {
  const ResponsePtr response = request.GetResponse();
  if (response && response->status == HTTPStatus::NOT_MODIFIED) {
    if (info.metadata) Refresh(info, request, response->headers);
  } else if (response && response->status == HTTPStatus::OK) {
    info.metadata.reset();
    if (IsStorable(response->headers)) Store(info, request, *response);
  } else if (!useCacheOnError) {
    info.metadata.reset();
  } else if (!response) {
    logger.LogWarning("No response - using cached version");
  }
}

bool WebCache::Serve(Request& request, const CacheInfo& info) {
  if (!info.metadata) return false;
  try {
    request.SetResponse(
        HTTPFactory::CreateResponse(info.metadata->responseHeaders, platform::ReadBytes(info.filename)));
    request.SetState(RequestState::Done);
    return true;
  } catch (const platform::IoError&) {
    // A body that went missing beside its headers must not escape the send, whose caller would then never hear back.
    request.SetException(std::current_exception());
    request.SetState(RequestState::Error);
    DeleteEntry(info.metaFilename);
    return false;
  }
}

void WebCache::Clear(ClearCacheFlags flags, double olderThanSeconds) {
  try {
    for (const Path& file : platform::ListFiles(Folder())) {
      if (HasFlags(flags, ClearCacheFlags::All)) {
        platform::DeleteFile(file);
      } else if (file.extension() == MetadataSuffix && ShouldClear(file, flags, olderThanSeconds)) {
        DeleteEntry(file);
      }
    }
  } catch (const std::exception&) {
    LogClearingError();
  }
}

}  // namespace zarvo::common::http
