#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"

namespace game::model {
class IAttributeContainer;
}

namespace game {

class LabeledImage;

/// The stat panel of four cells: health, crit chance, attack and healing. Base values and bonuses are written in the
/// cells' colours, and an upgrade's deltas can tick up one by one.
class AttributePresenter : public engine::Component {
 public:
  enum class Attribute { Health, Crit, Attack, Healing };

  void Bind(engine::Fields& fields) override;

  // Presenting; none hides the panel
  /// Base and bonus of all four; an item's values read as gains ("+25").
  void PresentAttributeContainer(const model::IAttributeContainer* container);
  /// One stat of a team slot, hero and item together.
  void PresentAttribute(Attribute attr, const model::HeroEquip* container);
  /// The values after an upgrade with their deltas. Animated, only attack and then health tick up, and the running
  /// animation is returned.
  engine::RoutineHandle PresentAttributeDelta(const model::IAttributeContainer* container, int health, float crit,
                                              int attack, int healing, int healthDelta, float critDelta,
                                              int attackDelta, int healingDelta, bool animated);

  /// How many ticks a delta takes: one a point, at most 10.
  static int CalculateLoops(int baseVal, int deltaVal);

  static constexpr float delayBetween = 0.1f;
  static constexpr float scaleDuration = 0.06f;

  // Optional cells; the crit cell is called energy for the stored templates
  engine::Ref<engine::Object> containerSceneObject;
  engine::Ref<LabeledImage> healthLabeledImage;
  engine::Ref<LabeledImage> energyLabeledImage;
  engine::Ref<LabeledImage> attackPowerLabeledImage;
  engine::Ref<LabeledImage> healingPowerLabeledImage;
  bool colorizeBaseValues = false;
  bool colorizeBonusValues = false;
  bool showZeros = true;
  bool collapseValues = false;
  // The rectangles that bump while a delta ticks
  engine::Ref<engine::Object> healthContainer;
  engine::Ref<engine::Object> energyContainer;
  engine::Ref<engine::Object> attackContainer;
  engine::Ref<engine::Object> healingContainer;

 private:
  void SetShown(bool shown) const;
  void PresentAttributeAmount(const engine::Ref<LabeledImage>& cell, int amount, int bonusAmount,
                              engine::Color color) const;
  void PresentAttributePercentage(const engine::Ref<LabeledImage>& cell, float amount, float bonusAmount,
                                  engine::Color color) const;
  engine::Routine DeltaAnimationRoutine(int health, int attack, int healthDelta, int attackDelta);
  /// Ticks one cell up to `base + delta`; the routine waits for it.
  engine::Tween TickCell(engine::Ref<LabeledImage> cell, engine::Ref<engine::Object> bumped, int base, int delta);

  /// The presented container is an item.
  bool addPlus = false;
};

}  // namespace game
