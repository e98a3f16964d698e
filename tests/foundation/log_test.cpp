/*
 * Checks how log lines are filled, held back by verbosity, written to the file and passed on as
 * reports. Results are seen from two sides: LogCapture counts the entries logged while it exists,
 * and Log::all or LoggerFile::GetAll gives back what the file holds. Log::init sets the gate, so
 * the tests that depend on the gate or on Log's own file call it before they write through Log.
 */
#include "foundation/core/log.h"

#include <functional>

#include <sys/stat.h>

#include "engine/scene/object.h"
#include "foundation/core/logger_file.h"
#include "platform/folders.h"
#include "support/debug_build.h"
#include "support/support.h"

namespace game {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The width in %5d adds no spaces, %% gives one percent sign, an empty optional prints nothing,
// and the lone % at the end is dropped. More placeholders than arguments is an error.
TEST(Log, FillsItsFormats) {
  EXPECT_THAT(Log::sprintf("%5d%% %@%s done%", 50, "x", std::optional<int>()), EndsWith("] 50% x done"));
  EXPECT_THROW(Log::sprintf("%@ %@", 1), engine::FormatError);
}

TEST(Log, TheFileGetsEarlierLinesAndThoseAboveTheGate) {
  engine::LogInfo("early");
  Log::init(log_verbosity::warning);
  // This line is below the gate, and its placeholder without an argument raises nothing here,
  // though sprintf would throw for it.
  Log::i("quiet %@");
  Log::w("loud");
  EXPECT_THAT(Log::all(), HasSubstr(": early\n"));
  EXPECT_THAT(Log::all(), testing::Not(HasSubstr("quiet")));
  // A line carries two times: the file's own before the colon, then the bracketed one that Log
  // puts before the message.
  EXPECT_THAT(Log::all(), testing::ContainsRegex(R"(\+00:00: \[[-0-9T:]+\+00:00\] loud)"));
}

TEST(Log, WhatCannotBeWrittenIsDroppedAndSaidOnce) {
  const auto file = platform::DataFolder() / "game.log";
  // A folder cannot be opened for writing. Opening a pipe that nobody reads would normally block,
  // so the second case also shows that the log does not hang.
  for (const auto& [what, standIn] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"a folder", [&] { std::filesystem::create_directory(file); }},
           {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
       }) {
    SCOPED_TRACE(what);
    // Without this the folder of the first round would still be there, mkfifo would fail, and the
    // folder would be tested twice.
    std::filesystem::remove_all(file);
    standIn();
    // Made before init, so the message is counted whether the opening or the first write gives it.
    const test::LogCapture log;
    Log::init(log_verbosity::warning);
    Log::w("one");
    Log::e("two");
    EXPECT_EQ(log.Count("The log cannot be written"), 1);
    EXPECT_EQ(Log::all(), "");
  }
  std::filesystem::remove_all(file);
}

TEST(Log, AFullDiskDropsLinesUntilThereIsRoomAgain) {
  const test::SmallDisk disk("small");
  if (!disk.IsMounted()) GTEST_SKIP() << "no disk could be mounted";
  platform::SetDataFolder(disk.Path());
  disk.FillUp();
  {
    const test::LogCapture log;
    Log::init(log_verbosity::warning);
    Log::w("lost");
    Log::w("lost too");
    EXPECT_EQ(log.Count("No space left on device"), 1);
  }
  // There is no second init: the same log has to recover by itself, and the lines lost meanwhile
  // are not written later.
  disk.MakeRoom();
  Log::w("kept");
  EXPECT_THAT(Log::all(), HasSubstr("kept"));
  EXPECT_THAT(Log::all(), testing::Not(HasSubstr("lost")));
  // Closed before the disk goes out of scope, as a file system with an open file on it cannot
  // normally be unmounted.
  Log::close();
}

TEST(Log, OnlyAnOvergrownFileIsDeleted) {
  const auto path = platform::DataFolder() / "big.log";
  // The limit itself is still allowed: a file of exactly LargestKeptBytes stays, and one byte more
  // deletes it.
  for (const int excess : {0, 1}) {
    platform::WriteText(path, "");
    std::filesystem::resize_file(path, LoggerFile::LargestKeptBytes + excess);
    LoggerFile::PruneLogIfRequired(path);
    EXPECT_EQ(platform::FileExists(path), excess == 0);
  }
}

TEST(Log, AFileWithStacksGivesEachFrameALineAndEndsThemWithAnEmptyOne) {
  LoggerFile file("stacks.log", true);
  // The stack has Windows and Unix line ends and a final one. All become \n, and one empty line
  // closes the stack; the plain entry below gets none.
  file.Log({engine::LogType::Error, "bad", "  at a\r\n  at b\n"});
  file.Log({engine::LogType::Log, "plain", ""});
  const std::string text = file.GetAll();
  EXPECT_THAT(text, HasSubstr(": bad\n  at a\n  at b\n\n"));
  EXPECT_THAT(text, EndsWith("+00:00: plain\n"));
  EXPECT_EQ(file.GetAllBytes(), engine::Bytes(text.begin(), text.end()));
}

TEST(Log, FollowsInnerExceptions) {
  test::LogCapture log;
  try {
    throw std::runtime_error("100%d");
  } catch (const std::exception&) {
    try {
      // Has to run inside the handler, because it attaches the exception being handled as the
      // inner one. The inner text holds %d to show that messages are not read as formats.
      std::throw_with_nested(std::runtime_error("outer"));
    } catch (const std::exception& error) {
      Log::LogExceptionAndInners("Save", error);
    }
  }
  EXPECT_EQ(log.Count("[EXCEPTION] Save: outer"), 1);
  EXPECT_EQ(log.Count("[EXCEPTION] Save (InnerException: 1): 100%d"), 1);
}

TEST(Log, WritesTheCurrentStackBeforeTheOneItIsGiven) {
  test::LogCapture log;
  Log::LogCallstack("  at given %d frame");
  // An assertion that stops the test, since back() on an empty list would be undefined.
  ASSERT_EQ(log.Count("[CALLSTACK]: "), 1);
  EXPECT_EQ(log.Count("given"), 0);
  EXPECT_THAT(log.entries.back().message, HasSubstr("  at "));
}

TEST(Log, InADebugBuildAnExceptionStartsOneReportAtATime) {
  test::debugBuild = true;
  test::LogCapture log;
  Log::init(log_verbosity::debug);
  auto& host = engine::Object::Create("Host").Add<engine::Component>();
  int asked = 0;
  Log::BeginBugReports(host, {host, [&](Log::NoteCallback send) { send(std::to_string(++asked)); }});

  // Both exceptions are logged, but the second comes while the first report is still under way, so
  // the note is asked for once. Waiting for the report's error below gives a second request time
  // to show up.
  for (int i = 0; i < 2; ++i) engine::Guarded([] { throw std::runtime_error("boom"); });
  ASSERT_TRUE(test::StepUntil([&] { return log.Count("Error sending bug report") > 0; }, 3600));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(log.Count("[EXCEPTION]: Exception: "), 2);
}

}  // namespace
}  // namespace game
