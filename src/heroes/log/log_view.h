/*
 * Declares one component that serves as the data source of two grids, the next monsters and the
 * defeated ones. The `GridView` argument of each grid callback tells which of them is asking, and
 * an index counts within that grid. Cards are requested with a card to reuse, and the details of a
 * monster go through the popup templates.
 */
#pragma once

#include "engine/scene/template.h"
#include "ui/widgets/grid_view_data_source.h"

namespace engine {
class Label;
}

namespace game {

// These types appear here only as references and as arguments of `Ref` and `Template`, so a
// declaration is enough. Code that touches their members has to include the full headers.
class MonsterDetailsPopupContentView;
class MonsterPresenter;
class PopupView;

namespace model {
class IAttributeContainer;
class Monster;
class Player;
}  // namespace model

/// The monster log: the dragons to hunt next, and those already defeated, the latest first.
class LogView : public engine::Component, public GridViewDataSource {
 public:
  void Bind(engine::Fields& fields) override;

  int NumberOfElementsInGridView(GridView& gridView) override;
  engine::Ref<engine::Object> GridObjectForIndex(int index, GridView& gridView) override;
  void GridObjectWasSelectedAtIndex(int index, GridView& gridView) override;

  engine::Ref<engine::Object> GetDefeatedMonsterCard(const model::Monster& monster, int row,
                                                     engine::Ref<engine::Object> reusableCard) const;
  engine::Ref<engine::Object> GetNextMonsterCard(const model::Monster& monster,
                                                 engine::Ref<engine::Object> reusableCard) const;
  void PresentPopupForMonsterAndAttributes(model::Monster& monster,
                                           const model::IAttributeContainer& attributeContainer) const;
  void MonsterListDidChange(model::Player& player);

  engine::Ref<engine::Label> nextLabel;
  engine::Ref<engine::Label> defeatedLabel;
  engine::Ref<GridView> nextGridView;
  engine::Ref<GridView> defeatedGridView;
  engine::Ref<engine::Object> emptyDefeatedView;
  engine::Ref<engine::Object> emptyNextDragons;
  // Both card templates have the same presenter type, so the compiler does not notice if the two
  // are swapped.
  engine::Template<MonsterPresenter> defeatedMonsterCardPrefab;
  engine::Template<MonsterPresenter> nextMonsterCardPrefab;
  engine::Template<PopupView> popupPrefab;
  engine::Template<MonsterDetailsPopupContentView> monsterDetailsPopupContentViewPrefab;

 private:
  void Awake() override;
  void OnEnable() override;

  void ReloadData() const;
  /// The defeated dragon at `index` of the grid, which lists them latest first.
  static model::Monster& DefeatedAt(const model::Player& player, int index);
};

}  // namespace game
