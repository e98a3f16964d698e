#include "flow/boot.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "platform/folders.h"
#include "services/start_up.h"

namespace game {

namespace {

/// Without this check the player would play on, and lose it all on leaving.
void RequireWritableDataFolder() {
  try {
    const platform::Path probe = platform::DataFolder() / ".write-test";
    platform::WriteText(probe, "", {.sync = false});
    platform::DeleteFile(probe);
    // Only the first boot of a process can find what a killed one left; a later one would take away a write that is
    // still under way on another thread.
    static bool cleared = false;
    if (!std::exchange(cleared, true)) platform::DeleteUnfinishedWrites(platform::DataFolder());
  } catch (const std::exception& error) {
    throw std::runtime_error(
        engine::Format("Your progress cannot be saved, because the data folder is not writable ({0}).", error.what()));
  }
}

}  // namespace

void Boot(const std::string& firstScene) {
  Boot([&] { engine::Scenes::LoadNow(firstScene); });
}

void Boot(const std::function<void()>& loadFirstScene) {
  RequireWritableDataFolder();
  quenmark::BeforeFirstScene();
  loadFirstScene();
  quenmark::AfterFirstScene();
}

}  // namespace game
