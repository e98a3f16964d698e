/*
 * Fills and places the small menu that opens over a tapped card of the heroes page. Start builds
 * one menu per kind of card and hides it; a tap later refills the matching menu with the card, its
 * stats and its options. The three methods for the kinds end in PresentMiniMenu, which closes the
 * menu shown before, places the new one and scrolls the page to it. An option hides its menu first
 * and then passes the work to the popup presenter, the card selector or the player manager.
 */
#include "heroes/menu/hero_menu_mini_menu_presenter.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "foundation/core/object_pool.h"
#include "foundation/core/ui_extensions.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/menu/hero_menu.h"
#include "heroes/menu/hero_menu_card_selector.h"
#include "heroes/menu/hero_menu_popup_presenter.h"
#include "heroes/menu/mini_menu.h"
#include "model/hero_equip.h"
#include "model/player_manager.h"
#include "store/store.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;
using model::Shared;
using StringExtensions::LocalizedString;

namespace {

/// An item's stats stand in a box as tall as the gains it has, which the menu counts in its height.
void FitStatsToGains(const AttributePresenter& stats) {
  const Object& box = stats.Host();
  const LayoutGroup* grid = box.TryGet<LayoutGroup>();
  LayoutElement* element = box.TryGet<LayoutElement>();
  // The preferred height follows from the stats now in the grid, so this has to run after they are
  // filled in. Without a grid or a layout element the box keeps its height.
  if (grid && element) element->SetPreferredHeight(grid->PreferredLength(Axis::Vertical));
}

/// How far above the card's top the menu's top sits.
constexpr float TopOffset = 10;
/// The top bar covers the page down to here.
constexpr float TopBarHeight = 85;
/// The room kept below a menu at the bottom of the view.
constexpr float BottomMargin = 15;
/// The room kept beside a menu at the sides of the view, about as much as the page keeps beside its cards.
constexpr float SideMargin = 14;

/// A card is looked at once its menu opens.
void ClearNew(model::IUpgradableCard& card) {
  // A card seen before returns here, so opening its menu again costs no save.
  if (!card.IsNew()) return;
  card.New = 0;
  GameManager::PlayerManager()->Save();
}

}  // namespace

ENGINE_COMPONENT(HeroMenuMiniMenuPresenter);

void HeroMenuMiniMenuPresenter::Bind(Fields& fields) { fields("miniMenuPrefab", miniMenuPrefab); }

void HeroMenuMiniMenuPresenter::Start() {
  heroMenu = Host().Get<HeroMenu>();
  popupPresenter = Host().Get<HeroMenuPopupPresenter>();
  cardSelector = Host().Get<HeroMenuCardSelector>();
  // InstantiateMiniMenu parents each menu to this view's content, so it has to be set before the
  // first menu is built.
  scrollRect = heroMenu->scrollRect;
  // Nulls for the hero and for the card to reuse give a card with no hero yet;
  // PresentMiniMenuForHero passes the same card back in to fill it.
  heroCard = heroMenu->GetHeroCard(nullptr, nullptr, true);
  heroMiniMenu = InstantiateMiniMenu(heroCard, miniMenuPrefab->StatsPrefab);
  heroEquipCard = heroMenu->GetHeroEquipCard(nullptr, nullptr);
  heroEquipMiniMenu = InstantiateMiniMenu(heroEquipCard, miniMenuPrefab->StatsPrefab);
  itemCard = heroMenu->GetItemCard(nullptr, nullptr, true);
  itemMiniMenu = InstantiateMiniMenu(itemCard, miniMenuPrefab->StatsItemPrefab);
  for (const Ref<MiniMenu>& menu : {heroMiniMenu, heroEquipMiniMenu, itemMiniMenu}) menu->Hide();
}

Ref<MiniMenu> HeroMenuMiniMenuPresenter::InstantiateMiniMenu(Ref<Object> mainView,
                                                             const Template<AttributePresenter>& attributePrefab) {
  const Ref<MiniMenu> menu = ObjectPool::Instantiate(miniMenuPrefab);
  // A tap on the card inside the menu closes the menu again.
  if (const Ref<Button> button = mainView->Get<Button>()) {
    button->OnClick.Listen(menu, [menu] {
      menu->Hide();
      PlayInterfaceSound(SoundNames::UI_CardHide);
    });
  }
  menu->AddCustomView(mainView);
  const Ref<AttributePresenter> attributes = ObjectPool::Instantiate(attributePrefab);
  menu->AddCustomView(attributes);
  menu->attributes = attributes;
  menu->LoadButtons();
  // As a child of the scroll content the menu moves along with the cards, and PresentMiniMenu can
  // place it in the content's units.
  menu->Host().SetParent(scrollRect->Content().Host(), Keep::World);
  return menu;
}

void HeroMenuMiniMenuPresenter::PresentMiniMenuForHero(Shared<model::Hero> hero, Ref<Object> presenter) {
  ClearNew(*hero);
  heroMenu->GetHeroCard(hero, heroCard, true);
  heroMiniMenu->attributes->PresentAttributeContainer(hero.get());
  // The menu is reused for each hero, so the options of the last one are put away before new ones
  // are added.
  heroMiniMenu->HideButtons();
  const Ref<MiniMenu> menu = heroMiniMenu;
  const auto details = [this, menu, hero] {
    PlayInterfaceSound(SoundNames::UI_ButtonDown);
    menu->Hide();
    popupPresenter->PresentHeroDetailsPopup(hero);
  };
  // Both options open the same details popup. The upgrade is bought there; the amount here just
  // announces its price.
  if (hero->CanBeLeveledUp()) {
    menu->AddGreenAmountMenuOption(LocalizedString("upgrade"), hero->RequiredGoldForNextLevel(),
                                   GameManager::Store()->CanBuy(*hero), {this, details});
  } else {
    menu->AddYellowMenuOption(LocalizedString("info"), {this, details});
  }
  menu->AddGreenMenuOption(LocalizedString("use"), {this, [this, menu, hero, presenter] {
                                                      PlayInterfaceSound(SoundNames::UI_ButtonDown);
                                                      menu->Hide();
                                                      cardSelector->SelectHero(hero, presenter);
                                                    }});
  PresentMiniMenu(menu, presenter, TopOffset);
}

void HeroMenuMiniMenuPresenter::PresentMiniMenuForHeroEquip(Shared<model::HeroEquip> heroEquip, Ref<Object> presenter) {
  // The slot may hold no hero; then there is nothing to mark as seen, and the info option is the
  // one offered.
  const Shared<model::Hero> hero = heroEquip->Hero();
  if (hero) ClearNew(*hero);
  heroMenu->GetHeroEquipCard(heroEquip, heroEquipCard);
  heroEquipMiniMenu->attributes->PresentAttributeContainer(heroEquip.get());
  heroEquipMiniMenu->HideButtons();
  const Ref<MiniMenu> menu = heroEquipMiniMenu;
  const auto details = [this, menu, heroEquip] {
    PlayInterfaceSound(SoundNames::UI_ButtonDown);
    menu->Hide();
    popupPresenter->PresentHeroEquipDetailsPopup(heroEquip);
  };
  if (hero && hero->CanBeLeveledUp()) {
    menu->AddGreenAmountMenuOption(LocalizedString("upgrade"), hero->RequiredGoldForNextLevel(), true, {this, details});
  } else {
    menu->AddYellowMenuOption(LocalizedString("info"), {this, details});
  }
  PresentMiniMenu(menu, presenter, TopOffset);
}

void HeroMenuMiniMenuPresenter::PresentMiniMenuForItem(Shared<model::Item> item, Ref<Object> presenter) {
  ClearNew(*item);
  heroMenu->GetItemCard(item, itemCard, true);
  itemMiniMenu->attributes->PresentAttributeContainer(item.get());
  // Comes after the stats are filled and before PresentMiniMenu, which reads the menu's height to
  // work out the scroll.
  FitStatsToGains(*itemMiniMenu->attributes);
  itemMiniMenu->HideButtons();
  const Ref<MiniMenu> menu = itemMiniMenu;
  const auto details = [this, menu, item] {
    PlayInterfaceSound(SoundNames::UI_ButtonDown);
    menu->Hide();
    popupPresenter->PresentItemDetailsPopup(item);
  };
  if (item->CanBeLeveledUp()) {
    menu->AddGreenAmountMenuOption(LocalizedString("upgrade"), item->RequiredGoldForNextLevel(), true, {this, details});
  } else {
    menu->AddYellowMenuOption(LocalizedString("info"), {this, details});
  }
  // An equipped item is taken off at once, without a question. Any other item is picked and still
  // needs a team card to go to.
  if (item->IsEquipped()) {
    menu->AddYellowMenuOption2(LocalizedString("unequip"), {this, [menu, item] {
                                                              PlayInterfaceSound(SoundNames::UI_ButtonDown);
                                                              menu->Hide();
                                                              GameManager::PlayerManager()->UnequipItem(item);
                                                            }});
  } else {
    menu->AddGreenMenuOption(LocalizedString("equip"), {this, [this, menu, item, presenter] {
                                                          PlayInterfaceSound(SoundNames::UI_ButtonDown);
                                                          menu->Hide();
                                                          cardSelector->SelectItem(item, presenter);
                                                        }});
  }
  PresentMiniMenu(menu, presenter, TopOffset);
}

void HeroMenuMiniMenuPresenter::PresentMiniMenu(Ref<MiniMenu> miniMenu, Ref<Object> presenter, float topOffset) {
  // The last menu may have been closed by its own card or option, so it is asked whether it still
  // shows. Tapping a second card of the same kind closes and reopens one and the same menu.
  if (visibleMiniMenu && visibleMiniMenu->IsShowing()) {
    PlayInterfaceSound(SoundNames::UI_CardHide);
    visibleMiniMenu->Hide();
  }
  visibleMiniMenu = miniMenu;

  Object& content = scrollRect->Content().Host();
  const Box world = presenter->Rect().WorldBox();
  const Vec2 topLeft = content.ToLocal({world.min.x, world.max.y});
  const Vec2 bottomRight = content.ToLocal({world.max.x, world.min.y});
  const float top = topLeft.y + topOffset;
  const float x = (topLeft.x + bottomRight.x) / 2;
  // x is where the pivot will stand, so the pivot has to be settled before the menu is placed.
  KeepBesideWithinView(*miniMenu, x);
  miniMenu->PresentFrom(presenter, {x, top}, true);
  PlayInterfaceSound(SoundNames::UI_CardShow);

  const float height = miniMenu->GetApproximateHeight();
  const float contentY = scrollRect->Content().AnchoredPosition().y;
  const float view = scrollRect->Viewport().Height();
  // The menu is measured in the content's units, which a narrow page draws smaller than the view's.
  const float scale = content.LocalScale().y;
  // A point y of the content stands at contentY + y * scale, measured from the view's top. At
  // contentY 200 and scale 1 the limit is -285; a menu top at -250 gives a shift of -35, and at
  // contentY 165 it stands at -85, just below the bar.
  const float upperLimit = (-TopBarHeight - contentY) / scale;
  float shift = 0;
  if (top > upperLimit) {
    shift = upperLimit - top;
  } else if (const float lowerLimit = (-contentY - view + BottomMargin) / scale; top - height < lowerLimit) {
    shift = lowerLimit - (top - height);
  }
  // The shift is in content units and the scroll position is not: at scale 0.8 a shift of 50
  // scrolls by 40.
  MobileScrollRectExtensions::SetContentAnchoredYPosition(*scrollRect, contentY + shift * scale, true);
}

void HeroMenuMiniMenuPresenter::KeepBesideWithinView(MiniMenu& miniMenu, float x) const {
  // The menu stays over its card's middle; over a card at a side of the view, it opens towards the middle. The page
  // may reach past the screen's sides, under its neighbours in the tab bar.
  Object& content = scrollRect->Content().Host();
  Box view = scrollRect->Viewport().WorldBox();
  if (const Canvas* canvas = Canvas::Of(content)) view = view.Intersection(canvas->View().WorldBox());
  const float left = content.ToLocal(view.min).x + SideMargin;
  const float right = content.ToLocal(view.max).x - SideMargin;
  RectTransform& rect = miniMenu.Rect();
  const float width = rect.Width();
  float pivot = 0.5f;
  // The menu spans from x - pivot * width to x + (1 - pivot) * width, which gives both bounds.
  // With sides at 14 and 586, width 300 and x 100, the upper bound is 86 / 300, about 0.29, and
  // the left edge lands on 14. The width test keeps the lower bound from passing the upper one, as
  // std::clamp requires; a wider menu stays centred.
  if (width > 0 && width <= right - left) pivot = std::clamp(pivot, 1 - (right - x) / width, (x - left) / width);
  rect.SetPivot({pivot, rect.Pivot().y});
}

void HeroMenuMiniMenuPresenter::HideCurrentMiniMenu() const {
  // Before the first menu has been shown there is nothing to hide and no sound to play.
  if (!visibleMiniMenu) return;
  visibleMiniMenu->Hide();
  PlayInterfaceSound(SoundNames::UI_CardHide);
}

}  // namespace game
