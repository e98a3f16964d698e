#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/object.h"

/// Plays the running scenes from outside, as a person would: it sees what is on the screen, acts through the pointer
/// and the keys, and steps the frames itself as fast as they go.
///
/// A name is an object's name or a label's text. "Popup/Close" is a Close somewhere below a Popup.
namespace driver {

/// What was waited for never came.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr float Patience = 30;

// Time, unscaled
void Step(int frames = 1);
void Wait(float seconds);
/// Steps until `condition` holds, for at most `seconds`. Returns whether it came to hold.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = Patience);

// Seeing
/// Active, on the screen, and neither faded out nor masked. It may still lie behind something else.
bool IsVisible(const engine::Object& object);
/// The visible object of that name, preferring one that a tap would reach; or null.
engine::Ref<engine::Object> Find(std::string_view name);
/// Whether a tap on its middle would reach it. Always true for an object that has no pointer handler.
bool IsReachable(const engine::Object& object);
/// Its middle as a screen point.
engine::Vec2 CenterOf(const engine::Object& object);
/// Its rectangle in screen points, whichever canvas or camera draws it.
engine::Box ScreenBoxOf(const engine::Object& object);
/// The height of a capital letter of a label's text on the screen, in pixels, at the size it is fitted to; `share` of
/// it for a part of the text set smaller.
float CapPixelsOf(const engine::Object& label, float share = 1);
/// Steps until it is visible; throws `Stuck`.
engine::Object& Until(std::string_view name, float seconds = Patience);
void UntilGone(std::string_view name, float seconds = Patience);
/// What is visible: names, texts and rectangles, in pixels from the top left.
std::string Tree();
/// Visible labels that do not fit, or that show a raw key or placeholder.
std::vector<std::string> Flaws();
/// The smallest type that reads, in canvas units, shrinking included.
inline constexpr float SmallestType = 12;
/// Where the layout breaks its rules: a visible button, card or label that lies partly off the screen, a label's text
/// under the body of a button or an icon drawn above it, and a label shrunk below `SmallestType`. Each names the
/// object's path. What a mask or a scroll view clips, and what is drawn to bleed past the edges, is exempt.
std::vector<std::string> Breaches();
/// Draws the scenes offscreen into a PNG file.
void Shot(const std::filesystem::path& file);

// Acting; points are screen points
/// Waits until it is reachable and at rest, and gives its middle; throws `Stuck`.
engine::Vec2 AtRest(std::string_view name, float seconds = Patience);
/// Waits until it is reachable and at rest, and taps it; throws `Stuck`.
void Tap(std::string_view name, float seconds = Patience);
/// Taps where it is, whatever lies over it.
void TapOver(const engine::Object& object);
void TapAt(engine::Vec2 point);
/// Presses, rests on each point in turn, and releases.
void Drag(const std::vector<engine::Vec2>& points);
void Press(engine::Vec2 point);
/// Presses as the mouse's right button does: a finger that presses harder the longer it is held.
void PressRising(engine::Vec2 point);
/// Presses with a finger, at a pressure (1 is an ordinary press).
void PressFinger(engine::Vec2 point, float pressure = 1);
/// The held finger presses at another pressure, where it is.
void PressAt(float pressure);
/// Slides the held pointer there over `frames`.
void MoveTo(engine::Vec2 point, int frames = 4);
void Release();
void Wheel(engine::Vec2 point, float notches);
void PressKey(engine::Key key);
void Type(const std::string& text);

}  // namespace driver
