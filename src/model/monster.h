#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "foundation/content/definition_records.h"
#include "foundation/content/level_info.h"
#include "model/card_interfaces.h"

namespace game::model {

/// A dragon in the monster log: defeated, or one of the next to hunt.
class Monster : public IAttributeContainer, public IDeserializable {
 public:
  Monster() = default;
  explicit Monster(Shared<const MonsterDefinition> definition);

  Shared<const MonsterDefinition> Definition() const { return definition; }
  void PostDeserialize(Model& model) override;
  std::string ToString() const;
  bool IsNew() const { return New != 0; }

  // Its defeat
  engine::DateTime DefeatedDate() const { return defeatedDate; }
  void SetDefeatedDate(engine::DateTime date);
  bool WasDefeated() const;
  /// The last enemy of the level where it fell; null when there is no such level.
  Shared<WaveEnemy> EnemyInWave() const;
  void ClearEnemyInWave() { waveEnemy = nullptr; }

  // Attributes, as they were in that level
  int HealthBase() const override;
  int AttackPowerBase() const override;
  int TurnsToAttack() const override;

  int MonsterIdentifier = 0;
  int DefeatedInLevel = 0;
  std::int64_t DefeatedDateTicks = 0;
  int New = 1;
  /// The cache of `EnemyInWave`, which is saved too.
  mutable Shared<WaveEnemy> waveEnemy;

 private:
  int Override(int WaveEnemy::* member) const;

  Shared<const MonsterDefinition> definition;
  engine::DateTime defeatedDate;
};

}  // namespace game::model
