/*
 * Reads, writes and deletes a player's cloud saves through `playGames`, keeping the save it works
 * on in `saveGame`. A public operation first asks `CanUseCloud`, then reuses the open save or has
 * `Open` fetch one, and goes on to read or commit in a callback. The returned bool only says
 * whether the request got under way; the outcome reaches the callback, which may run after the
 * method has returned.
 */
#include "foundation/core/log.h"
#include "model/model.h"
#include "model/player.h"
#include "services/social/social_manager.h"

namespace game {
namespace {

using platform::DataSource;
using platform::SavedGame;
using platform::SavedGameStatus;

constexpr int MaxSavesShown = 3;
/// A write opens the save at most this often before it gives up.
constexpr int OpensBeforeWrite = 2;

/// Logs the error, answers `cb` with false or null, and returns false.
template <class... Answer>
bool ShowError(const std::string& error, const engine::Callback<Answer...>& cb) {
  Log::e("Error: SocialManager: %@", error);
  // Each answer is value-initialised: false for a bool, null for a pointer, and no argument at all
  // for an empty pack.
  cb(Answer()...);
  return false;
}

bool ShowError(const std::string& error) { return ShowError(error, engine::Callback<>()); }

// Answers without logging, because `CanUseCloud` has already logged the reason; `ShowError` here
// would report one refusal twice.
template <class Answer>
bool Refuse(const engine::Callback<Answer>& cb) {
  cb({});
  return false;
}

std::string TimePlayed(const SavedGame& save) { return save ? save->totalTimePlayed.ToString() : "(null)"; }

}  // namespace

// Both causes fail the same way and differ only in the message: a client that exists but is not
// signed in, or no client at all.
bool SocialManager::CanUseCloud(std::string_view operation) const {
  if (IsSignedIn()) return true;
  return ShowError(engine::Format(
      playGames ? "{0}: Not authenticated" : "{0}: The games-service client is not initialised", operation));
}

void SocialManager::Open(std::string_view operation, const std::string& fileName, Done opened) {
  const auto completed = [this, operation, opened](SavedGameStatus status, SavedGame metadata) {
    Log::d("SocialManager: %@ open completed: status=%@ metadata=%@", operation, status, TimePlayed(metadata));
    // Stored before `opened` runs, since the continuations look for the open save at once and
    // `GetPlayer` reads from this field.
    saveGame = std::move(metadata);
    opened(status == SavedGameStatus::Success);
  };
  // Two diverging copies are settled by playtime, the value that `Commit` sends along as `played`.
  playGames->Open(fileName, DataSource::NetworkOnly, platform::ConflictStrategy::LongestPlaytime, {this, completed});
}

bool SocialManager::InitSaveGame(const std::string& fileName, Done cb) {
  Log::d("InitSaveGame: %@", fileName);
  if (!CanUseCloud("InitSaveGame")) return Refuse(cb);
  // `fileName` counts only when nothing is open; an open save is answered for at once.
  if (IsSaveOpen()) {
    cb(true);
  } else {
    Open("InitSaveGame", fileName, std::move(cb));
  }
  return true;
}

bool SocialManager::ReadSaveGame(const std::string& fileName, PlayerCallback cb) {
  Log::d("ReadSaveGame: %@", fileName);
  if (!CanUseCloud("ReadSaveGame")) return Refuse(cb);
  if (IsSaveOpen()) return GetPlayer(std::move(cb));
  // Takes no success flag, because `GetPlayer` checks for an open save itself and answers null
  // without one. With no callback the read is skipped, as nobody would receive the player.
  const auto saveGameOpened = [this, cb] {
    if (cb) GetPlayer(cb);
  };
  // Catches only what is thrown before `Open` returns; a completion that runs later is outside
  // this block.
  try {
    Open("ReadSaveGame", fileName, {this, saveGameOpened});
    return true;
  } catch (const std::exception&) {
    return ShowError("ReadSaveGame: Exception:", cb);
  }
}

bool SocialManager::GetPlayer(PlayerCallback cb) {
  if (!IsSaveOpen()) return ShowError("SaveGameOpened: No opened savegame", cb);
  const auto read = [cb](SavedGameStatus status, const platform::Bytes& data) {
    if (status == SavedGameStatus::Success) return cb(model::Model::PlayerFromBytes(data));
    Log::w("SocialManager: ReadBinaryData: Failed with status: %@", status);
    cb(nullptr);
  };
  playGames->Read(saveGame, {this, read});
  return true;
}

bool SocialManager::WriteSaveGame(const std::string& fileName, model::Shared<model::Player> player, Done cb) {
  return TryWriteSaveGame(fileName, std::move(player), std::move(cb), OpensBeforeWrite);
}

// Calls itself again after each successful open. Starting from 2 with nothing open, it opens with
// 2 left, then with 1 left, and at 0 left it reports the error instead of opening a third time.
bool SocialManager::TryWriteSaveGame(const std::string& fileName, model::Shared<model::Player> player, Done cb,
                                     int opensLeft) {
  Log::d("WriteSaveGame: %@", fileName);
  if (!CanUseCloud("WriteSaveGame")) return Refuse(cb);
  // `player` must not be null. It is serialised only here, so changes made to it while the save
  // was opening are written too.
  if (IsSaveOpen()) return Commit(*player, std::move(cb));
  // An open can succeed and still give nothing to write to, and opening again would go on for ever.
  if (opensLeft == 0) return ShowError("WriteSaveGame: No opened savegame", cb);
  const auto opened = [this, fileName, player, cb, opensLeft](bool success) {
    if (success) TryWriteSaveGame(fileName, player, cb, opensLeft - 1);
  };
  return InitSaveGame(fileName, {this, opened});
}

bool SocialManager::Commit(const model::Player& player, Done cb) {
  // Serialised before anything is sent, so a player that yields no bytes starts no commit.
  std::optional<platform::Bytes> data = model::Model::BytesFromPlayer(player);
  if (!data) return ShowError("WriteSaveGame: The player cannot be serialised", cb);

  const auto saveGameUploaded = [cb](SavedGameStatus status, const SavedGame& metadata) {
    if (status == SavedGameStatus::Success && metadata) return cb(true);
    ShowError(engine::Format("SaveGameUploaded: Failed: {0}", status), cb);
  };
  // Time from installation to the last update, not time spent at play: installed on the 1st at
  // noon and updated on the 11th at noon gives ten days.
  const engine::TimeSpan played = player.LastUpdated - player.Analytics->InstallDate.ToUtc();
  playGames->Commit(saveGame, played, std::move(*data), {this, saveGameUploaded});
  return true;
}

bool SocialManager::DeleteAllSaveGames(Done cb) {
  Log::d("DeleteAllSaveGames");
  if (!CanUseCloud("DeleteAllSaveGames")) return Refuse(cb);
  const auto fetched = [this, cb](SavedGameStatus status, const std::vector<SavedGame>& saves) {
    if (status != SavedGameStatus::Success) {
      ShowError(engine::Format("DeleteAllSaveGames: Fetching failed: {0}", status), cb);
      return;
    }
    for (const SavedGame& save : saves) playGames->Delete(save);
    // True means that the list was fetched and a delete requested for each entry; the outcome of a
    // single delete is not reported. An empty list answers true as well.
    cb(true);
  };
  playGames->FetchAll(DataSource::CacheOrNetwork, {this, fetched});
  return true;
}

bool SocialManager::OpenSavedGamesUI(bool allowCreation, bool allowDeletion) {
  if (!CanUseCloud("OpenSaveGamesUI")) return false;
  playGames->ShowSelection("Select Save Game", MaxSavesShown, allowCreation, allowDeletion,
                           {this, &SocialManager::SaveGameSelected});
  return true;
}

void SocialManager::SaveGameSelected(platform::SelectionStatus status, SavedGame selected) {
  // Any status but a selection ends here, as does a selection without a save, and `saveGame` stays
  // as it was.
  if (status != platform::SelectionStatus::SavedGameSelected || !selected) {
    ShowError(engine::Format("SaveGameSelected: Failed: {0}", status));
    return;
  }
  Log::i("SocialManager: Selected Save Game: %@", selected->name);
  saveGame = std::move(selected);
}

void SocialManager::ConflictResolver(platform::SavedGameResolver& resolver, const SavedGame& original,
                                     const SavedGame& unmerged) {
  Log::d("SocialManager: Comparing two savegames: %@ and %@", TimePlayed(original), TimePlayed(unmerged));
  // A tie keeps `original`: with five hours on both sides `unmerged` is dropped.
  const SavedGame& chosen = original->totalTimePlayed >= unmerged->totalTimePlayed ? original : unmerged;
  Log::d("SocialManager: resolver.ChooseMetadata: %@", TimePlayed(chosen));
  resolver.ChooseMetadata(chosen);
}

}  // namespace game
