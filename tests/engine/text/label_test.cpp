/*
 * Checks text from tags to pixels: rich text is parsed into characters, arranged into lines,
 * fitted to a label's rectangle, built into a mesh and drawn. Most label tests stage a small scene
 * from YAML, set the rectangle afterwards, and ask the label for its measures. The last ones read
 * pixels from a screenshot, as they check what a changed mesh draws and how sharp an edge is.
 */
#include "engine/text/label.h"

#include "../render/stage.h"
#include "engine/assets/content.h"
#include "engine/render/screen.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "support/support.h"

namespace engine {
namespace {

// The fields go unescaped between braces on one line of YAML, so a text with a comma in it needs
// quotes of its own.
Label& StageLabel(Vec2 size, const std::string& fields) {
  test::Stage("{C: {Canvas: {}, children: {L: {rect: {}, Label: {" + fields + "}}}}}");
  Label& label = test::Staged<Label>("L");
  label.Rect().SetSize(size);
  return label;
}

TEST(RichText, TagsNestAndAnythingElseIsText) {
  // Sizes become factors of the base size 20: 50% gives 0.5 and 30 gives 1.5. Closing the blue tag
  // brings back the red one around it.
  const RichText text =
      RichText::Parse("<color=#ff0000>a<size=50%><color=blue>ñ</color><s>c</s></size></color><size=30>d", 20);
  ASSERT_EQ(text.characters.size(), 4);
  EXPECT_EQ(text.characters[1].code, U'ñ');
  EXPECT_EQ(text.characters[1].color, Color::Hex(0x0000ff));
  EXPECT_THAT(text.characters[2], testing::FieldsAre(U'c', 0.5f, Color::Hex(0xff0000), true, std::nullopt, Sprite()));
  EXPECT_THAT(text.characters[3], testing::FieldsAre(U'd', 1.5f, std::nullopt, false, std::nullopt, Sprite()));

  for (std::string_view plain : {"1 < 2 > 0", "<b>", "<size=big>", "<color=#12>", "<", "<>", "<size=>"}) {
    EXPECT_EQ(RichText::Parse(plain, 20).characters.size(), plain.size()) << plain;
  }
}

TEST(RichText, SpritesAreOneCharacterAndAMissingOneIsReported) {
  const std::string name = Content::Section("sprites").All().front().key;
  EXPECT_EQ(RichText::Parse("<sprite name=\"" + name + "\">", 20).characters.at(0).sprite, Sprite::Named(name));

  const test::LogCapture log;
  EXPECT_TRUE(RichText::Parse("<sprite name=\"nonesuch\">", 20).characters.empty());
  EXPECT_EQ(log.Count("nonesuch"), 1);
}

TEST(Label, FieldsOverrideTheStyleInAnyOrder) {
  const Label& label = StageLabel({100, 40}, "size: 9, style: paper");
  EXPECT_EQ(label.FontSize(), 9);
  EXPECT_EQ(label.GetColor(), TextStyle::Named("paper").color);
}

TEST(Label, WrapsThenShrinksThenOverflows) {
  const struct {
    const char* fields;
    Vec2 room;
    int lines;
    bool shrunk;
    bool overflows;
  } cases[] = {
      {"text: Open the chest", {300, 30}, 1, false, false},
      {"text: Open the chest", {100, 60}, 2, false, false},
      {"text: Open the chest", {100, 24}, 1, true, false},
      {"text: Open the chest, wrap: false", {100, 60}, 1, true, false},
      {"text: Open the chest, shrink: false", {100, 24}, 2, false, true},
      {R"(text: "Open\n\nit")", {300, 90}, 3, false, false},
      {"text: Recompensas", {100, 90}, 1, true, false},
      {"text: Recompensas", {50, 90}, 2, true, true},
      {"text: ''", {50, 90}, 0, false, false},
  };
  for (const auto& one : cases) {
    const Label& label = StageLabel(one.room, one.fields);
    // 20 is the size when no size field is given, so anything below it has shrunk. In 100x60 the
    // phrase takes two lines; 100x24 has no height for them, so it shrinks to one, or overflows
    // with shrink off. A single long word breaks into two lines when shrinking isn't enough.
    EXPECT_EQ(std::tuple(label.LineCount(), label.FittedSize() < 20, label.Overflows()),
              std::tuple(one.lines, one.shrunk, one.overflows))
        << one.fields << " in " << one.room.x << "x" << one.room.y;
  }
}

// A paragraph's last line holds two words rather than one, where the two fit; the number of lines never changes.
TEST(TextLayout, AParagraphEndsOnTwoWordsWhereTheyFit) {
  struct Case {
    std::string text;
    /// Wrapped as wide as this text.
    std::string width;
    std::vector<std::string> lines;
  };
  // Filling each line in turn would leave ddd alone, so ccc comes down to join it.
  for (const Case& c : {Case{"aaa bbb ccc ddd", "aaa bbb ccc", {"aaa bbb", "ccc ddd"}},
                        Case{"aaa bbb ccc ddd\neee", "aaa bbb ccc", {"aaa bbb", "ccc ddd", "eee"}},
                        Case{"aaa bbb ccc ddd eee fff", "aaa bbb ccc", {"aaa bbb ccc", "ddd eee fff"}},
                        // Too wide to come down together, and a line of one word has no word to give.
                        Case{"aaa bbb cccccc dddddddddd", "aaa bbb cccccc", {"aaa bbb cccccc", "dddddddddd"}},
                        Case{"aaaaaaaaaaaa bbb", "aaaaaaaaaaaa", {"aaaaaaaaaaaa", "bbb"}}}) {
    TextStyle style;
    const TextLayout layout(RichText::Parse(c.text, style.size), style);
    const float width = TextLayout(RichText::Parse(c.width, style.size), style).Measure(0).x;
    const auto arranged = layout.Arrange({{0, 0}, {width, 400}}, style.size);
    std::vector<std::string> lines;
    std::optional<float> y;
    for (std::size_t i = 0; i < c.text.size(); ++i) {
      if (c.text[i] == ' ' || c.text[i] == '\n') continue;
      const float at = arranged.places.at(i).origin.y;
      // Lines are rebuilt from the characters' heights: a change of more than 1 starts a new line.
      // The first character has no y to compare with, which also keeps the look at i - 1 from
      // reaching before the text.
      if (!y || std::abs(at - *y) > 1) {
        lines.emplace_back();
      } else if (c.text[i - 1] == ' ') {
        lines.back() += ' ';
      }
      y = at;
      lines.back() += c.text[i];
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(Label, FitsTheSizeItPrefers) {
  Label& label = StageLabel({10, 10}, "text: 'Level <size=150%>12</size> of many'");
  label.Rect().SetWidth(label.PreferredWidth());
  label.Rect().SetHeight(label.PreferredHeight());
  EXPECT_EQ(label.LineCount(), 1);
  EXPECT_EQ(label.FittedSize(), 20);
}

TEST(Label, WorldTextOfSizeTenIsOneUnitHigh) {
  test::Stage("{L: {Label: {text: Critical hit, size: 10, align: Left}}}");
  const Box bounds = test::Staged<Label>("L").TextBounds();
  EXPECT_FLOAT_EQ(bounds.Size().y, 1);
  // Left alignment starts the text at x = 0, and a height of 1 centred on the object reaches down
  // to -0.5.
  EXPECT_EQ(bounds.min, Vec2(0, -0.5f));
}

TEST(Label, FindsTheLinkUnderAPoint) {
  // The rectangle reaches from -200 to 200, so right alignment puts the last word at x = 190. 100
  // is before it, and 18 up is still in the rectangle but above the letters.
  const Label& label = StageLabel({400, 40}, R"(text: 'Read all of our <link="terms">terms</link>', align: Right)");
  EXPECT_EQ(label.LinkAt(label.Host().ToWorld({190, 0})), "terms");
  EXPECT_EQ(label.LinkAt(label.Host().ToWorld({100, 0})), std::nullopt);
  EXPECT_EQ(label.LinkAt(label.Host().ToWorld({190, 18})), std::nullopt);
}

TEST(Label, WrittenCharactersStayUntilTextOrColourChanges) {
  Label& label = StageLabel({400, 200}, "text: I I, size: 150, outline: 0, shadow: 0");
  TextMesh& mesh = label.Mesh();
  // Two letters have four corners each; the space has none.
  ASSERT_EQ(mesh.positions.size(), 8);
  EXPECT_FALSE(mesh.characters[1].isVisible);
  const int first = mesh.characters[2].vertexIndex;
  const Vec2 lifted = (mesh.positions[first] + mesh.positions[first + 2]) / 2.f + Vec2(0, 300);
  for (int corner = first; corner < first + 4; ++corner) {
    mesh.positions[corner].y += 300;
    mesh.colors[corner] = {255, 0, 0};
  }

  label.Host().SetLocalPosition({0, 1});
  test::Step();
  EXPECT_EQ(test::PixelAt(test::Shoot(), lifted), (Color32{255, 0, 0}));
  // A new alpha rebuilds the mesh, so the lifted red letter is gone from there.
  label.SetAlpha(0.9f);
  EXPECT_EQ(test::PixelAt(test::Shoot(), lifted), (Color32{0, 0, 0}));
}

TEST(Label, MeshModifiersMoveCharacters) {
  struct Lift : MeshModifier {
    void ModifyMesh(std::vector<Vertex>& vertices) override {
      // The letter arrives here as two triangles, so it has six vertices rather than four corners.
      EXPECT_EQ(vertices.size(), 6);
      for (Vertex& vertex : vertices) vertex.position.y += 300;
    }
  };
  StageLabel({400, 200}, "text: I, size: 150").Host().Add<Lift>();
  EXPECT_EQ(test::PixelAt(test::Shoot(), {0, 300}), Color32());
}

class Sharpness : public testing::TestWithParam<int> {};

TEST_P(Sharpness, AnEdgeTakesAtMostTwoPixels) {
  Screen::SetSize(GetParam() * 9 / 16, GetParam());
  StageLabel({400, 200}, "text: I, size: 33, outline: 0, shadow: 0");
  const Picture picture = test::Shoot();
  int solid = 0;
  int partial = 0;
  for (int x = 0; x < picture.width; ++x) {
    const int level = picture.At(x, picture.height / 2).r;
    solid += level > 235;
    partial += level > 20 && level <= 235;
  }
  // The solid part must grow with the height, 4 pixels at 960 and 8 at 1920, while the partial
  // ones of both edges together stay at 3 or fewer.
  EXPECT_GE(solid, 4 * GetParam() / 960);
  EXPECT_LE(partial, 3);
}

INSTANTIATE_TEST_SUITE_P(Heights, Sharpness, testing::Values(960, 1920));

}  // namespace
}  // namespace engine
