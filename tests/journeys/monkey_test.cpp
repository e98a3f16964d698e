#include "drive/monkey.h"

#include "game_support/game_support.h"

namespace game {
namespace {

// Any exception that reaches the frame loop fails the test.
TEST(Monkey, ANewPlayerAndAnOldOneSurviveAMinuteOfAnything) {
  for (const std::string& scene : {SceneNames::Preload, SceneNames::Game}) {
    SCOPED_TRACE(scene);
    test::StartGame({}, scene);
    drive::Monkey().Play(1);
  }
}

}  // namespace
}  // namespace game
