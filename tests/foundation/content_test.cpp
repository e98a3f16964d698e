/*
 * Checks how content becomes game data: levels from YAML, definitions and settings from documents,
 * and objects from templates. Most tests add a small document of their own and read it back
 * through the same classes as the game. They pin down what a missing, repeated or faulty entry
 * leads to: a default, the first one found, an empty result with or without a warning, or an
 * exception.
 */
#include "engine/assets/content.h"

#include "engine/core/json_binding.h"
#include "foundation/config/config.h"
#include "foundation/config/general_settings.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definitions.h"
#include "foundation/content/level_info.h"
#include "support/support.h"

namespace game {
namespace {

// The document has to be added first, because Read gets it from the content by that name.
LevelInfo ReadLevel(const std::string& name, std::string_view yaml) {
  test::AddContent(name, yaml);
  return LevelInfo::Read(engine::Content::Document(name));
}

TEST(LevelInfo, ReadsADrawnBoard) {
  const LevelInfo level = ReadLevel("test", R"(
id: 11
colors: [Blue, Red]
board: |
  #  rcx3 .v2>
  Q  g|   _
legend: {Q: {type: AuraStone, color: Green}}
waves: [[3], [4, {monster: 5, vulnerability: Red}]]
rewards: {hero: 7}
)");
  // Tiles are stored column by column and y counts up from the lowest drawn line. On this board,
  // two tiles high, (2, 1) is index 1 + 2 * 2 = 5, the last tile of the upper line.
  const auto at = [&](int x, int y) { return level.tiles.at(y + x * level.height); };
  ASSERT_EQ(IntPosition(level.width, level.height), IntPosition(3, 2));
  EXPECT_EQ(at(0, 1).type, StoneType::NonDestroyableBlock);
  EXPECT_EQ(at(1, 1).modifiers, BOFlags{0x42000000});
  // The sides stand in the order top, right, bottom, left. The mark v2 gives the bottom a wall of
  // strength 2, and > without a number gives the right an unbreakable one, stored as -1.
  EXPECT_THAT(at(2, 1).wallno, testing::ElementsAre(0, -1, 2, 0));
  EXPECT_EQ(at(2, 1).Walls(), TileSide::BottomRight);
  EXPECT_EQ(StoneTypeExt::ToAssetString(at(0, 0).type, at(0, 0).color), "AuraStone02");
  EXPECT_EQ(StoneTypeExt::ToIconString(at(1, 0).type, at(1, 0).color), R"(<sprite name="VerticalBombGreen">)");
  EXPECT_EQ(at(2, 0).position, IntPosition(2, 0));

  ASSERT_EQ(level.num_waves, 2);
  // An enemy given as a bare number has no overrides; one given as a map with a vulnerability has.
  EXPECT_FALSE(level.waves[1].enemies[0].HasOverrides());
  EXPECT_TRUE(level.waves[1].enemies[1].HasOverrides());
  EXPECT_EQ(level.heroRewardID, 7);
  // The level names no item, and -1 stands for none.
  EXPECT_EQ(level.itemRewardID, -1);
}

TEST(LevelInfo, RefusesFaultyLevels) {
  for (const std::string fault : {R"(board: ". .\n.")", "board: z", "board: .^4", "board: r*c", "board: 1|",
                                  "board: ''", "board: ., waves: [[1, 2, 3]]"}) {
    // The fault serves as document name as well, so each case reads its own document.
    EXPECT_THROW(ReadLevel(fault, "{id: 1, " + fault + "}"), engine::ContentError) << fault;
  }
}

TEST(LevelInfo, TheIdentifierGivesIslandAndDifficulty) {
  // Level 8 closes island 1 as its boss and 9 opens island 2. Negative numbers and those from
  // 10000 on fall back to island 1 without a boss, although 10000 is a multiple of 8 too.
  const std::tuple<int, int, bool, bool> cases[] = {{8, 1, true, false},      {9, 2, false, false},
                                                    {14, 2, false, true},     {-1, 1, false, false},
                                                    {10000, 1, false, false}, {10003, 1, false, false}};
  for (const auto& [id, island, boss, hard] : cases) {
    const LevelInfo level{.levelID = id};
    EXPECT_EQ(std::tuple(level.GetIsland(), level.IsBossLevel(), level.IsHardLevel()), std::tuple(island, boss, hard))
        << id;
  }
}

TEST(LevelInfo, SettingWallsOnlyEverAddsUnbreakableOnes) {
  TileInfo tile;
  tile.SetWall(TileSide::Right, 2);
  tile.SetWalls(TileSide::Top);
  // The top had no wall and gets -1, while the right keeps its strength of 2, although the second
  // call did not name it.
  EXPECT_EQ(tile.wallno, (std::array{-1, 2, 0, 0}));
  EXPECT_EQ(tile.Walls(), TileSide::Top | TileSide::Right);
}

TEST(Config, IslandsOutsideTheTableLookDefault) {
  // Island 15 is the last one here with a look of its own; 16 already gets the default, as do 0
  // and -1.
  const std::pair<int, const char*> cases[] = {{0, "IslandAssetsDefault"},  {-1, "IslandAssetsDefault"},
                                               {16, "IslandAssetsDefault"}, {19, "IslandAssetsDefault"},
                                               {20, "IslandAssetsDefault"}, {1, "IslandAssetsDesert"},
                                               {10, "IslandAssetsForrest"}, {15, "IslandAssetsForrest"}};
  for (const auto& [island, look] : cases) EXPECT_EQ(Config::AssetStringForIsland(island), look) << island;
}

TEST(Definitions, AreJoinedFromFilesAndTheFirstOfAnIdentifierWins) {
  test::AddContent("definitions/test", R"(
chests:
  - {identifier: -7, name: first, commonCards: [5, 9]}
  - {identifier: -7, name: second}
)");
  const auto chest = Definitions::Get().ChestWithID(-7);
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->name, "first");
  EXPECT_EQ(chest->ThisIsTerrible(true)->commonCards, IntRange(9, 9));
  // The call above returns a changed copy, with 9 as both bounds, and the shared definition must
  // keep its 5 to 9.
  EXPECT_EQ(chest->commonCards, IntRange(5, 9));
  EXPECT_FALSE(Definitions::Get().HeroWithID(-7));
}

TEST(Definitions, HaveAJsonForm) {
  test::LogCapture log;
  Database database;
  // The null in the list must not keep the hero after it from being read.
  database.UpdateHeroes(Database::LoadDatabaseElement<HeroDefinition>(
      R"({"elements": [null, {"_identifier": 2, "_color": 4, "_levels": [{"_health": 30}]}]})"));
  // A missing document gives no list: that is logged, and the heroes loaded before stay.
  database.UpdateHeroes(Database::LoadDatabase<HeroDefinition>("Database/missing"));
  EXPECT_EQ(log.Count("arr is null. do not update."), 1);
  ASSERT_TRUE(database.heroes.WithID(2));
  EXPECT_EQ(database.heroes.WithID(2)->color, StoneColor::Red);
  EXPECT_EQ(database.heroes.WithID(2)->levels.at(0).health, 30);
}

TEST(GeneralSettings, WhatADocumentLeavesOutKeepsItsDefault) {
  using settings::GeneralSettings;
  using enum settings::SpinWheelReward::RewardType;
  // A null counts as left out, so the whole group keeps its defaults.
  const auto defaults = engine::ParseJson<GeneralSettings>(R"({"cfg": null})");
  EXPECT_EQ(defaults.cfg.CritFactor, 1.5f);
  EXPECT_EQ(defaults.rewards.at(31).at(4), (settings::SpinWheelReward{Diamonds, 10, 16, true}));

  const auto changed =
      engine::ParseJson<GeneralSettings>(R"({"cfg": {"CritFactor": 2}, "rewards": [[{"type": "Chest"}]]})");
  EXPECT_EQ(changed.cfg.CritFactor, 2);
  EXPECT_EQ(changed.cfg.HeroSelectionCap, 500);
  // Groups are merged field by field, but a list replaces the default list whole: one row with one
  // reward is left.
  EXPECT_EQ(changed.rewards, (decltype(changed.rewards){{{Chest}}}));
}

TEST(ContentManager, CopiesTemplatesAndWarnsOnlyOfSpritesAndMaterials) {
  test::AddContent("templates/test", "Inner: {}\nOuter: {TemplateCopier: {Parent: Inner}}");
  test::LogCapture log;
  // Each call makes a new object, so two calls never give the same one.
  EXPECT_NE(ContentManager::GetItem("Outer"), ContentManager::GetItem("Outer"));
  EXPECT_TRUE(ContentManager::GetItem("Outer")->Find("Base"));
  // The parent's parts are copied into the new object and not into the template, which stays
  // without Base.
  EXPECT_FALSE(ContentManager::GetTemplate("Outer")->Find("Base"));
  // Names are matched by case, so outer finds nothing. It also logs nothing: the two entries
  // counted below come from the sprite and the material.
  EXPECT_FALSE(ContentManager::GetItem("outer") || ContentManager::GetSprite("nil") ||
               ContentManager::GetMaterial("nil"));
  EXPECT_EQ(log.entries.size(), 2);
  EXPECT_EQ(log.Count("Could not find sprite nil"), 1);
}

}  // namespace
}  // namespace game
