#include "drive/gallery.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

#include "drive/run.h"
#include "drive/watchdog.h"
#include "driver/driver.h"
#include "platform/folders.h"

namespace drive {
namespace {

std::map<std::string, Pose>& Poses() {
  static std::map<std::string, Pose> poses;
  return poses;
}

/// Runs `draw` with what it prints held back, then prints it at once under `name`, so that pictures drawn side by side
/// keep their lines together.
bool Gathered(const std::string& name, const std::function<bool()>& draw) {
  std::FILE* held = std::tmpfile();
  if (!held) return draw();
  std::fflush(stderr);
  const int shown = dup(STDERR_FILENO);
  dup2(fileno(held), STDERR_FILENO);
  const bool well = draw();
  std::fflush(stderr);
  dup2(shown, STDERR_FILENO);
  close(shown);
  std::string text;
  std::rewind(held);
  for (int c = std::fgetc(held); c != EOF; c = std::fgetc(held)) text += static_cast<char>(c);
  std::fclose(held);
  if (!text.empty()) {
    text = "== " + name + "\n" + text;
    (void)!write(STDERR_FILENO, text.data(), text.size());
  }
  return well;
}

bool Draw(const Pose& pose, const std::filesystem::path& file) {
  const TemporaryFolder data;
  platform::SetDataFolder(data.path);
  return RunWatched([&] {
    pose();
    Watchdog::Current()->InspectLayout();
    driver::Shot(file);
  });
}

}  // namespace

Pictures::Pictures(std::initializer_list<std::pair<std::string, Pose>> pictures) : Pictures(std::vector(pictures)) {}

Pictures::Pictures(const std::vector<std::pair<std::string, Pose>>& pictures) {
  for (const auto& [name, pose] : pictures) {
    if (!Poses().emplace(name, pose).second) throw std::logic_error("two pictures are called " + name);
  }
}

std::string Numbered(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

bool DrawGallery(const std::filesystem::path& folder, const std::string& filter, int jobs) {
  std::map<pid_t, std::string> running;
  int drawn = 0;
  int faulty = 0;
  const auto awaitOne = [&] {
    int status = 0;
    const auto finished = running.extract(wait(&status));
    ++(status == 0 ? drawn : faulty);
    if (status != 0) std::fprintf(stderr, "%s is faulty\n", finished.mapped().c_str());
  };

  for (const auto& [name, pose] : Poses()) {
    if (name.find(filter) == std::string::npos) continue;
    if (std::ssize(running) >= jobs) awaitOne();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
      const bool well = Gathered(name, [&] { return Draw(pose, folder / (name + ".png")); });
      std::_Exit(well ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    running[child] = name;
  }
  while (!running.empty()) awaitOne();
  std::printf("drew %d pictures, and %d with faults\n", drawn, faulty);
  return drawn > 0 && faulty == 0;
}

}  // namespace drive
