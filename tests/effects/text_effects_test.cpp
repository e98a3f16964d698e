/*
 * Checks effects that move or colour a label's characters one after another, by reading the mesh
 * after some frames. Captions are built from short YAML texts through Make; the swell is also
 * tested on vertices made by hand, six to a character. Animated text has to end exactly at rest,
 * with no offset left over.
 */
#include "effects/text/label_scale_through_animation.h"
#include "effects/text/scale_effect.h"
#include "effects/text/sweep.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "support/support.h"

namespace game {
namespace {

using namespace engine;

Object& Make(const std::string& yaml) {
  test::AddContent("templates/test", "Subject: " + yaml);
  return Templates::Get("Subject").Instantiate();
}

TEST(TextEffects, TheWindowsEdgesLieOutsideIt) {
  EXPECT_TRUE(Sweep(0, 9, 2, 0).IsAhead());
  EXPECT_EQ(Sweep(0.5f, 8, 2, 2).Distance(), 0);
  EXPECT_FALSE(Sweep(0.5f, 8, 2, 0).IsInside());
  EXPECT_EQ(Sweep(1, 9, 2, 4).Progress(), 1);
}

TEST(TextEffects, ACaptionIsWrittenOutAndEndsAtRest) {
  Object& caption = Make(R"({Label: {text: "Añil y más"},
                             LabelScaleThroughAnimation: {text: ., highlightColor: white, afterColor: "#ff0000"}})");
  Label& label = *caption.Get<Label>();
  const std::vector<Vec2> rest = label.Mesh().positions;
  caption.Get<LabelScaleThroughAnimation>()->Animate(1);
  test::Wait(0.3f);
  EXPECT_EQ(label.Mesh().colors.front(), (Color32{255, 0, 0}));
  EXPECT_EQ(label.Mesh().colors.back().a, 0);
  EXPECT_NE(label.Mesh().positions, rest);
  test::Wait(1);
  EXPECT_THAT(label.Mesh().colors, testing::Each(Color32{255, 0, 0}));
  EXPECT_EQ(label.Mesh().positions, rest);
}

TEST(TextEffects, ASwellFallsOffToItsNeighbours) {
  ScaleEffect effect;
  effect.delta = 0;
  std::vector<Vertex> vertices;
  // Three characters whose corners lie one unit from the middle, so x reads directly as the scale:
  // 8 at the first, 1 at the third and halfway, 4.5, between.
  for (int i = 0; i < 3 * 6; ++i) vertices.push_back({{i % 2 == 0 ? 1 : -1, 0}});
  effect.ModifyMesh(vertices);
  EXPECT_FLOAT_EQ(vertices[0].position.x, 8);
  EXPECT_FLOAT_EQ(vertices[6].position.x, 4.5f);
  EXPECT_FLOAT_EQ(vertices[12].position.x, 1);
}

TEST(TextEffects, ASwellBegunBeforeItsTextCameEndsAtRest) {
  Object& caption = Make("{Label: {}, ScaleEffect: {}}");
  ScaleEffect& effect = *caption.Get<ScaleEffect>();
  effect.Animate(1);
  caption.Get<Label>()->SetText("You won!");
  test::Wait(1.5f);
  std::vector<Vertex> vertices;
  // Seven quads for eight characters, as the space draws none.
  for (int i = 0; i < 7 * 6; ++i) vertices.push_back({{i % 2 == 0 ? 1 : -1, 0}});
  // ModifyMesh writes in place, so the expected positions are copied first.
  const std::vector<Vertex> rest = vertices;
  effect.ModifyMesh(vertices);
  for (std::size_t i = 0; i < vertices.size(); ++i) EXPECT_EQ(vertices[i].position, rest[i].position) << i;
}

TEST(TextEffects, TheTypewriterKeepsItsPace) {
  Label& label = *Make("{Label: {}, TextAnimTest: {Text: abcd, CharactersPerSecond: 10}}").Get<Label>();
  // At ten a second, four characters take 0.4 seconds: after 0.2 the last is still clear, after
  // 0.5 it is full.
  test::Wait(0.2f);
  EXPECT_EQ(label.Mesh().colors.front().a, 255);
  EXPECT_EQ(label.Mesh().colors.back().a, 0);
  test::Wait(0.3f);
  EXPECT_EQ(label.Mesh().colors.back().a, 255);
}

TEST(TextEffects, ATypedCharacterTakesTheWholeStepsOfItsAlpha) {
  Label& label = *Make("{Label: {}, TextAnimTest: {Text: ab, CharactersPerSecond: 10}}").Get<Label>();
  std::vector<int> alphas;
  // Seven values are wanted from eight frames, which leaves one to spare for when the typing
  // starts.
  for (int frame = 0; frame < 8; ++frame) {
    test::Step(1);
    alphas.push_back(label.Mesh().colors.front().a);
  }
  // A sixth of a character a frame: half of 255 is cut to 127.
  EXPECT_THAT(alphas, testing::IsSupersetOf({0, 42, 85, 127, 170, 212, 255}));
}

}  // namespace
}  // namespace game
