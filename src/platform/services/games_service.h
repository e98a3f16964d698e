#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/core/time_span.h"
#include "platform/files.h"

namespace platform {

/// One saved game in the cloud. Committing or deleting it closes it for everyone who holds it.
struct SavedGameMetadata {
  std::string name;
  engine::TimeSpan totalTimePlayed;
  bool isOpen = false;
};
using SavedGame = std::shared_ptr<SavedGameMetadata>;

enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
ENGINE_ENUM(SavedGameStatus, Success, TimeoutError, InternalError, AuthenticationError, BadInputError)

enum class SelectionStatus { SavedGameSelected, UserClosedUI, InternalError };
ENGINE_ENUM(SelectionStatus, SavedGameSelected, UserClosedUI, InternalError)

enum class DataSource { CacheOrNetwork, NetworkOnly };
enum class ConflictStrategy { LongestPlaytime };

/// Whether the game signs in by itself, or because the player asked to connect.
enum class SignIn { Automatic, ByPlayer };

/// Settles a conflict between two copies of a saved game by hand.
class SavedGameResolver {
 public:
  virtual ~SavedGameResolver() = default;
  virtual void ChooseMetadata(const SavedGame& chosen) = 0;
};

/// Sign-in, achievements and saved games.
class GamesService {
 public:
  struct Configuration {
    bool savedGames = false;
  };
  using SavedGameAnswer = engine::Callback<SavedGameStatus, SavedGame>;

  static GamesService& Get();
  virtual ~GamesService() = default;

  // Setting up
  virtual void Initialize(const Configuration& configuration) = 0;
  virtual void SetDebugLogEnabled(bool enabled) = 0;
  virtual void Activate() = 0;

  // The local user
  virtual bool IsAuthenticated() const = 0;
  /// Answers with success and an error text. After a sign-out only the player can sign in again.
  virtual void Authenticate(SignIn request, engine::Callback<bool, const std::string&> answer) = 0;
  virtual void SignOut() = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent, engine::Callback<bool> answer) = 0;

  // Saved games
  /// Makes an empty saved game when there is none of that name.
  virtual void Open(const std::string& name, DataSource source, ConflictStrategy strategy, SavedGameAnswer answer) = 0;
  virtual void Read(const SavedGame& save, engine::Callback<SavedGameStatus, const Bytes&> answer) = 0;
  virtual void Commit(const SavedGame& save, engine::TimeSpan timePlayed, Bytes data, SavedGameAnswer answer) = 0;
  virtual void FetchAll(DataSource source, engine::Callback<SavedGameStatus, const std::vector<SavedGame>&> answer) = 0;
  virtual void Delete(const SavedGame& save) = 0;
  virtual void ShowSelection(const std::string& title, int maxShown, bool allowCreation, bool allowDeletion,
                             engine::Callback<SelectionStatus, SavedGame> answer) = 0;
};

}  // namespace platform
