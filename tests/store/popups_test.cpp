/*
 * Checks the popups through which the store sells: timed offers, hero packs, chests, boosters and
 * the energy shop. Each test opens a popup by a tap or through the popup manager, presses its
 * buttons, and compares the player's goods and the popups still open. Rewards can come in stages,
 * with a new card's popup holding back the rest until it is closed, so CloseTopPopup has to be
 * called between the checks. Without AcceptPayments, whatever costs money answers with a message
 * and grants nothing.
 */
#include "battle/boosters/booster_manager.h"
#include "effects/rewards/tween_ui_jump_in.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "meta/main_menu.h"
#include "meta/map/map_menu.h"
#include "model/spin_wheel.h"
#include "model/tutorial_progress.h"
#include "services/ads/ad_manager.h"
#include "store/popups/offer_popup.h"
#include "store/products/booster_product.h"
#include "store_test.h"
#include "ui/buttons/reduceable_amount_popup_button.h"
#include "ui/popups/contents/purchase_popup_content_view.h"
#include "ui/popups/rewards/card_discovered_popup_content_view.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace game {
namespace {

using namespace driver;

class StorePopups : public StoreTest {
 protected:
  /// Without the wait for a free map.
  void ShowOffer(const char* content) const {
    // Builds the popup from the manager's template, hands it the named content and presents it
    // directly, so it appears on any tab.
    const auto popup = popups.autosizedPopupTemplate.Instantiate();
    popup->AddContent(engine::Template<OfferPopup>(content))->Present(popup);
    popup->PresentFrom(popups);
    Step(2);
  }

  /// A new card's popup goes on only from the tap that closes it.
  void CloseTopPopup() const {
    Step();
    // The last child is the topmost popup. There must be one open, since back() on an empty list
    // is undefined.
    const auto top = popups.Host().GetAllInChildren<PopupView>().back();
    // A popup may have no content view; it is then dismissed like any other that is not a new
    // card.
    const auto card = top->ContentView ? top->ContentView->Get<CardDiscoveredPopupContentView>() : nullptr;
    if (card) {
      // The tap counts only once the card's animation has ended. A failing ASSERT leaves this
      // helper only, and the calling test goes on.
      ASSERT_TRUE(StepUntil([&] { return card->AnimationFinished(); }, 10));
      TapAt({270, 480});
    } else {
      top->Dismiss();
    }
    Step();
  }
};

TEST_F(StorePopups, AnOfferRunsFromItsFirstShowingAndClosesWhenTimeIsUp) {
  ShowOffer("OfferAfterTutorial");
  EXPECT_TRUE(player.starterPackTimeGoing);
  // The offer lasts 48 hours, counted from this first showing.
  Until("47h 59m 58s");
  Tap("BuyOfferButton");
  EXPECT_FALSE(manager.HasHero(14)) << "nothing was paid";
  Tap("OkButton");
  // Refusing payment leaves the offer open, so it has to be closed by hand before the clock is
  // moved.
  CloseTopPopup();
  EXPECT_EQ(player.timesShowedStarterPackPopup, 1);

  // At 47 hours the offer still opens; one more hour makes 48, which closes the open popup and
  // stops its time.
  PassHours(47);
  ShowOffer("OfferAfterTutorial");
  EXPECT_TRUE(popups.IsPopupOpen());
  PassHours(1);
  EXPECT_FALSE(popups.IsPopupOpen() || player.starterPackTimeGoing);

  // Once the last try's time has ended, its popup does not stay open even when presented.
  player.lastTryTimeEnded = true;
  ShowOffer("OfferLastTry");
  EXPECT_FALSE(popups.IsPopupOpen());
}

TEST_F(StorePopups, TheHeroPackGrantsItsCardsAndGold) {
  AcceptPayments();
  player.idOfHunterToShowOffer = 1;
  const int cards = CardsOf(1);
  ShowOffer("OfferFirstHunter");
  Tap("BuyOfferButton");
  // The pack follows the hero chosen above: 62 cards for hero 1, and 500 gold on top.
  EXPECT_EQ(CardsOf(1), cards + 62);
  EXPECT_EQ(Balance(), Purse(1500, 1000));
  EXPECT_FALSE(player.firstHunterPackTimeGoing);
}

TEST_F(StorePopups, TheHeroPackAsksItsProductsOwnPriceText) {
  player.idOfHunterToShowOffer = 1;
  // Set before the offer is shown, in a currency and format the other prices do not use, so the
  // button can only have it from the product.
  products.FirstHunterProduct->PriceText = "7,49 EUR";
  ShowOffer("OfferFirstHunter");
  const auto button = Find("BuyOfferButton");
  ASSERT_TRUE(button);
  const auto label = button->Find("Text");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->Get<engine::Label>()->Text(), "7,49 EUR");
}

TEST_F(StorePopups, AWaitingOfferShowsOnlyOverAFreeMapAndIsNoLongerDueOnceAsked) {
  TabBarController& tabs = *GameManager::MainMenu()->TabBar();
  player.canShowStarterPack = true;
  EXPECT_FALSE(popups.PresetOfferAfterTutorialPopup()) << "the store is selected";
  // The flag is cleared by the asking itself, though the popup was refused because the store tab
  // is selected.
  EXPECT_FALSE(player.canShowStarterPack);

  const auto message = popups.PresentMessagePopup("Title", "Text");
  // Selecting the map is not enough while the message is open: the count stays at one.
  tabs.SetSelectedIndex(GameManager::MapTab);
  Wait(1);
  EXPECT_EQ(popups.Host().GetAllInChildren<PopupView>().size(), 1U) << "a popup is open";

  message->Dismiss(false);
  Wait(0.8f);
  // With the message gone the waiting offer appears by itself, without being asked for again.
  const auto shown = popups.Host().GetAllInChildren<PopupView>();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_TRUE(shown[0]->ContentView->Get<OfferPopup>());
}

TEST_F(StorePopups, TheStarterPackGivesItsHeroFirstAndTheRestAfterwards) {
  // Grants the pack directly, with no payment and no offer popup.
  store.GrantSpecialPurchase(GameProductProvider::offerAfterTutorialProductDefinition);
  EXPECT_TRUE(manager.HasHero(14));
  // The hero is there at once, while gold and diamonds wait until the card's popup is closed; then
  // 500 diamonds and some gold arrive.
  EXPECT_EQ(Balance(), Purse(1000, 1000));
  CloseTopPopup();
  EXPECT_EQ(player.Diamonds, 1500);
  EXPECT_GT(player.Gold, 1000);
  EXPECT_TRUE(player.starterPackPurchased);
}

TEST_F(StorePopups, OnlyTheFirstSpecialOfferHoldsTheHero) {
  AcceptPayments();
  manager.GiveSpecialOffer(3600, model::StoreOfferReason::TeamExperience, 1.5f);
  TapIn("FirstSpecialOffer", "BuySpecialButton");
  // Diamonds come with the purchase, 1000 + 750, but the gold is checked only after the hero
  // card's popup has been closed.
  EXPECT_EQ(Balance(), Purse(1000, 1750));
  EXPECT_EQ(CardsOf(14), 1);
  CloseTopPopup();
  const int gold = player.Gold;
  EXPECT_GT(gold, 1000);
  CloseTopPopup();

  // The second offer appears in another section and brings no new hero, so no card popup delays
  // its gold.
  manager.GiveSpecialOffer(3600, model::StoreOfferReason::TeamExperience, 1);
  TapIn("SpecialOffer", "BuySpecialButton");
  EXPECT_GT(player.Gold, gold) << "the chest opens at once";
}

TEST_F(StorePopups, ChestsAndBoostersAreBoughtThroughTheirPopups) {
  const int chestPrice = products.ChestProducts[0]->DiamondCost;
  TapIn("BoosterPacks", "BoosterPack0");
  // The path limits the search to the popup, so the same price on the page's own cell cannot be
  // tapped by mistake.
  Tap("CanvasPopup/80");
  Step();
  EXPECT_EQ(manager.PlayerBoosterCount(1), 5);
  TapIn("StoreChests", "StoreChest0");
  Tap("CanvasPopup/" + std::to_string(chestPrice));
  // Both purchases come out of the starting 1000: 80 for the boosters and the rest for the chest
  // at the price read beforehand.
  EXPECT_EQ(player.Diamonds, 1000 - 80 - chestPrice);
  EXPECT_GT(player.Gold, 1000);

  popups.DismissAllPopups();
  TapIn("StoreChests", "StoreChest1");
  // The currency counter is visible only while the purchase popup needs it, and closing without
  // buying must hide it too.
  EXPECT_TRUE(popups.currencyContainer->IsActive());
  popups.DismissAllPopups();
  Step();
  EXPECT_FALSE(popups.currencyContainer->IsActive()) << "a chest's popup closed without a purchase";
}

TEST_F(StorePopups, TheChestAndTheBoosterPackHopIntoTheirPopups) {
  for (const auto& [section, product] : std::vector<std::pair<std::string, std::string>>{
           {"StoreChests", "StoreChest0"}, {"BoosterPacks", "BoosterPack0"}}) {
    SCOPED_TRACE(product);
    TapIn(section, product);
    const auto picture = popups.Host().GetAllInChildren<PopupView>().back()->Host().GetInChildren<TweenUIJumpIn>();
    ASSERT_TRUE(picture);
    const auto& group = *picture->Host().Get<engine::CanvasGroup>();
    // Has to be read before further frames pass, or the fade may already be complete.
    EXPECT_LT(group.Alpha(), 1) << "it fades in";
    float highest = picture->Rect().AnchoredPosition().y;
    // Tracks the highest point over 24 frames. The resting height is read after the wait, and the
    // difference is the size of the hop.
    for (int frame = 0; frame < 24; ++frame, Step()) highest = std::max(highest, picture->Rect().AnchoredPosition().y);
    Wait(0.5f);
    EXPECT_GT(highest - picture->Rect().AnchoredPosition().y, 80) << "it hops out of its place and back";
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(picture->Host().LocalScale(), engine::Vec2(1));
    popups.DismissAllPopups();
    Step(2);
  }
}

TEST_F(StorePopups, ABoosterPackShowsItsDealAndEveryWayOutAnswersAndHidesTheCounter) {
  BoosterProduct& pack = *products.StoreBoosterProducts.at(0);
  // Sets a deal by hand: two boosters instead of one, for 80 diamonds instead of 100.
  std::tie(pack.OriginalAmount, pack.Amount, pack.OriginalDiamondCost, pack.DiamondCost) = std::tuple(1, 2, 100, 80);
  // One diamond short of the price.
  SetBalance({0, 79});
  const std::string name = StringExtensions::LocalizedString(
      GameManager::BoosterManager()->GetBoosterDefinition(pack.Definition->boosterIdentifiers.at(0))->name);

  // Buying answers true even though the diamonds do not suffice: the popup only reports the
  // choice, and paying is left to the code that opened it.
  for (const auto& [way, expected] :
       std::vector<std::pair<std::string, bool>>{{"CloseButton", false}, {"BuyBoosterPackButton", true}}) {
    // A list, not a single flag, so that a second answer from the same popup would be noticed.
    std::vector<bool> answers;
    const auto popup = popups.PresentBoosterPackPurchasePopup(
        pack, pack.DiamondCost, false, {popups, [&answers](bool validated) { answers.push_back(validated); }});
    Step();
    const auto content = popup->ContentView->Get<PurchasePopupContentView>();
    // The old amount is struck through and followed by the new one.
    EXPECT_EQ(content->description->Text(), name + " <color=#695F55><s>x1</s></color> x2\n");
    const auto button = popup->Host().GetInChildren<ReduceableAmountPopupButton>();
    EXPECT_TRUE(button->IsPriceReduced());
    EXPECT_EQ(button->newAmountLabel->Text(), "80");
    EXPECT_EQ(button->oldAmountLabel->Text(), "100");
    EXPECT_FALSE(button->CanBeBought()) << "79 diamonds do not pay 80";
    EXPECT_TRUE(popups.currencyContainer->IsActive());

    Wait(0.4f);
    Tap(way);
    Step();
    EXPECT_EQ(answers, std::vector<bool>{expected}) << way;
    EXPECT_FALSE(popups.currencyContainer->IsActive()) << way;
  }
  EXPECT_EQ(player.Diamonds, 79) << "the store, not the popup, takes the payment";
}

TEST_F(StorePopups, TheEnergyShopRefillsOrPointsToTheDiamonds) {
  manager.SubtractEnergy(4);
  // 164 diamonds pay the refill at 40 and leave 124, one too few for infinite energy at 125.
  SetBalance({0, 164});
  popups.PresentEnergyShopPopup();
  Tap("RefillEnergyButton");
  Tap("PurchaseButton");
  EXPECT_EQ(player.CurrentEnergy(), player.MaxEnergyNew());
  Step();
  EXPECT_FALSE(popups.IsPopupOpen());

  popups.PresentEnergyShopPopup();
  Tap("InfiniteEnergyButton");
  EXPECT_FALSE(Find("RefillEnergyButton"));
  Tap("PurchaseButton");
  Until("Not enough diamonds");
  EXPECT_EQ(player.Diamonds, 124);
  EXPECT_FALSE(manager.HasInfiniteEnergy());
}

TEST_F(StorePopups, EveryPriceInMoneySaysThatNothingIsSoldAndGrantsNothing) {
  constexpr char unavailable[] = "Purchases are not available in this game. Nothing was charged.";
  // The hero pack needs a hero to offer, and the last try opens only while its time has not ended.
  player.idOfHunterToShowOffer = 1;
  player.lastTryTimeEnded = false;
  const int cards = CardsOf(1);
  for (const char* offer : {"OfferAfterTutorial", "OfferFirstHunter", "OfferLastTry", "OfferOpenApp"}) {
    ShowOffer(offer);
    Tap("BuyOfferButton");
    Until(unavailable);
    Tap("OkButton");
    Step();
    // The message closes above the offer, which must still be there underneath.
    EXPECT_TRUE(Find("BuyOfferButton")) << offer << ": the offer stays, to be closed or bought later";
    popups.DismissAllPopups();
    Step();
  }

  popups.PresentEnergyShopPopup();
  Tap("ExtraEnergyButton");
  Until(unavailable);

  EXPECT_EQ(Balance(), Purse(1000, 1000));
  EXPECT_EQ(CardsOf(1), cards);
  EXPECT_FALSE(manager.HasHero(14) || player.starterPackPurchased);
  EXPECT_EQ(player.ExtraMaxEnergy, 0);
}

TEST_F(StorePopups, TheEnergyShopsWheelSpinsAndTheMapsWheelShowsTheWait) {
  GameManager::AdManager()->ConfigureAds(false, true);
  GameManager::Tutorial()->SetSpinWheelIntroduced();
  popups.PresentEnergyShopPopup();
  Tap("WheelEnergyButton");
  Tap("Spin");
  // The spin takes a while; its end is recognised by the wheel starting to wait.
  ASSERT_TRUE(StepUntil([this] { return player.SpinWheel->CurrentStatus() == model::SpinWheel::Status::Waiting; }));
  // One more frame lets the map's counter follow the new status before its text is compared with
  // the formatted remaining time.
  Step();
  const auto wait = GameManager::MainMenu()->MapMenu()->SpinWheelPresenter()->Find("Counter/Text");
  EXPECT_EQ(wait->Get<engine::Label>()->Text(), Utils::FormatCountdownTime(player.SpinWheel->SecondsTillOpening()));
}

}  // namespace
}  // namespace game
