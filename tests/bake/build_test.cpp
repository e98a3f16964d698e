/*
 * Bakes small content folders into a temporary folder and checks the pack, the texture pages and
 * the reported faults. A test puts SVG and YAML files under "content", calls Pack or Faults to run
 * the whole build, and reads the results back from "out". Pack expects no faults, while Faults
 * returns them for comparison. Figures are drawn with y pointing down and the feet at 0, whereas
 * the pack's joints, pivots and bounds have y pointing up.
 */
#include "bake/build.h"

#include <gmock/gmock.h>

#include "bake/art/bitmap.h"
#include "bake/art/contact_sheet.h"
#include "engine/data/data.h"

namespace {

namespace fs = std::filesystem;
using engine::Data;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

std::string Svg(std::string_view inside, std::string_view attributes = "") {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" )" +
         std::string(attributes) + ">\n" + std::string(inside) + "</svg>";
}

// A gradient with a single stop paints one flat colour, so a test can recognize the shared file by
// the colour of a texel.
std::string Common(const std::string& color) {
  return R"(<defs><linearGradient id="paint"><stop stop-color=")" + color + R"("/></linearGradient></defs>)";
}

std::vector<double> Numbers(const Data& list) {
  std::vector<double> numbers;
  for (const Data& item : list.Items()) numbers.push_back(item.Number());
  return numbers;
}

// Each test has its own folder, removed at the end, with two palettes of one colour each and a
// shared paint.
class Bake : public testing::Test {
 protected:
  Bake() {
    Put("art/palettes.yaml", "red: ['#ff0000']\nblue: ['#0000ff']");
    Put("art/common.svg", Common("#ff0000"));
  }
  ~Bake() override { fs::remove_all(folder); }

  void Put(const std::string& name, std::string_view text) { bake::WriteFile(folder / "content" / name, text); }
  // Output and cache folders stay the same within a test, so a second call builds on what the
  // first one left.
  std::vector<std::string> Faults() { return bake::Build(folder / "content", folder / "out", folder / "cache"); }

  Data Pack() {
    EXPECT_THAT(Faults(), IsEmpty());
    return Data::Decode(bake::ReadFile(folder / "out/data.pack"));
  }

  /// The texel at (x, y) from the sprite's top left corner.
  std::uint32_t Texel(const Data& sprite, int x, int y) {
    // The position is relative to the sprite's rectangle on its page, so -1, or the width itself,
    // reaches the border around it.
    const auto page = bake::Bitmap::DecodePng(bake::ReadFile(folder / "out" / sprite["texture"].Text()));
    EXPECT_THAT(Numbers(sprite["textureSize"]), ElementsAre(page.Width(), page.Height()));
    return page.At(sprite["rect"].Items()[0].Int() + x, sprite["rect"].Items()[1].Int() + y);
  }

  // Members are initialized before the constructor's body runs, so Put can already use this path
  // there.
  const fs::path folder = bake::TemporaryName(fs::temp_directory_path() / "varnoth-bake");
};

TEST_F(Bake, PacksDocumentsWithTheirFamiliesAndShaders) {
  Put("tables/colors.yaml", "colors: [{word: red}, {word: blue}]");
  Put("templates/board/stones.yaml", "# Stones\nStone-$word:\n  each: colors\n  sprite: $word");
  Put("shaders/sprite.vert", "void main() {}");
  const Data pack = Pack();
  // The table only feeds the family and is not packed as a document itself.
  ASSERT_EQ(pack["documents"].Members().size(), 1u);
  // The family makes one entry for each row of "colors", putting the row's word in place of $word.
  const Data sprite = pack["documents"]["templates/board/stones"]["Stone-blue"]["sprite"];
  EXPECT_EQ(sprite.Text(), "blue");
  // The entry made from the pattern still points to the pattern's own line, the fourth counting
  // the comment.
  EXPECT_EQ(sprite.Where(), "content/templates/board/stones.yaml:4");
  EXPECT_EQ(pack["files"]["shaders/sprite.vert"].Text(), "void main() {}");
  EXPECT_TRUE(fs::exists(folder / "out/fonts/main.otf"));
}

TEST_F(Bake, DrawsSpritesPremultipliedWithExtrudedEdges) {
  // The raw string needs the delimiter "svg", because the text itself contains a parenthesis
  // followed by a quote.
  Put("art/ui/a.svg", Svg(R"svg(<xi:include href="../common.svg"/>
    <svg id="paint" x="50" width="10" height="4" data-pivot="0 1" data-border="1 2 3 1" data-alias="other">
      <rect width="10" height="4" fill="url(#paint)"/></svg>
    <svg id="blue" data-like="paint" data-swap="red>blue blue>red" opacity="0.2"/>
    <svg id="green" data-like="paint" data-swap="red>blue then blue>#00ff00 red>#ffffff"/>
    <svg id="twin" data-like="paint"/>
    <svg id="tile" data-like="paint" data-repeat="true" data-density="1"/>)svg"));
  const Data sprites = Pack()["sprites"];
  const Data paint = sprites["paint"];
  EXPECT_THAT(Numbers(paint["size"]), ElementsAre(10, 4));
  // The pivot is written from the top left and packed as a fraction from the bottom: 1 - 1/4 =
  // 0.75.
  EXPECT_THAT(Numbers(paint["pivot"]), ElementsAre(0, 0.75));
  EXPECT_THAT(Numbers(sprites["blue"]["border"]), ElementsAre(1, 2, 3, 1));
  EXPECT_EQ(Texel(paint, -1, -1), 0xffff0000);
  // At two texels per unit the sprite covers 20 by 8 texels, so this one lies just outside its
  // corner and repeats the edge colour.
  EXPECT_EQ(Texel(paint, 20, 8), 0xffff0000);
  // Both swaps apply at once, so red turns blue and is not turned back. An opacity of 0.2 gives
  // 0.2 * 255 = 51 = 0x33, and the blue channel is multiplied by it too.
  EXPECT_EQ(Texel(sprites["blue"], 5, 5), 0x33000033u);
  // "then" starts a second pass over the result of the first: red becomes blue, then green. The
  // red>#ffffff of the second pass finds no red left.
  EXPECT_EQ(Texel(sprites["green"], 5, 5), 0xff00ff00);
  EXPECT_EQ(Numbers(sprites["other"]["rect"]), Numbers(paint["rect"]));
  // A sprite that looks the same as another shares its place on the page.
  EXPECT_EQ(Numbers(sprites["twin"]["rect"]), Numbers(paint["rect"]));
  // A repeating sprite fills a page of its own without a border, since texture wrapping works on
  // the whole texture.
  EXPECT_THAT(Numbers(sprites["tile"]["rect"]), ElementsAre(0, 0, 10, 4));
  EXPECT_THAT(Numbers(sprites["tile"]["textureSize"]), ElementsAre(10, 4));
}

TEST_F(Bake, FollowsEditsOfSharedFilesAndRemovesStalePages) {
  const std::string sheet = Svg(R"svg(<xi:include href="../common.svg"/>
    <svg id="a" width="3000" height="2"><rect width="3000" height="2" fill="url(#paint)"/></svg>)svg");
  Put("art/old/a.svg", sheet);
  EXPECT_EQ(Texel(Pack()["sprites"]["a"], 0, 0), 0xffff0000);

  // Only the included file changes, not the sheet, so a result cached for the sheet alone would
  // still be red.
  Put("art/common.svg", Common("#00ff00"));
  fs::rename(folder / "content/art/old", folder / "content/art/new");
  const Data sprite = Pack()["sprites"]["a"];
  EXPECT_EQ(Texel(sprite, 0, 0), 0xff00ff00);
  EXPECT_THAT(Numbers(sprite["size"]), ElementsAre(3000, 2));
  // The sprite is drawn at a lower density to fit the page, while its size in units stays 3000.
  EXPECT_LE(Numbers(sprite["textureSize"])[0], 2048);
  // Pages are named after their folder, so the page of the renamed folder must be gone.
  EXPECT_THAT(bake::FindFiles(folder / "out/atlases"), ElementsAre(folder / "out/atlases/new-0.png"));
}

TEST_F(Bake, CutsFiguresIntoPiecesAroundTheirJoints) {
  Put("characters/heroes/imp.svg", Svg(R"(
    <g data-bone="head" data-parent="torso" data-pivot="0 -20"><rect x="-4" y="-29" width="8" height="9"/></g>
    <g data-bone="torso" data-pivot="2 -10"><rect x="-10" y="-20" width="20" height="20" fill="#ff0000"/></g>
    <g data-bone="head"><rect data-skins="master" x="-4" y="-40" width="8" height="9"/></g>
    <g data-bone="torso" data-hidden="true"><rect x="10" y="-20" width="20" height="20"/></g>)",
                                       R"(viewBox="-50 -50 100 60")"));
  Put("characters/heroes/imp.yaml", R"(
    skeletons:
      novice: {figure: imp.svg, swap: red>blue, clips: [biped], pictures: {shadow: {fill: "#00ff00"}}}
      master: {figure: imp.svg, skins: [master]}
    clips: {biped: {idle: {length: 2}}})");
  const Data pack = Pack();
  const Data novice = pack["skeletons"]["novice"];
  std::vector<std::string> bones;
  for (const Data& bone : novice["bones"].Items()) bones.push_back(bone["name"].Text());
  // Parents come before children, although the head is drawn first.
  EXPECT_THAT(bones, ElementsAre("root", "torso", "head"));
  EXPECT_THAT(Numbers(novice["bones"].Items()[1]["joint"]), ElementsAre(2, 10));
  // The bounds add half a unit on each side: the torso gives -10 to 10 and the head's top 29. The
  // hidden piece reaches x = 30 but does not count.
  EXPECT_THAT(Numbers(novice["bounds"]), ElementsAre(-10.5, -0.5, 10.5, 29.5));
  // The skin "master" adds the second head to the three pieces that both skeletons have.
  EXPECT_EQ(pack["skeletons"]["master"]["pieces"].Items().size(), 4u);
  ASSERT_EQ(novice["pieces"].Items().size(), 3u);
  EXPECT_TRUE(novice["pieces"].Items()[2]["hidden"].Bool());

  const Data head = pack["sprites"][novice["pieces"].Items()[0]["sprite"].Text()];
  EXPECT_THAT(Numbers(head["size"]), ElementsAre(9, 10));
  // With its margin the head spans 9 by 10 units from y = -19.5 upwards. Its joint at -20 is 0.5
  // above that edge, and 0.5 / 10 = 0.05.
  EXPECT_THAT(Numbers(head["pivot"]), ElementsAre(0.5, 0.05));
  // The torso is the second piece, and the skeleton's swap has turned its red to blue.
  EXPECT_EQ(Texel(pack["sprites"]["novice/1"], 9, 9), 0xff0000ff);
  // A picture without a view frames the whole figure: 21 by 30 units, as in the bounds.
  EXPECT_THAT(Numbers(pack["sprites"]["shadow"]["size"]), ElementsAre(21, 30));
  EXPECT_EQ(Texel(pack["sprites"]["shadow"], 20, 40), 0xff00ff00);
  EXPECT_EQ(pack["clips"]["biped"]["idle"]["length"].Int(), 2);

  EXPECT_THAT(bake::DrawContactSheet({folder / "content/characters/heroes/imp.yaml"}, folder / "s.png", 2), IsEmpty());
  EXPECT_GT(bake::Bitmap::DecodePng(bake::ReadFile(folder / "s.png")).Height(), 80);
}

TEST_F(Bake, StretchesAFigureAboutItsFeetByItsBuild) {
  Put("characters/heroes/imp.svg", Svg(R"(
    <g data-bone="torso" data-pivot="2 -10"><rect x="-10" y="-20" width="20" height="20"/></g>
    <g data-bone="head" data-parent="torso" data-pivot="0 -20"><rect x="-4" y="-29" width="8" height="9"/></g>)",
                                       R"(viewBox="-50 -50 100 60")"));
  Put("characters/heroes/imp.yaml", R"(
    skeletons:
      stocky: {figure: imp.svg, build: [1.5, 0.5], pictures: {face: {view: [-4, -29, 8, 9], size: [8, 9]}}})");
  const Data pack = Pack();
  const Data stocky = pack["skeletons"]["stocky"];
  // The pivot (2, -10) times (1.5, 0.5) gives (3, 5).
  EXPECT_THAT(Numbers(stocky["bones"].Items()[1]["joint"]), ElementsAre(3, 5));
  EXPECT_THAT(Numbers(stocky["bones"].Items()[2]["joint"]), ElementsAre(0, 10));
  // The margin is added after stretching: 10 * 1.5 + 0.5 = 15.5 and 29 * 0.5 + 0.5 = 15.
  EXPECT_THAT(Numbers(stocky["bounds"]), ElementsAre(-15.5, -0.5, 15.5, 15));
  // The face's picture still frames the head, which the build has moved down.
  const Data face = pack["sprites"]["face"];
  // Shapes without a fill are black in SVG. Left at heights 20 to 29, the view would lie above the
  // head's new top at 14.5 and this centre would be transparent.
  EXPECT_EQ(Texel(face, face["rect"].Items()[2].Int() / 2, face["rect"].Items()[3].Int() / 2), 0xff000000);

  Put("characters/heroes/imp.yaml", "skeletons: {flat: {figure: imp.svg, build: [1, 0]}}");
  EXPECT_THAT(Faults(), ElementsAre(StartsWith("content/characters/heroes/imp.yaml:1: a build stretches")));
}

TEST_F(Bake, ReshapesBodyPartsAndKeepsTheBodiesOfOneFigureApart) {
  Put("characters/heroes/imp.svg", Svg(R"(
    <g data-bone="torso" data-pivot="0 -10"><rect x="-10" y="-20" width="20" height="20" fill="#ff0000"/></g>
    <g data-bone="head" data-parent="torso" data-pivot="0 -20"><rect x="-4" y="-28" width="8" height="8"/></g>
    <g data-bone="eyes" data-parent="head" data-pivot="0 -24"><rect x="-1" y="-25" width="2" height="2"/></g>
    <g data-bone="torso"><rect data-skins="tail-club" x="10" y="-8" width="6" height="6"/></g>
    <g data-reshape="head eyes" data-about="0 -20" data-scale="2 1" data-skins="snout-long"/>
    <g data-reshape="torso" data-about="0 0" data-scale="1 2" data-skins="tall"/>)",
                                       R"(viewBox="-50 -60 100 70")"));
  Put("characters/heroes/imp.yaml", R"(
    skeletons:
      long: {figure: imp.svg, body: [snout-long, tail-club]}
      tall: {figure: imp.svg, body: [tall], pictures: {face: {view: [-4, -28, 8, 8], size: [8, 8], follow: head}}})");
  const Data pack = Pack();
  // Bone 0 is the root, so 1 is the torso, 2 the head and 3 the eyes.
  const auto joint = [&](const std::string& skeleton, std::size_t bone) {
    return Numbers(pack["skeletons"][skeleton]["bones"].Items()[bone]["joint"]);
  };
  // The long snout is twice as wide about the neck; the eyes scale with it and keep their place on it.
  EXPECT_THAT(Numbers(pack["skeletons"]["long"]["bounds"]), ElementsAre(-10.5, -0.5, 16.5, 28.5));
  EXPECT_THAT(joint("long", 3), ElementsAre(0, 24));
  // The head's 8 units become 16, plus the margin.
  EXPECT_THAT(Numbers(pack["sprites"][pack["skeletons"]["long"]["pieces"].Items()[1]["sprite"].Text()]["size"]),
              ElementsAre(17, 9));
  // A taller torso lifts the head and what hangs from it, which keep their size.
  EXPECT_THAT(joint("tall", 1), ElementsAre(0, 20));
  EXPECT_THAT(joint("tall", 2), ElementsAre(0, 40));
  // The eyes rise by the head's 20 units, from 24 to 44; doubling their height as well would give
  // 48.
  EXPECT_THAT(joint("tall", 3), ElementsAre(0, 44));
  EXPECT_THAT(Numbers(pack["skeletons"]["tall"]["bounds"]), ElementsAre(-10.5, -0.5, 10.5, 48.5));
  EXPECT_THAT(pack["skeletons"]["tall"]["body"].Items(), testing::SizeIs(1));
  // The face's picture follows the head up, off the torso that has grown under where the head was.
  EXPECT_EQ(Texel(pack["sprites"]["face"], 4, 4), 0xff000000);

  Put("characters/heroes/imp.yaml", R"(
    skeletons:
      a: {figure: imp.svg, body: [tail-club, snout-long]}
      b: {figure: imp.svg, body: [snout-long, tail-club]}
      c: {figure: imp.svg, body: [tail-spade]})");
  EXPECT_THAT(Faults(),
              testing::UnorderedElementsAre(
                  "content/characters/heroes/imp.yaml:4: the body of 'a', drawn from the same figure",
                  "content/characters/heroes/imp.yaml:5: no part of the figure is the body variant 'tail-spade'"));
}

TEST_F(Bake, ReportsEveryFaultWithFileAndLineAndWritesNoPack) {
  Put("art/ui/a.svg", Svg(R"svg(<svg id="a" width="1" height="1"/>
    <svg id="a" width="1" height="1"/>
    <svg id="b" data-like="a" data-swap="red>teal"/>
    <svg id="c" data-like="a" data-pviot="0 0"/>
    <svg id="d" width="1" height="1"><rect fill="url(#lost)"/></svg>
    <svg id="e" data-like="e"/>)svg"));
  Put("art/ui/b.svg", Svg("<g></h>"));
  Put("art/ui/c.svg", Svg(R"(<xi:include href="c.svg"/>)"));
  Put("characters/x/x.svg", Svg(R"(<g data-bone="a" data-parent="b" data-pivot="0 0"/>)"));
  Put("characters/x/x.yaml", "skeletons: {x: {figure: x.svg}}");
  Put("text/en.yaml", "a: 1\na: 2");
  // One build collects the faults of several files instead of stopping at the first, and lists
  // them by file and line. The parser words the fault in b.svg itself, so only its position is
  // compared.
  EXPECT_THAT(Faults(),
              ElementsAre("content/art/ui/a.svg:3: duplicate sprite 'a', first at content/art/ui/a.svg:2",
                          "content/art/ui/a.svg:4: unknown palette 'teal'",
                          "content/art/ui/a.svg:5: unknown attribute 'data-pviot'",
                          "content/art/ui/a.svg:6: nothing has the id 'lost'",
                          "content/art/ui/a.svg:7: 'data-like' forms a circle", StartsWith("content/art/ui/b.svg:2: "),
                          "content/art/ui/c.svg:2: the includes form a circle",
                          "content/characters/x/x.svg:2: no piece gives a 'data-pivot' for the bone 'b'",
                          "content/text/en.yaml:2: duplicate key 'a'"));
  // A single fault is enough to withhold the pack.
  EXPECT_FALSE(fs::exists(folder / "out/data.pack"));
}

}  // namespace
