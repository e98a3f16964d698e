#include "backend/services/zarvo_web_client.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "backend/http/http_factory.h"
#include "backend/http/request_extensions.h"
#include "backend/http/web_client.h"
#include "backend/native/running_platform.h"
#include "backend/plugins/device/device_utility.h"
#include "backend/utility/time_utility.h"
#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace zarvo::common::backend {
namespace {

using platform::Preferences;
using plugins::DeviceUtility;

constexpr Logger logger{"ZarvoWebClient"};
constexpr float WesternmostZone = -12;
constexpr float EasternmostZone = 14;

std::optional<TextMap> clientInfoHeaders;
std::vector<std::string> tags;

bool IsValid(const ClientInfo& info) {
  const std::string_view texts[] = {info.appId, info.appVersion, info.platformId,     info.deviceModel,
                                    info.osId,  info.osVersion,  info.deviceLanguage, info.deviceCountry};
  return std::ranges::none_of(texts, &std::string_view::empty) && info.deviceTimeZone >= WesternmostZone &&
         info.deviceTimeZone <= EasternmostZone;
}

std::string FormatTimeZone(float zone) {
  const int hours = static_cast<int>(zone);
  return engine::Format("{0:+00;-00}:{1:00}", hours, std::abs(engine::RoundToInt((zone - hours) * 60)));
}

bool IsWord(std::string_view tag) {
  return !tag.empty() && std::ranges::all_of(tag, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// Two or three numbers with dots between them.
bool IsVersion(std::string_view word) {
  const std::vector<std::string> parts = engine::Split(word, '.');
  return (parts.size() == 2 || parts.size() == 3) && std::ranges::all_of(parts, [](const std::string& part) {
           return !part.empty() && part.find_first_not_of("0123456789") == part.npos;
         });
}

}  // namespace

void ZarvoWebClient::InitAutomatically(std::string_view appId) {
  const auto [language, country] = GetLanguageAndCountry();
  const std::string version = DeviceUtility::GetBundleVersion();
  const TimeSpan zone = utility::TimeUtility::GetCurrentTimeZoneUTCOffset(engine::Clock::UtcNow());
  InitWithClientInfo({
      .appId = std::string(appId),
      .appVersion = version.empty() ? "0.0" : version,
      .platformId = GetPlatformIdentifier(),
      .deviceModel = platform::Device::Model(),
      .osId = GetOsIdentifier(),
      .osVersion = GetOsVersion(),
      .deviceLanguage = language,
      .deviceCountry = country,
      .deviceTimeZone = static_cast<float>(zone.TotalHours()),
  });
}

void ZarvoWebClient::InitWithClientInfo(const ClientInfo& info) {
  if (!IsValid(info)) return logger.LogError("Initialize: Invalid initialization parameters");
  clientInfoHeaders = TextMap{
      {"Zarvo-App-Identifier", info.appId},
      {"Zarvo-App-Version", info.appVersion},
      {"Zarvo-Platform-Identifier", info.platformId},
      {"Zarvo-Build-Identifier", info.platformId},
      {"Zarvo-Device-Model", '"' + info.deviceModel + '"'},
      {"Zarvo-Os-Identifier", info.osId},
      {"Zarvo-Os-Version", info.osVersion},
      {"Zarvo-Device-Language", info.deviceLanguage},
      {"Zarvo-Device-Country", info.deviceCountry},
      {"Zarvo-Device-Time-Zone", FormatTimeZone(info.deviceTimeZone)},
      {http::WebClient::DeviceTimeHeader, ""},
  };
  tags = LoadTags();
}

http::RequestPtr ZarvoWebClient::CreateRequest(std::string_view method, const Uri& uri) {
  http::RequestPtr request = http::HTTPFactory::CreateRequest(method, uri);
  request->timeout = defaultRequestTimeout;
  request->keepAlive = defaultKeepAlive;
  request->minBackOffTime = defaultMinBackOffTime;
  request->maxBackOffTime = defaultMaxBackOffTime;
  if (clientInfoHeaders) return http::WithHeaders(request, *clientInfoHeaders);
  logger.LogError("ZarvoWebClient not initialized");
  return request;
}

http::RequestPtr ZarvoWebClient::WithZarvoDeviceId(http::RequestPtr request) {
  return http::WithHeader(std::move(request), "Zarvo-Device-Id", DeviceUtility::GetDeviceIdentifier());
}

http::RequestPtr ZarvoWebClient::WithZarvoTags(http::RequestPtr request) {
  return http::WithHeader(std::move(request), "Zarvo-Tags", GetTags());
}

std::string ZarvoWebClient::GetTags() { return engine::Join(tags, ","); }

bool ZarvoWebClient::HasTag(std::string_view tag) { return std::ranges::find(tags, tag) != tags.end(); }

void ZarvoWebClient::AddTags(const std::vector<std::string>& added) {
  for (const std::string& tag : added) {
    if (!IsWord(tag)) throw std::invalid_argument("Invalid character in tag");
    if (!HasTag(tag)) tags.push_back(tag);
  }
  SaveTags();
}

void ZarvoWebClient::RemoveTags(const std::vector<std::string>& removed) {
  for (const std::string& tag : removed) std::erase(tags, tag);
  SaveTags();
}

std::vector<std::string> ZarvoWebClient::LoadTags() {
  return engine::SplitWords(Preferences::GetString(TAGS_PLAYERPREFS_KEY), ",");
}

void ZarvoWebClient::SaveTags() {
  Preferences::SetString(TAGS_PLAYERPREFS_KEY, GetTags());
  Preferences::Flush();
}

std::pair<std::string, std::string> ZarvoWebClient::GetLanguageAndCountry() {
  std::vector<std::string> parts = engine::Split(DeviceUtility::GetLocale(), '-');
  parts.resize(2);
  return {parts[0].empty() ? "en" : engine::ToLower(parts[0]), parts[1].empty() ? "US" : engine::ToUpper(parts[1])};
}

std::string ZarvoWebClient::GetOsIdentifier() {
  if (RunningPlatform::Kind() == PlatformKind::IPhone) return "ios";
  return RunningPlatform::IsAndroid() ? "android" : "other";
}

std::string ZarvoWebClient::GetOsVersion() {
  const std::vector<std::string> words = engine::SplitWords(platform::Device::OperatingSystem());
  const auto version = std::ranges::find_if(words, IsVersion);
  return version == words.end() ? "0.0" : *version;
}

}  // namespace zarvo::common::backend
