/*
 * Plays the store page through taps and reads back balances, labels, icons and product fields. The
 * fixture starts the player with 1000 gold and 1000 diamonds, and the expected purses are worked
 * out from there. Offers and deals go in through the manager and alter the shared products, which
 * the page and an open popup then show. Timed changes are checked after Wait or PassHours, because
 * the page picks them up on its own timer and an earlier check would still see the old state.
 */
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "model/model.h"
#include "platform/services/local/local_gameplay_metrics.h"
#include "services/ads/ads_manager.h"
#include "store/page/card_packs_view.h"
#include "store/page/product_presenter.h"
#include "store_test.h"

namespace game {
namespace {

using namespace driver;
using StorePage = StoreTest;

// In seconds, the unit the manager takes for the length of an offer or deal; PassHours(1)
// therefore ends one given for Hour.
constexpr int Hour = 3600;
constexpr auto Reason = model::StoreOfferReason::OfferService;
constexpr char Unavailable[] = "Purchases are not available in this game. Nothing was charged.";

TEST_F(StorePage, ADoubleTapOnTheConfirmationPaysOnce) {
  TapIn("GoldPacks", "GoldPack1");
  Wait(0.5f);
  // The centre is read once, so the second tap hits the same point even if the first has already
  // closed the popup.
  const engine::Vec2 button = CenterOf(Until("PurchaseButton"));
  TapAt(button);
  TapAt(button);
  // One purchase adds 1000 gold and takes 60 diamonds; a second one would leave 3000 and 880.
  EXPECT_EQ(Balance(), Purse(2000, 940));
}

TEST_F(StorePage, TooFewDiamondsChangeNothingAndLeadToTheDiamonds) {
  TapIn("GoldPacks/GoldPack3", "GoldPack3");
  Tap("PurchaseButton");
  Until("Not enough diamonds");
  Tap("ShopGoButton");
  Wait(1);
  // Finding diamond packs but no booster pack shows that the button moved the page to the
  // diamonds.
  EXPECT_TRUE(Find("DiamondPack1") && Find("DiamondPack3") && !Find("BoosterPack0"));
  EXPECT_EQ(Balance(), Purse(1000, 1000));
}

TEST_F(StorePage, WhatCostsMoneyIsListedButGrantsNothing) {
  // Both offers are given first, so that their sections have something to tap in the loop below.
  manager.GiveSpecialOffer(Hour, Reason, 1);
  manager.GiveSpecialOfferEnergyPack(Hour, Reason, 1);
  for (const auto& [section, price] : {std::pair("FirstSpecialOffer", "$3.99"),
                                       {"EnergyPack", "$6.99"},
                                       {"DiamondPacks", "$2.99"},
                                       {"ExtraHeart", "$4.99"}}) {
    TapIn(section, price);
    Until(Unavailable);
    Tap("OkButton");
    Step();
    EXPECT_FALSE(popups.IsPopupOpen()) << section;
  }
  EXPECT_EQ(Balance(), Purse(1000, 1000));
  EXPECT_EQ(player.ExtraHearts + player.ExtraMaxEnergy, 0);

  // From here the cashier answers yes, so the same kind of tap now grants its goods: 1000 + 1200 =
  // 2200 diamonds.
  AcceptPayments();
  TapIn("DiamondPacks", "DiamondPack2");
  Until("1200 diamonds are now yours.");
  EXPECT_EQ(Balance(), Purse(1000, 2200));
  EXPECT_FALSE(Find(Unavailable)) << "a payment service speaks for itself";
}

TEST_F(StorePage, FreePacksRestOnceTheyAreUsedUp) {
  quenmark::ads::AdsManager::Instance()->Initialize();
  Wait(1);
  const auto watch = [](const char* grid, const char* cell) {
    drive::ScrollStoreTo(grid);
    TapOver(Until(cell));
    Wait(0.5f);
  };
  // Four uses put the free gold pack to rest, so the fifth tap goes one beyond what it gives.
  for (int i = 0; i < 5; ++i) watch("GoldPacks", "GoldPack0");
  for (int i = 0; i < 2; ++i) {
    watch("DiamondPacks", "DiamondPack0");
    watch("DiamondPacks", "DiamondPack1");
  }
  EXPECT_EQ(Balance(), Purse(1500, 1030));
  // Loading again makes the next check read the stored count. The player is then fetched anew, not
  // through the fixture's reference, which was bound before the load.
  GameManager::Model()->LoadPlayer();
  EXPECT_EQ(GameManager::Player()->usesForFreeGold, 0) << "a stored full count would start the rest over";
}

TEST_F(StorePage, ARestedFreePackAndPouchComeBack) {
  player.usesForFreeDiamond = 1;
  TapIn("FreePouch", "FreePouch");
  // The pouch's amount is not fixed, so only a gain is checked, and the purse is kept for the
  // comparison after the second tap.
  EXPECT_GT(player.Gold, 1000);
  popups.DismissAllPopups();
  const Purse afterPouch = Balance();
  // After 3.9 hours both still rest: the pouch gives nothing more and the diamond pack shows its
  // countdown.
  PassHours(3.9);
  TapIn("FreePouch", "FreePouch");
  EXPECT_EQ(Balance(), afterPouch);
  drive::ScrollStoreTo("DiamondPacks");
  EXPECT_TRUE(Find("DiamondPack0/Back in"));

  // 3.9 + 2.2 = 6.1 hours in all, enough for both to come back.
  PassHours(2.2);
  EXPECT_TRUE(Find("DiamondPack0/x1"));
  drive::ScrollStoreTo("FreePouch");
  EXPECT_TRUE(Find("FreePouch/Open!"));
}

TEST_F(StorePage, PackCellsShowTheirOwnIconsAndARestingFreePackItsRestingOne) {
  const auto icon = [this](std::string_view cell) {
    // Names beginning with "Gold" are looked up among the gold packs, all others among the diamond
    // packs, so GoldPack0 becomes Shelves/GoldPacks/GoldPack0.
    const std::string grid = cell.starts_with("Gold") ? "GoldPacks/" : "DiamondPacks/";
    return page.Host()
        .Find("Shelves/" + grid + std::string(cell))
        ->Find("Back/Stand/Goods")
        ->Get<engine::Image>()
        ->GetSprite()
        .Name();
  };
  EXPECT_EQ(icon("GoldPack0"), "store-coins-0");
  EXPECT_EQ(icon("GoldPack1"), "store-coins-second");
  EXPECT_EQ(icon("GoldPack3"), "store-coins-large");
  EXPECT_EQ(icon("DiamondPack3"), "store-gems-large");

  // These are the counts at which each free pack rests, four for gold and one for diamonds; the
  // Step lets the page pick them up.
  player.usesForFreeGold = 4;
  player.usesForFreeDiamond = 1;
  Step();
  EXPECT_EQ(icon("GoldPack0"), "store-coins-rest");
  EXPECT_EQ(icon("DiamondPack0"), "store-gems-rest");
  PassHours(6);
  EXPECT_EQ(icon("GoldPack0"), "store-coins-0");
  EXPECT_EQ(icon("DiamondPack0"), "store-gems-0");
}

TEST_F(StorePage, ACellsMaskedLayerCanBeSwitchedOff) {
  engine::Object& cell = *page.Host().Find("Shelves/GoldPacks/GoldPack1");
  cell.Get<ProductPresenter>()->EnableMasking(false);
  EXPECT_FALSE(cell.Find("Back/Layer1")->Get<engine::RectMask>()->Enabled());
}

TEST_F(StorePage, TheExtraHeartComesAndGoesOnlyWithTheSecondOfUnscaledTime) {
  engine::Object& heart = *page.Host().Find("Shelves/ExtraHeart");
  engine::Object& title = *page.Host().Find("Shelves/HeartTitle");
  // Three extra hearts are enough to hide the cell and its title, and two bring them back. The
  // reload alone must not do it.
  player.ExtraHearts = 3;
  page.ForceReloadData();
  EXPECT_TRUE(heart.IsActive() && title.IsActive()) << "a reload leaves the cell to the timer";

  // With scaled time stopped, only a timer on unscaled time can still hide the cell during the
  // wait.
  engine::Time::SetScale(0);
  Wait(1.1f);
  EXPECT_FALSE(heart.IsActive() || title.IsActive());
  player.ExtraHearts = 2;
  Wait(1.1f);
  EXPECT_TRUE(heart.IsActive() && title.IsActive());
}

TEST_F(StorePage, AnOfferShowsItsTimeOnlyFromThePagesNextSecond) {
  manager.GiveSpecialOffer(Hour, Reason, 1);
  const engine::Label& time = *page.Host().Find("Shelves/FirstSpecialOffer/Timer/Text")->Get<engine::Label>();
  // Giving the offer does not fill the label; the page's next tick does, and 1.1 seconds is long
  // enough to include one.
  EXPECT_EQ(time.Text(), "");
  Wait(1.1f);
  EXPECT_NE(time.Text(), "");
}

TEST_F(StorePage, MissingGoldIsReportedAsGainedAfterThePurchaseItMadeWent) {
  using platform::LocalGameplayMetrics;
  const auto goldGained = [] {
    return std::ranges::count_if(LocalGameplayMetrics::Records(), [](const std::string& record) {
      return record.starts_with("resource") && record.find("Gold 500 Store") != std::string::npos;
    });
  };
  // The records are shared and may hold earlier entries, so only the growth of the count is
  // compared.
  const auto before = goldGained();
  std::optional<long> atConfirmation;
  // The callback notes the count at the moment of confirmation. It must still equal the old one,
  // since the gain is reported only after the purchase the callback stands for.
  page.PresentToFewGoldPopup(500, {&page, [&] { atConfirmation = goldGained(); }});
  Tap("BuyNowButton");
  EXPECT_EQ(atConfirmation, before);
  EXPECT_EQ(goldGained(), before + 1);
  // The 500 missing gold cost 30 diamonds.
  EXPECT_EQ(Balance(), Purse(1500, 970));
}

TEST_F(StorePage, DealsChangeProductsAndAnOpenPopupUntilTheyEnd) {
  TapIn("GoldPacks", "GoldPack1");
  const ChestProduct& chest = *products.ChestProducts[0];
  const int chestPrice = chest.DiamondCost;
  // The popup for GoldPack1 is already open and has to follow the deal: 60 × 0.8 = 48 diamonds for
  // 1000 × 1.5 = 1500 gold.
  manager.GiveGoldDeal(Hour, Reason, 1.5f, 0.8f, model::PlayerManager::AllSlots);
  // Giving the same deals twice must not multiply them: the chest below costs 3/4 of its price,
  // not 9/16.
  for (int twice = 0; twice < 2; ++twice) {
    manager.GiveChestDeal(Hour, Reason, 1.5f, 0.75f, 0);
    manager.GiveBoosterDeal(Hour, Reason, 1.5f, 0.33f, 0);
    manager.GiveGemDeal(1, Hour, Reason, 1.5f);
  }
  Until("PurchaseButton/48");
  EXPECT_EQ(products.GoldPacks[1]->EarnedGold, 1500);
  EXPECT_EQ(chest.DiamondCost, chestPrice * 3 / 4);
  // A factor of 1.5 adds half of the chest's gold as a bonus, rounded up; a lower bound of 1001
  // would give 501.
  EXPECT_EQ(chest.BonusGold.from, (chest.Definition->gold.from + 1) / 2);
  // Both results round up: 5 × 1.5 = 7.5 becomes 8 boosters, and 80 × 0.33 = 26.4 becomes 27
  // diamonds.
  EXPECT_EQ(products.StoreBoosterProducts[0]->Amount, 8);
  EXPECT_EQ(products.StoreBoosterProducts[0]->DiamondCost, 27);
  EXPECT_EQ(products.DiamondPacks[1]->EarnedDiamonds, 450);

  PassHours(1);
  Until("PurchaseButton/60");
  EXPECT_EQ(chest.DiamondCost, chestPrice);
  EXPECT_FALSE(chest.IsRewardImproved() || products.GoldPacks[1]->IsRewardImproved());
  EXPECT_EQ(products.StoreBoosterProducts[0]->Amount, 5);
  EXPECT_EQ(products.DiamondPacks[1]->EarnedDiamonds, 300);
}

TEST_F(StorePage, ADiamondDealThatAddsNothingStillEnds) {
  // A factor of 1 leaves the pack at 300 diamonds, so the deal shows only in its slot, which must
  // still be emptied when time is up.
  manager.GiveGemDeal(1, Hour, Reason, 1);
  ASSERT_TRUE(products.diamondDeal[1]);
  PassHours(1);
  EXPECT_EQ(products.diamondDeal[1], nullptr);
  EXPECT_EQ(products.DiamondPacks[1]->EarnedDiamonds, 300);
}

TEST_F(StorePage, TheFourthGoldPackTakesADealWithoutASlot) {
  manager.GiveGoldDeal(Hour, Reason, 2, 1, 3);
  EXPECT_EQ(products.GoldPacks[3]->EarnedGold, 200000);
  // The deal doubles the pack's 100000 gold but leaves every slot null, so resetGoldDeal is called
  // with the pack's index to undo it.
  EXPECT_THAT(products.goldDeal, testing::Each(nullptr));
  page.resetGoldDeal(3);
  EXPECT_EQ(products.GoldPacks[3]->EarnedGold, 100000);
}

TEST_F(StorePage, ChestsFollowTheIslandUnlessTheyHoldADeal) {
  manager.GiveChestDeal(Hour, Reason, 1, 0.5f, 1);
  // Switching the page off and on makes it choose its chests again, now for island 2; the chest in
  // slot 1 keeps its deal.
  page.Host().SetActive(false);
  player.Island = 2;
  page.Host().SetActive(true);
  EXPECT_EQ(products.ChestProducts[0]->Definition->identifier, 6001);
  EXPECT_TRUE(products.ChestProducts[1]->IsPriceReduced());
  EXPECT_EQ(page.GetIndexOfProduct(*products.ChestProducts[2]), 2);
  // Products are matched by identity, not by equal contents.
  EXPECT_EQ(page.GetIndexOfProduct(ChestProduct(*products.ChestProducts[2])), -1) << "a copy is not the store's chest";
}

TEST_F(StorePage, TheCardShopSellsCardByCardAndMakesUpMissingGold) {
  DealDailyCards({4, 1, 11});
  const int cards = CardsOf(4);
  SetBalance({100, 3});
  TapIn("DailyPacks", "DailyPack0");
  Tap("BuyCardButton");
  // One card has been sold for 10 gold, which opens the pack, so this tap must change nothing.
  Tap("BuyPackButton");
  EXPECT_EQ(Balance(), Purse(90, 3)) << "an opened pack is not sold whole";
  // The price climbs with each card, 10 for the first and 20 for the second. The last of these
  // taps finds too little gold, and BuyNowButton covers the gap with the 3 diamonds.
  for (int i = 0; i < 4; ++i) Tap("BuyCardButton");
  Tap("BuyNowButton");
  Until("DailyPack0/Sold out");
  Step();
  EXPECT_EQ(Balance(), Purse(0, 0));
  EXPECT_EQ(CardsOf(4), cards + 5);
  EXPECT_FALSE(popups.IsPopupOpen());
}

TEST_F(StorePage, TheDailyGiftComesOnceADayAndEmptyCellsStayHidden) {
  // Identifier 0 makes the first cell the gift, and the currency card leaves the third cell empty;
  // the introduction must not bring that one into view.
  DealDailyCards({0, 1, CardPack::CurrencyCardID});
  page.cardPacksView->AnimateCardsIntroduction();
  Wait(1);
  EXPECT_FALSE(Find("DailyPack2"));
  EXPECT_TRUE(Find("DailyPack0/x1-10")) << "a pack priced in gold reads as one card up to the whole";
  for (int twice = 0; twice < 2; ++twice) TapIn("DailyPacks", "DailyPack0");
  // Two taps bring 10 gold once.
  EXPECT_EQ(Balance(), Purse(1010, 1000));
  PassHours(24);
  EXPECT_THAT(player.BoughtCardPacks, testing::Each(0));
}

TEST_F(StorePage, AnOfferEndsAloneAndTheOtherCanStillBeBought) {
  AcceptPayments();
  manager.GiveSpecialOffer(Hour, Reason, 1);
  // This offer lasts an hour longer than the first, so after one hour it alone is left.
  manager.GiveSpecialOfferEnergyPack(2 * Hour, Reason, 1);
  PassHours(1);
  EXPECT_FALSE(player.Offers.contains(Config::InAppSpecial1));

  player.ExtraMaxEnergy = 12;
  TapIn("EnergyPack", "EnergyPack/BuySpecialButton");
  EXPECT_EQ(Balance(), Purse(1000, 1600));
  EXPECT_EQ(player.ExtraMaxEnergy, 20);
  // The clock runs on between purchase and check, hence the two seconds of tolerance on 48 hours.
  EXPECT_NEAR(manager.InfiniteEnergySecondsLeft(), 48 * Hour, 2);
  EXPECT_TRUE(player.Offers.empty());
}

}  // namespace
}  // namespace game
