/*
 * Runs the test program and gives its tests common helpers. `main` registers a listener that sets
 * up folders, clock and seeds before each test, and afterwards resets the engine and empties the
 * scratch folder. The log listener it holds turns a logged exception into a test failure, unless
 * the shared `captures` counter says that a `LogCapture` is alive. `SmallDisk` mounts its disk
 * inside the same scratch folder.
 */
#include "support/support.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "engine/assets/content.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/template.h"
#include "support/debug_build.h"
#include "yaml/yaml.h"

namespace test {
namespace {

std::atomic<int> captures = 0;

/// Gives each test the start of a run of its own, as a process of its own would: an empty data folder, the same
/// simulated day and seeds, and no object or routine left from the test before.
class Isolation : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    setenv("XDG_DATA_HOME", (Scratch() / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (Scratch() / "cache").c_str(), 1);
    engine::Clock::Simulate(engine::DateTime(2026, 3, 2, 12, 0, 0, engine::DateKind::Utc));
    engine::FixSeeds(1);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    engine::FrameLoop::Shutdown();
    engine::FrameLoop::RewindClock();
    engine::Screen::Reset();
    engine::Input::Reset();
    debugBuild = false;
    // A template may have been built from what the test added.
    if (engine::Content::DropAddedDocuments()) engine::Templates::Forget();
    std::error_code ignored;
    // Only the contents go: `Scratch()` keeps returning the same path for the whole run, so the
    // folder itself must stay until the program ends.
    for (const auto& entry : std::filesystem::directory_iterator(Scratch(), ignored))
      std::filesystem::remove_all(entry.path(), ignored);
  }

  void OnTestProgramEnd(const testing::UnitTest&) override {
    std::error_code ignored;
    std::filesystem::remove_all(Scratch(), ignored);
  }

  engine::LogListener exceptions{[](const engine::LogEntry& entry) {
    if (entry.type == engine::LogType::Exception && captures == 0) ADD_FAILURE() << "uncaught " << entry.message;
  }};
};

}  // namespace

void AddContent(const std::string& name, std::string_view yaml) {
  engine::Content::AddDocument(name, yaml::ExpandFamilies(yaml::Parse(yaml, name + ".yaml"), {}));
}

const std::filesystem::path& Scratch() {
  // Made once, on the first call. `mkdtemp` replaces the six X's in place, so `name` then holds
  // the real path.
  static const std::filesystem::path folder = [] {
    std::string name = std::filesystem::temp_directory_path() / "varnoth-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    return name;
  }();
  return folder;
}

// The callback writes into this object's `entries`, which is declared before `listener` and so
// outlives it.
LogCapture::LogCapture() : listener([this](const engine::LogEntry& entry) { entries.push_back(entry); }) { ++captures; }

LogCapture::~LogCapture() { --captures; }

// Counts entries, not occurrences: a message that holds `text` twice adds one.
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      entries, [text](const engine::LogEntry& entry) { return entry.message.find(text) != std::string::npos; }));
}

SmallDisk::SmallDisk(std::string_view name, std::string_view size) : path(Scratch() / name) {
  std::filesystem::create_directories(path);
  mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, ("size=" + std::string(size)).c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted) umount2(path.c_str(), MNT_DETACH);
}

// Call only while `IsMounted()`: otherwise `path` is a plain folder on the disk that holds the
// scratch folder, and that disk fills up.
void SmallDisk::FillUp() const {
  const int descriptor = open((path / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const std::string block(4096, 'x');
  // A short or failed write ends its size, and half as much is tried next: 4096, 2048 and so on
  // down to 1.
  for (std::size_t size = block.size(); size > 0; size /= 2) {
    while (write(descriptor, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  // An open descriptor would keep the blocks in use even after `MakeRoom` removes the file.
  close(descriptor);
}

void SmallDisk::MakeRoom() const { std::filesystem::remove(path / "filler"); }

}  // namespace test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // GoogleTest takes ownership of the listener and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new test::Isolation);
  return RUN_ALL_TESTS();
}
