#pragma once

#include "engine/scene/component.h"
#include "model/shared.h"

namespace engine {
class Label;
}

namespace game {

class ItemPresenter;

namespace model {
class Item;
}

/// Shows what a fusion does: the cards that leave one item, and those that the other receives.
class ConfirmFusePopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Present(const model::Shared<model::Item>& from, const model::Shared<model::Item>& to) const;

  engine::Ref<engine::Label> titleLabel;
  engine::Ref<engine::Label> descriptionLabel;
  engine::Ref<ItemPresenter> item1Presenter;
  engine::Ref<ItemPresenter> item2Presenter;

 private:
  static void ShowCardsLine(const ItemPresenter& card);
};

}  // namespace game
