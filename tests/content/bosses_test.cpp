#include <map>

#include "engine/anim/skeleton_data.h"
#include "engine/assets/content.h"
#include "engine/render/picture.h"
#include "foundation/config/config.h"
#include "support/support.h"

namespace game {
namespace {

using namespace engine;

/// Where the card's whole silhouette covers its frame, row by row.
struct Outline {
  int width = 0;
  std::vector<bool> covered;

  bool At(int x, int y) const { return covered[static_cast<std::size_t>(y) * width + x]; }
};

Outline OutlineOf(int dragon) {
  const std::string name = "monster-" + std::to_string(dragon) + "-locked";
  const Data sprite = Content::Section("sprites").Find(name);
  if (!sprite) throw std::runtime_error("there is no sprite " + name);
  const std::optional<Picture> page = Picture::Decode(Content::ReadFile(sprite["texture"].Text()));
  if (!page) throw std::runtime_error("the page of " + name + " does not decode");
  const auto& rect = sprite["rect"].Items();
  Outline outline{.width = rect[2].Int()};
  for (int y = 0; y < rect[3].Int(); ++y) {
    for (int x = 0; x < outline.width; ++x) {
      outline.covered.push_back(page->At(rect[0].Int() + x, rect[1].Int() + y).a > 127);
    }
  }
  return outline;
}

/// The share of the two outlines that they have in common: 1 for one figure recoloured.
double Likeness(const Outline& a, const Outline& b) {
  int both = 0;
  int either = 0;
  for (std::size_t i = 0; i < std::min(a.covered.size(), b.covered.size()); ++i) {
    both += a.covered[i] && b.covered[i];
    either += a.covered[i] || b.covered[i];
  }
  return either == 0 ? 1 : static_cast<double>(both) / either;
}

TEST(Bosses, NoTwoDragonsShareAnOutline) {
  std::vector<Outline> outlines;
  for (int i = 0; i < Config::NumIslands; ++i) outlines.push_back(OutlineOf(Config::FirstDragonID + i));
  for (int i = 0; i < Config::NumIslands; ++i) {
    for (int j = 0; j < i; ++j) {
      const double likeness = Likeness(outlines[i], outlines[j]);
      EXPECT_LT(likeness, 0.82) << Config::FirstDragonID + j << " and " << Config::FirstDragonID + i;
    }
  }
}

// The card of a dragon not yet met shows all of it: nothing of the figure touches the picture's edge.
TEST(Bosses, EachSilhouetteCardFramesTheWholeDragon) {
  for (int dragon = Config::FirstDragonID; dragon < Config::FirstDragonID + Config::NumIslands; ++dragon) {
    const Outline outline = OutlineOf(dragon);
    const int height = static_cast<int>(outline.covered.size()) / outline.width;
    bool cut = false;
    for (int x = 0; x < outline.width; ++x) cut = cut || outline.At(x, 0) || outline.At(x, height - 1);
    for (int y = 0; y < height; ++y) cut = cut || outline.At(0, y) || outline.At(outline.width - 1, y);
    EXPECT_FALSE(cut) << "monster-" << dragon << "-locked";
  }
}

// The bake keeps two skeletons of one figure from naming one set of body variants; a dragon that names none would slip
// past it and stand on its figure as drawn, as another of its body may.
TEST(Bosses, EveryDragonNamesABodyOfItsOwn) {
  for (int island = 1; island <= Config::NumIslands; ++island) {
    const std::string name = "dragon" + std::to_string(island) + "_SkeletonData";
    EXPECT_FALSE(Content::Section("skeletons").Find(name)["body"].Items().empty()) << name;
  }
}

// The serpents differ most in how they lie, and a coil reshaped reads as the same coil: two that swung one tail over
// their coils would read as one body recoloured, whatever their heads.
TEST(Bosses, NoTwoSerpentsLieInOnePose) {
  std::map<std::string, std::string> tails;
  for (int island = 1; island <= Config::NumIslands; ++island) {
    const std::string name = "dragon" + std::to_string(island) + "_SkeletonData";
    const Data skeleton = Content::Section("skeletons").Find(name);
    if (skeleton["figure"].Text() != "serpent.svg") continue;
    std::string coil;
    std::string tail;
    for (const Data& skin : skeleton["skins"].Items()) {
      if (skin.Text().starts_with("coil-")) coil = skin.Text();
      if (skin.Text().starts_with("tail-")) tail = skin.Text();
    }
    EXPECT_FALSE(coil.empty() || tail.empty()) << name << " wears no coil or no tail";
    const auto [other, fresh] = tails.emplace(tail, name);
    EXPECT_TRUE(fresh) << name << " swings its tail as " << other->second << " does";
  }
  EXPECT_EQ(tails.size(), 4u) << "the four serpents";
}

// About 380 wide and at most 230 tall above its feet, so that a pose or a part that sticks out neither runs into the
// health bar nor is cut off at the right edge of the figure's canvas, 230 units from the feet.
TEST(Bosses, EveryDragonFitsItsPlaceInTheBattle) {
  for (int island = 1; island <= Config::NumIslands; ++island) {
    const std::string name = "dragon" + std::to_string(island) + "_SkeletonData";
    const Box& bounds = SkeletonData::Named(name).Bounds();
    EXPECT_LE(bounds.Size().x, 410) << name;
    EXPECT_LT(bounds.max.x, 229) << name;
    EXPECT_LE(bounds.max.y, 230) << name;
    EXPECT_GE(bounds.min.y, -15) << name << " sinks below its shadow";
  }
}

}  // namespace
}  // namespace game
