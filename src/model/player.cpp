/*
 * Answers questions about a player's energy, age, cards and next dragons. The energy maximum and
 * the card lists are computed on first use and kept in `derived`, so after a change to the heroes,
 * items, team or ExtraMaxEnergy they stay as they were until SetDirty. The next dragons live
 * outside that cache: NextMonsters rebuilds them by the list's size, and SetMonsterDefeated
 * shortens the list.
 */
#include "model/player.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/model.h"
#include "model/player_manager.h"

namespace game::model {

namespace {

constexpr int NumNextMonsters = 3;

// Identifier 0 means no card, so it gives null even if a card carries 0.
template <class Card>
Shared<Card> FindCard(const engine::List<Shared<Card>>& cards, int Card::* identifier, int wanted) {
  const auto found = std::ranges::find_if(cards, [&](const auto& card) { return *card.*identifier == wanted; });
  return wanted == 0 || found == cards.end() ? nullptr : *found;
}

// Returns a copy, so a caller may sort or trim its list without touching the cache. An empty list
// counts as computed too.
template <class List>
List Cached(std::optional<List>& cache, auto make) {
  if (!cache) cache = make();
  return *cache;
}

}  // namespace

int Player::CurrentEnergy() const { return CalculateMaxEnergy() - static_cast<int>(MissingEnergyStamp.size()); }

int Player::CalculateMaxEnergy() const {
  // 0 marks the value as not computed. Team level 1 adds nothing, and level 3 adds 2 *
  // LevelUpEnergy.
  if (derived.maxEnergy <= 0)
    derived.maxEnergy = ExtraMaxEnergy + Config::StartEnergy + (Team->Level - 1) * Config::LevelUpEnergy;
  return derived.maxEnergy;
}

bool Player::IsUnderage() const { return (engine::Clock::UtcNow() - Birthdate).TotalDays() < LegalAge; }

Shared<Hero> Player::OwnedHeroWithIdentifier(int heroIdentifier) const {
  return FindCard(Heroes, &Hero::HeroIdentifier, heroIdentifier);
}

Shared<Item> Player::OwnedItemWithIdentifier(int itemIdentifier) const {
  return FindCard(Items, &Item::ItemIdentifier, itemIdentifier);
}

std::vector<Shared<Hero>> Player::UnusedHeroes() const {
  return Cached(derived.unusedHeroes, [this] {
    std::vector<Shared<Hero>> unused = Heroes;
    for (const auto& slot : Team->MemberHeroes) std::erase(unused, slot->Hero());
    return unused;
  });
}

std::vector<Shared<Item>> Player::UnusedItems() const {
  return Cached(derived.unusedItems, [this] { return Items.Entries(); });
}

std::vector<Shared<Hero>> Player::NotOwnedHeroes() const {
  return Cached(derived.notOwnedHeroes, [this] { return GetNotOwnedHeroes(); });
}

std::vector<Shared<Item>> Player::NotOwnedItems() const {
  return Cached(derived.notOwnedItems, [this] { return GetNotOwnedItems(); });
}

std::vector<Shared<Hero>> Player::GetNotOwnedHeroes() const {
  std::vector<Shared<Hero>> cards;
  for (int id = 1; id <= Config::NumberOfHeroes; ++id) {
    const auto definition = Model::GetDefinitions().HeroWithID(id);
    // Identifiers without a definition are skipped, and the new card does not join Heroes.
    if (definition && !OwnedHeroWithIdentifier(id)) cards.push_back(Make<Hero>(definition));
  }
  return cards;
}

std::vector<Shared<Item>> Player::GetNotOwnedItems() const {
  std::vector<Shared<Item>> cards;
  for (int id = 1; id <= Config::NumberOfItems; ++id) {
    const auto definition = Model::GetDefinitions().ItemWithID(id);
    if (definition && !OwnedItemWithIdentifier(id)) cards.push_back(Make<Item>(definition));
  }
  return cards;
}

std::vector<Shared<Monster>> Player::NextMonsters() {
  // A list shorter than three is rebuilt on each call with new Monster objects, so pointers from
  // an earlier call may no longer be in it.
  if (nextMonsters.size() != NumNextMonsters) CreateNextMonsters();
  return nextMonsters;
}

void Player::CreateNextMonsters() {
  const int island = GetLastIsland();
  nextMonsters.clear();
  Log::d("CreateNextMonsters | lastUnlocked: %@ | lastIsland: %@", island, GameManager::GetLastIsland());
  if (island >= GameManager::GetLastIsland()) return;
  for (int ahead = 0; ahead < NumNextMonsters; ++ahead) {
    // On island 2 this tries FirstDragonID + 1, + 2 and + 3; untracked ones leave the list
    // shorter.
    const auto dragon = Model::GetDefinitions().MonsterWithID(Config::FirstDragonID + island - 1 + ahead);
    if (dragon && dragon->tracked) nextMonsters.push_back(Make<Monster>(dragon));
  }
}

void Player::SetMonsterDefeated(Shared<Monster> monster, engine::DateTime date, int level) {
  monster->DefeatedInLevel = level;
  monster->SetDefeatedDate(date);
  // The kept enemy came from the previous DefeatedInLevel, so it must go for the stats to follow
  // the new one.
  monster->ClearEnemyInWave();
  std::erase(nextMonsters, monster);
  Monsters.push_back(std::move(monster));
}

// Before the first win LastLevelID is -1, which the max turns into 0 and so island 1. Winning
// level NumLevelPerIsland itself gives island 2.
int Player::GetLastIsland() const {
  return std::max(PlayerManager::LastLevelID(this), 0) / Config::NumLevelPerIsland + 1;
}

}  // namespace game::model
