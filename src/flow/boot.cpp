#include "flow/boot.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "model/save/save_files.h"
#include "platform/folders.h"
#include "services/start_up.h"

namespace game {

namespace {

/// Without this check the player would play on, and lose it all on leaving. A second game on the same folder would save
/// over the first one's games, and take away the writes it has under way.
void RequireWritableDataFolder() {
  try {
    const platform::Path probe = platform::DataFolder() / ".write-test";
    // The name is the game's own: whatever else stands there goes, so that it cannot pass for an unwritable folder.
    std::error_code ignored;
    std::filesystem::remove_all(probe, ignored);
    platform::WriteText(probe, "", {.sync = false});
    platform::DeleteFile(probe);
    platform::HoldFolder(platform::DataFolder());
    // Only the first boot of a process can find what a killed one left; a later one would take away a write that is
    // still under way on another thread.
    static bool cleared = false;
    if (!std::exchange(cleared, true)) platform::DeleteUnfinishedWrites(platform::DataFolder());
  } catch (const platform::FolderInUseError&) {
    throw std::runtime_error(engine::Format(
        "Another game is already playing from the data folder {0}. Close it first, or give this one a folder of its "
        "own with --data-dir.",
        platform::DataFolder().string()));
  } catch (const std::exception& error) {
    throw std::runtime_error(
        engine::Format("Your progress cannot be saved, because the data folder is not writable ({0}).", error.what()));
  }
}

/// A record that is there but cannot be read may well be sound: playing on would save a new one over it. It is read
/// through here, since a disk that fails lets a file be opened and then fails its reads.
void RequireReadableRecord() {
  const platform::Path record = model::SaveFiles::Current();
  if (!platform::FileExists(record)) return;
  if (!std::ifstream(record, std::ios::binary)) {
    throw std::runtime_error(engine::Format(
        "Your progress cannot be read, because its file cannot be opened ({0}: {1}). It is left as it is.",
        record.string(), std::strerror(errno)));
  }
  try {
    platform::ReadBytes(record);
  } catch (const platform::IoError& error) {
    throw std::runtime_error(engine::Format(
        "Your progress cannot be read, because the disk failed to read its file ({0}). It is left as it is.",
        error.what()));
  }
}

}  // namespace

void Boot(const std::string& firstScene) {
  Boot([&] { engine::Scenes::LoadNow(firstScene); });
}

void Boot(const std::function<void()>& loadFirstScene) {
  RequireWritableDataFolder();
  RequireReadableRecord();
  quenmark::BeforeFirstScene();
  loadFirstScene();
  quenmark::AfterFirstScene();
}

}  // namespace game
