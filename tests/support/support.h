#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/core/log.h"

/// What every test can count on: a data folder, a simulated clock and fixed seeds of its own, and a failure for any
/// exception that reaches the frame loop.
namespace test {

using driver::Shot;
using driver::Step;
using driver::StepUntil;
using driver::Wait;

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

/// A disk of a few kilobytes of its own (or of `size`, as "8m"), in the scratch folder. Only root may mount one:
/// elsewhere it is missing, and a test that needs it should skip.
class SmallDisk {
 public:
  explicit SmallDisk(std::string_view name, std::string_view size = "64k");
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  bool IsMounted() const { return mounted; }
  const std::filesystem::path& Path() const { return path; }
  /// Fills it up to the last byte with a file, until `MakeRoom`.
  void FillUp() const;
  void MakeRoom() const;

 private:
  std::filesystem::path path;
  bool mounted = false;
};

}  // namespace test
