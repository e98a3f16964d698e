/*
 * Runs a page of five grids that all use the page itself as their data source, so each grid
 * callback compares the address of the grid it is given to choose the list of the player record it
 * works on. Events of the player manager lead to grid reloads, and a reload makes the grids ask
 * back here for counts and cards. A tap goes to the mini menu presenter or, when a card is picked
 * in the card selector, sends that card to the tapped team slot. A hard press grows a card's
 * shadow and opens the details on release. `Start` connects the grids and sets `hasStarted`, which
 * the reload paths check first.
 */
#include "heroes/menu/hero_menu.h"

#include <algorithm>

#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/log.h"
#include "foundation/core/object_pool.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"
#include "heroes/menu/hero_menu_card_selector.h"
#include "heroes/menu/hero_menu_mini_menu_presenter.h"
#include "heroes/menu/hero_menu_popup_presenter.h"
#include "heroes/menu/mini_menu.h"
#include "model/hero_equip.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/screens.h"
#include "model/team.h"
#include "ui/interface_sound.h"
#include "ui/tab_bar/tab_bar_controller.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/team_view.h"

namespace game {

using namespace engine;
using model::Shared;

namespace {

/// The pressure preview grows the shadow by up to this much.
constexpr float PreviewGrowth = 0.3f;

/// 0 at the lightest hard press, 1 at the one that opens the details.
float PreviewProgress(float pressure) { return std::clamp((pressure - 1.5f) / 2.5f, 0.f, 1.f); }

// Does nothing while no tab bar is registered.
void UpdateTabs() {
  if (model::Screens::tabBar) model::Screens::tabBar->UpdateTabNotifications();
}

// The sound plays even when there is no label manager to show the text.
void ShowNotice(std::string_view key) {
  if (const Ref<FloatingLabelManager> labels = GameManager::FloatingLabelManager()) {
    labels->ShowMessage(StringExtensions::LocalizedString(key), true);
  }
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
}

// Shows or hides a whole badge by switching the parent of its label. With a count of 3 the text
// becomes "3" and the parent is shown; with 0 the old text stays, unseen, because the parent is
// hidden. The colour of the bubble depends on `hasNew`, not on the count. Without a label nothing
// is touched, not even the bubble.
void RefreshBadge(const Ref<Label>& countLabel, const Ref<Image>& bubble, model::PlayerManager::NewCards cards) {
  if (!countLabel) return;
  if (bubble) {
    bubble->SetSprite(ContentManager::GetSprite(cards.hasNew ? "menu-update-bubble" : "menu-update-bubble-green"));
  }
  if (cards.count > 0) countLabel->SetText(std::to_string(cards.count));
  if (const Ref<Object> badge = countLabel->Host().Parent()) badge->SetActive(cards.count > 0);
}

/// A hero who leaves the team leaves its item behind.
void NoteUnequippedItem(const model::HeroEquip& slot) {
  // Reads the hero and item that are in the slot at this moment, so it has to run before the slot
  // is given its new hero.
  const Shared<model::Item> item = slot.EquippedItem();
  const Ref<FloatingLabelManager> labels = GameManager::FloatingLabelManager();
  // An empty slot, or a hero without an item, leaves nothing behind and gives no message.
  if (!item || !labels || !slot.Hero()) return;
  labels->ShowMessage(StringExtensions::LocalizedFormat(
                          "item_auto_unequipped", StringExtensions::LocalizedString(slot.Hero()->Definition()->name),
                          StringExtensions::LocalizedString(item->Definition()->name)),
                      true);
}

}  // namespace

ENGINE_COMPONENT(HeroMenu);

void HeroMenu::Bind(Fields& fields) {
  fields("teamView", teamView);
  fields("segmentedControl", segmentedControl);
  fields("teamCardGridView", teamCardGridView);
  fields("heroCardGridView", heroCardGridView);
  fields("itemCardGridView", itemCardGridView);
  fields("heroCardGridViewUndiscovered", heroCardGridViewUndiscovered);
  fields("itemCardGridViewUndiscovered", itemCardGridViewUndiscovered);
  fields("heroDivider", heroDivider);
  fields("itemDivider", itemDivider);
  // A layout may lack the badges: `RefreshBadge` returns without a label and skips the sprite
  // without a bubble.
  fields.Optional("itemNewBadgeImage", itemNewBadgeImage);
  fields.Optional("heroNewBadgeImage", heroNewBadgeImage);
  fields.Optional("itemNewBadgeCountLabel", itemNewBadgeCountLabel);
  fields.Optional("heroNewBadgeCountLabel", heroNewBadgeCountLabel);
  fields("heroEmpty", heroEmpty);
  fields("itemEmpty", itemEmpty);
  fields("heroCardPrefab", heroCardPrefab);
  fields("itemCardPrefab", itemCardPrefab);
  fields("heroEquipCardPrefab", heroEquipCardPrefab);
}

void HeroMenu::Awake() {
  playerManager = GameManager::PlayerManager();
  // The companions are components of the same scene object as the page.
  popupPresenter = Host().Get<HeroMenuPopupPresenter>();
  miniMenuPresenter = Host().Get<HeroMenuMiniMenuPresenter>();
  cardSelector = Host().Get<HeroMenuCardSelector>();
  // `HeroMenuCardSelector` copies this reference in its own `Start`, so it has to be set by then.
  scrollRect = Host().Get<ScrollView>();
}

void HeroMenu::Start() {
  // The item grids are kept as the hero grids are, so that what they show follows the record.
  for (const Ref<GridView>& grid : {teamCardGridView, heroCardGridView, heroCardGridViewUndiscovered, itemCardGridView,
                                    itemCardGridViewUndiscovered}) {
    grid->SetDataSource(this);
  }
  // Set before the call, because `ReloadData` returns at once while the flag is false. This is
  // therefore the first reload that fills the grids.
  hasStarted = true;
  ReloadData();
}

void HeroMenu::OnEnable() {
  // Taken again on every enable, so that the listeners below and the badge counts use the manager
  // that is current now.
  playerManager = GameManager::PlayerManager();
  // The assignment is meant: a page that lies under no tab bar controller gets null and does not
  // listen for tab changes.
  if ((tabBarMenu = FindTabBarMenu()))
    ListenWhileEnabled(tabBarMenu->OnSelectedButtonIndexChange, &HeroMenu::TabsChanged);
  ListenWhileEnabled(playerManager->OnHeroListChanged, &HeroMenu::HeroListDidChange);
  ListenWhileEnabled(playerManager->OnHeroCollectedCardsChanged, &HeroMenu::HeroCardsDidChange);
  ListenWhileEnabled(playerManager->OnTeamMembersChanged, &HeroMenu::TeamMembersDidChange);
  ListenWhileEnabled(playerManager->OnHeroLevelChanged, &HeroMenu::HeroDidUpgrade);
  ListenWhileEnabled(playerManager->OnItemListChanged, &HeroMenu::ItemListDidChange);
  ListenWhileEnabled(playerManager->OnItemCollectedCardsChanged, &HeroMenu::ItemCardsDidChange);
  ListenWhileEnabled(playerManager->OnItemLevelChanged, &HeroMenu::ItemDidUpgrade);
  ListenWhileEnabled(segmentedControl->OnSegmentIndexSelected, &HeroMenu::SegmentedControlDidChange);
  // Picks up what changed while the page was disabled and not listening. On the first enable it
  // does nothing, since the page has not started.
  ReloadData();
}

Ref<TabBarMenu> HeroMenu::FindTabBarMenu() const {
  const Ref<TabBarController> controller = Host().GetInParents<TabBarController>();
  return controller ? controller->tabBarMenu : nullptr;
}

// Counts come from the same lists that `GridObjectForIndex` reads, so an index below the count
// finds its entry. The two must be changed together. An unknown grid has no elements.
int HeroMenu::NumberOfElementsInGridView(GridView& gridView) {
  const model::Player& record = *GameManager::Player();
  if (&gridView == teamCardGridView.Get()) return static_cast<int>(record.Team->MemberHeroes.size());
  if (&gridView == heroCardGridView.Get()) {
    const int count = static_cast<int>(record.UnusedHeroes().size());
    // Each count request also updates the placeholder, so it follows the list without a call of
    // its own: it is shown at 0 and hidden from 1 up.
    heroEmpty->SetActive(count == 0);
    return count;
  }
  if (&gridView == itemCardGridView.Get()) {
    const int count = static_cast<int>(record.UnusedItems().size());
    itemEmpty->SetActive(count == 0);
    return count;
  }
  if (&gridView == heroCardGridViewUndiscovered.Get()) return static_cast<int>(record.NotOwnedHeroes().size());
  if (&gridView == itemCardGridViewUndiscovered.Get()) return static_cast<int>(record.NotOwnedItems().size());
  return 0;
}

Ref<Object> HeroMenu::GridObjectForIndex(int index, GridView& gridView) {
  const model::Player& record = *GameManager::Player();
  // The result may be null when the grid has no card to spare; the card methods then create one.
  const Ref<Object> reusable = gridView.DequeueGridObjectAtIndex(index);
  if (&gridView == teamCardGridView.Get()) return GetHeroEquipCard(record.Team->MemberHeroes.at(index), reusable);
  if (&gridView == heroCardGridView.Get()) return GetHeroCard(record.UnusedHeroes().at(index), reusable, true);
  if (&gridView == heroCardGridViewUndiscovered.Get()) {
    // Heroes still to find use the same prefab as owned ones, and only the last argument marks
    // them as locked.
    return GetHeroCard(record.NotOwnedHeroes().at(index), reusable, false);
  }
  if (&gridView == itemCardGridView.Get()) return GetItemCard(record.UnusedItems().at(index), reusable, true);
  if (&gridView == itemCardGridViewUndiscovered.Get()) {
    return GetItemCard(record.NotOwnedItems().at(index), reusable, false);
  }
  return nullptr;
}

// The card selector also calls this, with a null card, to get a separate copy of the picked card
// that no grid manages.
Ref<Object> HeroMenu::GetHeroCard(Shared<model::Hero> hero, Ref<Object> reusableCard, bool unlocked) const {
  const Ref<Object> card = reusableCard ? reusableCard : &ObjectPool::Instantiate(heroCardPrefab)->Host();
  card->Get<HeroPresenter>()->PresentHero(std::move(hero), unlocked, false);
  return card;
}

Ref<Object> HeroMenu::GetItemCard(Shared<model::Item> item, Ref<Object> reusableCard, bool unlocked) const {
  const Ref<Object> card = reusableCard ? reusableCard : &ObjectPool::Instantiate(itemCardPrefab)->Host();
  const Ref<ItemPresenter> presenter = card->Get<ItemPresenter>();
  // Items have a method of their own for the locked look, where heroes take a flag.
  if (unlocked) {
    presenter->PresentItem(std::move(item));
  } else {
    presenter->PresentLockedItem(std::move(item));
  }
  return card;
}

// The prefab carries both presenters, so one team card is filled in two steps, hero and item. With
// a null slot a reused card comes back as it was, still showing its former content.
Ref<Object> HeroMenu::GetHeroEquipCard(Shared<model::HeroEquip> heroEquip, Ref<Object> reusableCard) const {
  const Ref<Object> card = reusableCard ? reusableCard : &ObjectPool::Instantiate(heroEquipCardPrefab)->Host();
  if (!heroEquip) return card;
  card->Get<HeroPresenter>()->PresentHero(heroEquip->Hero(), true, false);
  card->Get<ItemPresenter>()->PresentItem(heroEquip->EquippedItem());
  return card;
}

// The card selector uses this for the start and the end of a card's flight. Both points must be in
// the space of the scroll content, because the picked card is a child of that content while it
// moves.
Vec2 HeroMenu::CalculatePositionInContentViewForTransform(const RectTransform& rect) const {
  const Vec2 world = rect.Host().Position();
  return scrollRect->Content().Host().ToLocal(world);
}

// Handles a tap according to the grid it came from. Unused cards open a mini menu, team cards may
// first receive a picked card, and cards still to find only give a notice.
void HeroMenu::GridObjectWasSelectedAtIndex(int index, GridView& gridView) {
  const model::Player& record = *GameManager::Player();
  const Ref<Object> card = gridView.ChildGridObjectForIndex(index);
  if (&gridView == heroCardGridView.Get()) {
    const Shared<model::Hero> hero = record.UnusedHeroes().at(index);
    card->Get<HeroPresenter>()->HideNewBadge();
    miniMenuPresenter->PresentMiniMenuForHero(hero, card);
    RefreshNewHeroBadge();
    GameManager::LogAnalyticsEvent("UI_Click_CharacterInfo", {{"CharacterID", std::to_string(hero->HeroIdentifier)}});
  } else if (&gridView == itemCardGridView.Get()) {
    card->Get<ItemPresenter>()->HideNewBadge();
    miniMenuPresenter->PresentMiniMenuForItem(record.UnusedItems().at(index), card);
    RefreshNewItemBadge();
  } else if (&gridView == teamCardGridView.Get()) {
    const Shared<model::HeroEquip> slot = record.Team->MemberHeroes.at(index);
    card->Get<HeroPresenter>()->HideNewBadge();
    // Read before the call below, since the tap can lead to another hero taking the slot. The
    // event is to name the hero that was tapped.
    const int heroIdentifier = slot->HeroIdentifier;
    HeroEquipGridObjectWasSelected(slot, card);
    GameManager::LogAnalyticsEvent("UI_Click_CharacterInfo", {{"CharacterID", std::to_string(heroIdentifier)}});
  } else if (&gridView == heroCardGridViewUndiscovered.Get()) {
    ShowNotice("no_heroes_label");
  } else if (&gridView == itemCardGridViewUndiscovered.Get()) {
    ShowNotice("no_items_label");
  }
  UpdateTabs();
}

// Null for the grids of cards still to find and for an index that has no card at present, so a
// press there scales nothing.
Ref<Image> HeroMenu::ShadowOf(int index, GridView& gridView) const {
  const Ref<Object> card = gridView.ChildGridObjectForIndex(index);
  if (!card) return nullptr;
  if (&gridView == heroCardGridView.Get() || &gridView == teamCardGridView.Get()) {
    return card->Get<HeroPresenter>()->shadowObject;
  }
  if (&gridView == itemCardGridView.Get()) return card->Get<ItemPresenter>()->shadowObject;
  return nullptr;
}

void HeroMenu::GridObjectForceTouchBegin(int index, GridView& gridView) {
  Log::d("== TOUCH BEGIN ==");
  const Ref<Object> card = gridView.ChildGridObjectForIndex(index);
  if (!card) return;
  if (&gridView == heroCardGridView.Get() || &gridView == teamCardGridView.Get()) {
    card->Get<HeroPresenter>()->SetShadowObjectHidden(false);
  } else if (&gridView == itemCardGridView.Get()) {
    card->Get<ItemPresenter>()->SetShadowObjectHidden(false);
  }
}

void HeroMenu::GridObjectForceTouch(int index, GridView& gridView, float pressure) {
  Log::d("== TOUCH ==");
  if (const Ref<Image> shadow = ShadowOf(index, gridView)) {
    // The scale runs from 1 to 1.3 and is clamped at both ends. A pressure of 1.5 or less gives 1,
    // 2.75 gives a progress of 0.5 and so 1.15, and 4 or more gives 1.3.
    shadow->Host().SetLocalScale(Vec2(1 + PreviewGrowth * PreviewProgress(pressure)));
  }
}

// Hides the shadow whether or not the press was cancelled, but opens the details only if it was
// not. The details come from the record, so they open even if the card object is gone by then.
void HeroMenu::GridObjectForceTouchEnd(int index, GridView& gridView, bool cancelled) {
  Log::d("== TOUCH END ==");
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  const model::Player& record = *GameManager::Player();
  const Ref<Object> card = gridView.ChildGridObjectForIndex(index);
  if (&gridView == heroCardGridView.Get()) {
    if (card) card->Get<HeroPresenter>()->SetShadowObjectHidden(true);
    if (!cancelled) popupPresenter->PresentHeroDetailsPopup(record.UnusedHeroes().at(index));
  } else if (&gridView == itemCardGridView.Get()) {
    if (card) card->Get<ItemPresenter>()->SetShadowObjectHidden(true);
    if (!cancelled) popupPresenter->PresentItemDetailsPopup(record.UnusedItems().at(index));
  } else if (&gridView == teamCardGridView.Get()) {
    if (card) card->Get<HeroPresenter>()->SetShadowObjectHidden(true);
    if (!cancelled) popupPresenter->PresentHeroEquipDetailsPopup(record.Team->MemberHeroes.at(index));
  }
}

// Needs `playerManager`, which `Awake` and `OnEnable` provide.
void HeroMenu::RefreshNewHeroBadge() const {
  RefreshBadge(heroNewBadgeCountLabel, heroNewBadgeImage, playerManager->GetNewHeroCount(true));
}

void HeroMenu::RefreshNewItemBadge() const {
  RefreshBadge(itemNewBadgeCountLabel, itemNewBadgeImage, playerManager->GetNewItemCount());
}

// Safe to call before the start in the sense that it then simply returns; `Start` makes up for it.
void HeroMenu::ReloadData() {
  if (!hasStarted) return;
  const model::Player& record = *GameManager::Player();
  teamCardGridView->ReloadData();
  ReloadHeroes(record);
  ReloadItems(record);
}

// Does not check `hasStarted` itself, so a caller has to. The divider is shown only while there
// are heroes left to find, as it would otherwise head an empty grid.
void HeroMenu::ReloadHeroes(const model::Player& record) {
  heroCardGridView->ReloadData();
  heroDivider->SetActive(!record.NotOwnedHeroes().empty());
  heroCardGridViewUndiscovered->ReloadData();
  RefreshNewHeroBadge();
}

// The counterpart of `ReloadHeroes` for items, with the same duty on the caller to check
// `hasStarted`.
void HeroMenu::ReloadItems(const model::Player& record) {
  itemCardGridView->ReloadData();
  itemDivider->SetActive(!record.NotOwnedItems().empty());
  itemCardGridViewUndiscovered->ReloadData();
  RefreshNewItemBadge();
}

// The page listens from the moment it is enabled, which comes before its start: until then its grids have no data
// source to reload from.
void HeroMenu::HeroListDidChange(model::Player& record) {
  if (hasStarted) ReloadHeroes(record);
}

// Leaves the heroes still to find and their divider alone; those are reloaded by
// `HeroListDidChange`.
void HeroMenu::HeroCardsDidChange(Shared<model::Hero> /*hero*/) {
  if (!hasStarted) return;
  teamCardGridView->ReloadData();
  heroCardGridView->ReloadData();
  RefreshNewHeroBadge();
}

void HeroMenu::TeamMembersDidChange(model::Player& /*record*/) {
  if (!hasStarted) return;
  teamCardGridView->ReloadData();
  RefreshNewHeroBadge();
  RefreshNewItemBadge();
}

// The upgraded hero may be in the team or among the unused ones. The argument is not examined, so
// both grids are reloaded.
void HeroMenu::HeroDidUpgrade(model::Player& /*record*/, Shared<model::Hero> /*hero*/) {
  if (!hasStarted) return;
  heroCardGridView->ReloadData();
  teamCardGridView->ReloadData();
  RefreshNewHeroBadge();
}

void HeroMenu::ItemListDidChange(model::Player& record) {
  if (hasStarted) ReloadItems(record);
}

void HeroMenu::ItemCardsDidChange(Shared<model::Item> /*item*/) {
  if (!hasStarted) return;
  itemCardGridView->ReloadData();
  RefreshNewItemBadge();
}

void HeroMenu::ItemDidUpgrade(model::Player& /*record*/, Shared<model::Item> /*item*/) {
  if (!hasStarted) return;
  itemCardGridView->ReloadData();
  RefreshNewItemBadge();
}

// A change of tab abandons an open mini menu or a pick, so neither is still waiting when the
// player returns.
void HeroMenu::TabsChanged(TabBarMenu& /*menu*/) { ResetState(); }

void HeroMenu::SegmentedControlDidChange(SegmentedControl& /*control*/) {
  PlayInterfaceSound(SoundNames::UI_SegmentedControlChanged);
  ResetState();
}

void HeroMenu::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) ResetState();
}

// A press or a release alone changes nothing; the page acts on the finished click in
// `OnPointerClick`.
void HeroMenu::OnPointerDown(const PointerEvent& /*event*/) {}

void HeroMenu::OnPointerUp(const PointerEvent& /*event*/) {}

// Can be called at any time: with no card picked, `CancelSelection` returns without doing
// anything.
void HeroMenu::ResetState() const {
  if (miniMenuPresenter) miniMenuPresenter->HideCurrentMiniMenu();
  if (cardSelector) cardSelector->CancelSelection(true);
}

// A picked hero is looked at before a picked item. `CancelSelection` clears both, and after that a
// tap on a team card opens its mini menu again.
void HeroMenu::HeroEquipGridObjectWasSelected(Shared<model::HeroEquip> heroEquip, Ref<Object> presenter) {
  if (const Shared<model::Hero> hero = cardSelector->selectedHero) {
    HeroEquipWasSelectedWithSelectedHero(std::move(heroEquip), hero, std::move(presenter));
  } else if (const Shared<model::Item> item = cardSelector->selectedItem) {
    HeroEquipWasSelectedWithSelectedItem(std::move(heroEquip), item, std::move(presenter));
  } else {
    miniMenuPresenter->PresentMiniMenuForHeroEquip(std::move(heroEquip), std::move(presenter));
  }
}

void HeroMenu::HeroEquipWasSelectedWithSelectedHero(Shared<model::HeroEquip> heroEquip,
                                                    Shared<model::Hero> selectedHero, Ref<Object> presenter) {
  // A hero that may not take this slot ends the pick instead of leaving it open, and the slot
  // stays as it is.
  if (!model::PlayerManager::CanUseHeroOnHeroEquip(selectedHero, heroEquip)) {
    cardSelector->CancelSelection(true);
    return;
  }
  // The grids fade back in while the card is still on its way. The fade takes 0.2 seconds and the
  // flight 0.5, so it is over when the callback runs.
  cardSelector->FadeFadeableCanvasGroups(0, 1);
  // The team card moves too, along the same path in reverse, so the two appear to change places.
  // The slot itself changes only on arrival. The callback holds its own copies of slot and hero,
  // since it runs after this method has returned. In it the message must come first, while the old
  // hero and item are still in the slot, and the pick ends without animation, as a second fade
  // would start again from invisible cards.
  cardSelector->MoveSelectedCardToReceiver(presenter, true, {this, [this, heroEquip, selectedHero] {
                                                               NoteUnequippedItem(*heroEquip);
                                                               playerManager->UseHeroOnHeroEquip(selectedHero,
                                                                                                 heroEquip, false);
                                                               cardSelector->CancelSelection(false);
                                                             }});
}

void HeroMenu::HeroEquipWasSelectedWithSelectedItem(Shared<model::HeroEquip> heroEquip,
                                                    Shared<model::Item> selectedItem, Ref<Object> presenter) {
  // Here the team card stays in place, and arrival only opens a popup; nothing is equipped by this
  // method.
  cardSelector->MoveSelectedCardToReceiver(presenter, false,
                                           {this, [this, heroEquip, selectedItem] {
                                              // Checked on arrival, not at the tap, so the choice
                                              // between swap and equip reflects the slot as it is
                                              // then.
                                              if (heroEquip->EquippedItem()) {
                                                popupPresenter->PresentSwapItemPopup(heroEquip, selectedItem);
                                              } else {
                                                popupPresenter->PresentEquipItemPopup(heroEquip, selectedItem);
                                              }
                                              // Animated, unlike the hero case, because no fade
                                              // has been started and the grids are still
                                              // invisible.
                                              cardSelector->CancelSelection(true);
                                            }});
}

}  // namespace game
