#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

/// The immediate-mode GUI, for developer displays: describe it anew in every `OnGui`. It lies over the whole game and
/// takes no input away from it. Units are screen pixels times `Settings::scale`, from the top left. Groups that are
/// left open are closed at the end of the frame.
namespace engine::gui {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const Rect&) const = default;
};

/// They hold for the calls that follow, and are reset for each frame.
struct Settings {
  /// Multiplies both of the next two.
  Color color;
  Color backgroundColor;
  Color contentColor;
  /// Areas and windows of a lower depth lie on top.
  int depth = 0;
  bool enabled = true;
  float scale = 1;
};
Settings& Current();

struct Options {
  float minHeight = 0;
  /// Whether a control outside a horizontal group takes the whole width.
  bool expandWidth = true;
  std::string tooltip;
};

// Groups. Outside an area or a window, controls stack from the top left of the screen.
/// An area with a title is drawn as a box.
void BeginArea(const Rect& rect, const std::string& title = {});
void EndArea();
void BeginHorizontal(const std::string& title = {});
void EndHorizontal();
void BeginVertical(const std::string& title = {});
void EndVertical();
/// Takes the height that the controls after it leave. Returns the position, for the next frame's call.
Vec2 BeginScrollView(Vec2 position);
void EndScrollView();
/// A window that can be dragged by its title. Returns the rectangle, for the next frame's call.
Rect Window(int id, const Rect& rect, const std::string& title, const std::function<void()>& body);

// Controls, laid out in the open group
void Label(const std::string& text);
/// Returns whether it was clicked.
bool Button(const std::string& text, const Options& options = {});
/// Returns the new value.
bool Toggle(bool value, const std::string& text, const Options& options = {});
void Space(float size);

// Placed freely
void Panel(const Rect& rect, const std::string& title = {});
void Label(const Rect& rect, const std::string& text, float fontSize, Color color = {});
/// Between two points of the world, for this frame. It may be called from anywhere in the frame.
void DebugLine(Vec2 from, Vec2 to, Color color = {});

}  // namespace engine::gui
