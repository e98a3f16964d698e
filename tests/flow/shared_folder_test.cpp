/*
 * Starts the driver as separate processes on one data folder to check that only one game at a time
 * can hold it. Each Game is fed its script through a pipe: it plays while the pipe is open and
 * finishes when End closes it. A test waits with UntilPlaying before it starts a rival, since only
 * then is the first game known to hold the folder.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game_support/game_support.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace game {
namespace {

using namespace testing;
using platform::Path;

/// The real driver as a process of its own on the test's data folder, playing what it is fed on its standard input.
class Game {
 public:
  Game() {
    int input[2];
    // Both ends close on exec, so a game started later does not inherit the feed of an earlier
    // one. If it did, closing the feed in End would not end the earlier game's input, and the wait
    // there would hang.
    EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
    const Path errors = test::Scratch() / ("errors-" + std::to_string(++started));
    const std::string folder = platform::DataFolder().string();
    process = fork();
    if (process == 0) {
      // Copies made by dup2 do not close on exec, so these three streams reach the driver.
      dup2(input[0], STDIN_FILENO);
      dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
      dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
      execl(DRIVE, "varnoth-drive", "--data-dir", folder.c_str(), "run", "-", nullptr);
      // Reached only if execl fails. _Exit keeps the forked copy of the test program from running
      // on or cleaning up.
      std::_Exit(127);
    }
    close(input[0]);
    feed = input[1];
    // Long enough to reach the game from the loading screen, which saves the player's record.
    constexpr char FirstSteps[] = "wait 5\n";
    // Both sizes include the closing zero of the string, so one is taken off each: 8 - 1 = 7
    // bytes.
    EXPECT_EQ(write(feed, FirstSteps, sizeof FirstSteps - 1), std::ssize(FirstSteps) - 1);
    errorsFile = errors;
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game() {
    // End sets the process to -1, so a game that has ended is skipped. This matters, as kill with
    // -1 would signal every process it may reach.
    if (process > 0) Kill();
  }

  /// Until it has saved its record, which it does once it holds the folder.
  void UntilPlaying() const {
    // Looks every tenth of a second, 600 times, so for about a minute at most.
    for (int tenths = 0; tenths < 600 && !platform::FileExists(platform::DataFolder() / "player.sav"); ++tenths) {
      usleep(100'000);
    }
    ASSERT_TRUE(platform::FileExists(platform::DataFolder() / "player.sav")) << Errors();
  }

  /// Ends its script, and gives its exit code.
  int End() {
    // The feed must close before the wait: the game ends when its input does.
    close(std::exchange(feed, -1));
    int status = 0;
    waitpid(std::exchange(process, -1), &status, 0);
    // A game ended by a signal has no exit code and gives -1, which equals neither of the expected
    // codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void Kill() {
    kill(process, SIGKILL);
    // Closes the feed and collects the killed child, so that no zombie is left.
    End();
  }

  std::string Errors() const { return platform::FileExists(errorsFile) ? platform::ReadText(errorsFile) : ""; }

 private:
  static inline int started = 0;
  pid_t process = -1;
  int feed = -1;
  Path errorsFile;
};

constexpr char Refusal[] = "Another game is already playing from the data folder";

TEST(SharedFolder, ASecondGameRefusesTheFolderAndLeavesTheFirstOnesFilesAlone) {
  Game first;
  first.UntilPlaying();
  const auto record = platform::VersionOf(platform::DataFolder() / "player.sav");
  // A write of the first game's that is still under way.
  const Path unfinished = platform::DataFolder() / ".writing-0123456789abcdef";
  platform::WriteText(unfinished, "half");

  Game second;
  // End waits for the process, so its error file is complete when it is read below.
  EXPECT_EQ(second.End(), EXIT_FAILURE);
  EXPECT_THAT(second.Errors(), HasSubstr(Refusal));
  EXPECT_THAT(second.Errors(), HasSubstr(platform::DataFolder().string()));
  EXPECT_TRUE(platform::FileExists(unfinished));
  EXPECT_EQ(platform::VersionOf(platform::DataFolder() / "player.sav"), record);

  EXPECT_EQ(first.End(), EXIT_SUCCESS) << first.Errors();
  // With the first game gone, the leftover belongs to nobody, and the third game clears it away.
  Game third;
  EXPECT_EQ(third.End(), EXIT_SUCCESS) << third.Errors();
  EXPECT_FALSE(platform::FileExists(unfinished));
}

TEST(SharedFolder, AKilledGameLeavesTheFolderFree) {
  Game first;
  first.UntilPlaying();
  first.Kill();
  Game second;
  EXPECT_EQ(second.End(), EXIT_SUCCESS) << second.Errors();
}

TEST(SharedFolder, WhatStandsInPlaceOfTheLockIsTakenAway) {
  namespace fs = std::filesystem;
  const Path lock = platform::DataFolder() / ".in-use";
  const std::vector<std::pair<const char*, std::function<void()>>> standIns{
      {"a folder", [&] { fs::create_directories(lock / "inside"); }},
      {"a link to nothing", [&] { fs::create_symlink(platform::DataFolder() / "nowhere", lock); }},
  };
  for (const auto& [name, standIn] : standIns) {
    SCOPED_TRACE(name);
    platform::CreateFolder(platform::DataFolder());
    fs::remove_all(lock);
    standIn();
    EXPECT_NO_THROW(test::Reopen());
    // symlink_status does not follow links, so a link to a regular file would not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
  }
  // The test program itself holds the folder since Reopen, so the new lock must turn another
  // process away.
  Game other;
  EXPECT_EQ(other.End(), EXIT_FAILURE) << "the folder is held";
}

}  // namespace
}  // namespace game
