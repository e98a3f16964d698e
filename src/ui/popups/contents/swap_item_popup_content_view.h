#pragma once

#include "ui/popups/contents/title_description_popup_content_view.h"

namespace game {

class AttributePresenter;
class HeroPresenter;
class ItemPresenter;

/// Compares the item that a hero holds with the one to take its place; the hero menu fills it.
class SwapItemPopupContentView : public TitleDescriptionPopupContentView {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<HeroPresenter> heroPresenter;
  engine::Ref<ItemPresenter> currentItemPresenter;
  engine::Ref<ItemPresenter> previousItemPresenter;
  engine::Ref<AttributePresenter> previousItemAttributePresenter;
  engine::Ref<ItemPresenter> newItemPresenter;
  engine::Ref<AttributePresenter> newItemAttributePresenter;
};

}  // namespace game
