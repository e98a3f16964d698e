/*
 * Shows, times, sells and grants the special offer and the energy pack, and sells extra maximum
 * energy. `PresentAllOffers` reads the player's offers into `specials` and gives each active one a
 * slot with a buy action. A completed purchase grants the rewards, withdraws the offer and
 * presents everything anew. Reaching the cap of extra energy changes both the energy pack's slot
 * and its contents, so each way of buying energy ends by checking for it.
 */
#include "flow/game_manager.h"
#include "flow/sound_names.h"
#include "foundation/core/log.h"
#include "foundation/text/string_extensions.h"
#include "meta/main_menu.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"
#include "services/offers/zovoziviva.h"
#include "store/page/special_view.h"
#include "store/page/store_view.h"
#include "store/store.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_manager.h"

namespace game {

using StringExtensions::LocalizedString;

namespace {

/// The places in `specialViews`.
enum Slot { LaterOfferSlot, FirstOfferSlot, EnergySlot, EnergyAtCapSlot };

// Compares with `>=` because purchases add a fixed step without clamping: with a cap of 10 and a
// step of 4, the total would go 4, 8, 12. The answer can change in the middle of a purchase, once
// the energy is granted.
bool IsAtEnergyCap() { return GameManager::Player()->ExtraMaxEnergy >= Config::MaxExtraEnergy; }

model::Shared<model::StoreOffer> StoredOffer(const std::string& key) {
  const auto* found = GameManager::Player()->Offers.Find(key);
  return found ? *found : nullptr;
}

SpecialData ReadOffer(const std::string& key) { return {key, StoredOffer(key)}; }

void Withdraw(const SpecialData& special) {
  // Offers that are not local stay in the player's data.
  if (!special.IsLocal()) return;
  GameManager::Player()->Offers.erase(special.IapID());
  GameManager::PlayerManager()->Save();
}

}  // namespace

bool StoreView::CanSellSpecialEnergyPack() const {
  return productProvider && productProvider->SpecialEnergyProduct && productProvider->SpecialEnergyProduct->HasPrice();
}

// The answer depends on the player's progress at the time of the call, so the same kind can move
// to another slot after a purchase.
SpecialView& StoreView::SlotOf(SpecialKind kind) const {
  if (kind == EnergyPack) return *specialViews[IsAtEnergyCap() ? EnergyAtCapSlot : EnergySlot];
  return *specialViews[GameManager::Tutorial()->HeroSpecialOffer() ? LaterOfferSlot : FirstOfferSlot];
}

void StoreView::PresentAllOffers(bool force) {
  // The entries must stand in the order of `SpecialKind`, which indexes them. Without `force`,
  // offers read earlier are used again.
  if (force || !specials) specials = {ReadOffer(Config::InAppSpecial1), ReadOffer(Config::InAppSpecialEnergyPack)};
  // All four are hidden, not just the two in use, since an offer may have moved since it was last
  // drawn.
  for (const auto& slot : specialViews) slot->Hide();
  for (const SpecialKind kind : {SpecialOffer, EnergyPack}) PresentSpecialOffer(kind, specials->at(kind));
}

void StoreView::PresentSpecialOffer(SpecialKind kind, const SpecialData& special) {
  if (!special.IsActive()) return;
  const int tier = special.Terms().pricingTier;
  // Tiers count from 1, so tier 1 is the first pack, and with five packs tier 6 is turned away.
  // The energy pack has to pass this check too, though its price comes from elsewhere.
  if (!productProvider || tier < 1 || tier > std::ssize(productProvider->SpecialPacks)) {
    SlotOf(kind).Hide();
    return Log::w("ERROR: Presenting Special Offer");
  }

  const MoneyProduct* sold = productProvider->SpecialPacks[tier - 1].get();
  int originalGemCount = Config::SpecialOfferGems;
  if (kind == EnergyPack) {
    // The energy pack is sold as itself, so its slot asks that price, not the one of its tier's diamond pack.
    sold = productProvider->SpecialEnergyProduct.get();
    originalGemCount = IsAtEnergyCap() ? Config::SpecialEnergyPackAlternativeGems : Config::SpecialEnergyPackGems;
  }
  // The offer is captured by value, because `specials` may be refilled or emptied before the
  // purchase completes. The row is only a reference, so the product's row must outlive the action.
  const auto buy = [this, kind, special, &row = sold->Row()] { BuySpecial(kind, special, row); };
  SlotOf(kind).Present(special, originalGemCount, sold->CostText(), {this, buy});
}

void StoreView::RefreshOfferTimer(SpecialKind kind) {
  // `specials` must have been filled by `PresentAllOffers` before this runs.
  SpecialData& special = specials->at(kind);
  if (special.IsActive()) return SlotOf(kind).ShowTime(special);
  // The place is emptied first, and the old offer lives on just long enough to be withdrawn.
  Withdraw(std::exchange(special, {}));
  SlotOf(kind).PresentNothing();
}

void StoreView::BuySpecial(SpecialKind kind, const SpecialData& special, const ProductDefinition& row) {
  const auto completed = [this, kind, special](bool bought) {
    // Comes before the check, so that a failed or cancelled purchase unlocks the page too.
    SetDiamondGridViewActive(true);
    if (!bought) return;
    kind == EnergyPack ? GrantEnergyPack(special.Terms()) : GrantSpecialOffer(special.Terms());
    PlayInterfaceSound(SoundNames::UI_GemsPurchased);
    // Must precede the forced reload, which would otherwise read a local offer back and show it
    // again after its sale.
    Withdraw(special);
    PresentAllOffers(true);
    if (kind == EnergyPack) RenewOffersAtEnergyCap();
  };
  // Locked before the store is called: if the answer came at once, locking afterwards would leave
  // the page locked.
  SetDiamondGridViewActive(false);
  store->BuySpecial(row, {this, completed});
}

void StoreView::GrantCurrencies(const settings::StoreSpecial& terms) const {
  if (terms.rewardGems != 0) store->Earn(StoreCurrency::Diamonds, terms.rewardGems);
  if (terms.rewardGold != 0) store->Earn(StoreCurrency::Gold, terms.rewardGold);
}

void StoreView::GrantSpecialOffer(const settings::StoreSpecial& terms) {
  const auto manager = GameManager::PlayerManager();
  // Does nothing if the terms name no known chest.
  const auto openChest = [manager, chest = GameManager::ChestWithID(terms.rewardChestID)] {
    if (chest) manager->OpenChest(chest);
  };

  // Only the first offer comes with the hero.
  const bool first = !GameManager::Tutorial()->HeroSpecialOffer();
  const auto hero = first ? GameManager::HeroWithID(Config::SpecialOfferHeroID) : nullptr;
  // Set only after `first` was read. From here on, `SlotOf` picks the slot of the later offers.
  if (first) GameManager::Tutorial()->SetHeroSpecialOfferIntroduced();
  if (hero) GameManager::PopupManager()->PresentCardDiscoveredPopup(manager->AddHeroCard(hero, 1), {this, openChest});
  GrantCurrencies(terms);
  // With a hero, the chest waits for the card popup's callback; without one it opens here, so it
  // is never opened twice.
  if (!hero) openChest();
}

void StoreView::GrantEnergyPack(const settings::StoreSpecial& terms) {
  GameManager::PopupManager()->PresentPurchaseSuccessfulPopup(
      "special_offer_extra_energy_title",
      {LocalizedString("special_offer_extra_energy_d1"), engine::Format("+{0}", terms.rewardGems),
       engine::Format("+{0}", LocalizedString("special_offer_extra_energy_d2"))},
      {ExtraMaxEnergyIconInPack, GemsChestIcon, InfiniteEnergyIcon});
  GrantCurrencies(terms);
  const auto player = GameManager::Player();
  const auto manager = GameManager::PlayerManager();
  // At the cap the maximum stays as it is, but the refill and the infinite energy below are still
  // granted.
  if (!IsAtEnergyCap()) player->ExtraMaxEnergy += Config::ExtraEnergyPerBuy;
  // Follows the raise, so that the refill works with the new maximum.
  manager->RefundAllEnergy();
  manager->StartInfiniteEnergy(Config::SecondsEnergyInfiniteSpecialPack);
  player->SetDirty();
  if (const auto menu = GameManager::MainMenu()) menu->UpdateEnergy();
}

void StoreView::BuyExtraMaxEnergy() {
  const auto completed = [this](bool bought) {
    if (!bought) return;
    PlayInterfaceSound(SoundNames::UI_ButtonDown);
    const auto player = GameManager::Player();
    player->ExtraMaxEnergy += Config::ExtraEnergyPerBuy;
    GameManager::PlayerManager()->RefundAllEnergy();
    player->SetDirty();
    if (const auto menu = GameManager::MainMenu()) menu->UpdateEnergy();
    // Saved here because this purchase has no offer to withdraw, and so no save from `Withdraw`.
    GameManager::PlayerManager()->Save();
    GameManager::PopupManager()->PresentPurchaseSuccessfulPopup(
        "energy_shop_extra_energy", {LocalizedString("special_offer_extra_energy_d1")}, {ExtraMaxEnergyIconInPack});
    // Has to follow the raise above, since it does nothing below the cap.
    RenewOffersAtEnergyCap();
  };
  store->BuySpecial(GameProductProvider::extraMaxEnergyProductDefinition, {this, completed});
}

// From the cap on, the energy pack holds more diamonds in place of more energy.
void StoreView::RenewOffersAtEnergyCap() {
  if (!IsAtEnergyCap()) return;
  if (const auto offer = StoredOffer(Config::InAppSpecialEnergyPack)) {
    // Changes the player's own offer through the shared pointer, so the forced reload below reads
    // the new amount.
    offer->RewardGems = Config::SpecialEnergyPackAlternativeGems;
    // Saved at once: a quit before the next save would bring the old reward back.
    GameManager::PlayerManager()->Save();
  }
  if (const auto service = GameManager::OfferService()) service->RefreshOffers();
  PresentAllOffers(true);
}

}  // namespace game
