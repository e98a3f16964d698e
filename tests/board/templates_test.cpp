/*
 * Checks that the names built from a stone's kind and colour lead to templates of that kind and
 * colour, and that new stones and the heroes' special stones follow the same names. The names are
 * the only link between the enums and the assets, so a new kind, colour or grade needs a template
 * to match.
 */
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definitions.h"
#include "table.h"

namespace test {
namespace {

using namespace game;

TEST(Templates, EveryKindIsWhatItsNameSays) {
  for (int kind = static_cast<int>(StoneType::Normal); kind < static_cast<int>(StoneType::Max); ++kind) {
    const auto type = static_cast<StoneType>(kind);
    for (const StoneColor color : StoneColors) {
      const std::string name = StoneTypeExt::ToAssetString(type, color);
      const auto object = ContentManager::GetTemplate<BoardObject>(name);
      ASSERT_TRUE(object) << name;
      EXPECT_EQ(object->type, type) << name;
      const auto stone = object.As<Stone>();
      // A block must not be a Stone, and every other kind must be one.
      EXPECT_EQ(!stone, StoneTypeExt::IsBlock(type)) << name;
      // The template may carry more colours than the one asked for, but not lack it.
      if (stone) EXPECT_TRUE(HasAll(stone->color, color)) << name;
    }
  }
}

TEST(Vocabulary, NamesFollowTheKindAndColour) {
  using enum StoneType;
  const std::tuple<StoneType, StoneColor, const char*, const char*, const char*> cases[] = {
      {Normal, StoneColor::Null, "", "Stone00", "StoneNull"},
      {Normal, StoneColor::Orange, "", "Stone06", "StoneOrange"},
      {VerticalBomb, StoneColor::Red, "VB", "VerticalBomb03", "VerticalBombRed"},
      {AuraStone, StoneColor::Green, "Aura", "AuraStone02", "SpecialStoneGreen"},
      {HealthPotionSpecial, StoneColor::Blue, "HS", "HealthPotionSpecial03", "HealthPotion"},
      {NonDestroyableBlock, StoneColor::Null, "BlockN", "BlockUnlimited", "BlockUnlimited"},
      {Max, StoneColor::Red, "", "", ""},
      {static_cast<StoneType>(40), StoneColor::Red, "", "", ""},
  };
  for (const auto& [type, color, code, asset, sprite] : cases) {
    EXPECT_EQ(std::tuple(StoneTypeExt::ToShortString(type), StoneTypeExt::ToAssetString(type, color),
                         StoneTypeExt::ToSpriteString(type, color)),
              std::tuple(code, asset, sprite))
        << engine::EnumName(type);
  }
  // 40 lies outside the enum. Such a value belongs to no group, yet it counts as exploding, so a
  // kind that must not explode has to be excluded by name, as DotStone is.
  const auto outside = static_cast<StoneType>(40);
  EXPECT_FALSE(StoneTypeExt::IsBlock(outside) || StoneTypeExt::IsSpecial(outside) || StoneTypeExt::IsBooster(outside));
  EXPECT_TRUE(StoneTypeExt::DoesExplode(outside));
  EXPECT_FALSE(StoneTypeExt::DoesExplode(DotStone));

  EXPECT_EQ(StoneColorExt::ToInt(StoneColor::Blue | StoneColor::Red), 3);
  EXPECT_EQ(StoneColorExt::ToHeroColor(StoneColor::Orange), engine::Color());
  EXPECT_EQ(StoneColorExt::ToColor(StoneColor::Orange), engine::Color::Bytes(255, 129, 0));
  EXPECT_EQ(TileSideExt::Opposite(TileSide::TopRight), TileSide::Null);
  // Tiles are stored column by column, so on a board 7 high the left neighbour lies 7 places
  // earlier.
  EXPECT_EQ(TileSideExt::Offset(TileSide::Left, 7), -7);
}

TEST(Generator, ASetOfColoursMakesTheStoneOfItsHighestAndOnlyNoColourIsDrawn) {
  const test::Table table("r r r", StoneColor::Green);
  Tile& tile = table.At(1, 0);
  const auto make = [&](StoneColor color) -> const Stone& {
    tile.stone->Remove(RMFlags::Immediately, -1);
    return TileGenerator::NewStone(tile, StoneType::Normal, color, StoneColor::Green);
  };
  // The reference is good only until the next call of make, which removes this stone.
  const Stone& mixed = make(StoneColor::Blue | StoneColor::Red);
  EXPECT_EQ(mixed.color, StoneColor::Red);
  EXPECT_EQ(mixed.Host().Get<PooledObject>()->asset, "Stone03");
  EXPECT_EQ(make(StoneColor::Null).color, StoneColor::Green);
}

TEST(Templates, EveryHeroHasEachGradeOfItsSpecialStone) {
  for (int id = 1; id <= Config::NumberOfHeroes; ++id) {
    const auto hero = Definitions::Get().HeroWithID(id);
    for (int grade = 0; grade < Config::MaxSpecialStoneLevel; ++grade) {
      // The grade is appended to the asset name: a green AuraStone is AuraStone02, so its grade 0
      // is AuraStone020.
      const std::string name = StoneTypeExt::ToAssetString(hero->specialGem, hero->color) + std::to_string(grade);
      EXPECT_TRUE(ContentManager::GetTemplate<BoardObject>(name)) << name;
    }
  }
}

}  // namespace
}  // namespace test
