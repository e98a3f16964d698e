#pragma once

namespace game {

/// A row of the product table. Rows are told apart by their address, as several hold the same numbers.
struct ProductDefinition {
  /// The product's place in its list, and the number of its picture.
  int id = 0;
  int amount = 0;
  int bonus = 0;
  /// In diamonds for a gold pack, and in US cents for what costs money.
  int cost = 0;
  /// How often a free pack can be had for an advertisement before it has to rest.
  int usesForRv = 0;
  bool isLargeCell = false;
};

}  // namespace game
