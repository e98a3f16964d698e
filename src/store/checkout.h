#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "store/product_definition.h"

/// Where money would change hands. No payment service is connected, so every purchase is declined at once, and the
/// player is told so.
namespace game::Checkout {

using Cashier = std::function<void(const ProductDefinition& row, engine::Callback<bool> done)>;

/// Connects a payment service, which must answer each purchase once and tell the player itself why one failed.
void SetCashier(Cashier cashier);
/// Tells `done` whether the product was paid for. It grants nothing.
void Purchase(const ProductDefinition& row, const engine::Callback<bool>& done);
/// The message that nothing is sold for money, for a button that names a price.
void SayUnavailable();
/// The price of `count` such products: "$2.99".
std::string PriceText(const ProductDefinition& row, int count = 1);

}  // namespace game::Checkout
