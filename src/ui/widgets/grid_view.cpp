/*
 * Fills a grid with cells that a data source supplies and sends their clicks and hard presses back
 * to it with the cell's index. Either reload first clears the old cells, then asks the source for
 * the count and for one cell per index, and raises OnReloadData last. The source may call
 * DequeueGridObjectAtIndex while it is being asked, which finds a cell only after ReloadData,
 * since ForceReloadData has detached them all. A data source must be set before loading or
 * measuring.
 */
#include "ui/widgets/grid_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "ui/widgets/button_force_touch.h"

namespace game {

using namespace engine;

namespace {

/// A cell that is used again must report only its new index.
template <class... Args>
void Rewire(Event<Args...>& event, Owner owner, auto listener) {
  event.Clear();
  event.Listen(std::move(owner), std::move(listener));
}

}  // namespace

ENGINE_COMPONENT(GridView);

void GridView::Bind(Fields& fields) { fields.Optional("dataSource", dataSource); }

// Cells beyond the new count stay as inactive children. If a grid of 8 cells reloads with 5
// elements and the source uses the old cells again, ChildCount is still 8.
void GridView::ReloadData() {
  RemoveAllChildren(true);
  AddAllGridObjects();
}

void GridView::ForceReloadData() {
  RemoveAllChildren(false);
  AddAllGridObjects();
}

void GridView::RemoveAllChildren(bool deactivate) {
  if (!Host().Get<GridLayout>()) return;
  // Backwards, because detaching a child moves those behind it to lower indices.
  for (int index = ChildCount() - 1; index >= 0; --index) {
    Object& cell = Host().Child(index);
    cell.SetActive(false);
    if (deactivate) continue;
    // They leave at once, or the source would be handed cells that are about to go.
    cell.SetParent(nullptr);
    cell.Destroy();
  }
}

void GridView::AddAllGridObjects() {
  const int count = dataSource->NumberOfElementsInGridView(*this);
  for (int index = 0; index < count; ++index) AddGridObjectAtIndex(index);
  OnReloadData.Raise(*this);
}

void GridView::AddGridObjectAtIndex(int index) {
  if (!Host().Get<GridLayout>()) return;
  const Ref<Object> cell = dataSource->GridObjectForIndex(index, *this);
  cell->SetParent(this, Keep::Local);
  if (const Ref<Button> button = cell->Get<Button>()) {
    // The index is captured by value, so the cell keeps reporting the one it was given until the
    // next reload wires it anew.
    Rewire(button->OnClick, this, [this, index] { dataSource->GridObjectWasSelectedAtIndex(index, *this); });
  }
  if (const Ref<ButtonForceTouch> force = cell->Get<ButtonForceTouch>()) {
    Rewire(force->onForceTouch, this,
           [this, index](float pressure) { dataSource->GridObjectForceTouch(index, *this, pressure); });
    Rewire(force->onForceTouchBegin, this, [this, index] { dataSource->GridObjectForceTouchBegin(index, *this); });
    Rewire(force->onForceTouchEnd, this,
           [this, index](bool cancelled) { dataSource->GridObjectForceTouchEnd(index, *this, cancelled); });
  }
}

Ref<Object> GridView::DequeueGridObjectAtIndex(int index) const {
  const Ref<Object> cell = ChildGridObjectForIndex(index);
  // Past the last child there is nothing to use again, and the source has to make a new cell.
  if (cell) cell->SetActive(true);
  return cell;
}

Ref<Object> GridView::ChildGridObjectForIndex(int index) const {
  return index >= 0 && index < ChildCount() ? &Host().Child(index) : nullptr;
}

float GridView::CalculateHeight() {
  const GridLayout& layout = *Host().Get<GridLayout>();
  const LayoutGroup::Padding& padding = layout.GetPadding();
  const Vec2 stride = layout.CellSize() + layout.Spacing();
  // The last column counts with a gap, so a grid must be that much wider than an exact fit.
  const int columns = static_cast<int>((Rect().Width() - padding.Total(Axis::Horizontal)) / stride.x);
  // This also keeps the division below from dividing by zero.
  if (columns <= 0) return 0;
  // Rounds up, so a part-filled row counts whole: 7 elements in 3 columns make (7 + 2) / 3 = 3
  // rows.
  const int rows = (dataSource->NumberOfElementsInGridView(*this) + columns - 1) / columns;
  // There is no gap after the last row: 3 rows with a stride of 110 and a gap of 10 take 320.
  const float cells = rows > 0 ? stride.y * static_cast<float>(rows) - layout.Spacing().y : 0;
  return cells + padding.Total(Axis::Vertical);
}

}  // namespace game
