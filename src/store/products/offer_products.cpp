/*
 * Hands out the rewards of the paid offers, clears the player's running flags and saves. The store
 * calls GiveRewards after a successful payment. The starter pack works in two steps: the hero card
 * is given at once, and the rest waits for the callback of the card's popup.
 */
#include "store/products/offer_products.h"

#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "meta/main_menu.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "services/analytics/analytics_events.h"
#include "store/game_product_provider.h"
#include "store/page/store_view.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

constexpr char ItemType[] = "Rewards";
constexpr int StarterDiamonds = 500;
constexpr int FirstHunterCards = 62;
constexpr int FirstHunterGold = 500;
constexpr int OpenAppGold = 10000;

// Changes the balance and reports it together, so that the two stay in step.
void GiveGold(int amount) {
  GameManager::PlayerManager()->AddGold(amount);
  AnalyticsEvents::AddGold(amount, ItemType);
}

// Saves for itself, because the store's own save after GiveRewards may come before this callback
// runs.
void FinishStarterPack() {
  const auto manager = GameManager::PlayerManager();
  StoreView::Find()->DirectBuyChest(GameProductProvider::EpicChest);
  if (const auto menu = GameManager::MainMenu()) menu->HeroTabRefresh();
  manager->AddDiamonds(StarterDiamonds);
  AnalyticsEvents::AddDiamonds(StarterDiamonds, ItemType);
  manager->Player()->starterPackTimeGoing = false;
  manager->Player()->starterPackPurchased = true;
  manager->Save();
}

}  // namespace

void OfferAfterTutorialProduct::GiveRewards() {
  const auto manager = GameManager::PlayerManager();
  const auto hero = manager->AddHeroCard(GameManager::HeroWithID(Config::SpecialOfferHeroID), 1);
  // The running flag is still set at this point; FinishStarterPack clears it.
  GameManager::PopupManager()->PresentCardDiscoveredPopup(hero, {*manager, FinishStarterPack});
  GameManager::LogAnalyticsEvent("Buy_Offer_After_Tutorial_Pack");
}

void OfferFirstHunterProduct::GiveRewards() {
  const auto manager = GameManager::PlayerManager();
  // The hero is the one recorded in the player for this offer, so that id must stay unchanged
  // until the purchase is granted.
  manager->AddHeroCard(GameManager::HeroWithID(manager->Player()->idOfHunterToShowOffer), FirstHunterCards);
  GiveGold(FirstHunterGold);
  manager->Player()->firstHunterPackTimeGoing = false;
  GameManager::LogAnalyticsEvent("Buy_Offer_First_Hunter_Pack");
  manager->Save();
}

void OfferOpenAppProduct::GiveRewards() {
  StoreView::Find()->DirectBuyChest(GameProductProvider::GiantChest);
  GameManager::LogAnalyticsEvent("Buy_Offer_Open_App_Pack");
  GiveGold(OpenAppGold);
  GameManager::Player()->openAppTimeGoing = false;
  GameManager::PlayerManager()->Save();
}

}  // namespace game
