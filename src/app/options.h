#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

namespace CLI {
class App;
}

namespace app {

/// The command-line options of every program that runs the game.
struct Options {
  void AddTo(CLI::App& program);
  /// Points the platform at the data folder, sizes the screen and fixes the random sources.
  void Apply() const;

  std::optional<std::filesystem::path> dataFolder;
  std::pair<int, int> size{540, 960};
  std::optional<std::uint64_t> seed;
};

}  // namespace app
