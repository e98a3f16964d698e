#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "model/shared.h"
#include "ui/widgets/grid_view_data_source.h"

namespace engine {
class Label;
}

namespace game {

class ItemPresenter;

namespace model {
class Item;
class Player;
}  // namespace model

/// The grid of items that another can be fused into. A tap picks one.
class SelectFuseItemPopupContentView : public engine::Component, public GridViewDataSource {
 public:
  void Bind(engine::Fields& fields) override;

  /// The player's items but `current` that can still rise a level.
  void PrepareItems(const model::Player& player, const model::Shared<model::Item>& current);

  int NumberOfElementsInGridView(GridView& gridView) override;
  engine::Ref<engine::Object> GridObjectForIndex(int index, GridView& gridView) override;
  void GridObjectWasSelectedAtIndex(int index, GridView& gridView) override;

  engine::Ref<engine::Label> titleLabel;
  engine::Ref<GridView> gridView;
  engine::Template<ItemPresenter> itemCardTemplate;
  engine::Callback<> itemSelectedAction;

  model::Shared<model::Item> selectedItem;

 private:
  void Start() override;

  engine::Ref<engine::Object> selectedObj;
  std::vector<model::Shared<model::Item>> eligableItems;
};

}  // namespace game
