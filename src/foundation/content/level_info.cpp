/*
 * Turns an authored level file into a LevelInfo and answers what its number implies. Read fills
 * the level in steps: number, colours, board, waves, quests and rewards; LoadAll does so for each
 * document. The kind of a level and its island are computed from levelID on demand, so they follow
 * any change to it.
 */
#include "foundation/content/level_info.h"

#include "engine/assets/content.h"
#include "engine/scene/fields.h"
#include "foundation/config/config.h"
#include "foundation/content/board_drawing.h"

namespace game {
namespace {

/// Their places on an island.
constexpr int FirstHardLevel = 3;
constexpr int SecondHardLevel = 6;
constexpr int MostEnemiesInWave = 2;

EnemyWave ReadWave(const engine::Data& data) {
  EnemyWave wave;
  for (const engine::Data& enemy : data.Items()) {
    // A bare number is short for a monster without overrides: 12 reads as monster 12 with its own
    // values.
    wave.enemies.push_back(enemy.IsScalar() ? WaveEnemy{enemy.Int()} : engine::Read<WaveEnemy>(enemy));
  }
  wave.num_enemies = static_cast<int>(wave.enemies.size());
  if (wave.num_enemies < 1 || wave.num_enemies > MostEnemiesInWave) data.Fail("a wave has one or two enemies");
  return wave;
}

void ReadRewards(LevelInfo& level, const engine::Data& rewards) {
  rewards.AllowOnly({"chest", "item", "hero"});
  // A reward left out keeps the level's default of -1, which is none.
  level.chestRewardID = engine::ReadOr(rewards["chest"], level.chestRewardID);
  level.itemRewardID = engine::ReadOr(rewards["item"], level.itemRewardID);
  level.heroRewardID = engine::ReadOr(rewards["hero"], level.heroRewardID);
}

void ReadQuests(LevelInfo& level, const engine::Data& quests, const LevelInfo::QuestReader& readQuest) {
  if (quests.Items().size() > level.quests.size()) quests.Fail("a level has at most three quests");
  for (std::size_t slot = 0; const engine::Data& quest : quests.Items()) {
    // An empty entry still uses up its slot, so a quest listed after it lands in slot 1, not 0.
    level.quests[slot++] = quest && readQuest ? readQuest(quest) : nullptr;
  }
}

}  // namespace

void WaveEnemy::Bind(engine::Fields& fields) {
  fields.Required("monster", monsterID);
  fields("health", healthOverride);
  fields("attack", attackPowerOverride);
  fields("turns", turnsOverride);
  fields("vulnerability", vulnerability);
}

TileSide TileInfo::Walls() const {
  TileSide sides = TileSide::Null;
  for (std::size_t i = 0; i < wallno.size(); ++i) {
    // Any level but 0 counts, the unbreakable -1 included.
    if (wallno[i] != 0) sides |= TileSides[i];
  }
  return sides;
}

void TileInfo::SetWall(TileSide sides, int level) {
  for (std::size_t i = 0; i < wallno.size(); ++i) {
    // Sides not named keep their level; level 0 takes a wall away.
    if (HasAny(sides, TileSides[i])) wallno[i] = level;
  }
}

LevelInfo LevelInfo::Read(const engine::Data& data, const QuestReader& readQuest) {
  data.AllowOnly({"id", "colors", "board", "legend", "waves", "quests", "rewards"});
  LevelInfo level;
  level.levelID = data.Required("id").Int();
  // Has to follow the number, which IsHardLevel works from.
  level.hard = level.IsHardLevel();
  level.color = engine::ReadOr(data["colors"], level.color);
  ReadBoardDrawing(level, data.Required("board"), data["legend"]);

  // A new level starts with one empty wave, which would otherwise stay in front of the authored
  // ones.
  level.waves.clear();
  for (const engine::Data& wave : data["waves"].Items()) level.waves.push_back(ReadWave(wave));
  level.num_waves = static_cast<int>(level.waves.size());
  ReadQuests(level, data["quests"], readQuest);
  ReadRewards(level, data["rewards"]);
  return level;
}

std::vector<std::shared_ptr<const LevelInfo>> LevelInfo::LoadAll(const QuestReader& readQuest) {
  std::vector<std::shared_ptr<const LevelInfo>> levels;
  for (const auto& file : engine::Content::Documents("levels")) {
    levels.push_back(std::make_shared<LevelInfo>(Read(file.value, readQuest)));
  }
  return levels;
}

// Numbers start at 1, hence the shift: with N levels per island, level N is still on island 1 and
// N + 1 is the first of island 2.
int LevelInfo::GetIsland() const { return IsTutorial() ? 1 : (levelID - 1) / Config::NumLevelPerIsland + 1; }

bool LevelInfo::IsTutorial() const { return levelID >= Config::TutorialMinLevel; }

bool LevelInfo::IsBossLevel() const { return !IsTutorial() && levelID % Config::NumLevelPerIsland == 0; }

bool LevelInfo::IsHardLevel() const {
  const int place = levelID % Config::NumLevelPerIsland;
  return !IsTutorial() && (place == FirstHardLevel || place == SecondHardLevel);
}

LevelInfo LevelInfo::Clone() const {
  // Tiles and waves are copied in full, while the quests are shared with the original through
  // their pointers.
  LevelInfo copy = *this;
  copy.levelID = -1;
  return copy;
}

}  // namespace game
