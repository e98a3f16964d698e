/*
 * Checks the authored levels, monsters, rewards and quests against the rules that make them
 * playable. Levels() reads the levels once and nearly every test walks that list. Helpers work out
 * from a level's data alone, without running a board, which cells can refill, how long a chain can
 * be and which kinds can turn up. The quest table builds on them to decide whether a level can
 * satisfy what it asks. The last tests follow names from the definitions to the texts, sprites and
 * templates they need.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "battle/actors/hero.h"
#include "board/board.h"
#include "board/objects/board_object.h"
#include "effects/screen/background.h"
#include "engine/assets/content.h"
#include "engine/scene/template.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definitions.h"
#include "foundation/content/level_info.h"
#include "support/support.h"

namespace game {
namespace {

using engine::Data;

// The five lowest bits, one for each hero colour. Masking with the complement leaves whatever
// colour has no hero.
constexpr StoneColor HeroColors{31};
/// What a new player has before the first island: the starting hero and the tutorial's two.
constexpr int FirstHeroes[] = {4, 1, 11};
/// Won elsewhere than on a level, and for free: by the daily login.
constexpr int HeroesOfferedElsewhere[] = {Config::DailyLoginHeroID};
// Both limits are inclusive and hold for width and height alike.
constexpr int SmallestBoard = 5;
constexpr int LargestBoard = 7;
// A level must offer a group of at least this size at the start, and no MoveLengthQuest may ask
// for less.
constexpr int ShortestChain = 3;

// The source is kept beside the parsed level because the tests also need the board's text and the
// quests as they were written.
struct AuthoredLevel {
  LevelInfo info;
  Data source;
};

// Read on the first call and kept for the whole run, so references into the list stay valid.
const std::vector<AuthoredLevel>& Levels() {
  static const std::vector<AuthoredLevel> levels = [] {
    std::vector<AuthoredLevel> read;
    for (const auto& [name, document] : engine::Content::Documents("levels"))
      read.push_back({LevelInfo::Read(document), document});
    // The test for gaps compares the ids with an ascending list, so the order must not depend on
    // how the documents are stored.
    std::ranges::sort(read, {}, [](const AuthoredLevel& level) { return level.info.levelID; });
    return read;
  }();
  return levels;
}

std::string Name(const LevelInfo& level) { return "level " + std::to_string(level.levelID); }

// Cells are stored column by column from the bottom: on a board 7 high, (2, 3) is number 17.
// Callers must keep y below the height, because a larger y would read from the next column instead
// of failing.
const TileInfo& At(const LevelInfo& level, int x, int y) { return level.tiles.at(y + x * level.height); }

/// A cell's walls, with those drawn on its neighbours; only those that never break when `lasting`.
TileSide Walls(const LevelInfo& level, int x, int y, bool lasting) {
  TileSide sides = TileSide::Null;
  // A wall between two cells may be written on either of them. The cell's own entry is used where
  // it is not 0, otherwise the neighbour's entry for the facing side, which stands two places
  // further round in TileSides.
  for (std::size_t i = 0; i < TileSides.size(); ++i) {
    const TileSide side = TileSides[i];
    int wall = At(level, x, y).wallno[i];
    // At the edge of the board there is no neighbour, and the index below would point outside the
    // list or into another column.
    if (!TileSideExt::EdgeTile({x, y}, level.width, level.height, side)) {
      const int index = y + x * level.height + TileSideExt::Offset(side, level.height);
      if (wall == 0) wall = level.tiles.at(index).wallno[(i + 2) % TileSides.size()];
    }
    if (lasting ? wall == TileInfo::UnbreakableWall : wall != 0) sides |= side;
  }
  return sides;
}

bool Lasts(StoneType type) { return type == StoneType::NonDestroyableBlock; }

/// Cells that can never be filled again once emptied: new stones enter at the top row and fall straight or slide
/// down diagonally; only unbreakable blocks and walls stay in their way for good.
std::vector<IntPosition> CellsOutOfReach(const LevelInfo& level) {
  std::vector<bool> reached(level.tiles.size());
  std::vector<IntPosition> stranded;
  // Works from the top row down, because a cell is judged by the three cells above it and these
  // must be settled first.
  for (int y = level.height - 1; y >= 0; --y) {
    for (int x = 0; x < level.width; ++x) {
      // Such a cell is not reported as stranded, but it stays unreached, so nothing below can be
      // fed through it.
      if (Lasts(At(level, x, y).type)) continue;
      bool fed = y == level.height - 1;
      // The direction is the way the stone moves, not where it comes from: a stone from the upper
      // right, dx 1, moves to the bottom left. A cell straight below an unbreakable block can
      // still be filled this way from either side.
      for (const auto [dx, direction] :
           {std::pair{0, TileDirection::Bottom}, {1, TileDirection::BottomLeft}, {-1, TileDirection::BottomRight}}) {
        const int fromX = x + dx;
        if (fed || fromX < 0 || fromX >= level.width || y + 1 >= level.height) continue;
        // Breakable walls are left out on both cells, since they may be gone later in the fight.
        fed = reached[y + 1 + fromX * level.height] &&
              !Board::IsMovementBlocked(direction, Walls(level, fromX, y + 1, true), Walls(level, x, y, true));
      }
      reached[y + x * level.height] = fed;
      if (!fed) stranded.emplace_back(x, y);
    }
  }
  return stranded;
}

/// The colours a cell's stone may have when the level starts; none when it cannot be chained.
StoneColor ChainableColors(const LevelInfo& level, const TileInfo& cell) {
  // What covers a stone here counts as lasting, so the chain length is judged for the very start
  // of the level.
  const bool covered = HasAny(cell.modifiers, BOFlags::Ghosted) || HasAny(cell.modifiers, BOFlags::Jelly);
  if (covered || cell.type == StoneType::Empty || StoneTypeExt::IsBlock(cell.type) ||
      cell.type == StoneType::HealthPotion)
    return StoneColor::Null;
  // A colour stone joins a chain of any colour, so it counts in the search for each of them.
  if (cell.type == StoneType::ColorStone) return AllStoneColors;
  // A cell without a colour gets one drawn from the level's set, so it is taken as possibly any of
  // them.
  return cell.color == StoneColor::Null ? level.color : cell.color;
}

/// The most stones of one colour that touch each other, as a finger could join them.
int LongestPossibleChain(const LevelInfo& level) {
  // This is an upper bound. Cells whose colour is still open count for every colour they could
  // get, and a group can hold more stones than a single path can run through. A level that falls
  // short here surely has no chain long enough at the start.
  int longest = 0;
  for (const StoneColor color : StoneColors) {
    // Starts afresh for each colour, because one cell may belong to groups of several colours.
    std::vector<bool> seen(level.tiles.size());
    for (std::size_t start = 0; start < level.tiles.size(); ++start) {
      if (seen[start] || !HasAny(ChainableColors(level, level.tiles[start]), color)) continue;
      int size = 0;
      std::vector<IntPosition> open{level.tiles[start].position};
      // Marked when it is put on the list, not when it is taken off. Otherwise a stone with two
      // neighbours in the group could be listed and counted twice.
      seen[start] = true;
      while (!open.empty()) {
        const IntPosition cell = open.back();
        open.pop_back();
        ++size;
        for (const auto [offset, direction] : {std::pair{IntPosition(0, 1), TileDirection::Top},
                                               {IntPosition(1, 0), TileDirection::Right},
                                               {IntPosition(0, -1), TileDirection::Bottom},
                                               {IntPosition(-1, 0), TileDirection::Left},
                                               {IntPosition(-1, 1), TileDirection::TopLeft},
                                               {IntPosition(1, 1), TileDirection::TopRight},
                                               {IntPosition(-1, -1), TileDirection::BottomLeft},
                                               {IntPosition(1, -1), TileDirection::BottomRight}}) {
          const IntPosition next = cell + offset;
          if (next.x < 0 || next.y < 0 || next.x >= level.width || next.y >= level.height) continue;
          const std::size_t index = next.y + next.x * level.height;
          if (seen[index] || !HasAny(ChainableColors(level, level.tiles[index]), color)) continue;
          // Breakable walls count too, unlike in the search for cells out of reach: they still
          // stand when the first chain is drawn.
          if (Board::IsMovementBlocked(direction, Walls(level, cell.x, cell.y, false),
                                       Walls(level, next.x, next.y, false)))
            continue;
          seen[index] = true;
          open.push_back(next);
        }
      }
      longest = std::max(longest, size);
    }
  }
  return longest;
}

TEST(Campaign, HasEveryIslandsLevelsAndTheTutorialsWithoutGaps) {
  std::vector<int> ids;
  for (const AuthoredLevel& level : Levels()) ids.push_back(level.info.levelID);
  std::vector<int> expected;
  // The whole lists are compared, so a missing id, a doubled one and an extra one all fail. The
  // tutorial's three levels are expected after those of the islands.
  for (int id = 1; id <= Config::NumIslands * Config::NumLevelPerIsland; ++id) expected.push_back(id);
  for (int id = Config::TutorialMinLevel; id < Config::TutorialMinLevel + 3; ++id) expected.push_back(id);
  EXPECT_EQ(ids, expected);
}

TEST(Campaign, BoardsFitTheScreenAndCanAlwaysBePlayed) {
  std::set<std::string> boards;
  for (const auto& [level, source] : Levels()) {
    SCOPED_TRACE(Name(level));
    EXPECT_TRUE(level.width >= SmallestBoard && level.width <= LargestBoard && level.height >= SmallestBoard &&
                level.height <= LargestBoard);
    // Orange has no hero.
    EXPECT_EQ(level.color & ~HeroColors, StoneColor::Null);
    // The level's colours are a set of bits, so the number of set bits is the number of colours.
    EXPECT_GE(std::popcount(static_cast<unsigned>(level.color)), 2);
    EXPECT_THAT(CellsOutOfReach(level), testing::IsEmpty());
    EXPECT_GE(LongestPossibleChain(level), ShortestChain);
    for (const TileInfo& cell : level.tiles) {
      // A chain of clawed bombs would start two hero turns.
      if (HasAny(cell.modifiers, BOFlags::Clawed)) EXPECT_EQ(cell.type, StoneType::Normal);
    }
    // Inserting fails when the same text is already in the set, so two levels may not share a
    // drawing even if their enemies or quests differ.
    EXPECT_TRUE(boards.insert(source["board"].Text()).second) << "the same board as another level";
  }
}

TEST(Campaign, WavesHoldKnownMonstersThatFightFairly) {
  const Definitions& definitions = Definitions::Get();
  for (const auto& [level, source] : Levels()) {
    SCOPED_TRACE(Name(level));
    ASSERT_GE(level.num_waves, 1);
    for (const EnemyWave& wave : level.waves) {
      for (const WaveEnemy& enemy : wave.enemies) {
        const auto monster = definitions.MonsterWithID(enemy.monsterID);
        // Ends the test at once, because the lines below read from the monster.
        ASSERT_TRUE(monster) << "no monster " << enemy.monsterID;
        // Overrides are added to the monster's own values and may be negative: 10 health with an
        // override of -10 leaves 0 and fails.
        EXPECT_GT(monster->health + enemy.healthOverride, 0);
        EXPECT_GE(monster->turns + enemy.turnsOverride, 1);
        EXPECT_GE(monster->attackPower + enemy.attackPowerOverride, 0);
        // One badge: a shield or a weak spot, of one colour.
        EXPECT_LE(std::popcount(static_cast<unsigned>(enemy.vulnerability)), 1);
        // A monster with an immunity already wears its badge, so the wave may not give it a second
        // one.
        if (enemy.vulnerability != StoneColor::Null) EXPECT_EQ(monster->immunity, StoneColor::Null);
        // The last enemy is recognised by its address. That works only while both loops go by
        // reference; a copied wave or enemy would never match.
        const bool lastOfBoss = level.IsBossLevel() && &wave == &level.waves.back() && &enemy == &wave.enemies.back();
        if (lastOfBoss) {
          // Dragon ids follow the islands: island 1 has FirstDragonID, island 2 the next one.
          EXPECT_EQ(enemy.monsterID, Config::FirstDragonID - 1 + level.GetIsland());
          EXPECT_TRUE(monster->tracked) << "a dragon that the map does not hunt";
        } else {
          EXPECT_LT(enemy.monsterID, Config::FirstDragonID) << "a dragon outside its lair";
        }
      }
    }
  }
}

TEST(Campaign, EveryWaveHasAnIslandOfTheBackdropToStandOn) {
  for (const auto& [level, source] : Levels()) {
    // An island without a backdrop of its own, and the tutorial, take island 5's.
    const std::string own = "BGDefault" + std::to_string(level.GetIsland());
    const auto backdrop =
        engine::Templates::Get(!level.IsTutorial() && engine::Templates::Exists(own) ? own : "BGDefault5")
            .Get<Background>();
    ASSERT_TRUE(backdrop);
    // Each wave needs an entry of its own in the backdrop's list, so five waves need at least
    // five.
    EXPECT_LE(level.num_waves, std::ssize(backdrop->islands)) << Name(level);
  }
}

TEST(Campaign, MonstersThrowBlocksThatExistAndWearOneBadge) {
  for (const auto& monster : Definitions::Get().database.monsterList) {
    SCOPED_TRACE(monster->name);
    EXPECT_LE(std::popcount(static_cast<unsigned>(monster->immunity)), 1);
    for (const auto& thrown : monster->blocks) {
      // Stuns and crushes are attacks, not objects.
      if (thrown.asset.starts_with("Stun") || thrown.asset.starts_with("Crush")) {
        // The prefix alone decides which rule applies, so an object whose template name began with
        // Stun or Crush would fail here.
        EXPECT_FALSE(engine::Templates::Exists(thrown.asset));
      } else {
        EXPECT_TRUE(engine::Templates::Exists(thrown.asset)) << thrown.asset;
      }
      EXPECT_GE(thrown.creation, 1);
    }
  }
}

/// The heroes a player can own when a level starts, the level's own reward not yet among them.
std::set<int> HeroesBefore(int levelID) {
  // Starts from the heroes a player has before island 1. The tutorial levels are then skipped, as
  // their two are among these already. A reward counts only for later levels: one won on level 5
  // is owned from level 6 on.
  std::set<int> owned(std::begin(FirstHeroes), std::end(FirstHeroes));
  for (const AuthoredLevel& level : Levels()) {
    if (!level.info.IsTutorial() && level.info.levelID < levelID && level.info.heroRewardID > 0)
      owned.insert(level.info.heroRewardID);
  }
  return owned;
}

TEST(Campaign, LevelsHandOutEveryCardThatChestsCannotGive) {
  // Chests and daily packs deal only cards that are owned already.
  std::map<int, int> heroes;
  std::map<int, int> items;
  const Definitions& definitions = Definitions::Get();
  for (const auto& [level, source] : Levels()) {
    SCOPED_TRACE(Name(level));
    if (level.heroRewardID > 0) {
      EXPECT_TRUE(definitions.HeroWithID(level.heroRewardID));
      EXPECT_THAT(HeroesOfferedElsewhere, testing::Not(testing::Contains(level.heroRewardID)));
      // The map keeps the first level that gave the hero, and a second one makes the insertion
      // fail.
      EXPECT_TRUE(heroes.emplace(level.heroRewardID, level.levelID).second) << "a second card of a hero";
    }
    if (level.itemRewardID > 0) {
      EXPECT_TRUE(definitions.ItemWithID(level.itemRewardID));
      EXPECT_TRUE(items.emplace(level.itemRewardID, level.levelID).second) << "a second card of an item";
    }
    // Here 0 is a valid id and a negative one means no chest, whereas for heroes and items 0 means
    // no reward.
    if (level.chestRewardID >= 0) {
      const auto chest = definitions.ChestWithID(level.chestRewardID);
      ASSERT_TRUE(chest) << "no chest " << level.chestRewardID;
      // A win opens its chest there and then.
      EXPECT_EQ(chest->secondsToUnlock, -1);
    }
  }
  // The card popup after each of the first two lessons leads to the next.
  EXPECT_TRUE(heroes.contains(1) && heroes.contains(11));
  // Each hero must come either from a level or from elsewhere, not from both and not from neither.
  // FirstHeroes[0], the hero owned from the start, counts as elsewhere; the tutorial's 1 and 11
  // must be level rewards.
  for (int id = 1; id <= Config::NumberOfHeroes; ++id) {
    const bool elsewhere =
        std::ranges::find(HeroesOfferedElsewhere, id) != std::end(HeroesOfferedElsewhere) || id == FirstHeroes[0];
    EXPECT_EQ(heroes.contains(id), !elsewhere) << "hero " << id;
  }
  // Items have no other source in this check, so each one has to be some level's reward.
  for (int id = 1; id <= Config::NumberOfItems; ++id) EXPECT_TRUE(items.contains(id)) << "item " << id;
}

TEST(Campaign, EveryHeroSpecialStoneComesWithAHeroWonWithoutPaying) {
  // What is sold for money, the starter offer's and the special offer's hero among it, must not be the only way.
  std::set<int> free(std::begin(FirstHeroes), std::end(FirstHeroes));
  free.insert(std::begin(HeroesOfferedElsewhere), std::end(HeroesOfferedElsewhere));
  for (const AuthoredLevel& level : Levels()) {
    if (level.info.heroRewardID > 0) free.insert(level.info.heroRewardID);
  }
  std::map<StoneType, int> anyHero;
  std::set<StoneType> won;
  for (int id = 1; id <= Config::NumberOfHeroes; ++id) {
    const auto hero = Definitions::Get().HeroWithID(id);
    ASSERT_TRUE(hero) << "hero " << id;
    // Keeps the first hero found with each special stone, just so that a failure can name one.
    anyHero.emplace(hero->specialGem, id);
    if (free.contains(id)) won.insert(hero->specialGem);
  }
  for (const auto& [special, id] : anyHero) {
    EXPECT_TRUE(won.contains(special)) << "the special stone of hero " << id << " comes only with heroes that are sold";
  }
}

// Quests

/// What a quest may ask of a level.
struct QuestRules {
  // Keys that a quest of this type must have. Together with the optional ones and DescriptionKey
  // they are all it may have, so a misspelt key fails.
  std::vector<std::string_view> required;
  std::vector<std::string_view> optional;
  // Reports through expectations of its own instead of returning a result, so one quest can show
  // several failures.
  std::function<void(const LevelInfo&, const Data&)> fits;
};

// A missing key gives Null, so callers may ask for a colour that a quest does not have.
StoneColor ColorOf(const Data& parameters, std::string_view key) {
  return engine::ReadOr(parameters[key], StoneColor::Null);
}

int Count(const LevelInfo& level, StoneType type) {
  return static_cast<int>(std::ranges::count(level.tiles, type, &TileInfo::type));
}

/// Monsters that come onto the board during the fight, by the kind of their template.
std::set<StoneType> ThrownKinds(const LevelInfo& level) {
  // Thrown things without a template, such as stuns, are passed over. The monster ids must be
  // known, because the monster is read without a check.
  std::set<StoneType> kinds;
  for (const EnemyWave& wave : level.waves) {
    for (const WaveEnemy& enemy : wave.enemies) {
      for (const auto& thrown : Definitions::Get().MonsterWithID(enemy.monsterID)->blocks) {
        if (const auto block = engine::Templates::Find(thrown.asset)) {
          if (const auto object = block->Get<BoardObject>()) kinds.insert(object->type);
        }
      }
    }
  }
  return kinds;
}

/// Kinds that the level has at the start or that its enemies bring; spreading blocks bring more of themselves.
bool Brings(const LevelInfo& level, StoneType type) {
  return Count(level, type) > 0 || ThrownKinds(level).contains(type);
}

void ExpectKnownColors(const LevelInfo& level, StoneColor color) {
  // One shared colour is enough. A quest without any colour fails as well, since Null shares none.
  EXPECT_NE(color & level.color, StoneColor::Null) << "a colour that the level never has";
}

void ExpectBrought(const LevelInfo& level, StoneType type) {
  EXPECT_TRUE(Brings(level, type)) << engine::EnumName(type) << " is never on the board";
}

int TotalEnemyHealth(const LevelInfo& level) {
  int health = 0;
  for (const EnemyWave& wave : level.waves) {
    for (const WaveEnemy& enemy : wave.enemies)
      health += Definitions::Get().MonsterWithID(enemy.monsterID)->health + enemy.healthOverride;
  }
  return health;
}

int Cells(const LevelInfo& level) { return level.width * level.height; }

int Colors(const LevelInfo& level) { return std::popcount(static_cast<unsigned>(level.color)); }

const std::map<std::string, QuestRules, std::less<>>& Quests() {
  using Parameters = const Data&;
  // Each entry holds the required keys, the optional keys and the check, in the order of
  // QuestRules. A new type also needs a level that asks for it, because the quest test fails for
  // entries that no level uses.
  static const std::map<std::string, QuestRules, std::less<>> quests = {
      {"CompleteLevelQuest", {{}, {}, [](const LevelInfo&, Parameters) {}}},
      {"DestroyAllTypeQuest",
       {{"StoneType"},
        {"Color"},
        [](const LevelInfo& level, Parameters p) {
          const auto type = engine::Read<StoneType>(p["StoneType"]);
          // These blocks cannot be destroyed, so a quest to destroy all of them could never be
          // met.
          EXPECT_NE(type, StoneType::NonDestroyableBlock);
          ExpectBrought(level, type);
        }}},
      {"DestroyStoneColorQuest",
       {{"Color", "Amount"},
        {},
        [](const LevelInfo& level, Parameters p) {
          ExpectKnownColors(level, ColorOf(p, "Color"));
          EXPECT_GE(p["Amount"].Int(), 1);
        }}},
      {"DestroyStoneTypeQuest",
       {{"StoneType", "Amount"},
        {"Color"},
        [](const LevelInfo& level, Parameters p) {
          const auto type = engine::Read<StoneType>(p["StoneType"]);
          const int amount = p["Amount"].Int();
          ExpectBrought(level, type);
          // Without a colour only colourless objects count.
          if (!StoneTypeExt::IsBlock(type) && type != StoneType::HealthPotion) {
            EXPECT_NE(ColorOf(p, "Color"), StoneColor::Null) << "a coloured kind asked for without its colour";
          }
          // Kinds that are thrown or that spread can outnumber those on the board at the start, so
          // the limit below applies to the others alone: with three on the board, an amount of 4
          // fails.
          const bool comesBack = ThrownKinds(level).contains(type) || type == StoneType::SpreadingBlock;
          if (!comesBack) EXPECT_LE(amount, Count(level, type)) << "more than the board holds";
        }}},
      // Without a colour, these two ask only for a win.
      {"GetNeverHitQuest",
       {{"Color"},
        {},
        [](const LevelInfo&, Parameters p) { EXPECT_EQ(ColorOf(p, "Color") & ~HeroColors, StoneColor::Null); }}},
      {"HeroInTeamQuest",
       {{"HeroIDs"},
        {},
        [](const LevelInfo& level, Parameters p) {
          // A hero that this very level hands out does not count, as he cannot be in the team
          // before it is won.
          const std::set<int> owned = HeroesBefore(level.levelID);
          for (const Data& hero : p["HeroIDs"].Items())
            EXPECT_TRUE(owned.contains(hero.Int())) << "hero " << hero.Int() << " cannot be owned yet";
        }}},
      {"KillLastEnemyStoneColorQuest",
       {{"StoneColor"},
        {},
        [](const LevelInfo& level, Parameters p) { ExpectKnownColors(level, ColorOf(p, "StoneColor")); }}},
      {"KillLastEnemyStoneTypeQuest",
       {{"StoneType"},
        {"Color"},
        [](const LevelInfo& level, Parameters p) { ExpectBrought(level, engine::Read<StoneType>(p["StoneType"])); }}},
      {"LimitStoneColorQuest",
       {{"Limit", "Color"},
        {},
        [](const LevelInfo& level, Parameters p) {
          ExpectKnownColors(level, ColorOf(p, "Color"));
          // The refill alone brings about a share of the board.
          EXPECT_GT(p["Limit"].Int(), Cells(level) / Colors(level));
        }}},
      {"LimitStoneTypeQuest",
       {{"Limit", "StoneType"},
        {"Color"},
        [](const LevelInfo& level, Parameters p) {
          // Those on the board at the start must not use up the limit: with four of them it has to
          // be 5 or more.
          EXPECT_GT(p["Limit"].Int(), Count(level, engine::Read<StoneType>(p["StoneType"])));
        }}},
      {"MoveLengthQuest",
       {{"Length"},
        {},
        [](const LevelInfo& level, Parameters p) {
          EXPECT_GE(p["Length"].Int(), ShortestChain);
          // At most twice a colour's average share. Multiplying first matters, since the division
          // drops the remainder: 98 / 5 allows 19, while twice 49 / 5 would allow 18.
          EXPECT_LE(p["Length"].Int(), 2 * Cells(level) / Colors(level));
        }}},
      {"NeverDieQuest",
       {{"Color"},
        {"Amount"},
        [](const LevelInfo&, Parameters p) {
          EXPECT_EQ(ColorOf(p, "Color") & ~HeroColors, StoneColor::Null);
          // A missing amount is taken as 1, while an amount of 0 that is written out fails.
          EXPECT_GE(engine::ReadOr(p["Amount"], 1), 1);
        }}},
      {"NeverUseStoneColorQuest",
       {{"Color"},
        {},
        [](const LevelInfo& level, Parameters p) {
          // Enough colours must be left to play with.
          EXPECT_GE(Colors(level) - std::popcount(static_cast<unsigned>(ColorOf(p, "Color") & level.color)), 2);
        }}},
      {"NeverUseStoneTypeQuest", {{"StoneType"}, {"Color"}, [](const LevelInfo&, Parameters) {}}},
      {"RequireStoneColorQuest",
       {{"Limit", "StoneColor"},
        {},
        [](const LevelInfo& level, Parameters p) {
          const StoneColor color = ColorOf(p, "StoneColor");
          EXPECT_EQ(std::popcount(static_cast<unsigned>(color)), 1) << "it counts stones of exactly that colour";
          ExpectKnownColors(level, color);
          // Rounded down, so a board of 49 cells allows up to 24.
          EXPECT_LE(p["Limit"].Int(), Cells(level) / 2);
        }}},
      {"RequireStoneTypeQuest",
       {{"Limit", "StoneType"},
        {"Color"},
        [](const LevelInfo& level, Parameters p) {
          const auto type = engine::Read<StoneType>(p["StoneType"]);
          ExpectBrought(level, type);
          // The number at the start is a ceiling only for kinds that neither spread nor get
          // thrown.
          if (!ThrownKinds(level).contains(type) && type != StoneType::SpreadingBlock)
            EXPECT_LE(p["Limit"].Int(), Count(level, type));
        }}},
      {"TurnDamageQuest",
       {{"Limit"},
        {},
        [](const LevelInfo& level, Parameters p) {
          EXPECT_GT(p["Limit"].Int(), 0);
          // Strictly below the health of all enemies in all waves added up, overrides included.
          EXPECT_LT(p["Limit"].Int(), TotalEnemyHealth(level));
        }}},
      {"WinInTurnsQuest", {{"Turns"}, {}, [](const LevelInfo&, Parameters p) { EXPECT_GE(p["Turns"].Int(), 3); }}},
  };
  return quests;
}

bool Lists(const std::vector<std::string_view>& keys, std::string_view key) {
  return std::ranges::find(keys, key) != keys.end();
}

// Splits each quest into type and parameters, looks the type up in Quests() and applies its rules.
// It also compares the quests of one level with each other, and at the end the types in use with
// the whole table.
TEST(Campaign, EveryLevelHasThreeQuestsThatItCanSatisfy) {
  std::set<std::string> used;
  for (const auto& [level, source] : Levels()) {
    if (level.IsTutorial()) continue;
    SCOPED_TRACE(Name(level));
    // Fewer would leave the island's star quest out of reach.
    EXPECT_EQ(source["quests"].Items().size(), 3u);
    std::set<std::string> kinds;
    // Both sets grow over the level's quests and are compared only after the last one, so the
    // order of the quests does not matter.
    StoneColor asked = StoneColor::Null;
    StoneColor banned = StoneColor::Null;
    for (const Data& quest : source["quests"].Items()) {
      // A quest is written either as a bare name or as a map whose first key is the type and whose
      // value holds the parameters. A bare name gets empty parameters, so it passes only where no
      // key is required.
      const std::string type = quest.IsScalar() ? quest.Text() : quest.Members().front().key;
      const Data parameters = quest.IsScalar() ? Data() : quest.Members().front().value;
      SCOPED_TRACE(type);
      const auto rules = Quests().find(type);
      // Ends the test here, because the rules could not be read from a type that is not in the
      // table.
      ASSERT_NE(rules, Quests().end()) << "an unknown quest";
      for (const std::string_view key : rules->second.required) EXPECT_TRUE(parameters.Has(key)) << key;
      for (const auto& [key, value] : parameters.Members()) {
        EXPECT_TRUE(Lists(rules->second.required, key) || Lists(rules->second.optional, key) || key == "DescriptionKey")
            << key;
      }
      rules->second.fits(level, parameters);
      // Stones' colours, not heroes'.
      if (type != "NeverDieQuest" && type != "GetNeverHitQuest") {
        (type == "NeverUseStoneColorQuest" ? banned : asked) |=
            ColorOf(parameters, "Color") | ColorOf(parameters, "StoneColor");
      }
      // The set is new for each level, so a type may return on other levels but not on the same
      // one.
      EXPECT_TRUE(kinds.insert(type).second) << "twice on one level";
      used.insert(type);
    }
    // A level that asks for red stones and also forbids red, for example, could not meet both
    // quests.
    EXPECT_EQ(asked & banned, StoneColor::Null) << "a colour both asked for and forbidden";
  }
  for (const auto& [type, rules] : Quests()) EXPECT_TRUE(used.contains(type)) << type << " is never asked";
}

// What the data names

bool IsText(const std::string& key) { return static_cast<bool>(engine::Content::Entries("text").Find(key)); }

bool IsSprite(const std::string& name) { return static_cast<bool>(engine::Content::Section("sprites").Find(name)); }

/// Each row: what names it, and the name.
using Names = std::vector<std::pair<std::string, std::string>>;

TEST(Campaign, DefinitionsNameTextsTemplatesAndSpritesThatExist) {
  const Definitions& definitions = Definitions::Get();
  // The names are gathered first and looked up at the end, each with its owner, so a failure tells
  // which definition to mend.
  Names texts;
  Names templates;
  Names sprites;
  for (const auto& hero : definitions.database.heroList) {
    // A hero needs four texts: the name, the description, and two whose keys are the name followed
    // by _s and _sd.
    for (const std::string& key : {hero->name, hero->description, hero->name + "_s", hero->name + "_sd"})
      texts.emplace_back(hero->fileName, key);
    templates.emplace_back(hero->fileName, hero->templateName);
  }
  for (const auto& item : definitions.database.itemList) {
    texts.insert(texts.end(), {{item->fileName, item->name}, {item->fileName, item->description}});
    sprites.emplace_back(item->fileName, item->iconName);
  }
  for (const auto& monster : definitions.database.monsterList) {
    texts.insert(texts.end(), {{monster->fileName, monster->name}, {monster->fileName, monster->description}});
    templates.emplace_back(monster->fileName, monster->templateName);
    sprites.insert(sprites.end(),
                   {{monster->fileName, monster->iconName}, {monster->fileName, monster->undiscoveredIconName}});
  }
  for (const auto& chest : definitions.database.chestList) {
    texts.insert(texts.end(), {{chest->fileName, chest->name}, {chest->fileName, chest->description}});
    // A chest's icon name stands for four sprites: the name itself and one for each of the three
    // suffixes.
    for (const char* part : {"", "-top", "-bottom", "-light"})
      sprites.emplace_back(chest->fileName, chest->iconName + part);
  }
  for (const auto& booster : definitions.boosterDatabase.boosterList) {
    texts.insert(texts.end(), {{booster->trackingName, booster->name}, {booster->trackingName, booster->description}});
    templates.emplace_back(booster->trackingName, booster->stoneTemplate);
    sprites.emplace_back(booster->trackingName, booster->iconName);
  }
  for (const auto& pack : definitions.boosterDatabase.boosterProductPackList)
    texts.insert(texts.end(), {{pack->name, pack->name}, {pack->name, pack->description}});
  // Story lines have no file name to report, so a fixed label stands in as their owner.
  for (const auto& line : definitions.storyModeDatabase.entries) {
    texts.emplace_back("story", line->text);
    sprites.emplace_back("story", line->sprite);
  }
  for (int island = 1; island <= Config::NumIslands; ++island)
    texts.emplace_back("map", "island_" + std::to_string(island));

  for (const auto& [owner, key] : texts) EXPECT_TRUE(IsText(key)) << owner << " names the text " << key;
  for (const auto& [owner, name] : templates)
    EXPECT_TRUE(engine::Templates::Exists(name)) << owner << " names " << name;
  for (const auto& [owner, name] : sprites) EXPECT_TRUE(IsSprite(name)) << owner << " names the sprite " << name;
}

/// Our heroes have no flat pictures: one without its figure at a stage would stand in battle as nothing.
TEST(Campaign, EveryHeroStandsAsAFigureAtEachOfItsThreeStages) {
  for (const auto& hero : Definitions::Get().database.heroList) {
    const auto fighter = ContentManager::GetTemplate<Hero>(hero->templateName);
    ASSERT_TRUE(fighter) << hero->templateName;
    // The count is checked before the figures, because a list that is too short would otherwise
    // pass the loop unnoticed.
    ASSERT_EQ(fighter->skeletonAnimations.size(), 3u) << hero->templateName;
    for (const engine::SkeletonData& figure : fighter->skeletonAnimations) EXPECT_TRUE(figure) << hero->templateName;
  }
}

TEST(Campaign, EveryIslandHasItsQuestsAndTheirMonstersLiveThere) {
  const engine::Catalog& quests = engine::Content::Entries("quests");
  for (int island = 1; island <= Config::NumIslands; ++island) {
    SCOPED_TRACE("island " + std::to_string(island));
    // Counts every appearance, not every level: a monster that stands in two waves on each of
    // three levels counts 6.
    std::map<int, int> met;
    for (const auto& [level, source] : Levels()) {
      if (level.IsTutorial() || level.GetIsland() != island) continue;
      for (const EnemyWave& wave : level.waves) {
        for (const WaveEnemy& enemy : wave.enemies) ++met[enemy.monsterID];
      }
    }
    // The island's number is part of the document's name, so a further island needs three quest
    // documents of its own.
    EXPECT_TRUE(quests.Find("IslandQuests/StarQuest" + std::to_string(island))["StarQuest"]);
    for (const std::string name : {"IslandQuests/DefeatEnemies", "IslandQuests/DefeatEnemy"}) {
      const Data quest = quests.Find(name + std::to_string(island))["DefeatEnemyQuest"];
      ASSERT_TRUE(quest) << name;
      // A visit to each of the island's levels meets enough of them.
      EXPECT_GE(met[quest.Required("EnemyID").Int()], quest.Required("KillCount").Int()) << name;
    }
  }
}

}  // namespace
}  // namespace game
