/*
 * Runs a piece of play from start to verdict, turning exceptions into a printed line and a false
 * result.
 */
#include "drive/run.h"

#include <cstdio>
#include <cstdlib>

#include "drive/watchdog.h"
#include "engine/scene/application.h"

namespace drive {
namespace {

std::filesystem::path MakeFolder() {
  std::string name = std::filesystem::temp_directory_path() / "varnoth-XXXXXX";
  // `mkdtemp` writes the real name over the X's in place, so `name` is the folder's path
  // afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
  return name;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
  // With an error code `remove_all` reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

bool RunWatched(const std::function<void()>& play, bool mindingLabels) {
  Watchdog watchdog(mindingLabels);
  bool finished = false;
  try {
    play();
    watchdog.Inspect();
    finished = true;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "failed: %s\n", error.what());
  }
  // The watchdog still listens here, so a fault logged while the application ends counts too.
  engine::Application::End();
  // `Report` stands first so that it prints even when `play` threw.
  return watchdog.Report() && finished;
}

}  // namespace drive
