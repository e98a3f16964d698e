#pragma once

#include "platform/services/games_service.h"
#include "platform/services/local/stand_in.h"

namespace platform {

/// Signs in without asking, and keeps its cloud in a folder, a file to each saved game.
class LocalGamesService : public GamesService, public StandIn<LocalGamesService> {
 public:
  static constexpr std::string_view Name = "games";

  struct Settings {
    /// Counts from the data folder, unless it is absolute.
    std::string cloudFolder = "cloud";
    bool signInFails = false;
    bool signInHangs = false;
    bool reportFails = false;
    bool openFails = false;
    bool openGivesNoMetadata = false;
    bool readFails = false;
    bool commitFails = false;
    bool listFails = false;
    /// The saved game that the user picks on the selection screen; with none, the user closes it.
    std::string selects;

    void BindJson(engine::JsonFields& fields);
  };
  Settings settings = ReadSettings<Settings>();

  void Initialize(const Configuration& value) override { configuration = value; }
  void SetDebugLogEnabled(bool /*enabled*/) override {}
  void Activate() override { Record("activate"); }

  bool IsAuthenticated() const override { return authenticated; }
  void Authenticate(SignIn request, engine::Callback<bool, const std::string&> answer) override;
  void SignOut() override;
  void ReportProgress(const std::string& achievementId, double percent, engine::Callback<bool> answer) override;

  void Open(const std::string& name, DataSource source, ConflictStrategy strategy, SavedGameAnswer answer) override;
  void Read(const SavedGame& save, engine::Callback<SavedGameStatus, const Bytes&> answer) override;
  void Commit(const SavedGame& save, engine::TimeSpan timePlayed, Bytes data, SavedGameAnswer answer) override;
  void FetchAll(DataSource source, engine::Callback<SavedGameStatus, const std::vector<SavedGame>&> answer) override;
  void Delete(const SavedGame& save) override;
  void ShowSelection(const std::string& title, int maxShown, bool allowCreation, bool allowDeletion,
                     engine::Callback<SelectionStatus, SavedGame> answer) override;

  /// The file that holds a saved game's bytes. Throws `std::invalid_argument` for a name that is not a plain word.
  Path DataFile(const std::string& name) const;

 private:
  Path CloudFolder() const;
  Path TimeFile(const std::string& name) const;
  SavedGame Describe(const std::string& name);
  std::string SignInError(SignIn request) const;
  /// Runs `work` unless the request must be refused, and turns what goes wrong into a status.
  SavedGameStatus Attempt(bool toldToFail, const std::function<void()>& work) const;

  Configuration configuration;
  bool authenticated = false;
  /// The metadata handed out, so that a deletion can close it.
  std::vector<std::weak_ptr<SavedGameMetadata>> described;
};

}  // namespace platform
