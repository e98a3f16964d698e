/*
 * Logs the user in by posting the outside identities, and the stored id where anonymous login is
 * allowed, to the user service, and keeps the resulting record in memory and in a file.
 * `AuthenticateAsync` refreshes the platforms, gathers their values and sends a request only if
 * the present login is missing, over or made with other signatures. State, token, expiry and
 * signatures share one record, `data`, which the routines change between their waits.
 */
#include "backend/auth/zarvo_auth.h"

#include "backend/auth/zarvo_auth_error.h"
#include "backend/http/web_client.h"
#include "backend/services/json_settings.h"
#include "backend/services/zarvo_web_client.h"
#include "backend/utility/errors.h"
#include "backend/utility/file_util.h"
#include "backend/utility/routine_util.h"
#include "engine/core/clock.h"
#include "platform/key_store.h"

namespace zarvo::common::backend {
namespace {

using engine::Clock;
using engine::Json;
using platform::KeyStore;
using utility::RoutineUtil;

constexpr Logger logger{"ZarvoAuth"};
constexpr char API_LOGIN[] = "api/v2/user/login";
constexpr char ZARVO_ID_KEY[] = "zarvoId";
/// Seconds by which a token is given up before the service would.
constexpr int TIME_TOLERANCE = 60;

// Gives nothing for any other key, which the detach routine logs and skips.
std::optional<std::string_view> DetachPath(std::string_view key) {
  if (key == ZarvoAuth::PLATFORM_KEY_FACEBOOK) return "api/v2/user/detachfacebook";
  if (key == ZarvoAuth::PLATFORM_KEY_GAMECENTER) return "api/v2/user/detachgamecenter";
  if (key == ZarvoAuth::PLATFORM_KEY_GOOGLE) return "api/v2/user/detachgoogleplay";
  return std::nullopt;
}

// Holds a good or a bad answer alike; an empty `accessToken` is what marks the failure.
struct AuthResponse {
  std::string accessToken;
  OptionalText zarvoId;
  std::optional<DateTime> expiresUtc;
  std::optional<Error> error;

  void BindJson(engine::JsonFields& fields) {
    fields("accessToken", accessToken);
    fields("zarvoId", zarvoId);
    fields("expiresUtc", expiresUtc);
    fields("error", error);
  }
};

/// By this device's clock. What makes no sense never expires: the service's refusal then ends the login.
DateTime Expiry(const AuthResponse& answer, const http::Headers& headers) {
  const DateTime never = DateTime::Max().WithKind(engine::DateKind::Utc);
  const DateTime now = Clock::UtcNow();
  const TimeSpan skew = headers.GetDate("Date").value_or(DateTime::Min()) - now;
  // With the service's clock at 12:05 and ours at 12:00, the skew is five minutes, so a token that
  // ends at 13:05 there is given up at 12:59 here.
  const auto expiry = answer.expiresUtc.value_or(never).TryAdd(-skew - TimeSpan::FromSeconds(TIME_TOLERANCE));
  // An addition that overflowed is an empty optional, which compares as less than any date and so
  // ends up as `never`, just as an expiry already past does.
  return expiry > now ? *expiry : never;
}

// Takes the same form as an error from the service, so a caller handles both in one way.
Error NoCredentialsError() {
  return {engine::EnumName(ErrorCategory::ZarvoAuth), GetErrorCode(ZarvoAuthError::NoPlatformsLoggedIn),
          "Could not authenticate, because user is not logged in to any of the supported platforms"};
}

}  // namespace

// These names are the keys in the saved file; after a renaming, records written earlier lose that
// field.
void ZarvoAuth::PersistentAuthData::BindJson(engine::JsonFields& fields) {
  fields("loginToken", loginToken);
  fields("state", state);
  fields("expires", expires);
  fields("zarvoId", zarvoId);
  fields("signatures", signatures);
}

ZarvoAuth::ZarvoAuth(Uri baseUri, Path file, bool allowAnonymous, const std::vector<Platform>& platforms)
    : allowAnonymous(allowAnonymous), baseUri(std::move(baseUri)), file(std::move(file)) {
  // The `this->` is needed, as the parameter of the same name has already been moved from.
  if (this->baseUri.Scheme() != "https") throw InvalidOperationError("ZarvoAuth only allowed when using https.");
  for (const Platform& platform : platforms) AddPlatform(platform);
  Load();
}

// No timer watches the expiry. It is noticed on reading, so code that needs a valid login must ask
// here and not look at `data.state`.
ZarvoAuthState ZarvoAuth::State() const {
  if (data.state == ZarvoAuthState::Authorized && data.expires < Clock::UtcNow()) data.state = ZarvoAuthState::Expired;
  return data.state;
}

RoutineHandle ZarvoAuth::AuthenticateAsync(AuthenticateCompleteHandler handler) {
  return RoutineUtil::StartRoutine(AuthenticateRoutine(std::move(handler)));
}

// Token, id and signatures stay. The state alone makes the next `AuthenticateRoutine` send a
// login, and the kept id lets an anonymous user come back as the same one.
void ZarvoAuth::SetAccessDenied() {
  data.state = ZarvoAuthState::AccessDenied;
  Save();
}

void ZarvoAuth::Reset() {
  data = {};
  Save();
}

std::vector<ZarvoAuth::Platform> ZarvoAuth::Platforms() const {
  std::vector<Platform> all;
  for (const auto& [key, platform] : platforms) all.push_back(platform);
  return all;
}

OptionalText ZarvoAuth::GetSignature(std::string_view key) const {
  const std::string* signature = data.signatures ? data.signatures->Find(key) : nullptr;
  return signature ? OptionalText(*signature) : std::nullopt;
}

RoutineHandle ZarvoAuth::DetachPlatform(std::vector<std::string> keys) {
  return RoutineUtil::StartRoutine(DetachPlatformsRoutine(std::move(keys)));
}

void ZarvoAuth::Load() {
  try {
    data = JsonSettings::DefaultSettings().Deserialize<PersistentAuthData>(AsText(utility::FileUtil::Load(file)));
    // A token that cannot be unsealed makes `value()` throw, and the whole record is dropped, so
    // that no authorised state remains beside an unusable token.
    if (data.loginToken) data.loginToken = KeyStore::Unseal(*data.loginToken).value();
  } catch (const std::exception&) {
    data = {};
  }
}

void ZarvoAuth::Save() const {
  try {
    // Sealing works on a copy, because `AccessToken` must go on returning the plain token from
    // `data`.
    PersistentAuthData stored = data;
    if (stored.loginToken) stored.loginToken = KeyStore::Seal(*stored.loginToken);
    utility::FileUtil::Save(file, AsBytes(JsonSettings::DefaultSettings().Serialize(stored)));
  } catch (const std::exception&) {
    // The login holds for this run, and the next one logs in again.
  }
}

Routine ZarvoAuth::AuthenticateRoutine(AuthenticateCompleteHandler handler) {
  while (State() == ZarvoAuthState::Authenticating) co_await engine::NextFrame();
  // Values and signatures have to be fresh before `GatherCredentials` compares them with those of
  // the last login.
  if (const RoutineHandle updates = UpdatePlatforms(); updates.IsRunning()) co_await updates;

  const Credentials credentials = GatherCredentials();
  std::optional<Error> error;
  if (!allowAnonymous && credentials.signatures.empty()) {
    error = NoCredentialsError();
    Save();
  } else if (State() != ZarvoAuthState::Authorized || IsNullOrEmpty(data.loginToken) || credentials.signaturesChanged) {
    // Set before the wait, so that a routine which reaches the loop at the top meanwhile holds
    // back until this answer is in.
    data.state = ZarvoAuthState::Authenticating;
    const http::RequestPtr request = CreatePost(API_LOGIN, credentials.body);
    co_await http::WebClient::SendRequestAsync(request);
    // Moves the state off `Authenticating` whether the login worked or not; otherwise the waiting
    // routines would never go on.
    error = TakeAnswer(*request, credentials.signatures);
    Save();
  }
  handler(State() == ZarvoAuthState::Authorized, error);
}

Routine ZarvoAuth::DetachPlatformsRoutine(std::vector<std::string> keys) {
  if (IsNullOrEmpty(data.zarvoId)) co_return logger.LogError("Detach: No Zarvo Id.");
  const Json body = Json::Object{{ZARVO_ID_KEY, *data.zarvoId}};
  for (const std::string& key : keys) {
    if (const auto path = DetachPath(key)) {
      // Without the stored signature, a platform that still gives a value counts as changed, and
      // the next `AuthenticateRoutine` sends a login; one that gives none no longer counts as
      // changed.
      if (data.signatures) data.signatures->erase(key);
      co_await http::WebClient::SendRequestAsync(CreatePost(*path, body));
    } else {
      logger.LogError("Detach: Don't know how to detach platform with id: " + key);
    }
  }
}

RoutineHandle ZarvoAuth::UpdatePlatforms() const {
  std::vector<RoutineUtil::Awaitable> updates;
  // Every update is started before the wait begins, so they need not run one after another.
  for (const Platform& platform : Platforms()) updates.emplace_back(platform->UpdateAsync());
  return RoutineUtil::WaitForAll(std::move(updates));
}

ZarvoAuth::Credentials ZarvoAuth::GatherCredentials() const {
  Credentials credentials;
  if (allowAnonymous && !IsNullOrEmpty(data.zarvoId)) credentials.body[ZARVO_ID_KEY] = *data.zarvoId;
  for (const auto& [key, platform] : platforms) {
    OptionalText signature;
    if (const Json value = platform->Value(); !value.IsNull()) {
      credentials.body[key] = value;
      signature = credentials.signatures[key] = platform->Signature();
    }
    // Signing in, signing out and switching accounts all count. With "a" stored, a present "b" or
    // no value at all sets the flag, while "a" again, or none both times, leaves it as it was.
    credentials.signaturesChanged |= signature != GetSignature(key);
  }
  return credentials;
}

std::optional<Error> ZarvoAuth::TakeAnswer(const http::Request& request, const TextMap& signatures) {
  const http::ResponsePtr response = request.GetResponse();
  const AuthResponse answer =
      response ? TryParseJson<AuthResponse>(*response).value_or(AuthResponse()) : AuthResponse();
  // An answer without a token is no login: the client would read as authorised and send an empty credential.
  if (!request.IsSuccessful() || answer.accessToken.empty()) {
    // The old token is not cleared, so `AccessToken` may still return it; the state is what says
    // that it no longer counts.
    data.state = ZarvoAuthState::Error;
    // The service's own error comes first. Failing that, an HTTP error is made from the status,
    // with 0 when there was no response at all.
    return answer.error.value_or(Error{engine::EnumName(ErrorCategory::HTTP), response ? response->status : 0,
                                       "Authenticate request failed: " + request.StatusMessage()});
  }
  data.loginToken = answer.accessToken;
  data.state = ZarvoAuthState::Authorized;
  // The response cannot be null here, since a token was read from it.
  data.expires = Expiry(answer, response->headers);
  if (allowAnonymous) data.zarvoId = answer.zarvoId;
  // These are the signatures gathered before the request, so an account switched while it was
  // under way shows up as a change next time.
  data.signatures = signatures;
  return std::nullopt;
}

http::RequestPtr ZarvoAuth::CreatePost(std::string_view path, const Json& body) const {
  return WithJsonContent(ZarvoWebClient::CreatePost(baseUri.Resolve(path)), body);
}

}  // namespace zarvo::common::backend
