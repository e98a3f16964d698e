#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "model/shared.h"
#include "store/product_definition.h"
#include "store/products/booster_product.h"
#include "store/products/card_pack.h"
#include "store/products/chest_product.h"
#include "store/products/diamond_pack.h"
#include "store/products/energy_products.h"
#include "store/products/gold_pack.h"
#include "store/products/offer_products.h"
#include "store/products/upgrade_products.h"
#include "store/store_deal.h"

namespace game {

struct Definitions;

/// The store's catalogue. Its lists start empty; the store page loads them, and each is built only once.
class GameProductProvider {
 public:
  template <class T>
  using List = std::vector<model::Shared<T>>;

  /// Slot i belongs to product i of its grid. One deal may fill several.
  using DealSlots = std::array<std::shared_ptr<StoreDeal>, 3>;

  /// The places in `ChestProducts`.
  enum ChestSlot { SkullChest, GiantChest, EpicChest };

  // The product table: id, amount, bonus, cost, advertisements, large cell
  static constexpr ProductDefinition DiamondRVPDefinition{0, 30, 0, 0, 1};
  static constexpr std::array<ProductDefinition, 3> DiamondPDefinition{
      {{1, 300, 0, 299}, {2, 1000, 200, 999}, {3, 2000, 500, 1999, 0, true}}};
  static constexpr std::array<ProductDefinition, 3> SpecialPDefinition{
      {{0, 0, 0, 399}, {1, 0, 0, 999}, {2, 0, 0, 1499}}};
  static constexpr std::array<ProductDefinition, 4> GoldPDefinition{
      {{0, 125, 0, 0, 4}, {1, 1000, 0, 60}, {2, 10000, 0, 500}, {3, 100000, 0, 4500, 0, true}}};
  static constexpr std::array<ProductDefinition, 3> ChestPDefinition{{{SkullChest}, {GiantChest}, {EpicChest}}};
  static constexpr ProductDefinition extraHeartProductDefinition{0, 1, 0, 499};
  static constexpr ProductDefinition extraMaxEnergyProductDefinition{0, 8, 0, 999};
  static constexpr ProductDefinition specialEnergyProductDefinition{0, 8, 0, 699};
  static constexpr ProductDefinition offerAfterTutorialProductDefinition{0, 500, 0, 699};
  static constexpr ProductDefinition offerFirstHunterProductDefinition{0, 62, 0, 699};
  static constexpr ProductDefinition offerLastTryProductDefinition{0, 10, 0, 699};
  static constexpr ProductDefinition offerOpenAppProductDefinition{0, 10000, 0, 699};

  explicit GameProductProvider(const Definitions& definitions) : definitions(definitions) {}

  // Loading; each completes before it returns
  void LoadGoldPacks(const engine::Callback<>& onCompletion = {});
  /// And everything else that costs money.
  void LoadDiamondPacks(const engine::Callback<>& onCompletion = {});
  /// Builds anew all that costs money.
  void OnInitialized();
  void LoadEnergyProducts();
  /// Builds the packs on every call, and renews them first when their day is over.
  void LoadCardPacks();
  void LoadBoosterProducts(const engine::Callback<>& onCompletion = {});

  // Chests; an island counts from 0. A reset drops any deal's changes, and loads the list when it is empty.
  void LoadChestProducts(int island, const engine::Callback<>& onCompletion = {});
  void ResetChestProducts(int island, const engine::Callback<>& onCompletion = {});
  void ResetChestProduct(int index, int island, const engine::Callback<>& onCompletion = {});
  void ResetChestProduct(ChestProduct& chest, int id) const;
  /// A new product, priced.
  model::Shared<ChestProduct> GetChestProduct(int id) const;

  /// The pack that holds one such booster and nothing else, or null.
  model::Shared<BoosterProduct> GetBoosterUniqueProduct(int boosterId) const;

  // The lists. The first gold pack and the first diamond pack are the free ones.
  List<GoldPack> GoldPacks;
  List<DiamondPack> DiamondPacks;
  List<DiamondPack> SpecialPacks;
  List<ChestProduct> ChestProducts;
  List<CardPack> CardPacks;
  List<BoosterProduct> AllBoosterProducts;
  List<BoosterProduct> StoreBoosterProducts;

  // Single products; null until loaded
  model::Shared<RefillEnergy> RefillEnergyPack;
  model::Shared<InfiniteEnergy> InfiniteEnergyPack;
  model::Shared<ExtraHeart> ExtraHeartProduct;
  model::Shared<ExtraMaxEnergy> ExtraMaxEnergyProduct;
  model::Shared<SpecialEnergy> SpecialEnergyProduct;
  model::Shared<OfferFirstHunterProduct> FirstHunterProduct;
  model::Shared<OfferAfterTutorialProduct> AfterTutorialProduct;
  model::Shared<OfferLastTryProduct> LastTryProduct;
  model::Shared<OfferOpenAppProduct> OpenAppProduct;

  DealSlots goldDeal;
  DealSlots chestDeal;
  DealSlots boosterDeal;
  DealSlots diamondDeal;

 private:
  static void InitChestProduct(ChestProduct& chest);
  void AddBoosterProduct(const model::Shared<const BoosterProductPackDefinition>& definition);

  const Definitions& definitions;
};

}  // namespace game
