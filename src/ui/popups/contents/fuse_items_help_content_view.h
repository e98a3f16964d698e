#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace game {

class ItemPresenter;

/// How fusing works: two items side by side, the left one giving its cards to the right one. The template moves them.
class FuseItemsHelpContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void PresentAnimation(model::Shared<model::Item> itemLeft, model::Shared<model::Item> itemRight);

 private:
  engine::Ref<ItemPresenter> itemLeftPresenter;
  engine::Ref<ItemPresenter> itemRightPresenter;
};

}  // namespace game
