/*
 * Feeds a grid with the items that can be fused and reports the one tapped. PrepareItems fills the
 * list, and the grid then asks for the count and for cells by index. Those indexes are positions
 * in the list, so a change to the list needs a reload. A tap stores the item before it runs the
 * callback, which can therefore read selectedItem.
 */
#include "ui/popups/contents/select_fuse_item_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/item_presenter.h"
#include "model/item.h"
#include "model/player.h"
#include "ui/interface_sound.h"
#include "ui/widgets/grid_view.h"

namespace game {

using namespace engine;

namespace {
constexpr float UnselectedScale = 0.8f;
}

ENGINE_COMPONENT(SelectFuseItemPopupContentView);

void SelectFuseItemPopupContentView::Bind(Fields& fields) {
  fields.Optional("titleLabel", titleLabel);
  fields("gridView", gridView);
  fields("itemCardTemplate", itemCardTemplate);
}

void SelectFuseItemPopupContentView::PrepareItems(const model::Player& player,
                                                  const model::Shared<model::Item>& current) {
  eligableItems.clear();
  for (const model::Shared<model::Item>& item : player.Items) {
    if (item != current && item->HasNextLevel()) eligableItems.push_back(item);
  }
  // Start sets the data source and loads the grid itself, so a call made before it only has to
  // fill the list.
  if (gridView->DataSource()) gridView->ReloadData();
}

void SelectFuseItemPopupContentView::Start() {
  if (titleLabel) titleLabel->SetText(StringExtensions::LocalizedString("fuse_select"));
  gridView->SetDataSource(this);
  gridView->ReloadData();
}

int SelectFuseItemPopupContentView::NumberOfElementsInGridView(GridView& /*gridView*/) {
  return static_cast<int>(eligableItems.size());
}

Ref<Object> SelectFuseItemPopupContentView::GridObjectForIndex(int index, GridView& grid) {
  Ref<Object> cell = grid.DequeueGridObjectAtIndex(index);
  if (!cell) cell = &itemCardTemplate.Instantiate()->Host();
  // A reused cell may still have the full scale of a selection.
  cell->SetLocalScale(UnselectedScale);
  cell->Get<ItemPresenter>()->PresentItem(eligableItems.at(index));
  return cell;
}

void SelectFuseItemPopupContentView::GridObjectWasSelectedAtIndex(int index, GridView& grid) {
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  // The old cell shrinks before the new one grows, so a second tap on the same cell leaves it at
  // full size.
  if (selectedObj) selectedObj->SetLocalScale(UnselectedScale);
  selectedObj = grid.ChildGridObjectForIndex(index);
  if (selectedObj) selectedObj->SetLocalScale(1);
  selectedItem = eligableItems.at(index);
  if (itemSelectedAction) itemSelectedAction();
}

}  // namespace game
