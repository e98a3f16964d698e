#pragma once

#include "engine/scene/template.h"
#include "model/shared.h"

namespace engine {
class ScrollView;
}

namespace game {

class AttributePresenter;
class HeroMenu;
class HeroMenuCardSelector;
class HeroMenuPopupPresenter;
class MiniMenu;

namespace model {
class Hero;
class HeroEquip;
class Item;
}  // namespace model

/// Which mini menu a tapped card of the heroes page opens, with which options, and where. There is one menu for each
/// kind of card, made once and filled for every card.
class HeroMenuMiniMenuPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  // `presenter` is the tapped card
  void PresentMiniMenuForHero(model::Shared<model::Hero> hero, engine::Ref<engine::Object> presenter);
  void PresentMiniMenuForHeroEquip(model::Shared<model::HeroEquip> heroEquip, engine::Ref<engine::Object> presenter);
  void PresentMiniMenuForItem(model::Shared<model::Item> item, engine::Ref<engine::Object> presenter);
  /// Shows the menu over the card, and scrolls until the whole menu is in view.
  void PresentMiniMenu(engine::Ref<MiniMenu> miniMenu, engine::Ref<engine::Object> presenter, float topOffset);
  /// Once any menu has been shown, also when it is hidden already.
  void HideCurrentMiniMenu() const;

  /// A copy of the menu, with `mainView` as its card and a stat panel below.
  engine::Ref<MiniMenu> InstantiateMiniMenu(engine::Ref<engine::Object> mainView,
                                            const engine::Template<AttributePresenter>& attributePrefab);

  engine::Template<MiniMenu> miniMenuPrefab;
  /// The last one shown; it stays set once it hides.
  engine::Ref<MiniMenu> visibleMiniMenu;

 private:
  void Start() override;
  /// Sets the menu's pivot so that, placed at `x` of the scroll content, it lies wholly within the view's sides.
  void KeepBesideWithinView(MiniMenu& miniMenu, float x) const;

  engine::Ref<HeroMenu> heroMenu;
  engine::Ref<HeroMenuPopupPresenter> popupPresenter;
  engine::Ref<HeroMenuCardSelector> cardSelector;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Object> heroCard;
  engine::Ref<MiniMenu> heroMiniMenu;
  engine::Ref<engine::Object> heroEquipCard;
  engine::Ref<MiniMenu> heroEquipMiniMenu;
  engine::Ref<engine::Object> itemCard;
  engine::Ref<MiniMenu> itemMiniMenu;
};

}  // namespace game
