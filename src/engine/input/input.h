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
  float pressure = 1;
};

/// The state of the one pointer (the mouse or the first finger) and of the keys. It holds for a whole frame, is never
/// consumed, and ignores whatever UI lies under the pointer. Positions are screen points.
class Input {
 public:
  // The pointer
  static Vec2 PointerPosition();
  /// How far it moved in this frame.
  static Vec2 PointerDelta();
  static bool PointerHeld();
  static bool PointerDown();
  static bool PointerUp();
  /// Notches in this frame; up is positive.
  static Vec2 Wheel();
  /// The same pointer, while it is a finger.
  static std::optional<Touch> FirstTouch();
  static bool SupportsPressure();

  // The keys
  static bool KeyHeld(Key key);
  static bool KeyDown(Key key);
  static bool KeyUp(Key key);
  /// Typed in this frame.
  static const std::string& TypedText();

  // For the window and for tests. What is fed shows from the next frame on, and is spread over further frames where
  // that keeps a press, the moves after it and its release apart.
  static void FeedMove(Vec2 position, float pressure = 1);
  static void FeedPress(Vec2 position, bool isFinger = false);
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
