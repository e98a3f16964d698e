/*
 * Builds the gallery's pictures of the store and of the popups that sell something. Page and
 * OverMap each wrap a recipe in a closure: Page opens the store, changes the player's state,
 * scrolls and may tap, while OverMap starts the game and presents a popup over the map. The helper
 * functions above them change the live player through GameManager, so they work only once a
 * closure has started the game. The table at the end pairs each picture's name with its closure.
 */
#include "drive/gallery.h"
#include "drive/store_pose.h"
#include "driver/driver.h"
#include "flow/game_manager.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "meta/main_menu.h"
#include "model/free_pouch.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"
#include "store/page/store_view.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace game;
using model::Player;
using model::PlayerManager;

constexpr int Duration = 19800;
constexpr auto Reason = model::StoreOfferReason::OfferService;

// Both offers share Duration and Reason with the deals below. ShowLaterOffers ends with this call
// too, so a change here alters the early and the later pictures alike.
void GiveOffers() {
  GameManager::PlayerManager()->GiveSpecialOffer(Duration, Reason, 1.5f);
  GameManager::PlayerManager()->GiveSpecialOfferEnergyPack(Duration, Reason, 1);
}

void GiveDeals() {
  PlayerManager& manager = *GameManager::PlayerManager();
  manager.GiveChestDeal(Duration, Reason, 1, 0.75f, 0);
  manager.GiveChestDeal(Duration, Reason, 1.5f, 1, 2);
  manager.GiveBoosterDeal(Duration, Reason, 2, 1, 1);
  manager.GiveGemDeal(2, Duration, Reason, 1.5f);
  manager.GiveGoldDeal(Duration, Reason, 1.5f, 1, 1);
  manager.GiveGoldDeal(Duration, Reason, 1, 0.8f, 2);
  manager.Player()->usesForFreeDiamond = 1;
}

// Changes the player before giving the same offers as GiveOffers. Its picture scrolls to
// EnergyPackAtCap, where the others that give offers scroll to EnergyPack.
void ShowLaterOffers() {
  GameManager::Tutorial()->SetHeroSpecialOfferIntroduced();
  GameManager::Player()->ExtraMaxEnergy = Config::MaxExtraEnergy;
  GameManager::Player()->FreePouch->Claim();
  GiveOffers();
}

/// Both free packs used up: they rest.
void RestFreePacks() {
  GameManager::Player()->usesForFreeGold = 4;
  GameManager::Player()->usesForFreeDiamond = 1;
}

// Writes the day's cards and purchases straight into the player, then has the view reload its
// packs, since Page runs this when the store is already open. StoreView::Find needs that open
// store.
void DealGiftDay() {
  GameManager::Player()->DailyCardIDs = {4, 1, CardPack::CurrencyCardID};
  GameManager::Player()->BoughtCardPacks = {100, 0, 0};
  StoreView::Find()->ReloadCardPacks();
}

/// The page at a section, after `change`; and then what a tap on `cell` opens. The hint that an offer or a deal raises
/// beside the store's tab is sent away, unless `hint`.
drive::Pose Page(const char* section, std::function<void()> change = {}, const char* cell = nullptr,
                 bool hint = false) {
  // The closure runs after Page has returned, so it captures by value. For section and cell that
  // copies the pointer and not the text, so callers must pass strings that live on, as literals
  // do.
  return [=] {
    drive::OpenStore();
    if (change) change();
    driver::Wait(1);
    // Comes after the wait, so that a hint raised during that second is cleared too, and before
    // the tap, which then meets the cell without it.
    if (!hint) WhiteBoxOverlay::ClearWhiteBox();
    drive::ScrollStoreTo(section);
    if (cell) driver::Tap(cell);
    driver::Wait(1);
  };
}

/// A popup over the map, once the store has loaded.
drive::Pose OverMap(std::function<void(PopupManager&)> present) {
  // The popup manager is looked up after StartGame, when the closure runs, and not when the table
  // is built.
  return [=] {
    drive::StartGame([](Player& player) {
      player.idOfHunterToShowOffer = 1;
      player.lastTryTimeEnded = false;
    });
    present(*GameManager::PopupManager());
    driver::Wait(2);
  };
}

/// Six points spent, as on a level's start: the top bar behind the shop counts the same energy as the shop.
void PresentFullEnergyShop(PopupManager& popups) {
  GameManager::PlayerManager()->SubtractEnergy(6);
  GameManager::MainMenu()->UpdateEnergy();
  popups.PresentEnergyShopPopup();
}

// Building the table makes closures and runs none of them. A pointer to a PopupManager method fits
// OverMap because std::function calls it on the manager it is handed.
const drive::Pictures pictures{
    {"store-daily", Page("DailyPacks")},
    {"store-daily-gift", Page("DailyPacks", DealGiftDay)},
    {"store-special-offers", Page("EnergyPack", GiveOffers)},
    {"store-special-offers-later", Page("EnergyPackAtCap", ShowLaterOffers)},
    {"store-special-offers-hint", Page("EnergyPack", GiveOffers, nullptr, true)},
    {"store-chests", Page("BoosterPacks")},
    {"store-chest-deals", Page("BoosterPacks", GiveDeals)},
    {"store-currencies", Page("GoldTitle")},
    {"store-currency-deals", Page("GoldTitle", GiveDeals)},
    {"store-heart", Page("ExtraHeart")},
    {"store-heart-not-for-sale", Page("ExtraHeart", {}, "ExtraHeart")},
    {"store-free-packs-resting", Page("DiamondPacks", RestFreePacks)},
    {"store-free-gold-resting", Page("GoldTitle", RestFreePacks)},
    {"store-confirmation", Page("GoldTitle", GiveDeals, "GoldPack2")},
    {"store-card-shop", Page("DailyPacks", DealGiftDay, "DailyPack1")},
    {"store-missing-gold", Page("DailyPacks", [] { StoreView::Find()->PresentToFewGoldPopup(500, {}); })},
    {"store-energy-shop", OverMap(PresentFullEnergyShop)},
    {"store-energy-shop-short", OverMap(&PopupManager::PresentEnergyShopPopup)},
    {"store-offer-starter", OverMap(&PopupManager::PresetOfferAfterTutorialPopup)},
    {"store-offer-first-hunter", OverMap(&PopupManager::PresetOfferFirstHunterPopup)},
    {"store-offer-open-app", OverMap(&PopupManager::PresetOfferOpenAppPopup)},
    {"store-offer-last-try", OverMap([](PopupManager& popups) { popups.PresetOfferLastTryPopup(); })},
};

}  // namespace
