#pragma once

#include <string>

#include "drive/ready_game.h"
#include "flow/game_manager.h"
#include "support/debug_build.h"
#include "support/support.h"

/// For tests of the real game. Set `test::debugBuild` first to have the developer's tools.
namespace test {

using drive::StartGame;
using drive::StartLevel;

/// Adds a level, written as in docs/content.md, and gives its identifier. It may replace an authored one.
int AddLevel(std::string_view yaml);

}  // namespace test
