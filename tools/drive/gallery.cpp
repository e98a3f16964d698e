#include "drive/gallery.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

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

/// What a picture prints, held back in a file of its own while it is drawn, so that pictures drawn side by side keep
/// their lines together. The file outlives the process that draws, so that a picture that crashes keeps its messages.
class Held {
 public:
  Held() : file(std::tmpfile()) {}
  ~Held() {
    if (file) std::fclose(file);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  /// In the process that draws: sends what it prints to the file.
  void Catch() const {
    if (!file) return;
    std::fflush(stderr);
    dup2(fileno(file), STDERR_FILENO);
  }

  /// Prints what was held under `name`, with `verdict` after it, at once.
  void Print(const std::string& name, const std::string& verdict) const {
    std::string text;
    if (file) {
      std::rewind(file);
      for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    }
    text += verdict;
    if (text.empty()) return;
    text = "== " + name + "\n" + text;
    std::fflush(stderr);
    (void)!write(STDERR_FILENO, text.data(), text.size());
  }

 private:
  std::FILE* file;
};

/// How a process that drew a picture ended, or nothing when all was well.
std::string Verdict(const std::string& name, int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFSIGNALED(status)) return name + " is faulty: it crashed (signal " + std::to_string(WTERMSIG(status)) + ")\n";
  return name + " is faulty\n";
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
  struct Running {
    std::string name;
    std::unique_ptr<Held> held;
  };
  std::map<pid_t, Running> running;
  int drawn = 0;
  int faulty = 0;
  const auto awaitOne = [&] {
    int status = 0;
    const pid_t child = wait(&status);
    if (child < 0) throw std::runtime_error("lost a process that draws");
    const auto finished = running.extract(child);
    if (!finished) return;
    const std::string verdict = Verdict(finished.mapped().name, status);
    finished.mapped().held->Print(finished.mapped().name, verdict);
    ++drawn;
    faulty += !verdict.empty();
  };

  std::fflush(stdout);
  for (const auto& [name, pose] : Poses()) {
    if (name.find(filter) == std::string::npos) continue;
    if (std::ssize(running) >= jobs) awaitOne();
    auto held = std::make_unique<Held>();
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
      held->Catch();
      const bool well = Draw(pose, folder / (name + ".png"));
      std::fflush(stderr);
      std::_Exit(well ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    running[child] = {name, std::move(held)};
  }
  while (!running.empty()) awaitOne();
  std::printf("drew %d pictures, %d of them with faults\n", drawn, faulty);
  std::fflush(stdout);
  return drawn > 0 && faulty == 0;
}

}  // namespace drive
