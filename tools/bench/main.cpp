/*
 * Runs each chosen benchmark in a forked child and prints its figures as plain lines. The parent
 * first asks the library for the names that match the command line, then forks and waits for one
 * child at a time, so that they don't compete for the processor. The exit code tells whether all
 * of them ended well.
 */
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/run.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/build_info.h"
#include "platform/folders.h"
#include "process_start.h"

namespace {

/// Prints "name value unit": the time of an iteration, and then each counter, whose name ends in its unit.
class LineReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      std::printf("%s %.4g %s\n", name.c_str(), run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit));
      for (const auto& [counter, value] : run.counters) {
        // The last space parts name from unit: "p99 ms" of battle.frame prints as
        // "battle.frame.p99", the value and "ms".
        const std::size_t split = counter.rfind(' ');
        std::printf("%s.%s %.4g %s\n", name.c_str(), counter.substr(0, split).c_str(), value.value,
                    counter.substr(split + 1).c_str());
      }
    }
  }
};

std::vector<std::string> ChosenBenchmarks(char* program) {
  std::ostringstream names;
  LineReporter lister;
  lister.SetOutputStream(&names);
  const auto setListing = [program](std::string flag) {
    char* arguments[] = {program, flag.data()};
    int count = 2;
    benchmark::Initialize(&count, arguments);
  };
  setListing("--benchmark_list_tests=true");
  benchmark::RunSpecifiedBenchmarks(&lister);
  // The flag stays set in the library, and children inherit it. Left on, they would list names
  // instead of measuring.
  setListing("--benchmark_list_tests=false");

  std::vector<std::string> chosen;
  std::istringstream lines(names.str());
  for (std::string name; std::getline(lines, name);) chosen.push_back(name);
  return chosen;
}

void Measure(const std::string& name) {
  const drive::TemporaryFolder data;
  platform::SetDataFolder(data.path);
  engine::SetLogEcho(false);
  // Fixed seeds and a simulated date give each run the same conditions.
  engine::FixSeeds(1);
  engine::Clock::Simulate(engine::DateTime(2026, 3, 2, 12, 0, 0, engine::DateKind::Utc));
  LineReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "$");
  // The caller leaves through _Exit, which does not flush, so buffered lines would be lost.
  std::fflush(stdout);
}

}  // namespace

bool platform::IsDebugBuild() { return false; }

int main(int argc, char** argv) {
  // Comes before the library sees the arguments, since a process started as the game has arguments
  // of its own.
  if (RunsAsStartingGame(argc, argv)) return EXIT_SUCCESS;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  // Like a test, each benchmark has a process and a data folder of its own.
  bool allRan = true;
  for (const std::string& name : ChosenBenchmarks(argv[0])) {
    if (fork() == 0) {
      Measure(name);
      std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    // The status is zero only after a normal exit with success. A crash makes it nonzero, and the
    // remaining benchmarks still run.
    allRan &= wait(&status) > 0 && status == 0;
  }
  return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}
