/*
 * Writes the current save, copies it into ten rotating backup slots, and reads the backups back or
 * sets a bad save aside when recovery is needed. Writing or trusting the current save records its
 * file version, and the next ring advance decodes the file only if that version has changed. Each
 * instance starts at slot 0 until an advance or a spared backup moves it on.
 */
#include "model/save/save_files.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "foundation/core/log.h"
#include "model/model.h"
#include "model/player.h"
#include "model/save/player_file.h"
#include "platform/folders.h"

namespace game::model {

namespace {

using platform::Path;

Path InDataFolder(const std::string& name) { return platform::DataFolder() / name; }
Path CleanCopy() { return InDataFolder("player-000.sav"); }
// Slot 0 becomes player-001.sav and slot 9 player-010.sav, which leaves 000 to the clean copy.
Path RingFile(int slot) { return InDataFolder(engine::Format("player-{0:D3}.sav", slot + 1)); }

// The source is read inside the try, so an IoError from readSource gives false before the
// destination is touched; other exceptions pass through.
bool TryCopy(const Path& source, const Path& destination, auto readSource) {
  try {
    SaveFiles::Write(destination, readSource());
    Log::d(R"(Copy file from "%@" to "%@")", source.string(), destination.string());
    return true;
  } catch (const platform::IoError& error) {
    Log::e(R"(Failed to copy file from "%@" to "%@")", source.string(), destination.string());
    Log::e("%@", error.what());
    return false;
  }
}

Shared<Player> ReadBackup(const Path& path) {
  if (!platform::FileExists(path)) return nullptr;
  try {
    return Model::PlayerFromBytes(platform::ReadBytes(path), path.string());
  } catch (const platform::IoError& error) {
    Log::e("Failed to deserialize backup: %@", path.string());
    Log::e("%@", error.what());
    return nullptr;
  }
}

}  // namespace

Path SaveFiles::Current() { return InDataFolder("player.sav"); }

// One tap can save a dozen times, so no save waits for the disk; after a power cut the ring stands in.
void SaveFiles::Write(const Path& file, platform::ByteView bytes) {
  platform::WriteBytes(file, bytes, {.sync = false});
}

void SaveFiles::WriteCurrent(platform::ByteView bytes) {
  Write(Current(), bytes);
  // Reached only after a successful write; when Write throws, the earlier version stays recorded.
  trusted = platform::VersionOf(Current());
}

void SaveFiles::TrustCurrent() { trusted = platform::VersionOf(Current()); }

bool SaveFiles::CopyFile(const Path& source, const Path& destination) {
  return TryCopy(source, destination, [&] { return platform::ReadBytes(source); });
}

void SaveFiles::AdvanceRing() {
  // What the game wrote or read itself is a record; anything else, such as what stood in the folder at the start, is
  // decoded first, so that no unreadable file takes the place of a backup.
  TryCopy(Current(), RingFile(nextSlot), [this] {
    platform::Bytes bytes = platform::ReadBytes(Current());
    if (platform::VersionOf(Current()) != trusted) {
      try {
        PlayerFile::Decode(bytes);
      } catch (const std::exception& error) {
        // TryCopy catches only IoError, so a decoding failure has to become one to be logged and
        // to leave the slot as it was.
        throw platform::IoError(engine::Format("it is no record that can be read back ({0})", error.what()));
      }
      TrustCurrent();
    }
    return bytes;
  });
  // Moves on after a failed copy too; slot 9 is followed by slot 0.
  nextSlot = (nextSlot + 1) % RingSize;
}

void SaveFiles::KeepCleanCopy(platform::ByteView bytes) {
  // Current() only names the source in the log; the bytes come from the caller.
  TryCopy(Current(), CleanCopy(), [&] { return bytes; });
}

std::vector<SaveFiles::Backup> SaveFiles::ReadBackups() {
  std::vector<Backup> backups{{CleanCopy()}};
  for (int slot = 0; slot < RingSize; ++slot) backups.push_back({.path = RingFile(slot), .ringSlot = slot});
  for (Backup& backup : backups) backup.player = ReadBackup(backup.path);

  // Null players must go before the sort, whose projection follows the pointer.
  std::erase_if(backups, [](const Backup& backup) {
    return !backup.player || backup.player->LastUpdated == engine::DateTime::Min();
  });
  std::ranges::stable_sort(backups, std::greater(), [](const Backup& backup) { return backup.player->LastUpdated; });
  return backups;
}

void SaveFiles::Spare(const Backup& backup) {
  // Restoring slot 3 makes slot 4 next, so slot 3 is overwritten on the tenth advance.
  if (backup.ringSlot) nextSlot = (*backup.ringSlot + 1) % RingSize;
}

std::vector<Path> SaveFiles::RecoverySources() { return platform::ListFiles(platform::DataFolder(), "corrupt*"); }

void SaveFiles::FinishRecovery(const std::vector<Path>& sources) {
  // Needs at least one source, as back() is taken. Neither new name begins with "corrupt", so
  // RecoverySources does not list them again.
  platform::MoveFile(Current(), InDataFolder("new_corrupt_player.sav"));
  platform::MoveFile(sources.back(), InDataFolder("old_corrupt_player.sav"));
  for (const Path& source : sources) platform::DeleteFile(source);
}

Path SaveFiles::MoveCurrentAside() {
  // Two set aside in the same second each keep a name of their own.
  const std::string stamp = engine::Clock::UtcNow().ToString("yyyyMMddHHmmss");
  // The first try has no suffix; the second ends in "-2".
  for (int copy = 1;; ++copy) {
    const Path aside = InDataFolder("new_corrupt" + stamp + (copy == 1 ? "" : "-" + std::to_string(copy)) + ".sav");
    if (platform::MoveFileUnlessTaken(Current(), aside)) return aside;
  }
}

std::optional<Path> SaveFiles::MoveCurrentAsideUnlessItDecodes() {
  platform::Bytes bytes;
  try {
    bytes = platform::ReadBytes(Current());
  } catch (const platform::IoError&) {
    return std::nullopt;
  }
  try {
    PlayerFile::Decode(bytes);
    return std::nullopt;
  } catch (const std::exception&) {
    return MoveCurrentAside();
  }
}

}  // namespace game::model
