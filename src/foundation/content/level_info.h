#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/objects/object_flags.h"
#include "board/stone_type.h"
#include "board/tile_side.h"

namespace engine {
class Data;
class Fields;
}  // namespace engine

namespace game {

class QuestDefinition;

/// One enemy of a wave. The saved game holds these five members too.
struct WaveEnemy {
  int monsterID = 0;
  // Added to the monster's own values
  int healthOverride = 0;
  int attackPowerOverride = 0;
  int turnsOverride = 0;
  /// The colours that deal it extra damage.
  StoneColor vulnerability = StoneColor::Null;

  bool HasOverrides() const { return *this != WaveEnemy{monsterID}; }
  void Bind(engine::Fields& fields);
  bool operator==(const WaveEnemy&) const = default;
};

struct EnemyWave {
  explicit EnemyWave(int n = 0) : num_enemies(n), enemies(n) {}

  /// One or two, from the start of `enemies`.
  int num_enemies;
  std::vector<WaveEnemy> enemies;
};

enum class BlockLevel { Null, Level1, Level2, Level3, Max };

/// One cell of a level, and what it starts with.
struct TileInfo {
  static constexpr int UnbreakableWall = -1;

  IntPosition position;
  /// `Null` lets a stone draw one of the level's colours.
  StoneColor color = StoneColor::Null;
  StoneType type = StoneType::Empty;
  /// For authors only; a block's strength follows from its type.
  BlockLevel blocklevel = BlockLevel::Null;
  BOFlags modifiers = BOFlags::None;
  /// The matches that each wall takes, in the order of `TileSides`; 0 is no wall.
  std::array<int, 4> wallno{};

  TileSide Walls() const;
  /// Makes these sides unbreakable, and leaves the others as they are.
  void SetWalls(TileSide sides) { SetWall(sides, UnbreakableWall); }
  void SetWall(TileSide sides, int level);
};

/// An authored level; docs/content.md has the format.
struct LevelInfo {
  /// Makes a quest from an entry of a level's `quests`. Without one, the slots stay empty.
  using QuestReader = std::function<std::shared_ptr<const QuestDefinition>(const engine::Data&)>;

  /// Throws `engine::ContentError` for a faulty level.
  static LevelInfo Read(const engine::Data& data, const QuestReader& readQuest = {});
  /// Every file under content/levels/, in order of name.
  static std::vector<std::shared_ptr<const LevelInfo>> LoadAll(const QuestReader& readQuest = {});

  // What the identifier tells
  /// Tutorial levels belong to island 1.
  int GetIsland() const;
  bool IsTutorial() const;
  bool IsBossLevel() const;
  bool IsHardLevel() const;
  bool IsEasyLevel() const { return !IsHardLevel() && !IsBossLevel(); }

  /// A copy without a number.
  LevelInfo Clone() const;

  int levelID = 0;
  int width = 7;
  int height = 7;
  /// Every cell once, in any order.
  std::vector<TileInfo> tiles;
  /// The colours that new stones are drawn from.
  StoneColor color = AllStoneColors;

  // Rewards for the first win; -1 is none
  int chestRewardID = -1;
  int itemRewardID = -1;
  int heroRewardID = -1;

  /// How many are fought, from the start of `waves`.
  int num_waves = 1;
  std::vector<EnemyWave> waves{EnemyWave()};
  std::array<std::shared_ptr<const QuestDefinition>, 3> quests;

  // For authors only
  std::int64_t lastChanged = 0;
  bool hard = false;
};

}  // namespace game
