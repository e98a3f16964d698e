/*
 * Builds the popups of the heroes page, for details, upgrades, fusing, equipping, swapping and
 * unequipping. A popup is made from a template, gets a content view and buttons, and is then
 * presented from the popup manager. The details and the upgrade question share
 * FinishPresentingUpgradePopup, whose button leads to UpgradeButtonClicked: it buys, says which
 * cards are missing, or offers gold and tries again. Fusing runs through a chain of popups, from
 * the item's details over the choice of a second item to the confirmation, and each closes before
 * the next opens.
 */
#include "heroes/menu/hero_menu_popup_presenter.h"

#include "effects/labels/floating_label_manager.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "flow/game_manager.h"
#include "foundation/config/colors.h"
#include "foundation/config/config.h"
#include "foundation/core/object_pool.h"
#include "foundation/core/ui_extensions.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/item.h"
#include "model/model.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "store/page/store_view.h"
#include "store/store.h"
#include "ui/buttons/amount_popup_button.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/contents/confirm_fuse_popup_content_view.h"
#include "ui/popups/contents/equip_item_popover_content_view.h"
#include "ui/popups/contents/hero_details_popup_content_view.h"
#include "ui/popups/contents/item_details_popup_content_view.h"
#include "ui/popups/contents/select_fuse_item_popup_content_view.h"
#include "ui/popups/contents/swap_item_popup_content_view.h"
#include "ui/popups/contents/title_description_popup_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {

using namespace engine;
using model::Shared;
using StringExtensions::LocalizedFormat;
using StringExtensions::LocalizedString;

namespace {

// How far the hero details move the frame's buttons and its close button from where the frame has them: the buttons
// onto the bottom edge of the details' own box, the close button onto its corner
constexpr float DetailsButtonRowDrop = 54;
constexpr Vec2 DetailsCloseButtonShift{-37.805f, 67.4f};

void Notice(const std::string& text) {
  // Without a label manager the message is dropped.
  if (const Ref<FloatingLabelManager> labels = GameManager::FloatingLabelManager()) labels->ShowMessage(text, true);
}

// A definition's name is a text key, so it has to be looked up before it goes into a sentence.
std::string NameOf(const std::string& key) { return LocalizedString(key); }

PopupManager& Popups() { return *GameManager::PopupManager(); }

}  // namespace

ENGINE_COMPONENT(HeroMenuPopupPresenter);

void HeroMenuPopupPresenter::Bind(Fields& fields) {
  fields("popupPrefab", popupPrefab);
  fields("titleDescriptionPopupContentViewPrefab", titleDescriptionPopupContentViewPrefab);
  fields("heroDetailPopupContentViewPrefab", heroDetailPopupContentViewPrefab);
  fields("itemDetailsPopupContentViewPrefab", itemDetailsPopupContentViewPrefab);
  fields("equipItemPopoverContentViewPrefab", equipItemPopoverContentViewPrefab);
  fields("swapItemPopupContentViewPrefab", swapItemPopupContentViewPrefab);
  fields("GreenTitlePopupButton", GreenTitlePopupButton);
  fields("GreenAmountPopupButton", GreenAmountPopupButton);
  fields("selectFuseItemPopupContentViewPrefab", selectFuseItemPopupContentViewPrefab);
  fields("confirmFusePopupContentViewPrefab", confirmFusePopupContentViewPrefab);
}

// Puts a lock and the unlock level over the special stone of a hero who is still below that level.
// It overwrites what PresentHero has drawn, so it has to run after it; from the unlock level on it
// changes nothing.
void HeroMenuPopupPresenter::ShowUnlocksAt(const HeroDetailsPopupContentView& content, const model::Hero& hero) const {
  if (hero.Level >= Config::HeroSpecialStoneUnlockLevel) return;
  const HeroPresenter& card = *content.heroPresenter;
  if (card.specialStoneIcon) card.specialStoneIcon->SetSprite(content.lockSprite);
  if (card.specialDescriptionLabel) {
    card.specialDescriptionLabel->SetKey(LocalizedFormat("unlocks_at", Config::HeroSpecialStoneUnlockLevel));
  }
}

Ref<PopupView> HeroMenuPopupPresenter::PresentHeroDetailsPopup(Shared<model::Hero> hero) {
  const Popup popup = ObjectPool::Instantiate(popupPrefab);
  const Ref<HeroDetailsPopupContentView> content = ObjectPool::Instantiate(heroDetailPopupContentViewPrefab);
  content->heroPresenter->PresentHero(hero, true, false);
  content->heroAttributePresenter->PresentAttributeContainer(hero.get());
  popup->DisablePopupBoxAndButton();
  ShowUnlocksAt(*content, *hero);
  // FinishPresentingUpgradePopup finds the details through the popup's ContentView to fit their
  // layout, so they have to be added first.
  popup->AddContentView(content);
  // With the presenter handed over, a purchase plays its animation on this card and is reported to
  // the store as coming from the upgrade popup. The other callers pass null and get neither.
  FinishPresentingUpgradePopup(popup, hero, content->heroPresenter);

  // The frame is authored for these.
  if (const Ref<LayoutGroup> row = popup->ButtonLayoutGroup) {
    // This shift and the one of the close button are relative to where the parts stand, so they
    // may run just once per popup. They stay out of FinishPresentingUpgradePopup because that runs
    // again after a purchase.
    row->Host().SetLocalPosition(row->Host().LocalPosition() - Vec2(0, DetailsButtonRowDrop));
  }
  const Vec2 position = popup->Host().Position();
  // The height is mirrored about zero once the popup has been presented: a y of 30 becomes -30.
  popup->Host().SetPosition({position.x, -position.y});
  if (const Ref<Button> close = popup->CloseButton) {
    close->Host().SetLocalPosition(close->Host().LocalPosition() + DetailsCloseButtonShift);
  }
  return popup;
}

Ref<PopupView> HeroMenuPopupPresenter::PresentItemDetailsPopup(Shared<model::Item> item) {
  const Popup popup = ObjectPool::Instantiate(popupPrefab);
  const Ref<ItemDetailsPopupContentView> content = ObjectPool::Instantiate(itemDetailsPopupContentViewPrefab);
  content->Present(item);
  popup->AddContentView(content);

  const model::Player& player = *GameManager::Player();
  // Both flags are taken when the popup opens, and serve just to choose the message for a refused
  // fuse.
  const bool tooFewItems = player.Items.size() < 2;
  // Cards count at the lowest level alone: level 1 with one card is too few, while level 2 passes
  // with none.
  const bool tooFewCards = item->Level < 2 && item->CollectedCards < 2;
  if (const Ref<TitlePopupButton> fuse = content->fuseButton) {
    // The button merely looks disabled and still takes clicks, so that FuseButtonClicked can say
    // why the item can't be fused.
    fuse->SetLooksEnabled(item->IsFusable());
    fuse->button->OnClick.Listen(this, [this, popup, item, tooFewItems, tooFewCards] {
      FuseButtonClicked(popup, item, tooFewItems, tooFewCards);
    });
  }
  FinishPresentingUpgradePopup(popup, item, nullptr);
  return popup;
}

void HeroMenuPopupPresenter::FuseButtonClicked(Popup popup, const Shared<model::Item>& item, bool tooFewItems,
                                               bool tooFewCards) {
  const Ref<ItemDetailsPopupContentView> content = popup->ContentView->Get<ItemDetailsPopupContentView>();
  // The look was set from IsFusable when the popup opened, and it decides here; the item isn't
  // asked again.
  if (content && content->fuseButton->LooksEnabled()) {
    popup->Dismiss();
    PresentSelectFuseItemPopup(item);
    return;
  }
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  // The first reason that holds wins: a player whose single item is at level 1 with one card is
  // told about the missing item, not the cards. With neither flag set, the message about an
  // equipped item is left.
  Notice(LocalizedString(tooFewItems   ? "fuse_item_required_e"
                         : tooFewCards ? "fuse_item_lacking_e"
                                       : "fuse_item_equiped_e"));
}

Ref<PopupView> HeroMenuPopupPresenter::PresentHeroEquipDetailsPopup(Shared<model::HeroEquip> heroEquip) {
  const Popup popup = ObjectPool::Instantiate(popupPrefab);
  const Ref<HeroDetailsPopupContentView> content = ObjectPool::Instantiate(heroDetailPopupContentViewPrefab);
  const Shared<model::Hero> hero = heroEquip->Hero();
  // The hero and the item are those of the moment the popup opens, and either may be null. The
  // unequip callbacks below ask the slot again, because the item can change while the popup is
  // open.
  const Shared<model::Item> item = heroEquip->EquippedItem();
  content->heroPresenter->PresentHero(hero, true, false);
  content->heroAttributePresenter->PresentAttributeContainer(heroEquip.get());
  content->equippedItemPresenter->PresentItem(item);
  content->equippedItemAttributePresenter->PresentAttributeContainer(item.get());

  if (item) {
    const bool upgradable = item->CanBeLeveledUp();
    content->infoButton->Host().SetActive(!upgradable);
    content->upgradeButton->Host().SetActive(upgradable);
    // Exactly one of the two buttons is active. Both close this popup and open the item's own,
    // where an upgrade can be bought.
    const Ref<Button> shown = upgradable ? content->upgradeButton : content->infoButton;
    shown->OnClick.Listen(this, [this, popup, item] {
      PlayInterfaceSound(SoundNames::UI_ButtonDown);
      popup->Dismiss();
      PresentItemDetailsPopup(item);
    });
  }
  if (hero) ShowUnlocksAt(*content, *hero);
  content->unequipButton->OnClick.Listen(this, [this, heroEquip, content] {
    PlayInterfaceSound(SoundNames::UI_ButtonDown);
    // After an unequip the popup stays open with its button, so a further click finds the slot
    // empty and stops here.
    if (!heroEquip->EquippedItem()) return;
    PresentUnequipItemPopup(heroEquip, {this, [heroEquip, content](bool yes) {
                                          if (!yes) return;
                                          GameManager::PlayerManager()->UnequipItem(heroEquip->EquippedItem());
                                          // The answer comes later, when the content may be gone.
                                          // The item is taken off in either case; just the
                                          // redrawing needs the content.
                                          if (!content) return;
                                          content->equippedItemPresenter->PresentItem(nullptr);
                                          content->heroAttributePresenter->PresentAttributeContainer(heroEquip.get());
                                          const Shared<model::Hero> held = heroEquip->Hero();
                                          // The same test decides in FinishPresentingUpgradePopup
                                          // whether there is an upgrade button, so the layout
                                          // matches the buttons after the item has gone.
                                          content->FitToWhatItHolds(held && held->HasNextLevel());
                                        }});
  });
  if (GameManager::PlayerManager()->IsInTutorial()) popup->SetCloseButtonVisible(false);
  // A level bought here is celebrated by a popup of its own; the slot under it shows the new level when it closes.
  GameManager::PlayerManager()->OnHeroLevelChanged.Listen(content, [content, heroEquip, hero] {
    // The handler doesn't check whose level changed: it redraws the hero held since the popup
    // opened and the slot's present stats.
    content->heroPresenter->PresentHero(hero, true, true);
    content->heroAttributePresenter->PresentAttributeContainer(heroEquip.get());
  });
  popup->AddContentView(content);
  FinishPresentingUpgradePopup(popup, hero, nullptr);
  return popup;
}

// Runs when a popup opens and again after each purchase made in it. A card that has reached its
// last level then gets no new button, and neither does a null card, as from a slot without a hero.
void HeroMenuPopupPresenter::FinishPresentingUpgradePopup(Popup popupView, Shared<model::IUpgradableCard> card,
                                                          Ref<HeroPresenter> presenter) {
  if (card && card->HasNextLevel()) {
    const Ref<AmountPopupButton> button = ObjectPool::Instantiate(GreenAmountPopupButton);
    button->titleLabel->SetText(LocalizedString("upgrade"));
    button->amountLabel->SetText(std::to_string(card->RequiredGoldForNextLevel()));
    button->amountIconImage->SetSprite(GameManager::Model()->SpriteForName("menu-top-coin-icon"));
    // The two states are kept apart: the look tells whether the card can be levelled up at all,
    // the other whether the gold is enough. UpgradeButtonClicked needs to tell them apart to give
    // the right answer.
    button->SetLooksEnabled(card->CanBeLeveledUp());
    button->SetCanBeBought(GameManager::Player()->Gold >= card->RequiredGoldForNextLevel());
    button->Host().SetName("UpgradeButton");
    popupView->AddButtonView(button, {this, [this, upgrade = Upgrade{popupView, card, presenter, button}] {
                                        UpgradeButtonClicked(upgrade);
                                      }});
  }
  // Popups with other contents, such as the item details, find no hero details here and skip the
  // fitting.
  if (HeroDetailsPopupContentView* details =
          popupView->ContentView ? popupView->ContentView->TryGet<HeroDetailsPopupContentView>() : nullptr) {
    details->FitToWhatItHolds(card && card->HasNextLevel());
  }
  Popups().ShowCurrency();
  // Dismissing the popup is what puts the currency display away again, so a popup finished here
  // should be closed through Dismiss.
  popupView->SetOnDismiss({this, [] { Popups().HideCurrency(); }});
  popupView->PresentFrom(Popups());
}

void HeroMenuPopupPresenter::UpgradeButtonClicked(const Upgrade& upgrade) {
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  const bool fromUpgradePopup = upgrade.presenter != nullptr;
  const model::IUpgradableCard& card = *upgrade.card;
  if (card.CanBeLeveledUp() && upgrade.button->CanBeBought()) {
    // A refused purchase leaves the popup and its button as they are, ready for another click.
    if (!BuyCard(upgrade.card, fromUpgradePopup)) return;
    if (upgrade.presenter) upgrade.presenter->ManageUpgradeAnimation();
    // Adds a fresh button with the price of the next level, if there is one. The old button goes
    // last, with a return right behind it, because `upgrade` refers to the record held by that
    // button's own callback.
    FinishPresentingUpgradePopup(upgrade.popup, upgrade.card, upgrade.presenter);
    upgrade.button->Host().Destroy();
    return;
  }
  if (!card.CanBeLeveledUp()) {
    // At the last level there is nothing left to collect, so the click ends without a message.
    if (!card.HasNextLevel()) return;
    // A card that needs 10 and has 9 gets the singular text; with 7 collected, the plural one with
    // the number 3.
    const int missing = card.RequiredCardsForNextLevel() - card.CollectedCards;
    Notice(LocalizedFormat(missing == 1 ? "upgrade_card_e" : "upgrade_cards_e", missing));
    return;
  }
  // The card can be levelled up here, so gold is what is short: a price of 500 against 420 in hand
  // offers 80.
  const int goldMissing = card.RequiredGoldForNextLevel() - GameManager::Player()->Gold;
  const Ref<AmountPopupButton> button = upgrade.button;
  OfferMissingGold(goldMissing, upgrade.popup,
                   {this,
                    [this, upgrade, button] {
                      // The button still carries the state from when it was built. Without this
                      // line the repeated click would fail the same test and make the offer again.
                      button->SetCanBeBought(true);
                      UpgradeButtonClicked(upgrade);
                    }},
                   true);
}

void HeroMenuPopupPresenter::OfferMissingGold(int goldMissing, Popup popup, Callback<> retry, bool hidePopup) const {
  const Ref<StoreView> store = StoreView::Find();
  // Without a store view there is no offer, and the popup stays visible because this comes before
  // the hiding.
  if (!store) return;
  // A popup that was never hidden needs no bringing back, so the last callback below is then
  // empty.
  if (hidePopup) popup->Host().SetActive(false);
  const auto showAgain = [popup] {
    // The offer can outlast the popup, so it is checked before it is touched.
    if (popup) popup->Host().SetActive(true);
  };
  // Closing the offer without buying brings the hidden popup back too, or it would count as open for ever.
  store->PresentToFewGoldPopup(goldMissing,
                               {this,
                                [showAgain, retry] {
                                  // The popup has to be active again before the retry, which may
                                  // change it or close it.
                                  showAgain();
                                  retry();
                                }},
                               {this,
                                [popup] {
                                  if (popup) popup->Dismiss();
                                }},
                               hidePopup ? Callback<>{this, showAgain} : Callback<>{});
}

bool HeroMenuPopupPresenter::BuyCard(const Shared<model::IUpgradableCard>& card, bool fromUpgradePopup) const {
  const model::Shared<game::Store> store = GameManager::Store();
  // The store sells hero and item levels through separate calls, so the card's real type chooses.
  // A null card or another type ends in false, which the caller takes as not bought.
  if (const auto hero = std::dynamic_pointer_cast<model::Hero>(card)) {
    return store->BuyHeroLevelUp(hero, {}, fromUpgradePopup);
  }
  if (const auto item = std::dynamic_pointer_cast<model::Item>(card)) return store->BuyItemLevelUp(item);
  return false;
}

void HeroMenuPopupPresenter::PresentHeroUpgradeConfirmation(Shared<model::Hero> hero) {
  const Popup popup = ObjectPool::Instantiate(Popups().autosizedPopupTemplate);
  const Ref<TitleDescriptionPopupContentView> content = ObjectPool::Instantiate(titleDescriptionPopupContentViewPrefab);
  // The question names the level to be reached: a hero at level 4 is asked about level 5.
  content->Present(LocalizedString("upgrade_hero"),
                   LocalizedFormat("upgrade_hero_q", NameOf(hero->Definition()->name), hero->Level + 1));
  popup->AddContentView(content);
  popup->DismissTappingOutside = true;
  FinishPresentingUpgradePopup(popup, hero, nullptr);
}

Ref<PopupView> HeroMenuPopupPresenter::PresentSelectFuseItemPopup(Shared<model::Item> item1) {
  const Popup popup = ObjectPool::Instantiate(popupPrefab);
  const Ref<SelectFuseItemPopupContentView> content = ObjectPool::Instantiate(selectFuseItemPopupContentViewPrefab);
  content->PrepareItems(*GameManager::Player(), item1);
  popup->AddContentView(content);
  const Ref<TitlePopupButton> next = ObjectPool::Instantiate(GreenTitlePopupButton);
  next->titleLabel->SetText(LocalizedString("next"));
  // Nothing is chosen yet. A click is still taken and answered with a hint, as long as the button
  // looks disabled.
  next->SetLooksEnabled(false);
  next->Host().SetName("NextButton");
  popup->AddButtonView(next, {this, [this, popup, next, content, item1] {
                                PlayInterfaceSound(SoundNames::UI_ButtonDown);
                                if (!next->LooksEnabled()) return Notice(LocalizedString("fuse_select"));
                                popup->Dismiss();
                                PresentConfirmFusePopup(item1, content->selectedItem);
                              }});
  // Runs the other way too: if the choice is cleared, the button looks disabled again.
  content->itemSelectedAction = {this, [next, content] { next->SetLooksEnabled(content->selectedItem != nullptr); }};
  popup->PresentFrom(Popups());
  return popup;
}

Ref<PopupView> HeroMenuPopupPresenter::PresentConfirmFusePopup(Shared<model::Item> item1, Shared<model::Item> item2) {
  const Popup popup = ObjectPool::Instantiate(popupPrefab);
  const Ref<ConfirmFusePopupContentView> content = ObjectPool::Instantiate(confirmFusePopupContentViewPrefab);
  content->Present(item1, item2);
  popup->AddContentView(content);
  const Ref<AmountPopupButton> fuse = ObjectPool::Instantiate(GreenAmountPopupButton);
  fuse->titleLabel->SetText(LocalizedString("fuse"));
  // Price and purchase go by item2, the item chosen in the popup before, not by the one the fusing
  // started from.
  fuse->amountLabel->SetText(std::to_string(Store::FuseCost(*item2)));
  fuse->amountIconImage->SetSprite(GameManager::Model()->SpriteForName("menu-top-coin-icon"));
  fuse->SetCanBeBought(GameManager::Store()->CanBuyFuse(*item2));
  fuse->Host().SetName("FuseButton");
  // The click must be able to run itself again once gold has been bought, so it lives in a shared
  // function. It holds itself just weakly, since a strong pointer would be a cycle that is never
  // freed; the button's callback keeps the strong one.
  const auto click = std::make_shared<std::function<void()>>();
  *click = [this, popup, fuse, item1, item2, weak = std::weak_ptr(click)] {
    PlayInterfaceSound(SoundNames::UI_ButtonDown);
    // The store decides, whatever the button shows. On a refusal the shortfall is worked out
    // afresh: a cost of 300 against 250 gold offers 50.
    if (GameManager::Store()->BuyFuse(item2, item1)) {
      popup->Dismiss();
      Notice(LocalizedString("fuse_item_done"));
      PlayInterfaceSound(SoundNames::Game_StoneSpecialLand);
      return;
    }
    const int goldMissing = Store::FuseCost(*item2) - GameManager::Player()->Gold;
    // The popup stays visible under this offer, unlike in an upgrade, hence the false at the end.
    OfferMissingGold(goldMissing, popup,
                     {this,
                      [fuse, weak] {
                        fuse->SetCanBeBought(true);
                        // If the button's callback has been freed by now, the lock gives null and
                        // nothing is retried.
                        if (const auto again = weak.lock()) (*again)();
                      }},
                     false);
  };
  popup->AddButtonView(fuse, {this, [click] { (*click)(); }});
  popup->PresentFrom(Popups());
  return popup;
}

// The slot must hold a hero, since the question reads the hero's name without a check.
Ref<PopupView> HeroMenuPopupPresenter::PresentEquipItemPopup(Shared<model::HeroEquip> heroEquip,
                                                             Shared<model::Item> item) {
  const Popup popup = ObjectPool::Instantiate(popupPrefab);
  const Ref<EquipItemPopoverContentView> content = ObjectPool::Instantiate(equipItemPopoverContentViewPrefab);
  content->Present(
      LocalizedString("equip_item"),
      LocalizedFormat("equip_item_q", NameOf(heroEquip->Hero()->Definition()->name), NameOf(item->Definition()->name)));
  content->itemToEquipPresenter->PresentItem(item);
  content->itemToEquipAttributesPresenter->PresentAttributeContainer(item.get());
  content->heroPresenter->PresentHero(heroEquip->Hero(), true, false);
  popup->AddContentView(content);
  const Ref<TitlePopupButton> equip = ObjectPool::Instantiate(GreenTitlePopupButton);
  equip->titleLabel->SetText(LocalizedString("equip"));
  equip->Host().SetName("EquipButton");
  popup->AddButtonView(equip, {this, [popup, heroEquip, item] {
                                 PlayInterfaceSound(SoundNames::UI_ButtonDown);
                                 // The popup closes before the item changes hands; the callback's
                                 // own pointers keep the slot and the item alive until then.
                                 popup->Dismiss();
                                 GameManager::PlayerManager()->EquipItemOnHeroEquip(item, heroEquip);
                                 PlayInterfaceSound(SoundNames::Action_EquipItem);
                               }});
  popup->PresentFrom(Popups());
  return popup;
}

// Needs both a hero and an item in the slot, because the question names them and the new item. For
// a slot without an item there is PresentEquipItemPopup.
Ref<PopupView> HeroMenuPopupPresenter::PresentSwapItemPopup(Shared<model::HeroEquip> heroEquip,
                                                            Shared<model::Item> item) {
  const Popup popup = ObjectPool::Instantiate(popupPrefab);
  const Ref<SwapItemPopupContentView> content = ObjectPool::Instantiate(swapItemPopupContentViewPrefab);
  // Read once, before anything changes; the current and the previous view both show this item.
  const Shared<model::Item> current = heroEquip->EquippedItem();
  content->Present(LocalizedString("swap_item"),
                   LocalizedFormat("equip_error_02", NameOf(heroEquip->Hero()->Definition()->name),
                                   NameOf(current->Definition()->name), NameOf(item->Definition()->name)));
  content->heroPresenter->PresentHero(heroEquip->Hero(), true, false);
  content->currentItemPresenter->PresentItem(current);
  content->previousItemPresenter->PresentItem(current);
  content->previousItemAttributePresenter->PresentAttributeContainer(current.get());
  content->newItemPresenter->PresentItem(item);
  content->newItemAttributePresenter->PresentAttributeContainer(item.get());
  popup->AddContentView(content);
  const Ref<TitlePopupButton> swap = ObjectPool::Instantiate(GreenTitlePopupButton);
  // The button comes from the green template and is recoloured, so no template of its own is
  // needed.
  ButtonExtensions::SetNormalColor(*swap->button, Colors::Yellow);
  swap->titleLabel->SetText(LocalizedString("swap"));
  swap->Host().SetName("SwapButton");
  popup->AddButtonView(swap, {this, [popup, heroEquip, item] {
                                PlayInterfaceSound(SoundNames::UI_ButtonDown);
                                popup->Dismiss();
                                // The same call as for a plain equip: the old item is not taken
                                // off here first.
                                GameManager::PlayerManager()->EquipItemOnHeroEquip(item, heroEquip);
                                PlayInterfaceSound(SoundNames::Action_SwapItem);
                              }});
  popup->PresentFrom(Popups());
  return popup;
}

// Just asks; the caller's answer does the unequipping. The slot must hold an item, which the
// details popup checks before it calls.
void HeroMenuPopupPresenter::PresentUnequipItemPopup(Shared<model::HeroEquip> heroEquip, Answer onClick) const {
  Popups().PresentYesNoPopup(LocalizedString("unequip"),
                             LocalizedFormat("unequip_q", NameOf(heroEquip->EquippedItem()->Definition()->name)),
                             std::move(onClick));
}

// Takes both texts as they are to be shown, whereas PresentUnequipItemPopup looks up its own.
void HeroMenuPopupPresenter::PresentPositivePopup(const std::string& title, const std::string& desc,
                                                  Answer onClick) const {
  Popups().PresentYesNoPopup(title, desc, std::move(onClick));
}

}  // namespace game
