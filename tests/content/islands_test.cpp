#include "engine/assets/content.h"
#include "engine/core/format.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/config/config.h"
#include "support/support.h"

namespace game {
namespace {

using namespace engine;

/// What a player sees of one island: its ground on the map, the battle's backdrop and the quest page's picture.
struct IslandLook {
  std::string ground;
  std::string sky;
  std::string platform;
  std::string questPicture;
};

std::string SpriteOf(const Ref<Object>& object) {
  const auto renderer = object ? object->Get<SpriteRenderer>() : nullptr;
  return renderer && renderer->GetSprite() ? renderer->GetSprite().Name() : "";
}

IslandLook LookOf(int island) {
  IslandLook look;
  look.ground = SpriteOf(Templates::Get("MapPage").Find(Format("Viewport/Islands/Island{0}/Ground", island)));
  const std::string backdrop = "BGDefault" + std::to_string(island);
  if (Templates::Exists(backdrop)) {
    look.sky = SpriteOf(Templates::Get(backdrop).Find("Sky"));
    look.platform = SpriteOf(Templates::Get(backdrop).Find("Island1/Body"));
  }
  const Data pictures = Content::Document("templates/meta/quests")["QuestAreaPage"]["QuestAreaMenu"]["islands"];
  if (island <= std::ssize(pictures.Items())) look.questPicture = pictures.Items()[island - 1].Text();
  return look;
}

/// The LOOK of a sprite named "PREFIX-LOOK-..." or "PREFIX-LOOK".
std::string LookName(const std::string& sprite, const std::string& prefix) {
  if (!sprite.starts_with(prefix + "-")) return "";
  const std::string rest = sprite.substr(prefix.size() + 1);
  return rest.substr(0, rest.find('-'));
}

TEST(Islands, EachHasAGroundABackdropAndAQuestPictureOfOneLook) {
  for (int island = 1; island <= Config::NumIslands; ++island) {
    const IslandLook look = LookOf(island);
    ASSERT_NE(look.ground, "") << island;
    ASSERT_NE(look.sky, "") << "island " << island << " has no backdrop of its own";
    const std::string name = LookName(look.ground, "island");
    EXPECT_EQ(LookName(look.sky, "backdrop"), name) << island;
    EXPECT_EQ(LookName(look.platform, "backdrop"), name) << island;
    EXPECT_EQ(look.questPicture, "quest-island-" + name) << island;
  }
}

TEST(Islands, NoTwoNeighboursLookAlike) {
  for (int island = 2; island <= Config::NumIslands; ++island) {
    const IslandLook before = LookOf(island - 1);
    const IslandLook look = LookOf(island);
    EXPECT_NE(look.ground, before.ground) << island;
    EXPECT_NE(look.sky, before.sky) << island;
    EXPECT_NE(look.platform, before.platform) << island;
    EXPECT_NE(look.questPicture, before.questPicture) << island;
  }
}

}  // namespace
}  // namespace game
