#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

class AttributePresenter;
class HeroPresenter;
class ItemPresenter;

/// A hero's details, or a team slot's with the item it holds; the hero menu fills it.
class HeroDetailsPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<HeroPresenter> heroPresenter;
  engine::Ref<AttributePresenter> heroAttributePresenter;
  engine::Ref<ItemPresenter> equippedItemPresenter;
  engine::Ref<AttributePresenter> equippedItemAttributePresenter;
  // For the slot's item
  engine::Ref<engine::Button> infoButton;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Button> unequipButton;
  /// Stands for a special stone that is not yet unlocked.
  engine::Sprite lockSprite;
};

}  // namespace game
