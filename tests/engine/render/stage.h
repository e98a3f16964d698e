#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engine/render/window.h"
#include "engine/scene/scenes.h"

namespace engine {

void PrintTo(const Color32& color, std::ostream* out);

}  // namespace engine

namespace test {

/// Loads the objects of `yaml` as the only scene, and runs a frame.
void Stage(std::string_view yaml);

/// The component of the active object of that name.
template <class T>
T& Staged(std::string_view name) {
  return *engine::Scenes::Find(name)->Get<T>();
}

/// A picture of the scenes, through an offscreen window that opens on the first call.
engine::Picture Shoot();

/// The pixel at a point of a 540x960 canvas, measured from its centre with y up.
engine::Color32 PixelAt(const engine::Picture& picture, engine::Vec2 point);

}  // namespace test
