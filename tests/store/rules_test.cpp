/*
 * Checks the store's rules by calling it directly, mostly without touching the page: exact prices,
 * the gold cap, how prices are derived, and which purchases are refused. A refusal is recognised
 * by a false result together with an unchanged purse. Balances are written straight into the
 * player before a purchase, so each expected sum follows from the numbers next to it.
 */
#include "foundation/content/definitions.h"
#include "model/item.h"
#include "model/team.h"
#include "services/ads/ads_manager.h"
#include "store_test.h"

namespace game {
namespace {

using StoreRules = StoreTest;

TEST_F(StoreRules, APurchaseTakesItsExactPriceAndOneCoinLessChangesNothing) {
  DealDailyCards({4, 1, 11});
  // Leaves three energy missing, which is the gain the refill row expects.
  manager.SubtractEnergy(3);
  const auto hero = player.OwnedHeroWithIdentifier(4);
  // The cards are just what the rows need: two let the hero and the sword rise a level, and the
  // shield's four cover the three that fusion takes.
  hero->Level = 1;
  hero->CollectedCards = 2;
  const auto sword = manager.AddItemCard(GameManager::ItemWithID(1), 2);
  const auto shield = manager.AddItemCard(GameManager::ItemWithID(2), 4);

  struct Purchase {
    const char* name;
    Purse price;
    std::function<bool()> buy;
    std::function<int()> measure;
    int gain;
  };
  // Makes a measuring function for one hero. The identifier is captured by value because the
  // function outlives the call that received it.
  const auto cardsOf = [&](int id) { return [this, id] { return CardsOf(id); }; };
  // The order matters: the second card costs 20 only because the first was bought for 10 in the
  // row before. Infinite energy is measured with one second added, so 35999 seconds left still
  // count as 10 hours.
  const Purchase purchases[] = {
      {"hero level", {50, 0}, [&] { return store.BuyHeroLevelUp(hero, {}, true); }, [&] { return hero->Level; }, 1},
      {"item level", {50, 0}, [&] { return store.BuyItemLevelUp(sword); }, [&] { return sword->Level; }, 1},
      {"fusion", {100, 0}, [&] { return store.BuyFuse(sword, shield); }, [&] { return shield->CollectedCards; }, -3},
      {"first card", {10, 0}, [&] { return store.BuyCard(*products.CardPacks[0]); }, cardsOf(4), 1},
      {"second card", {20, 0}, [&] { return store.BuyCard(*products.CardPacks[0]); }, cardsOf(4), 1},
      {"cards for gold", {150, 0}, [&] { return store.BuyCardPack(*products.CardPacks[1]); }, cardsOf(1), 10},
      {"cards for diamonds", {0, 45}, [&] { return store.BuyCardPack(*products.CardPacks[2]); }, cardsOf(11), 10},
      {"boosters",
       {0, 80},
       [&] { return store.BuyBoosterProduct(products.StoreBoosterProducts[0], 0); },
       [&] { return manager.PlayerBoosterCount(1); },
       5},
      {"one booster",
       {0, 30},
       [&] { return store.BuyBoosterProduct(products.GetBoosterUniqueProduct(3), Store::OutsideStore); },
       [&] { return manager.PlayerBoosterCount(3); },
       1},
      {"refill", {0, 40}, [&] { return store.BuyEnergyRefill(); }, [&] { return player.CurrentEnergy(); }, 3},
      {"infinite energy",
       {0, 125},
       [&] { return store.BuyInfiniteEnergy(); },
       [&] { return (manager.InfiniteEnergySecondsLeft() + 1) / 3600; },
       10},
  };
  for (const auto& [name, price, buy, measure, gain] : purchases) {
    SCOPED_TRACE(name);
    const int before = measure();
    // One coin less in the currency asked for and plenty of the other: a price of 50 gold gives 49
    // and 9999, and 80 diamonds give 9999 and 79. A refusal can then only come from the missing
    // coin.
    const Purse tooLittle = price.first > 0 ? Purse(price.first - 1, 9999) : Purse(9999, price.second - 1);
    SetBalance(tooLittle);
    EXPECT_FALSE(buy());
    EXPECT_EQ(Balance(), tooLittle);
    EXPECT_EQ(measure(), before);

    // Exactly the price must suffice and leave nothing in either currency.
    SetBalance(price);
    EXPECT_TRUE(buy());
    EXPECT_EQ(Balance(), Purse(0, 0));
    EXPECT_EQ(measure() - before, gain);
  }
}

TEST_F(StoreRules, GoldStopsAtItsCapAndListenersSeeTheFinishedPurchase) {
  Purse seen;
  // The listener notes the purse when it is called, which shows that payment and goods are both
  // settled by then.
  store.OnGoldPackPurchase.Listen(page, [&] { seen = Balance(); });
  SetBalance({995000, 1000});
  EXPECT_TRUE(store.BuyGoldPack(2, *products.GoldPacks[2]));
  // The gold stops at 999999 while the full price of 500 diamonds is taken.
  EXPECT_EQ(seen, Purse(999999, 500));
  // The 500 diamonds left would pay the 60 for this pack; it is refused because the gold is
  // already at its cap.
  EXPECT_FALSE(store.BuyGoldPack(1, *products.GoldPacks[1]));
}

TEST_F(StoreRules, PricesFollowRarityContentsAndTheTeamsLevel) {
  model::Item epic(GameManager::ItemWithID(18));
  epic.Level = 3;
  EXPECT_EQ(Store::FuseCost(epic), 800);

  Definitions chests;
  DefinitionList<ChestDefinition> list;
  // The three chests have the same contents and differ only in identifier, yet each step of 1000
  // lowers the price by 30 diamonds.
  for (const int id : {6000, 7000, 8000})
    list.push_back(std::make_shared<ChestDefinition>(
        ChestDefinition{.identifier = id, .gold = {1000, 2000}, .commonCards = {100, 200}}));
  chests.database.UpdateChests(list);
  for (const auto& [id, price] : {std::pair(6000, 570), {7000, 540}, {8000, 510}})
    EXPECT_EQ(GameProductProvider(chests).GetChestProduct(id)->DiamondCost, price);

  // Must be set before the cards are dealt, because dealing fixes amounts and costs. The price per
  // card stays the same as for smaller packs: 225 / 15 = 15 gold, and 180 / 40 = 4.5 diamonds.
  player.Team->Level = 10;
  DealDailyCards({4, 1, 11});
  std::vector<std::pair<int, int>> amountsAndCosts;
  for (const auto& pack : products.CardPacks) amountsAndCosts.emplace_back(pack->Amount, pack->Cost);
  EXPECT_THAT(amountsAndCosts, testing::ElementsAre(std::pair(15, 225), std::pair(25, 375), std::pair(40, 180)));
}

TEST_F(StoreRules, ADailyPackWithoutAHeroOrSoldOutTakesNothing) {
  DealDailyCards({0, 1, 11});
  EXPECT_FALSE(store.BuyCardPack(*products.CardPacks[0]));
  EXPECT_FALSE(store.BuyCard(*products.CardPacks[0]));
  EXPECT_FALSE(store.BuyCard(*products.CardPacks[2])) << "a pack for diamonds is sold only whole";
  // Marks every card of the second pack as bought, so the whole pack can no longer be sold.
  player.BoughtCardPacks[1] = products.CardPacks[1]->Amount;
  EXPECT_FALSE(store.BuyCardPack(*products.CardPacks[1]));
  EXPECT_EQ(Balance(), Purse(1000, 1000));
}

TEST_F(StoreRules, AGiftAndAnAdvertisementAskForNoDiamonds) {
  SetBalance({0, 0});
  int chests = 0;
  store.OnChestPurchase.Listen(page, [&] { ++chests; });
  // The last argument decides: without it the empty purse is refused, with it the chest is granted
  // free. The listener therefore counts one purchase, not two.
  EXPECT_FALSE(store.BuyChestProduct(0, *products.ChestProducts[0], false));
  EXPECT_TRUE(store.BuyChestProduct(0, *products.ChestProducts[0], true));
  EXPECT_EQ(chests, 1);
  EXPECT_EQ(player.Diamonds, 0);
  popups.DismissAllPopups();
  EXPECT_FALSE(store.BuyBoosterProduct(nullptr, 0));

  quenmark::ads::AdsManager::Instance()->Initialize();
  driver::Wait(1);
  std::vector<bool> answers;
  // The callback answers once, with false, while the diamonds arrive later. Code that waits for
  // true here would never see it.
  store.BuyDiamondPackRewarded(products.DiamondPacks[0], {page, [&](bool done) { answers.push_back(done); }});
  EXPECT_EQ(answers, std::vector{false}) << "at once, before the advertisement has run";
  EXPECT_EQ(player.Diamonds, 0);
  driver::Wait(1);
  EXPECT_EQ(player.Diamonds, products.DiamondPacks[0]->EarnedDiamonds);
  EXPECT_EQ(answers.size(), 1);
}

TEST_F(StoreRules, ProposesTheSmallestPaidDiamondPackThatSuffices) {
  // Asking for 0 still proposes a paid pack. 301 is one more than the 300 pack holds and leads to
  // the next, and no pack covers 2501.
  EXPECT_EQ(store.GetDiamondPack(0)->EarnedDiamonds, 300);
  EXPECT_EQ(store.GetDiamondPack(301)->EarnedDiamonds, 1200);
  EXPECT_FALSE(store.GetDiamondPack(2501));
}

}  // namespace
}  // namespace game
