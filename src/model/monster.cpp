/*
 * Binds a monster entry to its definition and computes its stats as base values plus the extras of
 * one enemy. After loading, PostDeserialize must run first, since the name and stats read through
 * the definition pointer. The enemy is looked up from DefeatedInLevel and then kept.
 */
#include "model/monster.h"

#include "flow/game_manager.h"
#include "foundation/core/date_time_extensions.h"
#include "model/model.h"

namespace game::model {

Monster::Monster(Shared<const MonsterDefinition> definition)
    : MonsterIdentifier(definition->identifier), definition(definition) {}

void Monster::PostDeserialize(Model& model) {
  definition = model.GetDefinitions().MonsterWithID(MonsterIdentifier);
  defeatedDate = engine::DateTime(DefeatedDateTicks);
}

std::string Monster::ToString() const { return "Monster " + definition->fileName; }

void Monster::SetDefeatedDate(engine::DateTime date) {
  defeatedDate = date;
  DefeatedDateTicks = date.Ticks();
}

// Min means no defeat, and a date later than NowWithDelta does not count yet.
bool Monster::WasDefeated() const {
  return defeatedDate != engine::DateTime::Min() && defeatedDate <= DateTimeExtensions::NowWithDelta();
}

Shared<WaveEnemy> Monster::EnemyInWave() const {
  // Only a found enemy is kept; after a null result the next call looks again.
  if (waveEnemy) return waveEnemy;
  if (const auto level = GameManager::GetLevel(DefeatedInLevel)) {
    const EnemyWave& wave = level->waves.at(level->num_waves - 1);
    waveEnemy = Make<WaveEnemy>(wave.enemies.at(wave.num_enemies - 1));
  }
  return waveEnemy;
}

// The extra is added, not substituted: health 100 with healthOverride 20 gives 120.
int Monster::Override(int WaveEnemy::* member) const {
  const auto enemy = EnemyInWave();
  return enemy ? *enemy.*member : 0;
}

int Monster::HealthBase() const { return definition->health + Override(&WaveEnemy::healthOverride); }

int Monster::AttackPowerBase() const { return definition->attackPower + Override(&WaveEnemy::attackPowerOverride); }

int Monster::TurnsToAttack() const { return definition->turns + Override(&WaveEnemy::turnsOverride); }

}  // namespace game::model
