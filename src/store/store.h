#pragma once

#include "engine/core/event.h"
#include "model/fwd.h"
#include "model/shared.h"

namespace game {

class BoosterProduct;
class CardPack;
class ChestProduct;
class DiamondPack;
class GameProductProvider;
class GoldPack;
struct ProductDefinition;
enum class StoreCurrency;

namespace model {
class IUpgradableCard;
}

/// Every rule by which gold and diamonds are spent. A purchase that returns false has changed nothing and run no
/// callback; telling the player is left to the caller.
class Store : public engine::Tracked {
 public:
  /// What was bought for money.
  struct StoreArgs {
    const game::ProductDefinition& ProductDefinition;
    model::Shared<game::DiamondPack> DiamondPack;

    bool IsSpecial() const { return !DiamondPack; }
  };

  /// The index of a booster pack that is bought outside the store page.
  static constexpr int OutsideStore = -1;

  Store(model::Shared<GameProductProvider> provider, model::Shared<model::PlayerManager> playerManager)
      : provider(std::move(provider)), manager(std::move(playerManager)) {}

  model::Shared<GameProductProvider> Provider() const { return provider; }
  model::Shared<model::PlayerManager> PlayerManager() const { return manager; }

  // Levelling and fusing, for gold
  bool CanBuy(const model::IUpgradableCard& card) const;
  bool CanBuyLevelUp(const model::IUpgradableCard& card) const;
  bool BuyHeroLevelUp(const model::Shared<model::Hero>& hero, engine::Callback<> onCompleted, bool fromUpgradePopup);
  bool BuyItemLevelUp(const model::Shared<model::Item>& item);
  static int FuseCost(const model::Item& item);
  bool CanBuyFuse(const model::Item& item) const;
  bool BuyFuse(const model::Shared<model::Item>& item, const model::Shared<model::Item>& sacrifice);

  // The store's grids, for diamonds; `index` is the product's place in its list
  bool CanBuyGoldPack(const GoldPack& pack) const;
  bool BuyGoldPack(int index, const GoldPack& pack);
  bool CanBuyChestProduct(const ChestProduct& chest) const;
  /// An offer's chest is free.
  bool BuyChestProduct(int index, const ChestProduct& chest, bool fromOffer);
  bool CanBuyBoosterProduct(const model::Shared<BoosterProduct>& product) const;
  bool BuyBoosterProduct(const model::Shared<BoosterProduct>& product, int index);

  // Energy, for diamonds, however much of it is left
  bool CanBuyInfiniteEnergy() const;
  bool BuyInfiniteEnergy();
  bool CanBuyEnergyRefill() const;
  bool BuyEnergyRefill();

  // The daily packs. Only one that is priced in gold is also sold card by card.
  /// In gold the price of the next card, in diamonds that of the whole pack.
  int GetCardCost(const CardPack& pack) const;
  int CardsBought(const CardPack& pack) const;
  bool CanBuyCardPack(const CardPack& pack) const;
  bool CanBuyCard(const CardPack& pack) const;
  bool DidBuyCardPack(const CardPack& pack) const;
  bool BuyCardPack(const CardPack& pack, const engine::Callback<bool>& onCompleted = {});
  bool BuyCard(const CardPack& pack, const engine::Callback<bool>& onCompleted = {});

  // Free packs. The grant comes when the advertisement has been watched.
  /// Completes at once, and always with false.
  void BuyDiamondPackRewarded(const model::Shared<DiamondPack>& pack, const engine::Callback<bool>& onCompletion = {});
  void BuyGoldPackRewarded(const model::Shared<GoldPack>& pack);

  // For money. `Buy` goes through the checkout and then grants; `Grant` is for what has been paid.
  /// The smallest paid pack that holds so many, or null.
  model::Shared<DiamondPack> GetDiamondPack(int diamondsNeeded) const;
  void BuyDiamondPack(const model::Shared<DiamondPack>& pack, const engine::Callback<bool>& onCompletion = {});
  void BuySpecial(const ProductDefinition& row, const engine::Callback<bool>& onCompletion = {});
  void GrantDiamondPurchase(const ProductDefinition& row, const model::Shared<DiamondPack>& pack,
                            const engine::Callback<bool>& onCompletion = {});
  /// Grants the three offers that have rewards of their own; anything else is left to `onCompletion`.
  void GrantSpecialPurchase(const ProductDefinition& row, const engine::Callback<bool>& onCompletion = {});

  // Changes of a balance, reported to analytics as the store's
  void Spend(StoreCurrency currency, int amount);
  void Earn(StoreCurrency currency, int amount);

  // Raised when the purchase is complete and saved
  engine::Event<Store&, const GoldPack&> OnGoldPackPurchase;
  engine::Event<Store&, const ChestProduct&> OnChestPurchase;
  engine::Event<Store&, const BoosterProduct&> OnBoosterPurchase;
  engine::Event<Store&, const StoreArgs&> OnIAPPurchaseCompleted;

 private:
  bool Has(StoreCurrency currency, int amount) const;
  /// Not sold out, and holding something to deliver: a pack that names no hero would take the price for nothing.
  bool IsOnSale(const CardPack& pack) const;
  void Deliver(const CardPack& pack, int cards);
  /// `item` is "Infinite" or "Refill".
  bool PayForEnergy(int diamonds, const char* item);
  void CompleteMoneyPurchase(const StoreArgs& args, const engine::Callback<bool>& onCompletion);

  model::Shared<GameProductProvider> provider;
  model::Shared<model::PlayerManager> manager;
};

}  // namespace game
