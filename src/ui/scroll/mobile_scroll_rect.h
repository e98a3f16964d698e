#pragma once

#include <optional>

#include "engine/ui/scroll_view.h"

namespace game {

/// A scroll view for fingers: it glides at the finger's own speed, does not glide after a finger that had come to rest,
/// follows one finger only, and ends its drag when the application pauses.
class MobileScrollRect : public engine::ScrollView {
 public:
  MobileScrollRect();

  void Bind(engine::Fields& fields) override;

  void OnInitializePotentialDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  float speedupFactor = 0.5f;

 protected:
  /// Drags that have begun and not ended.
  int TouchCount() const { return touchCount; }

 private:
  void FixedUpdate() override { ++noDeltaReceivedFrames; }
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  void ReceivedDelta(engine::Vec2 delta);
  void StopUnderRestingFinger();
  /// Moves the content by its speed and towards its ends; false when it stopped instead, and so reports nothing.
  bool Coast();
  /// Within its ends, and the last finger was still when it let go.
  static bool HasComeToRest(engine::Vec2 offset);

  // Shared by all views
  static inline engine::Vec2 lastDeltaReceived;
  static inline long noDeltaReceivedFrames = 0;

  int touchCount = 0;
  /// In real time; none once the press has become a drag.
  std::optional<double> initializePotentialDragTime;
  std::optional<double> lastMoveTime;
};

}  // namespace game
