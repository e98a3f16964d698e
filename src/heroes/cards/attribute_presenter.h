#pragma once

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "model/hero_equip.h"

namespace game {

// SEAM: the battle's hero shows these two cells (content/templates/battle/heroes.yaml)
class AttributePresenter : public engine::Component {
 public:
  enum class Attribute { Health, Crit, Attack, Healing };

  void Bind(engine::Fields& fields) override;
  void PresentAttribute(Attribute attr, const model::HeroEquip& container);

  engine::Ref<engine::Object> attackContainer;
  engine::Ref<engine::Object> healingContainer;
};

}  // namespace game
