#include "store/checkout.h"

#include "engine/core/format.h"

namespace game::Checkout {
namespace {

constexpr double CentsPerDollar = 100;

Cashier connected;

}  // namespace

void SetCashier(Cashier cashier) { connected = std::move(cashier); }

void Purchase(const ProductDefinition& row, const engine::Callback<bool>& done) {
  if (connected) return connected(row, done);
  done(false);
}

std::string PriceText(const ProductDefinition& row, int count) {
  return engine::ToText(row.cost * count / CentsPerDollar, "C");
}

}  // namespace game::Checkout
