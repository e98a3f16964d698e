/*
 * Collects the record of one fought level, with its heroes, monsters and rewards as parallel comma
 * lists. Init empties the hero and monster lists, the Add methods append to them, and Ready cuts
 * the last comma before the record is logged. An entry's position links the lists: the second
 * entry of each hero list belongs to the second hero. Combat figures are read when a method is
 * called, so later hits are not included.
 */
#include "services/analytics/events/match_event.h"

#include "battle/actors/enemy.h"
#include "battle/battle.h"
#include "battle/combat_log.h"
#include "engine/core/json_binding.h"
#include "flow/game_manager.h"
#include "foundation/content/level_info.h"
#include "foundation/core/utils.h"
#include "model/chest_open_result.h"
#include "model/hero_equip.h"

namespace game::events {
namespace {

// Leaves a comma after each entry, which Ready relies on.
void Append(std::string& list, const engine::FormatArg& entry) { list += entry.Text() + ','; }

int GetIfExists(const auto& map, int key) { return map.contains(key) ? map.at(key) : 0; }

// Without a battle, or when the battle no longer finds the enemy, the health left is 0.
int HealthLeft(int monsterId) {
  const engine::Ref<Battle> battle = GameManager::Battle();
  const engine::Ref<Enemy> enemy = battle ? battle->GetEnemyByID(monsterId) : nullptr;
  return enemy ? enemy->CurrentHealth() : 0;
}

}  // namespace

// Init and Ready both work through these pointers. A new list filled with Append belongs here too,
// or it would keep old entries and its last comma.
std::vector<std::string*> MatchEvent::Lists() {
  return {&HeroID,     &HeroLvl,   &HeroDmgDn,    &HeroDmgTk,  &HeroItemID, &HeroItemLvl,
          &HeroDeaths, &MonsterID, &MonsterTurns, &MonsterAtk, &MonsterHP,  &MonsterHPLeft};
}

void MatchEvent::Init() {
  CommonEvent::Init();
  // Just the lists are emptied here. Numbers, quests, rewards and boosters keep their values if a
  // record is used again.
  for (std::string* list : Lists()) list->clear();
}

void MatchEvent::AddHeroes(std::span<const model::Shared<model::HeroEquip>> heroes) {
  for (const auto& slot : heroes) {
    const int id = slot->HeroIdentifier;
    Append(HeroID, id);
    Append(HeroLvl, slot->Hero()->Level);
    Append(HeroDmgDn, GetIfExists(CombatLog::Stats().heroDamageDone, id));
    Append(HeroDmgTk, GetIfExists(CombatLog::Stats().heroDamageTaken, id));
    Append(HeroDeaths, GetIfExists(CombatLog::Stats().heroDeathCount, id));
    const auto item = slot->EquippedItem();
    // A hero without an item still adds "null", since a skipped entry would shift the items of
    // later heroes. If the second of two heroes has none, the list reads like "12,null,".
    Append(HeroItemID, item ? engine::ToText(slot->EquippedItemIdentifier) : "null");
    Append(HeroItemLvl, item ? engine::ToText(item->Level) : "null");
  }
}

void MatchEvent::AddMonsters(std::span<const WaveEnemy> enemies) {
  for (const WaveEnemy& enemy : enemies) {
    const auto monster = GameManager::MonsterWithID(enemy.monsterID);
    Append(MonsterID, enemy.monsterID);
    // The overrides of the wave are added to the monster's base values and do not replace them:
    // health 100 with an override of -20 is logged as 80.
    Append(MonsterTurns, monster->turns + enemy.turnsOverride);
    Append(MonsterAtk, monster->attackPower + enemy.attackPowerOverride);
    Append(MonsterHP, monster->health + enemy.healthOverride);
    Append(MonsterHPLeft, HealthLeft(enemy.monsterID));
  }
}

void MatchEvent::AddRewards(const std::optional<model::ChestOpenResult>& chest) {
  // Replaces earlier rewards instead of appending. Both texts come without a last comma, so they
  // are not part of Lists.
  std::tie(RewardIDs, RewardCount) = CalculateRewards(chest);
}

void MatchEvent::Ready() {
  for (std::string* list : Lists()) {
    // Empty lists have no comma to lose, and a second call changes nothing. Appending after this
    // would fuse two entries: "3,7" and then 9 would become "3,79,".
    if (list->ends_with(',')) list->pop_back();
  }
}

std::pair<std::string, std::string> MatchEvent::CalculateRewards(const std::optional<model::ChestOpenResult>& chest) {
  if (!chest) return {};
  std::vector<std::string> ids;
  std::vector<int> counts;
  // Adds to both lists at once, so that an ID and its amount share a position.
  const auto add = [&](const std::string& id, int count) {
    ids.push_back(id);
    counts.push_back(count);
  };
  // Amounts of zero get no entry: 50 gold, no gems and three of one card give two IDs, with "50,3"
  // as their counts.
  if (chest->gold > 0) add("Gold", chest->gold);
  if (chest->gems > 0) add("Gems", chest->gems);
  for (const model::CardPick& pick : chest->picks) {
    if (pick.type != model::CardPick::CardType::Null) add(pick.obj.FileName(), pick.amount);
  }
  return {Utils::ToCommaSeparatedList(ids), Utils::ToCommaSeparatedList(counts)};
}

// Hides the base method, which is not virtual, and therefore has to call it for the common fields.
void MatchEvent::BindJson(engine::JsonFields& fields) {
  fields("HeroID", HeroID);
  fields("HeroLvl", HeroLvl);
  fields("HeroDmgDn", HeroDmgDn);
  fields("HeroDmgTk", HeroDmgTk);
  fields("HeroItemID", HeroItemID);
  fields("HeroItemLvl", HeroItemLvl);
  fields("HeroDeaths", HeroDeaths);
  fields("MonsterID", MonsterID);
  fields("MonsterTurns", MonsterTurns);
  fields("MonsterAtk", MonsterAtk);
  fields("MonsterHP", MonsterHP);
  fields("MonsterHPLeft", MonsterHPLeft);
  fields("LevelIndex", LevelIndex);
  fields("MovesTaken", MovesTaken);
  fields("ShotsTaken", ShotsTaken);
  fields("Win", Win);
  fields("EffHealing", EffHealing);
  fields("OverHealing", OverHealing);
  fields("TimePlayedInLevel", TimePlayedInLevel);
  fields("AvgGemsMatchedPerSwipe", AvgGemsMatchedPerSwipe);
  fields("MovesWithDeadHero", MovesWithDeadHero);
  fields("CntGemsAvailable", CntGemsAvailable);
  fields("EmptyChestSlots", EmptyChestSlots);
  fields("ChestLost", ChestLost);
  fields("ChestQual", ChestQual);
  fields("CoinsGems", CoinsGems);
  fields("CoinsOdmg", CoinsOdmg);
  fields("QuestsStart", QuestsStart);
  fields("QuestsComp", QuestsComp);
  fields("EnergyBefore", EnergyBefore);
  fields("TappedQuests", TappedQuests);
  fields("RewardIDs", RewardIDs);
  fields("RewardCount", RewardCount);
  fields("BoughtRevive", BoughtRevive);
  fields("WinstreakBeforeMatch", WinstreakBeforeMatch);
  fields("BoosterIds", BoosterIds);
  fields("BoosterCount", BoosterCount);
  fields("BoostersUsed", BoostersUsed);
  CommonEvent::BindJson(fields);
}

}  // namespace game::events
