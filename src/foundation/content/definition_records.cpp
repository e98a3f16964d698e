/*
 * Binds the game's authored records to their keys in two formats, and gives the records their
 * icons and log texts. For most records one `Members` overload holds the key list: `BindJson`
 * hands it the JSON visitor directly, and `Bind` hands it the `Authored` wrapper, which alters the
 * keys on the way. A member added to that list therefore reaches both formats at once.
 * `BoosterProductPackDefinition` stands apart, with authored keys only. Icons are looked up by
 * name on request and kept in mutable fields, so `const` records can fill them.
 */
#include "foundation/content/definition_records.h"

#include "engine/core/format.h"
#include "engine/core/json_binding.h"
#include "engine/scene/fields.h"
#include "foundation/content/content_manager.h"

namespace game {
namespace {

/// Asks the registry again for as long as the sprite is missing.
engine::Sprite Cached(engine::Sprite& cache, const std::string& name) {
  // Once a sprite is found, `name` is no longer looked at, so a later change of name has no
  // effect. While it is missing, each call goes through `GetSprite` and logs again.
  if (!cache) cache = ContentManager::GetSprite(name);
  return cache;
}

// Each record's members are listed once, under their JSON keys. Authored content leaves the underscore out.
auto Authored(engine::Fields& fields) {
  // Drops the first character whatever it is, so "_health" becomes "health", and a key listed
  // without its underscore would lose a letter. The lambda holds `fields` by reference and must
  // not outlive it.
  return [&fields](std::string_view key, auto& member) { fields(key.substr(1), member); };
}

// `auto&&` lets the visitor be either the temporary from `Authored` or the caller's `JsonFields`.
// The row is not `const`, so a visitor can write to its members.
void Members(CardLevel& row, auto&& visit) {
  visit("_level", row.level);
  visit("_health", row.health);
  visit("_crit", row.crit);
  visit("_attackPower", row.attackPower);
  visit("_healingPower", row.healingPower);
}

void Members(HeroDefinition& hero, auto&& visit) {
  visit("_identifier", hero.identifier);
  visit("_fileName", hero.fileName);
  // The key is shorter than the member: `_template` in JSON and `template` in authored content,
  // not `templateName`. Monsters do the same.
  visit("_template", hero.templateName);
  visit("_name", hero.name);
  visit("_description", hero.description);
  visit("_color", hero.color);
  visit("_deathCount", hero.deathCount);
  visit("_specialCount", hero.specialCount);
  visit("_specialGem", hero.specialGem);
  // Each entry is a `CardLevel`, whose own keys are listed above; items share that row type.
  visit("_levels", hero.levels);
}

void Members(ItemDefinition& item, auto&& visit) {
  visit("_identifier", item.identifier);
  visit("_fileName", item.fileName);
  visit("_iconName", item.iconName);
  visit("_name", item.name);
  visit("_description", item.description);
  visit("_quality", item.quality);
  visit("_levels", item.levels);
}

void Members(MonsterDefinition::ThrownBlock& block, auto&& visit) {
  visit("_creation", block.creation);
  visit("_asset", block.asset);
}

void Members(MonsterDefinition& monster, auto&& visit) {
  visit("_identifier", monster.identifier);
  visit("_fileName", monster.fileName);
  visit("_iconName", monster.iconName);
  visit("_undiscoveredIconName", monster.undiscoveredIconName);
  visit("_template", monster.templateName);
  visit("_name", monster.name);
  visit("_quality", monster.quality);
  visit("_description", monster.description);
  visit("_health", monster.health);
  visit("_attackPower", monster.attackPower);
  visit("_immunity", monster.immunity);
  visit("_turns", monster.turns);
  visit("_tracked", monster.tracked);
  // Each entry is a `ThrownBlock` with its own key list, so a monster can throw several kinds,
  // each at its own pace.
  visit("_blocks", monster.blocks);
}

// The cached sprites are not listed, so they stay out of both formats. Gold and common cards have
// a range but no chance, unlike diamonds and the three rarer kinds of card.
void Members(ChestDefinition& chest, auto&& visit) {
  visit("_identifier", chest.identifier);
  visit("_fileName", chest.fileName);
  visit("_iconName", chest.iconName);
  visit("_name", chest.name);
  visit("_description", chest.description);
  visit("_secondsToUnlock", chest.secondsToUnlock);
  visit("_keysToOpen", chest.keysToOpen);
  visit("_gold", chest.gold);
  visit("_diamonds", chest.diamonds);
  visit("_commonCards", chest.commonCards);
  visit("_rareCards", chest.rareCards);
  visit("_epicCards", chest.epicCards);
  visit("_legendaryCards", chest.legendaryCards);
  visit("_diamondsPerc", chest.diamondsPerc);
  visit("_rarePerc", chest.rarePerc);
  visit("_epicPerc", chest.epicPerc);
  visit("_legendaryPerc", chest.legendaryPerc);
  visit("_numCommonCards", chest.numCommonCards);
  visit("_numRareCards", chest.numRareCards);
  visit("_numEpicCards", chest.numEpicCards);
  visit("_numLegendaryCards", chest.numLegendaryCards);
  // A number, not a flag: `IsScaled` holds for exactly 1, so 2 counts as not scaled.
  visit("_scaled", chest.scaled);
}

void Members(MiningDefinition& mining, auto&& visit) {
  // Serves as the record's identifier, as there is no `_identifier` here.
  visit("_islandID", mining.islandID);
  visit("_amount", mining.amount);
  visit("_rewardType", mining.rewardType);
  visit("_cost", mining.cost);
  visit("_durationInMinutes", mining.durationInMinutes);
}

void Members(BoosterDefinition& booster, auto&& visit) {
  visit("_identifier", booster.identifier);
  visit("_iconName", booster.iconName);
  visit("_name", booster.name);
  visit("_description", booster.description);
  visit("_stoneTemplate", booster.stoneTemplate);
  visit("_trackingName", booster.trackingName);
  // Bound separately from `_stoneTemplate`, so whoever changes one in the content must keep the
  // other in step.
  visit("_stoneType", booster.stoneType);
}

}  // namespace

// The temporary visitor lives until the end of this statement, which is as long as `Members` needs
// it.
void CardLevel::Bind(engine::Fields& fields) { Members(*this, Authored(fields)); }
void CardLevel::BindJson(engine::JsonFields& fields) { Members(*this, fields); }

void HeroDefinition::Bind(engine::Fields& fields) { Members(*this, Authored(fields)); }
void HeroDefinition::BindJson(engine::JsonFields& fields) { Members(*this, fields); }
std::string HeroDefinition::ToString() const { return engine::Format("HeroDefinition: {0} ({1})", name, templateName); }

void ItemDefinition::Bind(engine::Fields& fields) { Members(*this, Authored(fields)); }
void ItemDefinition::BindJson(engine::JsonFields& fields) { Members(*this, fields); }
engine::Sprite ItemDefinition::Icon() const { return Cached(icon, iconName); }
std::string ItemDefinition::ToString() const { return engine::Format("ItemDefinition: {0} ({1})", name, fileName); }

void MonsterDefinition::ThrownBlock::Bind(engine::Fields& fields) { Members(*this, Authored(fields)); }
void MonsterDefinition::ThrownBlock::BindJson(engine::JsonFields& fields) { Members(*this, fields); }

void MonsterDefinition::Bind(engine::Fields& fields) { Members(*this, Authored(fields)); }
void MonsterDefinition::BindJson(engine::JsonFields& fields) { Members(*this, fields); }
engine::Sprite MonsterDefinition::Icon() const { return Cached(icon, iconName); }
engine::Sprite MonsterDefinition::UndiscoveredIcon() const { return Cached(undiscoveredIcon, undiscoveredIconName); }

void ChestDefinition::Bind(engine::Fields& fields) { Members(*this, Authored(fields)); }
void ChestDefinition::BindJson(engine::JsonFields& fields) { Members(*this, fields); }
engine::Sprite ChestDefinition::Icon() const { return Cached(icon, iconName); }
// The layers have no keys of their own: an icon name "wood" leads to "wood-top", "wood-bottom" and
// "wood-light". Each has its own cache, so one missing layer does not hold back the others.
engine::Sprite ChestDefinition::IconTop() const { return Cached(iconTop, iconName + "-top"); }
engine::Sprite ChestDefinition::IconBottom() const { return Cached(iconBottom, iconName + "-bottom"); }
engine::Sprite ChestDefinition::IconLight() const { return Cached(iconLight, iconName + "-light"); }
std::string ChestDefinition::ToString() const { return engine::Format("ChestDefinition: {0} ({1})", name, fileName); }

// With common cards from 3 to 7, true gives a copy with 7 to 7 and false one with 3 to 3. This
// chest stays as it is.
std::shared_ptr<ChestDefinition> ChestDefinition::ThisIsTerrible(bool to) const {
  const int count = to ? commonCards.to : commonCards.from;
  // `Clone` makes a plain `ChestDefinition`, so what a derived class adds is not carried over.
  // Sprites already found are copied along.
  auto copy = Clone();
  copy->commonCards = {count, count};
  return copy;
}

void MiningDefinition::Bind(engine::Fields& fields) { Members(*this, Authored(fields)); }
void MiningDefinition::BindJson(engine::JsonFields& fields) { Members(*this, fields); }

void BoosterDefinition::Bind(engine::Fields& fields) { Members(*this, Authored(fields)); }
void BoosterDefinition::BindJson(engine::JsonFields& fields) { Members(*this, fields); }
engine::Sprite BoosterDefinition::Icon() const { return Cached(icon, iconName); }
std::string BoosterDefinition::ToString() const {
  // Shows the icon name where items and chests show `fileName`, which boosters lack.
  return engine::Format("BoosterDefinition: {0} ({1})", name, iconName);
}

// Keys are written here without underscores because they do not pass through `Authored`, which
// would cut off their first letter.
void BoosterProductPackDefinition::Bind(engine::Fields& fields) {
  fields("boosterIdentifiers", boosterIdentifiers);
  // Counts for each booster listed: 3 identifiers with an amount of 2 make a `TotalAmount` of 6.
  fields("amount", amount);
  fields("gemCost", gemCost);
  fields("name", name);
  fields("description", description);
  // Bound as a sprite directly, so this record needs neither an icon name nor `Cached`.
  fields("icon", icon);
  fields("visibleInStore", visibleInStore);
}

}  // namespace game
