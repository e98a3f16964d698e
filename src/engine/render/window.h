#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace engine {

/// Where the game is drawn: a window on the desktop, or a surface that needs no display. It sets `Screen`'s size.
/// However it is resized, the play area keeps its shape, between black bars.
class Window {
 public:
  struct Options {
    std::string title;
    /// In pixels. A desktop too small for it gets a smaller window of the same shape.
    int width = 540;
    int height = 960;
    bool offscreen = false;
    Sprite icon;
  };

  /// Throws `std::runtime_error`, with a message for the player, when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Null when nothing is drawn, as in most tests.
  static Window* Current();

  /// Draws the scenes and shows them.
  void Present();
  /// Draws the scenes and returns the play area.
  Picture Screenshot();
  /// Of the last frame drawn.
  DrawList::Statistics Statistics() const { return list.GetStatistics(); }
  int LoadedTextures() const;

  /// The screen point under a point of the window, as mouse events give it (from the top left). A point on the bars
  /// lies outside the screen.
  Vec2 ToScreen(Vec2 windowPoint) const;
  /// The same for a point given as shares of the window's size, as touch events give it.
  Vec2 ShareToScreen(Vec2 windowShare) const;

 private:
  struct Native;

  void FitPlayArea();
  void Draw();

  std::unique_ptr<Native> native;
  float aspect;
  /// In pixels of the window, from the bottom left.
  Box playArea;
  DrawList list;
};

}  // namespace engine
