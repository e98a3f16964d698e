/*
 * Adds hero and item cards to the player, levels them up and fuses items. A card that is not owned
 * yet becomes a new entry in the player's list, while an owned one only gains collected cards.
 * Level-ups share LevelUpCard, which pays with cards and gives the team experience; the public
 * variants differ in the popups and events they add. Fusing turns everything spent on one item
 * into cards for another.
 */
#include <algorithm>

#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/player_manager.h"
#include "model/screens.h"
#include "services/analytics/analytics_events.h"

namespace game::model {

namespace {

template <class Card, class Definition>
Shared<Card> Discover(engine::List<Shared<Card>>& owned, const Definition& definition, int amount) {
  const auto card = Make<Card>(definition);
  card->New = 1;
  // The card that brings the hero or item counts as collected, so a new entry starts with at least
  // 1 even for an amount of 0.
  card->CollectedCards = std::max(amount, 1);
  return owned.emplace_back(card);
}

// New cards take precedence: only when there are none does the result count the cards that can be
// leveled up. The flag is set to true just for the first case, so callers can tell the two counts
// apart.
PlayerManager::NewCards CountNew(const auto& cards) {
  const auto fresh = std::ranges::count_if(cards, [](const auto& card) { return card->IsNew(); });
  if (fresh > 0) return {static_cast<int>(fresh), true};
  return {static_cast<int>(std::ranges::count_if(cards, [](const auto& card) { return card->CanBeLeveledUp(); }))};
}

}  // namespace

Shared<Hero> PlayerManager::AddHeroCard(Shared<const HeroDefinition> definition, int amount) {
  auto hero = player->OwnedHeroWithIdentifier(definition->identifier);
  if (hero) {
    hero->CollectedCards += amount;
  } else {
    hero = Discover(player->Heroes, definition, amount);
    // The hero joins the team before OnHeroListChanged is raised, so listeners already see the
    // final team.
    AddHeroToTeamIfPossible(hero);
    GameManager::LogAnalyticsEvent("HeroObtained", {{"CharacterID", hero->HeroIdentifier}});
    AnalyticsEvents::HeroObtained(hero->HeroIdentifier);
    player->SetDirty();
    OnHeroListChanged.Raise(*player);
  }
  OnHeroCollectedCardsChanged.Raise(hero);
  Log::d("Reward Hero: %s (x%d)", definition->name, amount);
  OnCardsAmountChanged.Raise(*player, amount);
  Save();
  return hero;
}

Shared<Item> PlayerManager::AddItemCard(Shared<const ItemDefinition> definition, int amount) {
  auto item = player->OwnedItemWithIdentifier(definition->identifier);
  if (item) {
    item->CollectedCards += amount;
  } else {
    item = Discover(player->Items, definition, amount);
    player->SetDirty();
    OnItemListChanged.Raise(*player);
  }
  OnItemCollectedCardsChanged.Raise(item);
  Log::d("Reward Item: %s (x%d)", definition->name, amount);
  OnCardsAmountChanged.Raise(*player, amount);
  Save();
  return item;
}

void PlayerManager::GrantCards(const CardDefinition& card, int amount) {
  // The definition carries a hero or an item; a side that is null is skipped.
  if (card.hero) AddHeroCard(card.hero, amount);
  if (card.item) AddItemCard(card.item, amount);
}

int PlayerManager::LevelUpCard(IUpgradableCard& card, Quality quality) {
  // Experience depends on the level the card is leaving, so it must be read before Level goes up.
  // The caller has to check beforehand that enough cards are collected, because the cost is
  // subtracted without a test.
  const int experience = Config::UpgradeExperienceGain.at(card.Level).at(static_cast<int>(quality));
  card.CollectedCards -= card.RequiredCardsForNextLevel();
  ++card.Level;
  Save();
  GiveTeamExperienceLevelByLevel(experience);
  return experience;
}

void PlayerManager::LevelUpHero(Shared<Hero> hero, bool fromUpgradePopup, engine::Callback<> completed) {
  const int experience = LevelUpCard(*hero, Quality::Common);
  // The callback is handed to the popup only. When the level-up comes from the upgrade popup, or
  // no popups exist, it is not called from here.
  if (!fromUpgradePopup && Screens::popups) Screens::popups->ShowHeroLevelUp(hero, experience, std::move(completed));
  OnHeroLevelChanged.Raise(*player, hero);
}

void PlayerManager::LevelUpItem(Shared<Item> item) {
  const int experience = LevelUpCard(*item, item->Definition()->quality);
  if (Screens::popups) Screens::popups->ShowItemLevelUp(item, experience);
  OnItemLevelChanged.Raise(*player, item);
}

// Pays, levels and gives experience like LevelUpHero, but shows no popup and raises no
// OnHeroLevelChanged.
void PlayerManager::LevelUpHeroNow(Shared<Hero> hero) { LevelUpCard(*hero, Quality::Common); }

void PlayerManager::LevelUpItemNow(Shared<Item> item) { LevelUpCard(*item, item->Definition()->quality); }

void PlayerManager::FuseItem(Shared<Item> item, Shared<Item> sacrifice) {
  // The total must be taken before the next line resets the sacrifice, which stays in the list as
  // a level 1 item with one card.
  item->CollectedCards += CardsTransferingFuse(TotalCardsOfItem(*sacrifice));
  sacrifice->Level = sacrifice->CollectedCards = 1;
  player->SetDirty();
  Save();
  OnHeroListChanged.Raise(*player);
  OnItemListChanged.Raise(*player);
  OnItemCollectedCardsChanged.Raise(item);
}

int PlayerManager::TotalCardsOfItem(const Item& item) {
  // The card that brought the item stays with it.
  int total = item.CollectedCards - 1;
  // Adds what each level reached so far has cost. An item at level 3 with 5 collected cards gives
  // 4 plus the requirements for levels 0, 1 and 2.
  for (int level = 0; level < item.Level; ++level) total += item.GetRequiredCardsForLevel(level);
  return total;
}

int PlayerManager::CardsTransferingFuse(int cards) {
  // The cast drops the fraction, so a transfer is rounded down to whole cards.
  return static_cast<int>(Config::FuseCardModifier * static_cast<float>(cards));
}

Shared<Hero> PlayerManager::HeroWithID(int identifier) const { return player->OwnedHeroWithIdentifier(identifier); }

bool PlayerManager::HasHeroOfColor(StoneColor color) const {
  return std::ranges::any_of(player->Heroes, [=](const auto& hero) { return hero->Definition()->color == color; });
}

bool PlayerManager::OwningItem(const Shared<Item>& item) const {
  // Ownership is decided by identifier, not by instance; a null item is not owned.
  return item && player->OwnedItemWithIdentifier(item->ItemIdentifier);
}

PlayerManager::NewCards PlayerManager::GetNewHeroCount(bool excludeTeam) const {
  return CountNew(excludeTeam ? player->UnusedHeroes() : player->Heroes);
}

PlayerManager::NewCards PlayerManager::GetNewItemCount() const { return CountNew(player->Items); }

}  // namespace game::model
