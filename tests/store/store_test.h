/*
 * Fixture shared by the store tests: it opens the running game on the store page and gives short
 * names to the objects behind it. The helpers read and set the purse, deal cards, tap and move the
 * clock.
 */
#pragma once

#include "drive/store_pose.h"
#include "engine/core/clock.h"
#include "game_support/game_support.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "store/checkout.h"
#include "store/page/store_view.h"
#include "store/store.h"
#include "ui/popups/popup_manager.h"

namespace game {

/// The running game on the store's page, with 1000 gold and 1000 diamonds.
class StoreTest : public testing::Test {
 protected:
  // The cashier is static and would otherwise still accept payments in later tests.
  ~StoreTest() override { Checkout::SetCashier({}); }

  /// Gold and diamonds.
  using Purse = std::pair<int, int>;

  Purse Balance() const { return {player.Gold, player.Diamonds}; }
  // Writes the fields directly, past the store's own rules.
  void SetBalance(Purse purse) const { std::tie(player.Gold, player.Diamonds) = purse; }
  // The hero must be owned, since the result is used unchecked.
  int CardsOf(int hero) const { return player.OwnedHeroWithIdentifier(hero)->CollectedCards; }

  void DealDailyCards(std::vector<int> heroes) const {
    player.DailyCardIDs = std::move(heroes);
    page.ReloadCardPacks();
  }

  static void TapIn(std::string_view section, std::string_view name) {
    driver::Step();
    drive::ScrollStoreTo(section);
    driver::Tap(name);
  }

  /// Long enough afterwards for the page's timers to notice.
  static void PassHours(double hours) {
    engine::Clock::Advance(engine::TimeSpan::FromHours(hours));
    driver::Wait(1.1f);
  }

  /// Until the test ends.
  static void AcceptPayments() {
    // Answers at once, inside the purchase call.
    Checkout::SetCashier([](const ProductDefinition&, const engine::Callback<bool>& done) { done(true); });
  }

  // Must stay the first member: members are initialised in order, and those below take their
  // objects from the game it opens.
  StoreView& page = drive::OpenStore([](model::Player& record) { record.Gold = record.Diamonds = 1000; });
  model::Player& player = *GameManager::Player();
  model::PlayerManager& manager = *GameManager::PlayerManager();
  Store& store = *GameManager::Store();
  GameProductProvider& products = *store.Provider();
  PopupManager& popups = *GameManager::PopupManager();
};

}  // namespace game
