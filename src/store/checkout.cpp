/*
 * Passes a purchase on to the connected cashier, or without one tells the player that buying is
 * unavailable and answers false.
 */
#include "store/checkout.h"

#include "engine/core/format.h"
#include "flow/game_manager.h"
#include "foundation/text/string_extensions.h"
#include "ui/popups/popup_manager.h"

namespace game::Checkout {
namespace {

constexpr double CentsPerDollar = 100;

Cashier connected;

}  // namespace

void SetCashier(Cashier cashier) { connected = std::move(cashier); }

void Purchase(const ProductDefinition& row, const engine::Callback<bool>& done) {
  if (connected) return connected(row, done);
  SayUnavailable();
  done(false);
}

void SayUnavailable() {
  using StringExtensions::LocalizedString;
  if (const auto popups = GameManager::PopupManager()) {
    popups->PresentMessagePopup(LocalizedString("purchase_unavailable"), LocalizedString("purchase_unavailable_d"));
  }
}

std::string PriceText(const ProductDefinition& row, int count) {
  // `cost` is in cents: 299 for two products makes 598, shown as 5.98. Dividing by a double keeps
  // the cents.
  return engine::ToText(row.cost * count / CentsPerDollar, "C");
}

}  // namespace game::Checkout
