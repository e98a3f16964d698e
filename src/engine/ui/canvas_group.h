#pragma once

#include "engine/render/draw_scope.h"

namespace engine {

/// Fades, locks or lets touches through everything below it. The three are independent.
class CanvasGroup : public DrawScope {
 public:
  /// Whether no enabled group at or above `object` has locked it.
  static bool AllowsInteraction(const Object& object);
  /// Whether no enabled group at or above `object` lets touches through it.
  static bool AllowsRaycasts(const Object& object);

  void Bind(Fields& fields) override;
  void Apply(DrawContext& context) const override;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

 private:
  static bool HoldsForAll(const Object& object, bool CanvasGroup::* flag);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
