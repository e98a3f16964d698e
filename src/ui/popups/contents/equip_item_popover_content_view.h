#pragma once

#include "ui/popups/contents/title_description_popup_content_view.h"

namespace game {

class AttributePresenter;
class HeroPresenter;
class ItemPresenter;

/// Asks whether a hero of the team should take an item; the hero menu fills it.
class EquipItemPopoverContentView : public TitleDescriptionPopupContentView {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<HeroPresenter> heroPresenter;
  engine::Ref<ItemPresenter> itemToEquipPresenter;
  engine::Ref<AttributePresenter> itemToEquipAttributesPresenter;
};

}  // namespace game
