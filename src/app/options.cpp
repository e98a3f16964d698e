/*
 * Binds the command line to the fields of `Options` and later hands their values to the platform,
 * the random sources and the screen. Parsing writes straight into the object, so it must outlive
 * the parse, and `Apply` belongs after it.
 */
#include "app/options.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "platform/build_info.h"
#include "platform/folders.h"

namespace app {
namespace {

std::pair<int, int> ParseSize(const std::string& text) {
  constexpr int Smallest = 180;
  constexpr int Largest = 4096;
  int width = 0;
  int height = 0;
  char more = 0;
  // The `%c` catches leftovers: 540x960 converts two fields and passes, 540x960p converts three
  // and is refused.
  const bool isSize = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) == 2;
  // The width must be strictly smaller, so 540x540 is refused as well.
  if (!isSize || width < Smallest || width >= height || height > Largest) {
    throw CLI::ValidationError("--size", "expected a portrait size such as 540x960");
  }
  return {width, height};
}

}  // namespace

void Options::AddTo(CLI::App& program) {
  program.set_version_flag("--version", "Varnoth " + platform::VersionName());
  program.add_option("--data-dir", dataFolder, "Where saves, settings and logs are kept")->type_name("DIR");
  program
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { size = ParseSize(text); },
          "The screen's size in pixels (540x960)")
      ->type_name("WxH");
  program.add_option("--seed", seed, "Makes every random choice follow from this number")->type_name("N");
}

void Options::Apply() const {
  if (dataFolder) platform::SetDataFolder(*dataFolder);
  if (seed) engine::FixSeeds(*seed);
  engine::Screen::SetSize(size.first, size.second);
}

}  // namespace app
