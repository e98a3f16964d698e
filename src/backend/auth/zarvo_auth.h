#pragma once

#include <vector>

#include "backend/auth/auth_interfaces.h"

namespace zarvo::common::backend {

/// The login client: it trades the user's outside identities, or the id that the service gave earlier, for an access
/// token, and keeps that in a file, encrypted. Main thread only.
class ZarvoAuth final : public IZarvoAuth, public engine::Tracked {
 public:
  using Platform = std::shared_ptr<IZarvoAuthPlatform>;

  static constexpr char PLATFORM_KEY_GOOGLE[] = "googleAuth";
  static constexpr char PLATFORM_KEY_FACEBOOK[] = "facebookAuth";
  static constexpr char PLATFORM_KEY_GAMECENTER[] = "gameCenterAuth";

  /// Throws `InvalidOperationError` unless the address is an https one.
  ZarvoAuth(Uri baseUri, Path file, bool allowAnonymous, const std::vector<Platform>& platforms = {});

  /// Whether the user may log in with no outside identity.
  bool allowAnonymous;

  // The login
  std::string AccessToken() const override { return data.loginToken.value_or(""); }
  ZarvoAuthState State() const override;
  RoutineHandle AuthenticateAsync(AuthenticateCompleteHandler handler = {}) override;
  void SetAccessDenied() override;
  /// Forgets the login and the user.
  void Reset();

  // Outside identities
  std::vector<Platform> Platforms() const;
  bool HasPlatform(std::string_view key) const { return platforms.contains(key); }
  void AddPlatform(const Platform& platform) { platforms[platform->Key()] = platform; }
  void RemovePlatform(std::string_view key) { platforms.erase(key); }
  /// As it was at the last login.
  OptionalText GetSignature(std::string_view key) const;
  /// Asks the service to part these identities from the user, and does not look at its answers.
  RoutineHandle DetachPlatform(std::vector<std::string> keys);

  // The file. One that cannot be read is an empty record, and a failure to write is ignored
  void Load();
  void Save() const;

 private:
  struct PersistentAuthData {
    OptionalText loginToken;
    ZarvoAuthState state = ZarvoAuthState::None;
    DateTime expires{0, engine::DateKind::Utc};
    OptionalText zarvoId;
    std::optional<TextMap> signatures;

    void BindJson(engine::JsonFields& fields);
  };

  struct Credentials {
    engine::Json::Object body;
    TextMap signatures;
    bool signaturesChanged = false;
  };

  Routine AuthenticateRoutine(AuthenticateCompleteHandler handler);
  Routine DetachPlatformsRoutine(std::vector<std::string> keys);
  RoutineHandle UpdatePlatforms() const;
  Credentials GatherCredentials() const;
  /// Returns the error, if the login failed.
  std::optional<Error> TakeAnswer(const http::Request& request, const TextMap& signatures);
  http::RequestPtr CreatePost(std::string_view path, const engine::Json& body) const;

  Uri baseUri;
  Path file;
  engine::OrderedMap<std::string, Platform> platforms;
  /// Reading the state may turn an authorisation that has run out into `Expired`.
  mutable PersistentAuthData data;
};

}  // namespace zarvo::common::backend
