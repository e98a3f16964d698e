/*
 * Smooths the frame time over many frames and draws it, with the rate it implies, as a line of
 * text at the top of the screen.
 */
#include "flow/debug/fps_display.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/render/screen.h"

namespace game {

using namespace engine;

namespace {
constexpr float NewestFrameWeight = 0.1f;
constexpr int HeightPercent = 2;
}  // namespace

ENGINE_COMPONENT(FPSDisplay);

// Moves the average a tenth of the way to the newest frame: from 0.020 s, a frame of 0.030 s gives
// 0.021 s.
void FPSDisplay::Update() { deltaTime += (Time::Delta() - deltaTime) * NewestFrameWeight; }

std::string FPSDisplay::Text() const {
  return Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

void FPSDisplay::OnGui() {
  const auto height = static_cast<float>(Screen::Height() * HeightPercent / 100);
  gui::Label({0, 0, Screen::Size().x, height}, Text(), height, textColor);
}

}  // namespace game
