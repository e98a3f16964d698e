#include "engine/assets/content.h"
#include "engine/core/format.h"
#include "engine/render/picture.h"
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

/// The first looks' ground under each of the later islands' lights, which recolour it.
std::string GroundOf(const std::string& look) {
  static const std::map<std::string, std::string> model = {
      {"scorched", "desert"}, {"storm", "default"}, {"iron", "default"}, {"mire", "forrest"}, {"starfall", "default"},
      {"sunset", "default"},  {"echo", "default"},  {"moor", "lava"},    {"night", "lava"}};
  const auto found = model.find(look);
  return found == model.end() ? look : found->second;
}

/// Where the sprite covers its frame, row by row.
std::vector<bool> CoverOf(const std::string& name) {
  const Data sprite = Content::Section("sprites").Find(name);
  if (!sprite) throw std::runtime_error("there is no sprite " + name);
  const std::optional<Picture> page = Picture::Decode(Content::ReadFile(sprite["texture"].Text()));
  if (!page) throw std::runtime_error("the page of " + name + " does not decode");
  const auto& rect = sprite["rect"].Items();
  std::vector<bool> covered;
  for (int y = 0; y < rect[3].Int(); ++y) {
    for (int x = 0; x < rect[2].Int(); ++x) covered.push_back(page->At(rect[0].Int() + x, rect[1].Int() + y).a > 127);
  }
  return covered;
}

/// The share of the two covers that they have in common: 1 for one outline.
double Likeness(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0;
  int either = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    both += a[i] && b[i] ? 1 : 0;
    either += a[i] || b[i] ? 1 : 0;
  }
  return either == 0 ? 1 : static_cast<double>(both) / either;
}

/// Where the island's towers stand, in slot order.
std::vector<Vec2> RoadOf(int island) {
  std::vector<Vec2> road;
  const Ref<Object> levels = Templates::Get("MapPage").Find(Format("Viewport/Islands/Island{0}/Levels", island));
  for (int slot = 1; slot <= Config::NumLevelPerIsland; ++slot) {
    road.push_back(levels->Find(Format("Level{0}", slot))->LocalPosition());
  }
  return road;
}

/// Two roads are one when every tower of one stands within a few steps of the other's.
bool SameRoad(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  for (std::size_t slot = 0; slot < a.size(); ++slot) {
    if (Length(a[slot] - b[slot]) > 0.5f) return false;
  }
  return true;
}

TEST(Islands, NoTwoInARowAndNoTwoOfOneGroundShareAnOutlineOrARoad) {
  std::vector<std::vector<bool>> covers;
  std::vector<std::string> grounds;
  for (int island = 1; island <= Config::NumIslands; ++island) {
    const std::string sprite = LookOf(island).ground;
    covers.push_back(CoverOf(sprite));
    grounds.push_back(GroundOf(LookName(sprite, "island")));
  }
  int pairs = 0;
  for (int a = 1; a <= Config::NumIslands; ++a) {
    for (int b = a + 1; b <= Config::NumIslands; ++b) {
      if (b != a + 1 && grounds[a - 1] != grounds[b - 1]) continue;
      ++pairs;
      EXPECT_FALSE(SameRoad(RoadOf(a), RoadOf(b))) << "islands " << a << " and " << b << " share their towers' places";
      EXPECT_LT(Likeness(covers[a - 1], covers[b - 1]), 0.93) << "islands " << a << " and " << b;
    }
  }
  // The nineteen neighbours, and more than one island of a ground.
  EXPECT_GT(pairs, Config::NumIslands);
}

}  // namespace
}  // namespace game
