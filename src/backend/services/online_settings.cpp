#include "backend/services/online_settings.h"

#include "backend/http/web_client.h"
#include "backend/plugins/device/device_utility.h"
#include "backend/services/zarvo_web_client.h"
#include "backend/utility/checksum.h"
#include "backend/utility/errors.h"
#include "backend/utility/file_util.h"
#include "backend/utility/string_utility.h"
#include "backend/utility/time_utility.h"
#include "engine/core/clock.h"
#include "platform/folders.h"
#include "platform/preferences.h"

namespace zarvo::common::backend {
namespace {

using engine::Clock;
using engine::Format;
using engine::Json;
using platform::Preferences;
using namespace utility;

constexpr Logger logger{"OnlineSettings"};
constexpr char FILENAME[] = "settings";
constexpr char API_GET_SETTINGS[] = "api/v2/settings";
constexpr char ONLINESETTINGS_EXPIRES[] = "onlinesettings_expires";
constexpr char ONLINESETTINGS_HASH[] = "onlinesettings_hash";

bool HandleDeserializationError(const engine::JsonMemberError& error) {
  logger.LogError(Format("Invalid value for {0}: {1}", error.member, error.message));
  logger.LogError(Format("Caused by: {0}", error.owner.ToString()));
  // Declining would only hand the error to the enclosing member, where it would be forgiven.
  if (error.member == "levels") throw ZarvoBackendException(Format("Invalid levels: {0}", error.message));
  return true;
}

Path CacheFile() {
  const Path folder = plugins::DeviceUtility::GetUserDataPath();
  if (folder.empty()) throw InvalidOperationError("No user datapath");
  return folder / FILENAME;
}

std::optional<DateTime> StoredExpiry(ByteView hash) {
  const bool isOfThisCopy =
      engine::EqualsIgnoreCase(Preferences::GetString(ONLINESETTINGS_HASH), StringUtility::ToHexString(hash));
  return isOfThisCopy ? DateTime::Parse(Preferences::GetString(ONLINESETTINGS_EXPIRES)) : std::nullopt;
}

void LogFailure(const http::Request& request) {
  const std::optional<Error> error = GetServiceError(request);
  logger.LogError("Download: Request failed: " +
                  (error ? Format("{0} error {1} - {2}", error->category, error->code, error->message)
                         : request.StatusMessage() + "\nException: " + ErrorText(request.Exception())));
}

/// Only for developers to look at, so a copy that cannot be written must not keep the download from its end.
void KeepRawCopy(ByteView body) {
  try {
    platform::WriteBytes(platform::DataFolder() / "raw.json", body, {.sync = false});
  } catch (const platform::IoError&) {
    logger.LogError("Download: Could not write raw.json: " + ErrorText());
  }
}

void Store(const http::Response& response, ByteView digest) {
  try {
    FileUtil::Save(CacheFile(), response.bytes);
    Preferences::SetString(ONLINESETTINGS_EXPIRES,
                           TimeUtility::ToJSON(response.headers.GetDate("Expires").value_or(Clock::UtcNow())));
    Preferences::SetString(ONLINESETTINGS_HASH, StringUtility::ToHexString(digest));
    Preferences::Flush();
  } catch (const std::exception&) {
    logger.LogError("Download: Could not save OnlineSettings");
  }
}

}  // namespace

OnlineSettingsBase::OnlineSettingsBase(Uri baseUri, std::string set, TextMap extraHeaders,
                                       std::optional<JsonSettings> serializerSettings)
    : baseUri(std::move(baseUri)),
      set(std::move(set)),
      extraHeaders(std::move(extraHeaders)),
      serializerSettings(serializerSettings.value_or(JsonSettings{.onError = HandleDeserializationError})) {}

RoutineHandle OnlineSettingsBase::Download() {
  isDownloading = true;
  Uri uri = baseUri.Resolve(API_GET_SETTINGS);
  if (!set.empty()) uri = http::WebClient::AddQueryParametersToUri(uri, {{"set", set}});
  const auto request = ZarvoWebClient::WithZarvoTags(ZarvoWebClient::WithZarvoDeviceId(ZarvoWebClient::CreateGet(uri)));
  return http::WebClient::SendRequestAsync(http::WithHeaders(request, extraHeaders),
                                           {this, &OnlineSettingsBase::OnDownloadCompleted});
}

RoutineHandle OnlineSettingsBase::DownloadIfExpired() {
  return expires <= Clock::UtcNow() ? Download() : RoutineHandle();
}

void OnlineSettingsBase::Load() {
  expires = Clock::UtcNow();
  hash.reset();
  try {
    const Bytes body = FileUtil::Load(CacheFile());
    // An envelope without a document is no copy at all: its data would be null.
    if (!TakeDocument(Json::Parse(AsText(body)), serializerSettings)) return;
    hash = Checksum::ComputeSHA1(body);
    expires = StoredExpiry(*hash).value_or(expires);
    return;
  } catch (const platform::FileNotFoundError&) {
    // Nothing has been downloaded yet.
  } catch (const std::exception&) {
    logger.LogError("Load: Error loading cached onlinesettings: " + ErrorText());
  }
  TakeDocument(Json(), serializerSettings);
}

void OnlineSettingsBase::OnDownloadCompleted(const http::RequestPtr& request, bool) {
  isDownloading = false;
  downloaded.Raise(Accept(*request));
}

bool OnlineSettingsBase::Accept(const http::Request& request) {
  if (!request.IsSuccessful()) {
    LogFailure(request);
    return false;
  }
  const http::ResponsePtr response = request.GetResponse();
  if (!response->IsJSON()) {
    logger.LogError("Download: Response is not JSON");
    return false;
  }
  const Bytes digest = Checksum::ComputeSHA1(response->bytes);
  if (digest == hash) return true;
  KeepRawCopy(response->bytes);
  if (!IsUsable(response->bytes)) return false;
  Store(*response, digest);
  Load();
  return true;
}

bool OnlineSettingsBase::IsUsable(ByteView body) const {
  try {
    return !body.empty() && HoldsDocument(Json::Parse(AsText(body)), serializerSettings);
  } catch (const std::exception&) {
    // Faulty "levels" end up here too: the download must still end in `downloaded`, or its listeners wait for ever.
    logger.LogError("Download: Could not read the document: " + ErrorText());
    return false;
  }
}

}  // namespace zarvo::common::backend
