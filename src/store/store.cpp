/*
 * Checks, charges and delivers what the player buys. Purchases with gold or diamonds follow one
 * pattern: a check that returns false with nothing changed, then Spend, then delivery through the
 * player manager. Purchases for money go through Checkout, whose answer arrives in a callback; a
 * grant method then gives the goods and CompleteMoneyPurchase counts, saves and announces the
 * sale. Packs had for an advertisement are credited in the callback passed to the ads manager.
 * Balances and purchase counts live in the player's record, so reports that need the old values
 * must run before the change.
 */
#include "store/store.h"

#include <algorithm>

#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "model/analytics.h"
#include "model/hero.h"
#include "model/item.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/events/store_events.h"
#include "store/checkout.h"
#include "store/game_product_provider.h"
#include "store/store_reports.h"

namespace game {
namespace {

using enum StoreCurrency;
using model::Shared;

// Marks balance changes made here in the analytics; the offers use a label of their own.
constexpr char ItemType[] = "Store";
constexpr char FreeDiamonds[] = "FreeDiamonds";
constexpr char FreeCoins[] = "FreeCoins";

// Each call is reported as offered, whether or not the video could be shown; one that was not
// shown is reported as failed too.
void OfferVideo(const char* placement, engine::Callback<> reward) {
  const bool shown = quenmark::ads::AdsManager::Instance()->ShowRewardedAd(std::move(reward));
  AnalyticsEvents::RewardedVideoOffered(placement);
  if (!shown) AnalyticsEvents::RewardedVideoFail(placement);
}

// Takes the values from before the upgrade, so call it before Spend and before the level changes.
void ReportUpgrade(const std::string& identifier, int levelBefore, int goldBefore) {
  events::UpgradeEvent record;
  record.Init();
  record.Identifier = identifier;
  record.CoinsBeforeUpgrade = goldBefore;
  record.LevelBeforeUpgrade = levelBefore;
  events::LogRecord("UpgradeEvent", record);
}

// Reads both items, so it must run before the fusion changes them.
void ReportFuse(const model::Item& item, const model::Item& sacrifice, int goldBefore, int cost) {
  events::FuseEvent record;
  record.Init();
  record.Item = events::FuseItem(item);
  record.Sacrifice = events::FuseItem(sacrifice);
  record.CoinsBefore = goldBefore;
  record.FuseCost = cost;
  record.Ready();
  events::LogRecord("FuseEvent", record);
}

}  // namespace

// A balance equal to the amount is enough.
bool Store::Has(StoreCurrency currency, int amount) const {
  return (currency == Gold ? manager->Player()->Gold : manager->Player()->Diamonds) >= amount;
}

// Does not check the balance itself; callers do that with Has. It pairs the change with its
// analytics event, so use it rather than the manager alone.
void Store::Spend(StoreCurrency currency, int amount) {
  if (currency == Gold) {
    manager->SubtractGold(amount);
    AnalyticsEvents::SubtractGold(amount, ItemType);
  } else {
    manager->SubtractDiamonds(amount);
    AnalyticsEvents::SubtractDiamonds(amount, ItemType);
  }
}

void Store::Earn(StoreCurrency currency, int amount) {
  if (currency == Gold) {
    manager->AddGold(amount);
    AnalyticsEvents::AddGold(amount, ItemType);
  } else {
    manager->AddDiamonds(amount);
    AnalyticsEvents::AddDiamonds(amount, ItemType);
  }
}

// Looks at gold alone; CanBuyLevelUp also asks whether the card is able to rise.
bool Store::CanBuy(const model::IUpgradableCard& card) const { return Has(Gold, card.RequiredGoldForNextLevel()); }

bool Store::CanBuyLevelUp(const model::IUpgradableCard& card) const { return card.CanBeLeveledUp() && CanBuy(card); }

// On false nothing was charged and onCompleted is not called. On success the callback is handed to
// the manager.
bool Store::BuyHeroLevelUp(const Shared<model::Hero>& hero, engine::Callback<> onCompleted, bool fromUpgradePopup) {
  if (!CanBuyLevelUp(*hero)) return false;
  ReportUpgrade(hero->Definition()->fileName, hero->Level, manager->Player()->Gold);
  GameManager::LogAnalyticsEvent("UpgradeHero");
  GameManager::LogAnalyticsEvent("CharacterUpgrades", {{"CharacterID", hero->Definition()->fileName},
                                                       {"CharacterLevel", std::to_string(hero->Level)}});
  // The price depends on the hero, so it is read and paid before the manager raises the level.
  Spend(Gold, hero->RequiredGoldForNextLevel());
  manager->LevelUpHero(hero, fromUpgradePopup, std::move(onCompleted));
  return true;
}

bool Store::BuyItemLevelUp(const Shared<model::Item>& item) {
  if (!CanBuyLevelUp(*item)) return false;
  ReportUpgrade(item->Definition()->fileName, item->Level, manager->Player()->Gold);
  GameManager::LogAnalyticsEvent("UpgradeItem");
  Spend(Gold, item->RequiredGoldForNextLevel());
  manager->LevelUpItem(item);
  return true;
}

// Multiplies the base cost for the item's level by a factor for its quality and drops the
// fraction: a factor of 1.5 on a base of 75 gives 112. Levels count from 1 and the table from 0,
// hence the minus one.
int Store::FuseCost(const model::Item& item) {
  const float rarity = Config::FuseRarityModifier.at(static_cast<std::size_t>(item.Definition()->quality));
  return static_cast<int>(rarity * static_cast<float>(Config::FuseCost.at(item.Level - 1)));
}

bool Store::CanBuyFuse(const model::Item& item) const { return Has(Gold, FuseCost(item)); }

// The price comes from the item that is kept; the sacrifice does not affect it.
bool Store::BuyFuse(const Shared<model::Item>& item, const Shared<model::Item>& sacrifice) {
  if (!CanBuyFuse(*item)) return false;
  ReportFuse(*item, *sacrifice, manager->Player()->Gold, FuseCost(*item));
  GameManager::LogAnalyticsEvent("Fuse");
  Spend(Gold, FuseCost(*item));
  manager->FuseItem(item, sacrifice);
  return true;
}

bool Store::CanBuyGoldPack(const GoldPack& pack) const {
  // A player already at the gold cap is refused, however many diamonds they have. Only the balance
  // before the purchase is compared with the cap.
  return !Has(Gold, Config::MaxGold) && Has(Diamonds, pack.DiamondCost);
}

bool Store::BuyGoldPack(int index, const GoldPack& pack) {
  if (!CanBuyGoldPack(pack)) return false;
  ++manager->Player()->Analytics->TotalCountGoldPurchases;
  manager->Save();
  Spend(Diamonds, pack.DiamondCost);
  Earn(Gold, pack.EarnedGold);
  StoreReports::GoldPackBought(index, pack);
  // Raised last, so listeners find both balances already changed.
  OnGoldPackPurchase.Raise(*this, pack);
  return true;
}

bool Store::CanBuyChestProduct(const ChestProduct& chest) const { return Has(Diamonds, chest.DiamondCost); }

// With fromOffer set, neither the check nor the charge in diamonds takes place, because the chest
// is part of something obtained another way.
bool Store::BuyChestProduct(int index, const ChestProduct& chest, bool fromOffer) {
  if (!fromOffer) {
    if (!CanBuyChestProduct(chest)) return false;
    Spend(Diamonds, chest.DiamondCost);
  }
  // Only an opening that returns a result is reported, while the event below is raised in either
  // case.
  if (const auto result = manager->OpenStoreChest(chest)) StoreReports::ChestBought(index, chest, *result);
  OnChestPurchase.Raise(*this, chest);
  return true;
}

bool Store::CanBuyBoosterProduct(const Shared<BoosterProduct>& product) const {
  // A null product counts as not affordable, which also guards BuyBoosterProduct.
  return product && Has(Diamonds, product->DiamondCost);
}

bool Store::BuyBoosterProduct(const Shared<BoosterProduct>& product, int index) {
  if (!CanBuyBoosterProduct(product)) return false;
  Spend(Diamonds, product->DiamondCost);
  for (const int id : product->Definition->boosterIdentifiers) {
    // Amount applies to each identifier, so a pack of three boosters with an Amount of 2 adds six.
    // Identifiers without a booster are passed over.
    if (const auto booster = GameManager::BoosterWithID(id)) manager->AddBooster(booster, product->Amount);
  }
  StoreReports::BoosterPackBought(index, *product);
  OnBoosterPurchase.Raise(*this, *product);
  return true;
}

bool Store::CanBuyInfiniteEnergy() const { return Has(Diamonds, Config::EnergyInfiniteGemCost); }

bool Store::BuyInfiniteEnergy() {
  if (!PayForEnergy(Config::EnergyInfiniteGemCost, "Infinite")) return false;
  manager->StartInfiniteEnergy(Config::SecondsEnergyInfinite);
  return true;
}

bool Store::CanBuyEnergyRefill() const { return Has(Diamonds, Config::EnergyRefillGemCost); }

bool Store::BuyEnergyRefill() {
  if (!PayForEnergy(Config::EnergyRefillGemCost, "Refill")) return false;
  manager->RefundAllEnergy();
  return true;
}

// Shared by both energy purchases. The caller grants the energy only after true; false means
// nothing was reported or charged.
bool Store::PayForEnergy(int diamonds, const char* item) {
  if (!Has(Diamonds, diamonds)) return false;
  StoreReports::EnergyBought(item, diamonds);
  Spend(Diamonds, diamonds);
  return true;
}

// A diamond pack has one price for the whole. In gold the price rises with each card already
// bought: with a CardsGoldCost of 10, the first three cards cost 10, 20 and 30.
int Store::GetCardCost(const CardPack& pack) const {
  if (!pack.IsPricedInGold()) return pack.Cost;
  return static_cast<int>(Config::CardsGoldCost * static_cast<float>(CardsBought(pack) + 1));
}

int Store::CardsBought(const CardPack& pack) const { return manager->Player()->BoughtCardPacks.at(pack.ID); }
// Compares with the cost of the whole pack, in gold as well; CanBuyCard uses the price of the next
// card.
bool Store::CanBuyCardPack(const CardPack& pack) const { return Has(pack.Currency, pack.Cost); }
bool Store::CanBuyCard(const CardPack& pack) const { return Has(pack.Currency, GetCardCost(pack)); }
// A pack of 5 counts as bought from the fifth card on. One with an Amount of 0 counts as bought
// from the start.
bool Store::DidBuyCardPack(const CardPack& pack) const { return CardsBought(pack) >= pack.Amount; }

// Requiring a known hero here lets Deliver use the lookup without a check of its own.
bool Store::IsOnSale(const CardPack& pack) const {
  return !DidBuyCardPack(pack) && (pack.HoldsCurrency() || GameManager::HeroWithID(pack.CardID));
}

void Store::Deliver(const CardPack& pack, int cards) {
  // A currency pack gives its full Amount and ignores the cards argument.
  if (pack.HoldsCurrency()) return Earn(pack.Currency, pack.Amount);
  manager->AddHeroCard(GameManager::HeroWithID(pack.CardID), cards);
}

// A refusal returns false without calling onCompleted; the callback runs only after the purchase
// has been recorded.
bool Store::BuyCardPack(const CardPack& pack, const engine::Callback<bool>& onCompleted) {
  if (!IsOnSale(pack) || !CanBuyCardPack(pack)) return false;
  Spend(pack.Currency, pack.Cost);
  Deliver(pack, pack.Amount);
  manager->DidBuyCardPack(pack);
  onCompleted(true);
  return true;
}

bool Store::BuyCard(const CardPack& pack, const engine::Callback<bool>& onCompleted) {
  if (!IsOnSale(pack) || !pack.IsPricedInGold() || !CanBuyCard(pack)) return false;
  // The price depends on the count of cards bought, so it is paid before DidBuyCard records this
  // one. Afterwards GetCardCost would quote the next card.
  Spend(Gold, GetCardCost(pack));
  Deliver(pack, 1);
  manager->DidBuyCard(pack);
  onCompleted(true);
  return true;
}

void Store::BuyDiamondPackRewarded(const Shared<DiamondPack>& pack, const engine::Callback<bool>& onCompletion) {
  // Holds its own share of the pack, which keeps it alive until the video ends.
  const auto reward = [this, pack] {
    GameManager::LogAnalyticsEvent("Rewarded_Video_Free_Diamonds_",
                                   {{"PackValue", std::to_string(pack->EarnedDiamonds)}});
    Earn(Diamonds, pack->EarnedDiamonds);
    ++manager->Player()->usesForFreeDiamond;
    ++manager->Player()->Analytics->TotalTimesRvDiamondsGet;
    manager->Save();
    AnalyticsEvents::RewardedVideoClicked(FreeDiamonds);
    AnalyticsEvents::RewardedVideoWatched(FreeDiamonds);
  };
  OfferVideo(FreeDiamonds, {this, reward});
  // Called without waiting for the video's reward, and always with false, since no money was paid.
  // It does not tell whether the diamonds will come.
  onCompletion(false);
}

// Works like the diamond version but has no completion callback; the gold arrives through the
// reward alone.
void Store::BuyGoldPackRewarded(const Shared<GoldPack>& pack) {
  const auto reward = [this, pack] {
    GameManager::LogAnalyticsEvent("Rewarded_Video_Free_Coins_", {{"PackValue", std::to_string(pack->EarnedGold)}});
    Earn(Gold, pack->EarnedGold);
    ++manager->Player()->usesForFreeGold;
    ++manager->Player()->Analytics->TotalTimesRvGoldGet;
    manager->Save();
    AnalyticsEvents::RewardedVideoWatched(FreeCoins);
    AnalyticsEvents::RewardedVideoClicked(FreeCoins);
  };
  OfferVideo(FreeCoins, {this, reward});
}

// Returns the first pack in list order that covers the need, so the result is the smallest fit
// only while the list is ascending. With packs of 10, 100 and 500, a need of 120 gives 500, and a
// need of 5 gives 100, as the first is skipped. Null when none is large enough.
Shared<DiamondPack> Store::GetDiamondPack(int diamondsNeeded) const {
  // The first pack is the free one.
  const auto& packs = provider->DiamondPacks;
  // The minimum keeps the start within range for an empty list, where the search then begins at
  // the end.
  const auto found = std::find_if(packs.begin() + std::min<std::ptrdiff_t>(1, std::ssize(packs)), packs.end(),
                                  [&](const auto& pack) { return pack->EarnedDiamonds >= diamondsNeeded; });
  return found == packs.end() ? nullptr : *found;
}

void Store::BuyDiamondPack(const Shared<DiamondPack>& pack, const engine::Callback<bool>& onCompletion) {
  // Copies the pack and the callback, as the answer may come after this method has returned.
  const auto answered = [=, this](bool paid) {
    paid ? GrantDiamondPurchase(pack->Row(), pack, onCompletion) : onCompletion(false);
  };
  Checkout::Purchase(pack->Row(), {this, answered});
}

void Store::BuySpecial(const ProductDefinition& row, const engine::Callback<bool>& onCompletion) {
  // The row is captured by reference because the grant recognizes it by address. It must therefore
  // be a lasting table row, not a temporary copy.
  const auto answered = [this, &row, onCompletion](bool paid) {
    paid ? GrantSpecialPurchase(row, onCompletion) : onCompletion(false);
  };
  Checkout::Purchase(row, {this, answered});
}

void Store::GrantDiamondPurchase(const ProductDefinition& row, const Shared<DiamondPack>& pack,
                                 const engine::Callback<bool>& onCompletion) {
  // With a pack its current amount counts, including any deal. Without one the row decides: an
  // amount of 500 and a bonus of 50 give 550.
  Earn(Diamonds, pack ? pack->EarnedDiamonds : row.amount + row.bonus);
  ++manager->Player()->Analytics->TotalCountGemPurchases;
  CompleteMoneyPurchase({row, pack}, onCompletion);
}

// Compares addresses, since rows can hold equal numbers. A row that matches none of the three gets
// no reward here but is still completed, so its seller must grant it after onCompletion reports
// true.
void Store::GrantSpecialPurchase(const ProductDefinition& row, const engine::Callback<bool>& onCompletion) {
  if (&row == &GameProductProvider::offerFirstHunterProductDefinition) OfferFirstHunterProduct::GiveRewards();
  if (&row == &GameProductProvider::offerAfterTutorialProductDefinition) OfferAfterTutorialProduct::GiveRewards();
  if (&row == &GameProductProvider::offerOpenAppProductDefinition) OfferOpenAppProduct::GiveRewards();
  CompleteMoneyPurchase({row, nullptr}, onCompletion);
}

void Store::CompleteMoneyPurchase(const StoreArgs& args, const engine::Callback<bool>& onCompletion) {
  // The row's cost is in US cents, so the total grows in cents: a cost of 499 adds 499.
  manager->Player()->Analytics->TotalDollarAmountIAP += args.ProductDefinition.cost;
  // Saves the goods granted by the caller along with the total, before listeners and the callback
  // run.
  manager->Save();
  OnIAPPurchaseCompleted.Raise(*this, args);
  onCompletion(true);
}

}  // namespace game
