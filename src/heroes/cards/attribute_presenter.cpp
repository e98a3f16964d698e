#include "heroes/cards/attribute_presenter.h"

namespace game {

ENGINE_COMPONENT(AttributePresenter);  // SEAM

void AttributePresenter::Bind(engine::Fields& fields) {
  fields("attackContainer", attackContainer);
  fields("healingContainer", healingContainer);
}

void AttributePresenter::PresentAttribute(Attribute attr, const model::HeroEquip& container) {
  const bool attack = attr == Attribute::Attack;
  (attack ? attackContainer : healingContainer)
      ->GetInChildren<engine::Label>()
      ->SetText(std::to_string(attack ? container.AttackPowerBase() : container.HealingPowerBase()));
}

}  // namespace game
