/*
 * Checks that the game camera gathers quick resizes into one report and that a zoom returns to its
 * start without moving the popups' camera.
 */
#include "engine/render/screen.h"
#include "flow/game_camera.h"
#include "game_support/game_support.h"

namespace game {
namespace {

using engine::Screen;
using engine::Vec2;

TEST(GameCamera, ReportsSeveralResizesWithinASecondOnce) {
  test::StartGame();
  int reports = 0;
  GameManager::MainCamera()->AddResolutionListener({engine::Owner::Program(), [&] { ++reports; }});
  // Starting the game must not count as a resize, even after the delay has passed.
  test::Wait(2.1f);
  EXPECT_EQ(reports, 0);

  Screen::SetSize(500, 960);
  test::Step();
  Screen::SetSize(450, 960);
  test::Wait(3);
  EXPECT_EQ(reports, 1);
}

TEST(GameCamera, ZoomsBackToWhereItStartedAndLeavesThePopupsCameraAlone) {
  test::StartGame();
  const auto camera = GameManager::MainCamera();
  camera->ZoomIn({0, 4}, 7, 1);
  // Waits a little longer than the zoom's one second, so the end values can be compared exactly.
  test::Wait(1.1f);
  EXPECT_EQ(camera->mainCamera->Size(), 7);
  EXPECT_EQ(camera->Host().Position(), Vec2(0, 4));
  EXPECT_EQ(camera->nonBlurCamera->View().center, Vec2(0));

  camera->ZoomOut(0.6f);
  test::Wait(0.7f);
  EXPECT_EQ(camera->mainCamera->Size(), 11);
  EXPECT_EQ(camera->Host().Position(), Vec2(0));
}

}  // namespace
}  // namespace game
