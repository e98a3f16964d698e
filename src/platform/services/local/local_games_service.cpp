/*
 * Imitates a games service with sign-in, achievements and cloud saves kept as files. Requests with
 * an answer do their work inside Later, and saved-game work passes through Attempt, which checks
 * sign-in, network and settings before it touches a file. A save is opened first, then read or
 * committed through the same shared metadata, whose isOpen flag decides whether the handle may
 * still be used. Describe makes that metadata and remembers it weakly, so that Delete can close
 * the handles still in use.
 */
#include "platform/services/local/local_games_service.h"

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/preferences.h"

namespace platform {
namespace {

constexpr std::string_view SignedOutKey = "LocalGamesService.SignedOut";

bool IsPlainWord(std::string_view name) {
  // The cast to unsigned char matters: isalnum has undefined behaviour for negative values, which
  // bytes of non-ASCII text can have where char is signed.
  return !name.empty() &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

bool IsOpen(const SavedGame& save) { return save && save->isOpen; }

void RequireOpen(bool open) {
  if (!open) throw std::invalid_argument("the saved game is not open");
}

}  // namespace

GamesService& GamesService::Get() { return LocalGamesService::Instance(); }

void LocalGamesService::Settings::BindJson(engine::JsonFields& fields) {
  fields("cloudFolder", cloudFolder);
  fields("signInFails", signInFails);
  fields("signInHangs", signInHangs);
  fields("reportFails", reportFails);
  fields("openFails", openFails);
  fields("openGivesNoMetadata", openGivesNoMetadata);
  fields("readFails", readFails);
  fields("commitFails", commitFails);
  fields("listFails", listFails);
  fields("selects", selects);
}

void LocalGamesService::Authenticate(SignIn request, engine::Callback<bool, const std::string&> answer) {
  // A hanging sign-in never calls the answer, so a caller that must go on needs a time limit of
  // its own.
  if (settings.signInHangs) return;
  Later([=, this] {
    const std::string error = SignInError(request);
    authenticated = error.empty();
    // Reached with the key present only by a request that is not automatic, since SignInError
    // refuses the automatic one. Signing in by hand thus lets later automatic sign-ins work again.
    if (authenticated && Preferences::HasKey(SignedOutKey)) Preferences::DeleteKey(SignedOutKey);
    Record("sign in: {0}", authenticated ? "done" : error);
    answer(authenticated, error);
  });
}

// An empty text means success. The first obstacle wins, in the order of refusal, network and
// earlier sign-out.
std::string LocalGamesService::SignInError(SignIn request) const {
  if (settings.signInFails) return "the sign-in was refused";
  if (!Device::IsNetworkReachable()) return "the network is not reachable";
  if (request == SignIn::Automatic && Preferences::HasKey(SignedOutKey)) return "the player has signed out";
  return {};
}

void LocalGamesService::SignOut() {
  authenticated = false;
  // Kept in the preferences, not in a member, so that automatic sign-in stays refused until the
  // player signs in by request.
  Preferences::SetInt(SignedOutKey, 1);
  Record("sign out");
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent,
                                       engine::Callback<bool> answer) {
  // Decided at the time of the call; signing out before the answer arrives does not change it.
  const bool accepted = authenticated && !settings.reportFails && Device::IsNetworkReachable();
  if (accepted) Record("achievement {0} {1}", achievementId, percent);
  Later([=] { answer(accepted); });
}

void LocalGamesService::Open(const std::string& name, DataSource /*source*/, ConflictStrategy /*strategy*/,
                             SavedGameAnswer answer) {
  Record("open {0}", name);
  Later([=, this] {
    SavedGame save;
    const SavedGameStatus status = Attempt(settings.openFails, [&] {
      // Leaves the save null while the status is still Success, so a caller has to test both.
      if (settings.openGivesNoMetadata) return;
      CreateFolder(CloudFolder());
      // Opening an unknown name creates an empty file, so a new save reads as zero bytes.
      if (!FileExists(DataFile(name))) WriteBytes(DataFile(name), {}, {.sync = false});
      save = Describe(name);
      save->isOpen = true;
    });
    answer(status, save);
  });
}

void LocalGamesService::Read(const SavedGame& save, engine::Callback<SavedGameStatus, const Bytes&> answer) {
  // The open state is taken when Read is called, so a Commit made before the delayed part runs
  // does not spoil the read. A null save counts as not open and ends in BadInputError before it is
  // dereferenced.
  Later([=, this, open = IsOpen(save)] {
    Bytes data;
    const SavedGameStatus status = Attempt(settings.readFails, [&] {
      RequireOpen(open);
      data = ReadBytes(DataFile(save->name));
    });
    answer(status, data);
  });
}

void LocalGamesService::Commit(const SavedGame& save, engine::TimeSpan timePlayed, Bytes data, SavedGameAnswer answer) {
  // Closes the handle at once, even if the commit then fails. A second Commit on it gets
  // BadInputError, and the save must be opened again.
  const bool open = save && std::exchange(save->isOpen, false);
  Later([=, this, data = std::move(data)] {
    SavedGame committed;
    const SavedGameStatus status = Attempt(settings.commitFails, [&] {
      RequireOpen(open);
      WriteBytes(DataFile(save->name), data, {.sync = false});
      WriteText(TimeFile(save->name), timePlayed.ToString(), {.sync = false});
      committed = Describe(save->name);
      Record("commit {0}, played {1}", save->name, timePlayed);
    });
    answer(status, committed);
  });
}

void LocalGamesService::FetchAll(DataSource /*source*/,
                                 engine::Callback<SavedGameStatus, const std::vector<SavedGame>&> answer) {
  Later([=, this] {
    std::vector<SavedGame> saves;
    const SavedGameStatus status = Attempt(settings.listFails, [&] {
      // A folder that does not exist yet means no saves, which is a success with an empty list.
      if (!FolderExists(CloudFolder())) return;
      for (const Path& file : ListFiles(CloudFolder(), "*.save")) {
        // Describe throws for any other name, and one stray file such as "my save.save" would then
        // fail the whole listing.
        if (IsPlainWord(file.stem().string())) saves.push_back(Describe(file.stem()));
      }
    });
    answer(status, saves);
  });
}

void LocalGamesService::Delete(const SavedGame& save) {
  if (!save) return;
  for (const std::weak_ptr<SavedGameMetadata>& handedOut : described) {
    // Several handles may share one name, as each Describe makes a new one; all that are still
    // alive are closed.
    if (const SavedGame other = handedOut.lock(); other && other->name == save->name) other->isOpen = false;
  }
  Attempt(false, [&] {
    DeleteFile(DataFile(save->name));
    DeleteFile(TimeFile(save->name));
    Record("delete {0}", save->name);
  });
}

void LocalGamesService::ShowSelection(const std::string& title, int /*maxShown*/, bool /*allowCreation*/,
                                      bool /*allowDeletion*/, engine::Callback<SelectionStatus, SavedGame> answer) {
  Record("show \"{0}\"", title);
  Later([=, this] {
    if (settings.selects.empty()) return answer(SelectionStatus::UserClosedUI, nullptr);
    SavedGame save;
    // The status is dropped: whatever goes wrong leaves the save null, which is answered as
    // InternalError.
    Attempt(settings.listFails, [&] { save = Describe(settings.selects); });
    answer(save ? SelectionStatus::SavedGameSelected : SelectionStatus::InternalError, save);
  });
}

// An absolute cloudFolder replaces the data folder, because that is how the path operator joins
// the two.
Path LocalGamesService::CloudFolder() const { return DataFolder() / settings.cloudFolder; }

Path LocalGamesService::DataFile(const std::string& name) const {
  // Keeps separators and dots out of the path, so "slot1" becomes slot1.save while "../slot1"
  // throws.
  if (!IsPlainWord(name)) throw std::invalid_argument("a saved game's name must be a plain word");
  return CloudFolder() / (name + ".save");
}

Path LocalGamesService::TimeFile(const std::string& name) const { return DataFile(name).replace_extension(".played"); }

SavedGame LocalGamesService::Describe(const std::string& name) {
  const std::string played = FileExists(TimeFile(name)) ? ReadText(TimeFile(name)) : "";
  // A missing or unreadable time counts as a default TimeSpan, so a save without its .played file
  // can still be described.
  auto save = std::make_shared<SavedGameMetadata>(
      SavedGameMetadata{name, engine::TimeSpan::Parse(played).value_or(engine::TimeSpan())});
  // Dropping the dead entries on each call keeps the list from growing with every save ever
  // described.
  std::erase_if(described, [](const auto& handedOut) { return handedOut.expired(); });
  described.push_back(save);
  return save;
}

// The work runs before this returns, so callers may capture locals by reference. Bad names and
// closed handles arrive as invalid_argument and become BadInputError, file trouble becomes
// InternalError, and any other exception passes through.
SavedGameStatus LocalGamesService::Attempt(bool toldToFail, const std::function<void()>& work) const {
  if (!authenticated) return SavedGameStatus::AuthenticationError;
  if (!Device::IsNetworkReachable()) return SavedGameStatus::TimeoutError;
  if (toldToFail || !configuration.savedGames) return SavedGameStatus::InternalError;
  try {
    work();
    return SavedGameStatus::Success;
  } catch (const std::invalid_argument& error) {
    Record("{0}", error.what());
    return SavedGameStatus::BadInputError;
  } catch (const IoError& error) {
    Record("{0}", error.what());
    return SavedGameStatus::InternalError;
  }
}

}  // namespace platform
