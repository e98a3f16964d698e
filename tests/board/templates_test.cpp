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
      EXPECT_EQ(!stone, StoneTypeExt::IsBlock(type)) << name;
      if (stone) EXPECT_TRUE(HasAll(stone->color, color)) << name;
    }
  }
}

TEST(Templates, EveryHeroHasEachGradeOfItsSpecialStone) {
  for (int id = 1; id <= Config::NumberOfHeroes; ++id) {
    const auto hero = Definitions::Get().HeroWithID(id);
    for (int grade = 0; grade < Config::MaxSpecialStoneLevel; ++grade) {
      const std::string name = StoneTypeExt::ToAssetString(hero->specialGem, hero->color) + std::to_string(grade);
      EXPECT_TRUE(ContentManager::GetTemplate<BoardObject>(name)) << name;
    }
  }
}

}  // namespace
}  // namespace test
