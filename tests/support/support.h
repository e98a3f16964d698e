#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"

/// What every test can count on: a data folder, a simulated clock and fixed seeds of its own, and a failure for any
/// exception that reaches the frame loop.
namespace test {

void Step(int frames = 1);
/// Steps for this much unscaled time.
void Wait(float seconds);
/// Steps until `condition` holds, for at most `seconds`. Returns whether it came to hold.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);

/// Adds a YAML document to the content, such as "templates/test".
void AddContent(const std::string& name, std::string_view yaml);

/// An empty folder that goes when the test ends. The data and cache folders lie in it.
const std::filesystem::path& Scratch();

/// Collects the engine's log. While one exists, logged exceptions are expected and do not fail the test.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  /// How many lines hold `text`.
  int Count(std::string_view text) const;

  std::vector<engine::LogEntry> entries;

 private:
  engine::LogListener listener;
};

}  // namespace test
