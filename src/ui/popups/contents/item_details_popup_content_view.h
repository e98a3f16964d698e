#pragma once

#include "engine/scene/component.h"
#include "model/shared.h"

namespace engine {
class Label;
}

namespace game {

class AttributePresenter;
class ItemPresenter;
class TitlePopupButton;

namespace model {
class Item;
}

/// An item's card and stats, with the button that fuses it into another.
class ItemDetailsPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Present(model::Shared<model::Item> item) const;

  engine::Ref<ItemPresenter> itemPresenter;
  engine::Ref<AttributePresenter> attributePresenter;
  engine::Ref<engine::Label> fuseLabel;
  engine::Ref<TitlePopupButton> fuseButton;
  engine::Ref<engine::Label> fuseButtonLabel;

 private:
  void Awake() override;
};

}  // namespace game
