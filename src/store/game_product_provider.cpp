/*
 * Builds the store's products from the constant tables, the loaded definitions and the player's
 * daily card ids, and holds them in public lists for the store page. Products sold for money get a
 * price text from `Checkout`; the others get an amount of diamonds or gold. Most loaders fill a
 * list only while it is empty, whereas card packs are rebuilt on each call. Chests can also be
 * reset in place, which reprices the existing product instead of replacing it.
 */
#include "store/game_product_provider.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definitions.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "store/checkout.h"

namespace game {
namespace {

using model::Make;
using model::Shared;

/// By `ChestSlot`.
constexpr std::array FirstChestIDs{Config::FirstSkullChestID, Config::FirstGiantChestID, Config::FirstEpicChestID};
/// Computed prices and amounts are multiples of this.
constexpr int PriceStep = 5;
constexpr int DailyPacks = 3;
// An index, so this is the last of the three packs.
constexpr int DiamondPricedDailyPack = 2;
/// The smallest daily pack holds about this many cards more than the team's level.
constexpr int DailyCardsAboveLevel = 3;

engine::Sprite DiamondIcon() { return ContentManager::GetSprite("menu-top-gem-icon"); }

// Rounds to the nearest multiple of the step: 62 becomes 60 and 63 becomes 65. A value such as 2
// becomes 0.
int NearestStep(float value) { return engine::RoundToInt(value / PriceStep) * PriceStep; }

// A bonus of 200 on 1000 gives 20. The fraction is cut off, and rows without an amount, such as
// the special packs, give 0 instead of dividing by zero.
int BonusPercent(const ProductDefinition& row) {
  return row.amount == 0 ? 0 : static_cast<int>(static_cast<float>(row.bonus) / static_cast<float>(row.amount) * 100);
}

// Makes the original and the current price equal with no reduction, which also undoes a reduced
// price when a chest is reset.
void SetPrice(DiamondPricedProduct& product, int diamonds) {
  product.OriginalDiamondCost = product.DiamondCost = diamonds;
  product.ReducedDiamondCostPercent = 0;
  product.DiamondCostIcon = DiamondIcon();
}

void TakeCellSettings(ProductContainer& product, const ProductDefinition& row) {
  product.ProductId = row.id;
  product.NumberOfRvUses = row.usesForRv;
  product.LargeCell = row.isLargeCell;
}

template <class T>
Shared<T> CreateForMoney(const ProductDefinition& row) {
  const auto product = Make<T>(row);
  product->PriceText = Checkout::PriceText(row);
  TakeCellSettings(*product, row);
  return product;
}

Shared<GoldPack> CreateGoldPack(const ProductDefinition& row) {
  const auto pack = Make<GoldPack>();
  pack->OriginalEarnedGold = row.amount;
  pack->EarnedGold = row.amount + row.bonus;
  pack->BonusEarnedGoldPercent = BonusPercent(row);
  pack->GoldPackIcon = ContentManager::GetSprite(engine::Format("store-coins-{0}", row.id));
  // The same column that holds cents for money products holds diamonds here: the row with 1000
  // gold costs 60 diamonds.
  SetPrice(*pack, row.cost);
  TakeCellSettings(*pack, row);
  return pack;
}

Shared<DiamondPack> CreatePack(const ProductDefinition& row) {
  const auto pack = CreateForMoney<DiamondPack>(row);
  pack->OriginalEarnedDiamonds = pack->OriginalEarnedDiamondsWithoutSpecialOffer = row.amount;
  pack->EarnedDiamonds = row.amount + row.bonus;
  pack->BonusEarnedDiamondsPercent = BonusPercent(row);
  pack->DiamondPackIcon = ContentManager::GetSprite(engine::Format("store-gems-{0}", row.id));
  return pack;
}

// The free pack is built like a paid one and then loses its price text, which would otherwise name
// a price of zero.
Shared<DiamondPack> CreateRvDiamondPack(const ProductDefinition& row) {
  const auto pack = CreatePack(row);
  pack->OriginalEarnedDiamondsWithoutSpecialOffer = 0;
  pack->PriceText.clear();
  return pack;
}

Shared<CardPack> CreateCardPack(int index, int cardID, int teamLevel) {
  const auto pack = Make<CardPack>();
  pack->ID = index;
  pack->CardID = cardID;
  // At team level 4 the three packs come to 7, 14 and 21 cards, rounded to 5, 15 and 20.
  pack->Amount = NearestStep(static_cast<float>((teamLevel + DailyCardsAboveLevel) * (index + 1)));
  pack->DiamondCostIcon = DiamondIcon();
  pack->GoldCostIcon = ContentManager::GetSprite("menu-top-coin-icon");
  // A gift keeps the cost and currency it was made with, as the pricing below is for cards only.
  if (pack->HoldsCurrency()) return pack;

  // Reads `pack->Amount`, so the amount must be set first. An increase of 0.5 would make the price
  // half as high again.
  const auto priceAt = [&](float perCard) {
    return perCard * static_cast<float>(pack->Amount) * (Config::CardCostIncrease + 1);
  };
  if (index == DiamondPricedDailyPack) {
    pack->Currency = StoreCurrency::Diamonds;
    // Rounded down to the step, in the buyer's favour: 23.9 becomes 20, and anything under 5
    // becomes 0. Gold prices are rounded to whole coins instead.
    pack->Cost = engine::FloorToInt(priceAt(Config::CardsDiamondCost) / PriceStep) * PriceStep;
  } else {
    pack->Cost = engine::RoundToInt(priceAt(Config::CardsGoldCost));
  }
  return pack;
}

// Relies on the chest ids rising from skull to giant to epic, with the islands of one kind in
// between. `FirstGiantChestID` itself already takes the second discount.
float ChestDiscount(int identifier) {
  if (identifier >= Config::FirstEpicChestID) return Config::StoreThirdChestDiscount;
  return identifier < Config::FirstGiantChestID ? Config::StoreFirstChestDiscount : Config::StoreSecondChestDiscount;
}

// Smaller packs come first, and the cheaper of two equal ones: (1, 50), (1, 80), (5, 10).
bool SortBoosterProduct(const Shared<BoosterProduct>& a, const Shared<BoosterProduct>& b) {
  return std::pair(a->Amount, a->DiamondCost) < std::pair(b->Amount, b->DiamondCost);
}

}  // namespace

void GameProductProvider::LoadGoldPacks(const engine::Callback<>& onCompletion) {
  if (GoldPacks.empty()) std::ranges::transform(GoldPDefinition, std::back_inserter(GoldPacks), CreateGoldPack);
  onCompletion();
}

void GameProductProvider::LoadDiamondPacks(const engine::Callback<>& onCompletion) {
  // One list stands for everything sold for money, since `OnInitialized` leaves at least the free
  // pack in it.
  if (DiamondPacks.empty()) OnInitialized();
  onCompletion();
}

// Creates new objects each time, so a pointer taken earlier still refers to the old product.
void GameProductProvider::OnInitialized() {
  ExtraHeartProduct = CreateForMoney<ExtraHeart>(extraHeartProductDefinition);
  ExtraMaxEnergyProduct = CreateForMoney<ExtraMaxEnergy>(extraMaxEnergyProductDefinition);
  SpecialEnergyProduct = CreateForMoney<SpecialEnergy>(specialEnergyProductDefinition);
  FirstHunterProduct = CreateForMoney<OfferFirstHunterProduct>(offerFirstHunterProductDefinition);
  AfterTutorialProduct = CreateForMoney<OfferAfterTutorialProduct>(offerAfterTutorialProductDefinition);
  LastTryProduct = CreateForMoney<OfferLastTryProduct>(offerLastTryProductDefinition);
  OpenAppProduct = CreateForMoney<OfferOpenAppProduct>(offerOpenAppProductDefinition);

  // The assignment drops the old list and puts the free pack first; the paid ones are appended
  // after it.
  DiamondPacks = {CreateRvDiamondPack(DiamondRVPDefinition)};
  std::ranges::transform(DiamondPDefinition, std::back_inserter(DiamondPacks), CreatePack);
  // The line below appends, so a second run would double the special packs without this.
  SpecialPacks.clear();
  std::ranges::transform(SpecialPDefinition, std::back_inserter(SpecialPacks), CreatePack);
}

void GameProductProvider::LoadEnergyProducts() {
  // Existing products are kept, so holders of them stay valid; only the icon is set again.
  if (!RefillEnergyPack) RefillEnergyPack = Make<RefillEnergy>();
  if (!InfiniteEnergyPack) InfiniteEnergyPack = Make<InfiniteEnergy>();
  RefillEnergyPack->DiamondCostIcon = InfiniteEnergyPack->DiamondCostIcon = DiamondIcon();
}

void GameProductProvider::LoadCardPacks() {
  const auto manager = GameManager::PlayerManager();
  // Has to come before the ids are read below, or the packs would be built from those of the day
  // that is over.
  if (manager->CardPacksExpired(GameManager::CurrentUTCTime())) manager->ResetCardPacks();

  const auto player = manager->Player();
  CardPacks.clear();
  // `DailyCardIDs` must hold at least three entries.
  for (int i = 0; i < DailyPacks; ++i)
    CardPacks.push_back(CreateCardPack(i, player->DailyCardIDs.at(i), player->Team->Level));

  // Brings the first gift to the front by a swap. The packs keep their `ID`, so a gift at place 1
  // leaves the ids in the order 1, 0, 2; an `ID` is therefore not a place in the list.
  const auto gift = std::ranges::find_if(CardPacks, [](const auto& pack) { return pack->HoldsCurrency(); });
  if (gift != CardPacks.end()) std::iter_swap(CardPacks.begin(), gift);
}

void GameProductProvider::LoadBoosterProducts(const engine::Callback<>& onCompletion) {
  if (StoreBoosterProducts.empty()) {
    // If no booster is visible in the store, the test above passes on every call, and the full
    // list would grow by duplicates without this.
    AllBoosterProducts.clear();
    for (const auto& definition : definitions.boosterDatabase.boosterProductPackList) AddBoosterProduct(definition);
    std::ranges::stable_sort(StoreBoosterProducts, SortBoosterProduct);
  }
  onCompletion();
}

void GameProductProvider::AddBoosterProduct(const Shared<const BoosterProductPackDefinition>& definition) {
  if (!definition || definition->amount <= 0) return;
  const auto product = Make<BoosterProduct>(definition);
  product->Amount = product->OriginalAmount = definition->amount;
  SetPrice(*product, definition->gemCost);
  // Hidden packs are kept here too, so that `GetBoosterUniqueProduct` can find them.
  AllBoosterProducts.push_back(product);
  if (definition->visibleInStore) StoreBoosterProducts.push_back(product);
}

Shared<BoosterProduct> GameProductProvider::GetBoosterUniqueProduct(int boosterId) const {
  const auto found = std::ranges::find_if(AllBoosterProducts, [&](const auto& product) {
    // The whole list of identifiers must match: a pack of boosters 3 and 4 is not the answer for
    // 3.
    return product->Amount == 1 && product->Definition->boosterIdentifiers == std::vector{boosterId};
  });
  return found == AllBoosterProducts.end() ? nullptr : *found;
}

// A filled list is left alone even if `island` has changed; moving to another island takes a
// reset. Island 2 gives each kind its first id plus 2.
void GameProductProvider::LoadChestProducts(int island, const engine::Callback<>& onCompletion) {
  if (ChestProducts.empty()) {
    for (const ProductDefinition& row : ChestPDefinition)
      ChestProducts.push_back(GetChestProduct(FirstChestIDs.at(row.id) + island));
  }
  onCompletion();
}

void GameProductProvider::ResetChestProducts(int island, const engine::Callback<>& onCompletion) {
  for (const ProductDefinition& row : ChestPDefinition) ResetChestProduct(row.id, island);
  onCompletion();
}

void GameProductProvider::ResetChestProduct(int index, int island, const engine::Callback<>& onCompletion) {
  // Fills an empty list first, so that the index below has something to refer to. An index out of
  // range changes nothing, yet the completion still runs.
  LoadChestProducts(island);
  if (index >= 0 && index < std::ssize(ChestProducts))
    ResetChestProduct(*ChestProducts[index], FirstChestIDs.at(index) + island);
  onCompletion();
}

void GameProductProvider::ResetChestProduct(ChestProduct& chest, int id) const {
  // Set before `InitChestProduct`, which computes the price from it and needs it to be non-null.
  chest.Definition = definitions.ChestWithID(id);
  chest.BonusGold = chest.BonusCommonCards = {};
  InitChestProduct(chest);
}

Shared<ChestProduct> GameProductProvider::GetChestProduct(int id) const {
  const auto chest = Make<ChestProduct>(definitions.ChestWithID(id));
  InitChestProduct(*chest);
  return chest;
}

void GameProductProvider::InitChestProduct(ChestProduct& chest) {
  const ChestDefinition& definition = *chest.Definition;
  // Valued by the lower ends of the gold and common card ranges. A worth of 130 at a discount of
  // 0.1 gives 117, priced at 115.
  const float worth = Config::GoldDiamondCost * static_cast<float>(definition.gold.from) +
                      Config::CardsDiamondCost * static_cast<float>(definition.commonCards.from);
  SetPrice(chest, NearestStep(worth * (1 - ChestDiscount(definition.identifier))));
}

}  // namespace game
