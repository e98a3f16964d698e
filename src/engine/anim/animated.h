#pragma once

namespace engine {

class Component;

/// The part of a component that moves in the frame's animation phase. It is visited only while it has something to do.
class Animated {
 protected:
  ~Animated() = default;

  /// Has `Advance` called every frame, until that returns false or `self` is disabled.
  void Wake(Component& self);

 private:
  /// Moves on by scaled seconds. Returns whether it needs the next frame too.
  virtual bool Advance(float seconds) = 0;
  static void AdvanceAll();

  static const bool attached;
  bool listed = false;
  bool wanted = false;
};

}  // namespace engine
