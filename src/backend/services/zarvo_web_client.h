#pragma once

#include <vector>

#include "backend/http/request.h"

namespace zarvo::common::backend {

/// What every request tells the services about the app and the device. No text may be empty.
struct ClientInfo {
  std::string appId;
  std::string appVersion;
  std::string platformId;
  std::string deviceModel;
  std::string osId;
  std::string osVersion;
  std::string deviceLanguage;
  std::string deviceCountry;
  /// Hours ahead of UTC, from -12 to 14.
  float deviceTimeZone = 0;
};

/// Makes the requests to our own services, with the library's defaults and the client's description.
class ZarvoWebClient {
 public:
  static constexpr char TAGS_PLAYERPREFS_KEY[] = "zarvowebclient_tags";

  // What new requests start with, in seconds
  static inline float defaultRequestTimeout = 0;
  static inline float defaultKeepAlive = 5;
  static inline float defaultMinBackOffTime = 1;
  static inline float defaultMaxBackOffTime = 0;

  // Setting up
  static void InitAutomatically(std::string_view appId);
  /// An invalid description is logged and changes nothing.
  static void InitWithClientInfo(const ClientInfo& info);

  // Requests
  static http::RequestPtr CreateGet(const Uri& uri) { return CreateRequest("GET", uri); }
  static http::RequestPtr CreatePost(const Uri& uri) { return CreateRequest("POST", uri); }
  static http::RequestPtr CreatePut(const Uri& uri) { return CreateRequest("PUT", uri); }
  static http::RequestPtr CreateDelete(const Uri& uri) { return CreateRequest("DELETE", uri); }
  static http::RequestPtr CreateRequest(std::string_view method, const Uri& uri);
  static http::RequestPtr WithZarvoDeviceId(http::RequestPtr request);
  static http::RequestPtr WithZarvoTags(http::RequestPtr request);

  // Tags: words by which the services can single out a group of users. They outlast the run
  /// Joined by ",".
  static std::string GetTags();
  static bool HasTag(std::string_view tag);
  /// Throws `std::invalid_argument` at the first that is not a word; those before it are then added but not stored.
  static void AddTags(const std::vector<std::string>& added);
  static void RemoveTags(const std::vector<std::string>& removed);
  static std::vector<std::string> LoadTags();
  static void SaveTags();

  // The device, in the services' terms
  static std::pair<std::string, std::string> GetLanguageAndCountry();
  static std::string GetPlatformIdentifier() { return IsKindleDevice() ? "kindle" : GetOsIdentifier(); }
  static std::string GetOsIdentifier();
  static std::string GetOsVersion();
  static bool IsKindleDevice() { return false; }
};

}  // namespace zarvo::common::backend
