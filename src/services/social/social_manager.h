#pragma once

#include <string>

#include "engine/scene/component.h"
#include "model/fwd.h"
#include "platform/services/games_service.h"

namespace game {

/// The glue to the games service: sign-in, achievements, and the cloud copy of the player file. Nothing here throws; a
/// failure is logged and answered with false or null.
class SocialManager : public engine::Component {
 public:
  using Done = engine::Callback<bool>;
  using PlayerCallback = engine::Callback<model::Shared<model::Player>>;

  // Signing in
  bool IsSignedIn() const;
  /// As the game does at each start. It is refused for a player who has signed out.
  void Authenticate(Done cb = {}) { SignIn(platform::SignIn::Automatic, std::move(cb)); }
  /// The same at the player's own request, which ends a sign-out.
  void Connect(Done cb = {}) { SignIn(platform::SignIn::ByPlayer, std::move(cb)); }
  void SignOut();
  static std::string GetAuthCode() { return "INVALID"; }

  // Achievements; progress is in percent, and is not counted while signed out
  void UpdateAchievement(const std::string& id, double progress);
  /// Sends again what failed to upload.
  void UpdateAllAchievements();

  // The cloud; each returns false when it is refused at once
  bool InitSaveGame(const std::string& fileName, Done cb = {});
  bool ReadSaveGame(const std::string& fileName, PlayerCallback cb);
  /// When the save cannot be opened, `cb` is not called.
  bool WriteSaveGame(const std::string& fileName, model::Shared<model::Player> player, Done cb = {});
  bool DeleteAllSaveGames(Done cb = {});
  bool OpenSavedGamesUI(bool allowCreation, bool allowDeletion);
  /// Chooses by hand what every open chooses by itself: the copy that was played longest.
  static void ConflictResolver(platform::SavedGameResolver& resolver, const platform::SavedGame& original,
                               const platform::SavedGame& unmerged);

 private:
  void Awake() override;
  void SignIn(platform::SignIn request, Done cb);
  void Report(const model::Shared<model::Acm>& record, bool isRetry);

  /// Logs why, when the cloud is out of reach.
  bool CanUseCloud(std::string_view operation) const;
  bool IsSaveOpen() const { return saveGame && saveGame->isOpen; }
  void Open(std::string_view operation, const std::string& fileName, Done opened);
  bool GetPlayer(PlayerCallback cb);
  /// Runs again after each open, `opensLeft` times at most.
  bool TryWriteSaveGame(const std::string& fileName, model::Shared<model::Player> player, Done cb, int opensLeft);
  bool Commit(const model::Player& player, Done cb);
  void SaveGameSelected(platform::SelectionStatus status, platform::SavedGame selected);

  platform::GamesService* playGames = nullptr;
  platform::SavedGame saveGame;
};

}  // namespace game
