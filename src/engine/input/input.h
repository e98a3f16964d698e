#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

/// The keys that the game knows. Escape is the back key.
enum class Key { Escape, Return, Backspace, BackQuote, Control, Left, Right, A, D, E, Count };
ENGINE_ENUM(Key, Escape, Return, Backspace, BackQuote, Control, Left, Right, A, D, E)

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
  /// 1 for an ordinary press, up to `Input::HardestPressure`.
  float pressure = 1;
};

/// The state of the one pointer (the mouse or the first finger) and of the keys. It holds for a whole frame, is never
/// consumed, and ignores whatever UI lies under the pointer. Positions are screen points.
class Input {
 public:
  static constexpr float HardestPressure = 20.f / 3;
  /// How fast a rising press (the mouse's stand-in for a finger pressing harder) gains pressure while it is held.
  static constexpr float RisingPressurePerSecond = 3;

  // The pointer
  static Vec2 PointerPosition();
  /// How far it moved in this frame.
  static Vec2 PointerDelta();
  static bool PointerHeld();
  static bool PointerDown();
  static bool PointerUp();
  /// Notches in this frame; up is positive.
  static Vec2 Wheel();
  /// The same pointer, while it is a finger or a rising press.
  static std::optional<Touch> FirstTouch();
  /// Whether a press can carry a pressure. Every press can, by default: a screen that senses it reports it, and the
  /// mouse has its rising press.
  static bool SupportsPressure();

  // The keys
  static bool KeyHeld(Key key);
  static bool KeyDown(Key key);
  static bool KeyUp(Key key);
  /// Typed in this frame.
  static const std::string& TypedText();

  // For the window and for tests. What is fed shows from the next frame on, and is spread over further frames where
  // that keeps a press, the moves after it and its release apart.
  /// Without a pressure, a finger keeps the one it had.
  static void FeedMove(Vec2 position, std::optional<float> pressure = std::nullopt);
  static void FeedPress(Vec2 position, bool isFinger = false, float pressure = 1);
  /// A press that reads as a finger whose pressure rises from 1 while it is held, by `RisingPressurePerSecond` of
  /// real time, to the hardest. A tap with it is an ordinary tap; held, it is a hard press.
  static void FeedRisingPress(Vec2 position);
  static void FeedRelease();
  static void FeedWheel(Vec2 notches);
  static void FeedKey(Key key, bool down);
  static void FeedText(std::string text);
  static void SetSupportsPressure(bool value);
  /// Whether all that was fed has shown.
  static bool IsDrained();
  /// Lets go of the pointer and of every key, and forgets what was fed and has not shown yet, as at the start.
  static void Reset();
};

}  // namespace engine
