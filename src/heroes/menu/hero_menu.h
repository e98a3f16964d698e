#pragma once

#include "engine/core/math.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_event.h"
#include "model/shared.h"
#include "ui/widgets/grid_view_data_source.h"

namespace engine {
class Image;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class HeroMenuCardSelector;
class HeroMenuMiniMenuPresenter;
class HeroMenuPopupPresenter;
class HeroPresenter;
class ItemPresenter;
class SegmentedControl;
class TabBarMenu;
class TeamView;

namespace model {
class Hero;
class HeroEquip;
class Item;
class Player;
class PlayerManager;
}  // namespace model

/// The heroes page of the main menu: the team, the owned heroes and those still to find, and the same for items, each
/// a grid. It keeps them current, counts the new cards on its badges, and turns taps into mini menus and hard presses
/// into details.
class HeroMenu : public engine::Component,
                 public GridViewDataSource,
                 public engine::IClickHandler,
                 public engine::IPressHandler {
 public:
  void Bind(engine::Fields& fields) override;

  // The grids
  int NumberOfElementsInGridView(GridView& gridView) override;
  engine::Ref<engine::Object> GridObjectForIndex(int index, GridView& gridView) override;
  void GridObjectWasSelectedAtIndex(int index, GridView& gridView) override;
  void GridObjectForceTouch(int index, GridView& gridView, float pressure) override;
  void GridObjectForceTouchBegin(int index, GridView& gridView) override;
  void GridObjectForceTouchEnd(int index, GridView& gridView, bool cancelled) override;

  // The page's background: a click that ends no drag closes what is open
  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  // Cards; each fills `reusableCard`, or a new one when it is null
  engine::Ref<engine::Object> GetHeroCard(model::Shared<model::Hero> hero, engine::Ref<engine::Object> reusableCard,
                                          bool unlocked) const;
  engine::Ref<engine::Object> GetItemCard(model::Shared<model::Item> item, engine::Ref<engine::Object> reusableCard,
                                          bool unlocked) const;
  /// With no slot the card is only made.
  engine::Ref<engine::Object> GetHeroEquipCard(model::Shared<model::HeroEquip> heroEquip,
                                               engine::Ref<engine::Object> reusableCard) const;
  /// Where a card's origin lies in the scroll view's content.
  engine::Vec2 CalculatePositionInContentViewForTransform(const engine::RectTransform& rect) const;

  // Keeping current
  void ReloadData();
  void RefreshNewHeroBadge() const;
  void RefreshNewItemBadge() const;
  void HeroListDidChange(model::Player& player);
  void HeroCardsDidChange(model::Shared<model::Hero> hero);
  void TeamMembersDidChange(model::Player& player);
  void HeroDidUpgrade(model::Player& player, model::Shared<model::Hero> hero);
  void ItemListDidChange(model::Player& player);
  void ItemCardsDidChange(model::Shared<model::Item> item);
  void ItemDidUpgrade(model::Player& player, model::Shared<model::Item> item);
  void TabsChanged(TabBarMenu& tabBarMenu);
  void SegmentedControlDidChange(SegmentedControl& control);

  // A tap on a team card: it takes the picked card, or opens the slot's mini menu
  void HeroEquipGridObjectWasSelected(model::Shared<model::HeroEquip> heroEquip, engine::Ref<engine::Object> presenter);
  void HeroEquipWasSelectedWithSelectedHero(model::Shared<model::HeroEquip> heroEquip,
                                            model::Shared<model::Hero> selectedHero,
                                            engine::Ref<engine::Object> presenter);
  void HeroEquipWasSelectedWithSelectedItem(model::Shared<model::HeroEquip> heroEquip,
                                            model::Shared<model::Item> selectedItem,
                                            engine::Ref<engine::Object> presenter);

  engine::Ref<TeamView> teamView;
  engine::Ref<SegmentedControl> segmentedControl;
  engine::Ref<GridView> teamCardGridView;
  engine::Ref<GridView> heroCardGridView;
  engine::Ref<GridView> itemCardGridView;
  engine::Ref<GridView> heroCardGridViewUndiscovered;
  engine::Ref<GridView> itemCardGridViewUndiscovered;
  engine::Ref<engine::Object> heroDivider;
  engine::Ref<engine::Object> itemDivider;
  engine::Ref<engine::Image> itemNewBadgeImage;
  engine::Ref<engine::Image> heroNewBadgeImage;
  /// The parent of each is the whole badge.
  engine::Ref<engine::Label> itemNewBadgeCountLabel;
  engine::Ref<engine::Label> heroNewBadgeCountLabel;
  engine::Ref<engine::Object> heroEmpty;
  engine::Ref<engine::Object> itemEmpty;
  engine::Template<HeroPresenter> heroCardPrefab;
  engine::Template<ItemPresenter> itemCardPrefab;
  /// A hero card with an item card inside.
  engine::Template<HeroPresenter> heroEquipCardPrefab;

  // The page's companions
  engine::Ref<HeroMenuPopupPresenter> popupPresenter;
  engine::Ref<HeroMenuMiniMenuPresenter> miniMenuPresenter;
  engine::Ref<HeroMenuCardSelector> cardSelector;
  engine::Ref<engine::ScrollView> scrollRect;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  /// Leaves whatever the page was doing: the mini menu and a pick.
  void ResetState() const;
  void ReloadHeroes(const model::Player& player);
  void ReloadItems(const model::Player& player);
  engine::Ref<TabBarMenu> FindTabBarMenu() const;
  /// The press shadow of a card of the grid, when the grid has one.
  engine::Ref<engine::Image> ShadowOf(int index, GridView& gridView) const;

  model::Shared<model::Player> player;
  model::Shared<model::PlayerManager> playerManager;
  engine::Ref<TabBarMenu> tabBarMenu;
  bool hasStarted = false;
};

}  // namespace game
