/*
 * Registers each YAML snippet as content under a fresh scene name, loads it, and reads the drawn
 * pixels back.
 */
#include "stage.h"

#include "engine/render/screen.h"
#include "support/support.h"

void engine::PrintTo(const Color32& color, std::ostream* out) { *out << '#' << color.ToColor().HexRgba(); }

namespace test {

void Stage(std::string_view yaml) {
  static int count = 0;
  const std::string name = "Stage" + std::to_string(++count);
  std::string document = name + ":\n  ";
  // Indents the snippet so that its objects nest under the scene's name.
  for (char c : yaml) document += c == '\n' ? std::string("\n  ") : std::string(1, c);
  AddContent("scenes/" + name, document);
  engine::Scenes::LoadNow(name);
  Step();
}

engine::Picture Shoot() {
  using engine::Screen;
  [[clang::no_destroy]] static engine::Window window(
      {.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
  return window.Screenshot();
}

engine::Color32 PixelAt(const engine::Picture& picture, engine::Vec2 point) {
  const engine::Vec2 size(picture.width, picture.height);
  // On a picture 960 high the scale is 1, so on 540x960 the point (0, 300) is pixel (270, 180).
  const engine::Vec2 pixel = size / 2.f + engine::Vec2(point.x, -point.y) * (size.y / 960);
  return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

}  // namespace test
