/*
 * Turns a day's pack into the texts its cell shows, looking up the hero by CardID and the price in
 * the store.
 */
#include "store/products/card_pack.h"

#include "flow/game_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/text/string_extensions.h"
#include "store/store.h"

namespace game {

// Currency packs give a bare key, hero packs an already localized name. An id of 0 or an unknown
// hero gives an empty text.
std::string CardPack::ProductName() const {
  if (HoldsCurrency()) return IsPricedInGold() ? "gold" : "gems";
  if (CardID <= 0) return "";
  const auto hero = GameManager::HeroWithID(CardID);
  return hero ? StringExtensions::LocalizedString(hero->name) : "";
}

std::string CardPack::ProductNameAmount() const {
  return CardID > 0 && GameManager::HeroWithID(CardID) ? engine::Format("{0} x{1}", ProductName(), Amount)
                                                       : ProductName();
}

std::string CardPack::CostText() const { return std::to_string(GameManager::Store()->GetCardCost(*this)); }

}  // namespace game
