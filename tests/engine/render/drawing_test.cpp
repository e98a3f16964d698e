/*
 * Stages small scenes, draws them and compares single pixels, so that sorting, masks, cameras,
 * materials, fills and sprite geometry are checked by what reaches the screen. Other tests read
 * draw statistics, generated quads or the device's texture store directly. Pixel positions count
 * from the middle of the screen with y upwards, and the usual screen is 540 by 960. Shoot opens
 * the window, which a test must do before it uses the current window or a device of its own.
 */
#include <functional>

#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/render/gl_device.h"
#include "engine/render/line_renderer.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "stage.h"
#include "support/support.h"

namespace engine {
namespace {

using test::PixelAt;
using test::Shoot;
using test::Stage;
using test::Staged;

constexpr Color32 Black{0, 0, 0};
constexpr Color32 White{255, 255, 255};
constexpr Color32 Red{255, 0, 0};
constexpr Color32 Green{0, 255, 0};
constexpr Color32 Blue{0, 0, 255};

// Blending and rounding may shift a channel slightly, so a difference of 2 passes.
MATCHER_P(IsAbout, color, "") {
  return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

/// 64 units square, by way of a PNG: red and green above, blue and white below.
Sprite Quarters() {
  // Rows are stored from the top, so the first 32 are the red and green half.
  Picture picture{64, 64};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) picture.pixels.push_back(y < 32 ? (x < 32 ? Red : Green) : (x < 32 ? Blue : White));
  }
  return Sprite::FromTexture(Texture::FromBytes(picture.EncodePng()));
}

Sprite Solid(Color32 color) { return Sprite::FromTexture(Texture::FromPicture({1, 1, {color}})); }

SpriteRenderer& AddSprite(Sprite sprite, Vec2 position) {
  auto& renderer = Object::Create("Sprite").Add<SpriteRenderer>();
  renderer.SetSprite(std::move(sprite));
  renderer.Host().SetPosition(position);
  return renderer;
}

// Filling a list needs no device, so calls can be counted without rendering.
DrawList::Statistics Statistics() {
  DrawList list;
  DrawScenes(list);
  return list.GetStatistics();
}

struct PixelCase {
  const char* what;
  const char* scene;
  Color32 expected;
  Vec2 at{0, 0};
};

// Each case stages a scene of its own. A mismatch is reported by name and the remaining cases
// still run.
void ExpectPixels(std::initializer_list<PixelCase> cases) {
  for (const PixelCase& one : cases) {
    Stage(one.scene);
    EXPECT_THAT(PixelAt(Shoot(), one.at), IsAbout(one.expected)) << one.what;
  }
}

// The layer outweighs everything: Tiles at order 0 covers the default layer at order 9. On a
// canvas the hierarchy decides, unless a nested canvas or a sorting group brings order back in.
// Members of a group compare their layers among themselves, so an Overlay image inside one does
// not rise above a later sibling of the group.
TEST(Drawing, OrderIsLayerThenOrderThenHierarchy) {
  ExpectPixels({
      {"the later sibling", "{A: {Image: {color: red}}, B: {Image: {color: blue}}}", Blue},
      {"order", "{A: {Image: {color: red, sortingOrder: 1}}, B: {Image: {color: blue}}}", Red},
      {"layer", "{A: {Image: {color: red, sortingLayer: Tiles}}, B: {Image: {color: blue, sortingOrder: 9}}}", Red},
      {"on a canvas, order alone means nothing",
       "{C: {Canvas: {}, children: {A: {Image: {color: red, sortingOrder: 9}}, B: {Image: {color: blue}}}}}", Blue},
      {"a named layer leaves the canvas",
       "{C: {Canvas: {}, children: {A: {Image: {color: red}}, B: {Image: {color: blue, sortingLayer: Stones}}}}}", Red},
      {"a nested canvas with an order",
       "{C: {Canvas: {}, children: {A: {Canvas: {sortingOrder: 1}, Image: {color: red}}, B: {Image: {color: blue}}}}}",
       Red},
      {"a group keeps its members together",
       "{G: {SortingGroup: {}, Image: {color: red, sortingLayer: Overlay}}, B: {Image: {color: blue}}}", Blue},
      {"a group on a canvas sorts its members",
       "{C: {Canvas: {}, SortingGroup: {}, children: {A: {Image: {color: red, sortingOrder: 1}}, B: {Image: {}}}}}",
       Red},
  });
}

TEST(Drawing, GroupsMasksAndCamerasDecideWhatIsSeen) {
  // The window spans -50 to 50, so the probes at 48 and 52 sit on either side of its edge. The
  // image names a layer, which frees it from canvas sorting but not from the mask.
  constexpr const char* Masked = R"({M: {Canvas: {}, children: {Window: {rect: {size: 100}, RectMask: {}, children: {
      A: {rect: {size: 400}, Image: {sortingLayer: Stones}}}}}}})";
  // Two alphas of 0.5 leave a quarter of white, 255 / 4 = 64. In the last case the flash colour is
  // added to the background: red plus blue gives magenta.
  ExpectPixels({
      {"group alphas multiply",
       "{C: {Canvas: {}, CanvasGroup: {alpha: 0.5}, children: {A: {CanvasGroup: {alpha: 0.5}, Image: {}}}}}",
       {64, 64, 64}},
      {"a named layer ignores them", "{C: {Canvas: {}, CanvasGroup: {alpha: 0}, Image: {sortingLayer: Tiles}}}", White},
      {"a disabled canvas", "{C: {Canvas: {enabled: false}, children: {A: {Image: {}}}}}", Black},
      {"inside a mask", Masked, White, {48, -48}},
      {"outside a mask", Masked, Black, {52, 0}},
      {"a layer that no camera sees", "{Eye: {Camera: {layers: [Tiles]}}, A: {Image: {}}}", Black},
      {"a second camera", "{Eye: {Camera: {layers: []}}, Other: {Camera: {depth: 1}}, A: {Image: {}}}", White},
      {"a blind main camera keeps free canvases", "{Eye: {Camera: {layers: []}}, C: {Canvas: {}, Image: {}}}", White},
      {"a canvas whose camera is off", "{C: {Camera: {enabled: false}, Canvas: {camera: .}, Image: {}}}", Black},
      {"the post pass adds", "{Eye: {Camera: {background: red, postMaterial: {_FlashColor: blue}}}}", {255, 0, 255}},
  });
}

// Tint multiplies: (255, 128, 0) by (128, 255, 255) gives (128, 128, 0). Additive blue at half
// alpha adds 128 to red. Grey is the plain mean, 255 / 3 = 85. Material values belong to a sprite,
// not to its batch, so the red neighbour of a grey image stays red. A wipe of 0.25 clears the
// rightmost 135 of 540 units, which puts its edge at x = 135.
TEST(Drawing, MaterialsChangeColours) {
  ExpectPixels({
      {"tint", "{A: {Image: {color: '#ff8000', material: {_TintColor: '#80ffff'}}}}", {128, 128, 0}},
      {"additive", "{A: {Image: {color: red}}, B: {Image: {color: '#0000ff80', material: additive}}}", {255, 0, 128}},
      {"grey", "{A: {Image: {color: red, material: grey}}}", {85, 85, 85}},
      {"hue", "{A: {Image: {color: red, material: {_HSBCVec: [0.3333, 0.5, 0.5, 0.5]}}}}", Green},
      {"brightness", "{A: {Image: {color: blue, material: {_HSBCVec: [0, 0.75, 0.5, 0.5]}}}}", {128, 128, 255}},
      {"a neighbour in a shifted batch", "{A: {Image: {material: grey}}, B: {Image: {color: red}}}", Red},
      {"before the wipe", "{C: {Canvas: {}, Image: {material: {_Progress: 0.25}}}}", White, {130, 0}},
      {"behind the wipe", "{C: {Canvas: {}, Image: {material: {_Progress: 0.25}}}}", Black, {140, 0}},
  });
}

// The tint multiplies whichever sprite shows: the pressed face of 200 becomes (200, 0, 0). The
// exception goes by the sprite and not by the button's state, which is why the last case uses the
// disabled sprite as face and pressed sprite of an enabled button and still expects it untinted.
TEST(Drawing, AButtonsNormalTintColoursEverySpriteButTheDisabledOne) {
  constexpr Color32 Grey{120, 120, 120};
  const Sprite face = Solid(White);
  const Sprite pressed = Solid({200, 200, 200});
  const Sprite disabled = Solid(Grey);
  struct Case {
    const char* what;
    std::function<void(Image&, Button&)> act;
    Color32 expected;
  };
  const Case cases[] = {
      {"at rest", [](Image&, Button&) {}, Red},
      {"held", [](Image&, Button& button) { button.OnPointerDown({}); }, {200, 0, 0}},
      {"locked", [](Image&, Button& button) { button.SetInteractable(false); }, Grey},
      {"the disabled sprite as its face, held too",
       [&](Image& image, Button& button) {
         image.SetSprite(disabled);
         button.SetStateSprites(disabled, disabled);
         button.OnPointerDown({});
       },
       Grey},
  };
  for (const Case& one : cases) {
    // Staging anew gives a fresh button, so a press or lock from the case before has no effect,
    // and the references are fetched again.
    Stage("{C: {Canvas: {}, children: {B: {rect: {size: 200}, Image: {}, Button: {tints: {normal: red}}}}}}");
    Image& image = Staged<Image>("B");
    Button& button = Staged<Button>("B");
    image.SetSprite(face);
    button.SetStateSprites(pressed, disabled);
    one.act(image, button);
    EXPECT_THAT(PixelAt(Shoot(), {0, 0}), IsAbout(one.expected)) << one.what;
  }
}

TEST(Drawing, ImagesFill) {
  // The sweep starts at the top and covers 0.3 * 360 = 108 degrees. The first probe lies at about
  // 101 degrees, the second at 135, and the third just short of a full turn. For the straight
  // fills, a quarter of 540 ends at x = -135 and a quarter of 960 ends at y = 240.
  constexpr const char* Radial = "{C: {Canvas: {}, Image: {fill: Clockwise, fillAmount: 0.3}}}";
  ExpectPixels({
      {"from the left", "{C: {Canvas: {}, Image: {fillAmount: 0.25}}}", White, {-140, 0}},
      {"and no further", "{C: {Canvas: {}, Image: {fillAmount: 0.25}}}", Black, {-130, 0}},
      {"from the top", "{C: {Canvas: {}, Image: {fill: Top, fillAmount: 0.25}}}", White, {0, 250}},
      {"swept", Radial, White, {200, -40}},
      {"not yet swept", Radial, Black, {200, -200}},
      {"swept last", Radial, Black, {-20, 200}},
  });
}

TEST(Drawing, SpritesStandUprightAndFlip) {
  auto& renderer = AddSprite(Quarters(), {0, 0});
  Picture picture = Shoot();
  EXPECT_EQ(PixelAt(picture, {-16, 16}), Red);
  EXPECT_EQ(PixelAt(picture, {16, -16}), White);
  // The sprite reaches 32 units from the centre, so 34 is just outside.
  EXPECT_EQ(PixelAt(picture, {34, 0}), Black);

  renderer.SetFlipX(true);
  EXPECT_EQ(PixelAt(Shoot(), {-16, 16}), Green);

  renderer.SetFlipX(false);
  renderer.SetMode(SpriteMode::Tiled);
  // Twice the size makes two by two tiles from -64 to 64. Both probes are 16 units in from the
  // lower left corner of their tile, where the sprite is blue; a stretched sprite would show white
  // at the second.
  renderer.SetSize(renderer.GetSprite().WorldSize() * 2.f);
  picture = Shoot();
  EXPECT_EQ(PixelAt(picture, {-48, -48}), Blue);
  EXPECT_EQ(PixelAt(picture, {16, 16}), Blue);
}

TEST(Drawing, SlicingKeepsTheBorderUntilThereIsNoRoomForIt) {
  const auto sprites = Content::Section("sprites").All();
  // Any sprite with a border on all four sides will do, so the test does not depend on a name in
  // the content.
  const auto framed = std::ranges::find_if(sprites, [](const Data::Member& entry) {
    const Sprite::Rim border = Sprite::Named(entry.key).Border();
    return border.left > 0 && border.top > 0 && border.right > 0 && border.bottom > 0;
  });
  ASSERT_NE(framed, sprites.end());
  const Sprite sprite = Sprite::Named(framed->key);
  const Vec2 corner(sprite.Border().left, sprite.Border().bottom);

  std::vector<Quad> roomy;
  AppendSliced(roomy, sprite, {{0, 0}, {2000, 2000}}, 1);
  ASSERT_EQ(roomy.size(), 9);
  // Quad 0 is the lower left corner and its vertex 2 is the inner one, so its position equals the
  // border itself.
  EXPECT_EQ(roomy[0][2].position, corner);

  std::vector<Quad> narrow;
  // The width is half of what both borders need: with borders of 20 and 30 it would be 25, a
  // factor of 0.5. The corner shrinks by that factor in height too, although there is plenty of
  // height, and its texture coordinates stay, so the border is squeezed and not cropped.
  AppendSliced(narrow, sprite, {{0, 0}, {(corner.x + sprite.Border().right) / 2, 2000}}, 1);
  EXPECT_EQ(narrow.at(0)[2].position, corner / 2.f);
  EXPECT_EQ(narrow.at(0)[2].uv, roomy[0][2].uv);
}

TEST(Drawing, ALineRunsBetweenItsPoints) {
  Stage("{Line: {position: [3, 3], LineRenderer: {points: [[0, -2], [0, 2]], startColor: red, endColor: blue}}}");
  const Picture picture = Shoot();
  // The points count in the world, not from the host at (3, 3), so y = 0 is midway and shows half
  // of each colour.
  EXPECT_THAT(PixelAt(picture, {20, 0}), IsAbout(Color32{128, 0, 127}));
  EXPECT_EQ(PixelAt(picture, {24, 0}), Black);
}

TEST(Batching, AThousandSpritesOfOneAtlasAreOneDrawCall) {
  const Sprite sprite = Quarters();
  for (int i = 0; i < 1000; ++i) {
    auto& renderer = AddSprite(sprite, Vec2(i % 10 - 5, i / 100 - 5));
    renderer.SetAlpha(0.5f);
    // Every third sprite takes one of two materials, so the single call has to hold three kinds of
    // material values.
    if (i % 3 == 0) renderer.SetMaterial(Material::Named(i % 2 ? "additive" : "grey"));
  }
  AddSprite(sprite, {40, 0});
  // The sprite at x = 40 makes 1001 and is the one left out of the expected 1000.
  EXPECT_THAT(Statistics(), testing::FieldsAre(1, 1000, 1, testing::_));
}

TEST(Batching, SeveralTexturesShareACall) {
  const std::array colors{Red, Green, Blue, White};
  for (float x = 0; Color32 color : colors) AddSprite(Solid(color), {x++, 0}).SetSize(Vec2(0.5f));
  DrawList list;
  DrawScenes(list);
  EXPECT_EQ(list.GetStatistics().drawCalls, 1);

  // The window's own list mixes no textures on a software driver. The shared window keeps the driver loaded, which
  // would otherwise leave its own allocations behind when it is unloaded.
  Shoot();
  GlDevice device;
  device.Draw(list, {0, 0});
  const Picture picture = device.Read(Screen::Area());
  for (float x = 0; Color32 color : colors) EXPECT_EQ(PixelAt(picture, {x++ * ScreenUnitsPerWorldUnit, 0}), color);
}

TEST(Textures, LoadWhenDrawnAndGoWhenLongUnused) {
  auto& renderer = AddSprite(Sprite::Named(Content::Section("sprites").All().front().key), {100, 0});
  Shoot();
  Window& window = *Window::Current();
  // At x = 100 the sprite is out of view, and a texture that is not drawn is not loaded.
  EXPECT_EQ(window.LoadedTextures(), 0);
  renderer.Host().SetPosition({0, 0});
  window.Present();
  EXPECT_EQ(window.LoadedTextures(), 1);
  renderer.SetEnabled(false);
  // The loop runs once more than the number of frames that an unused texture is kept.
  for (int i = 0; i <= GlTextures::FramesKeptUnused; ++i) window.Present();
  EXPECT_EQ(window.LoadedTextures(), 0);
}

/// Draws each texture whole over a square of the screen, from the left, in one frame of its own.
class TextureBudget : public testing::Test {
 protected:
  static constexpr int Side = 32;

  Picture Draw(std::initializer_list<std::shared_ptr<Texture>> textures) {
    DrawList list;
    list.Begin(Screen::Size());
    for (float x = 0; const auto& texture : textures) {
      list.Add(texture, MakeQuad({{x, 0}, {x + Side, Side}}, {{0, 0}, {1, 1}}), {.clip = Screen::Area()});
      x += Side;
    }
    device.Draw(list, {0, 0});
    return device.Read(Screen::Area());
  }

  /// Of the square of the texture drawn `index`th, as `PixelAt` measures.
  static Vec2 Middle(int index) { return Vec2((index + 0.5f) * Side, 0.5f * Side) - Vec2(270, 480); }

  // The answers come in the order of the arguments, so they can be matched by position.
  std::vector<bool> Held(std::initializer_list<std::shared_ptr<Texture>> textures) const {
    std::vector<bool> held;
    for (const auto& texture : textures) held.push_back(device.Textures().Holds(texture));
    return held;
  }

  static std::shared_ptr<Texture> Solid(Color32 color) {
    return Texture::FromPicture({Side, Side, std::vector<Color32>(Side * Side, color)});
  }

  /// The first picture opens the window, whose context the device needs.
  const Picture opening = Shoot();
  // Members are built in order, so these must stand before the device, whose budget is computed
  // from red. They share one size, which makes the budget exactly two textures.
  const std::shared_ptr<Texture> red = Solid(Red), green = Solid(Green), blue = Solid(Blue);
  /// Room for two of them.
  GlDevice device{2 * GlTextures::BytesOf(*red)};
};

TEST_F(TextureBudget, OverItTheTexturesDrawnLongestAgoGoFirst) {
  Draw({red});
  Draw({green});
  // Drawing red again makes green the one unused for longest. Had red stayed at its first use, it
  // would be the one to go.
  Draw({red});
  EXPECT_EQ(device.Textures().Count(), 2);
  const Picture picture = Draw({blue});
  EXPECT_THAT(Held({red, green, blue}), testing::ElementsAre(true, false, true));
  EXPECT_EQ(device.Textures().Bytes(), 2 * GlTextures::BytesOf(*red));
  EXPECT_EQ(PixelAt(picture, Middle(0)), Blue);
}

TEST_F(TextureBudget, AFrameThatNeedsMoreStillDrawsWholeAndTheNextGoesBackUnderIt) {
  // Three textures exceed the budget of two, but one in use by the current frame is not dropped.
  const Picture picture = Draw({red, green, blue});
  for (int i = 0; Color32 color : {Red, Green, Blue}) EXPECT_EQ(PixelAt(picture, Middle(i++)), color);
  EXPECT_EQ(device.Textures().Count(), 3);
  Draw({green});
  EXPECT_EQ(device.Textures().Count(), 2);
  EXPECT_TRUE(device.Textures().Holds(green));
  // Red draws correctly whether or not it was dropped before, since a missing texture is uploaded
  // again.
  EXPECT_EQ(PixelAt(Draw({red, green}), Middle(0)), Red);
}

TEST(Textures, DrawnSmallTheyShowTheMeanOfTheirTexels) {
  // Columns of red and blue one texel wide on the left, green on the right, at a quarter of their size: the smallest
  // level. A texel taken from the wrong row or column would change a colour.
  Picture picture{64, 32};
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) picture.pixels.push_back(x >= 32 ? Green : x % 2 ? Red : Blue);
  }
  Stage("{}");
  // At a quarter of its size the picture covers 16 by 8 units, so x = -4 is the middle of the
  // striped half, where red and blue average to (128, 0, 128), and x = 4 the middle of the green
  // one.
  AddSprite(Sprite::FromTexture(Texture::FromPicture(std::move(picture))), {0, 0}).Host().SetLocalScale(0.25f);
  const Picture shot = Shoot();
  EXPECT_THAT(PixelAt(shot, {-4, 0}), IsAbout(Color32{128, 0, 128}));
  EXPECT_THAT(PixelAt(shot, {4, 0}), IsAbout(Green));
}

TEST(Textures, BrokenBytesGiveNone) {
  EXPECT_FALSE(Texture::FromBytes("no picture"));
  // Forty bytes hold the PNG signature and header, 8 + 25 = 33, but break off in the next chunk,
  // so the size is readable and the pixels are not.
  EXPECT_FALSE(Texture::FromBytes(Picture{1, 1, {Red}}.EncodePng().substr(0, 40)));
}

TEST(RenderContent, UnknownNamesAreReported) {
  for (const char* component :
       {"Image: {sprite: nonesuch}", "Image: {material: nonesuch}", "Label: {style: nonesuch}"}) {
    // The name must appear in quotes in the message, so that a mistake in the content can be
    // found.
    EXPECT_THAT([&] { Stage(std::string("{A: {") + component + "}}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("'nonesuch'")));
  }
}

TEST(Materials, ARenderersOwnMaterialIsNotSharedEvenWithItsCopies) {
  Stage("{A: {Image: {material: grey}}}");
  Image& first = Staged<Image>("A");
  // Asking for an own material splits it from the shared one but keeps its values, which is why
  // hsbc.w is still 0 below. The copy gets its own in turn, so clearing its tint leaves the first
  // one black and the named material white.
  first.OwnMaterial().SetColor("_TintColor", Color::Black());
  const Ref<Image> second = Instantiate(Ref(first));
  second->OwnMaterial()->tint = Color::Clear();

  EXPECT_EQ(first.OwnMaterial()->tint, Color::Black());
  EXPECT_EQ(first.OwnMaterial()->hsbc.w, 0);
  EXPECT_EQ(Material::Named("grey")->tint, Color::White());
}

TEST(Canvases, CoverTheirCamerasView) {
  Screen::SetSize(900, 1950);
  Stage("{Eye: {Camera: {}}, C: {Canvas: {}, CanvasScaler: {}}}");
  const RectTransform& rect = Staged<Canvas>("C").Rect();
  // The screen is taller than 540 by 960 in shape. The scaler starts by matching the height, 960;
  // a match of 0 fixes the width at 540 instead, without waiting for a frame.
  EXPECT_FLOAT_EQ(rect.Height(), 960);
  Staged<CanvasScaler>("C").SetMatch(0);
  EXPECT_FLOAT_EQ(rect.Width(), 540);

  Camera& camera = *Camera::Main();
  camera.SetSize(7);
  camera.Host().SetPosition({0, 4});
  // The canvas follows its camera during a frame, so the step must come before its corners are
  // compared.
  test::Step();
  EXPECT_LT(Distance(rect.WorldBox().min, camera.ScreenToWorld({0, 0})), 1e-4);
  EXPECT_LT(Distance(camera.WorldToScreen(rect.WorldBox().max), Screen::Size()), 1e-2);
  // The camera's size is half its height: 4 + 7 = 11.
  EXPECT_NEAR(rect.WorldBox().max.y, 11, 1e-4);
}

}  // namespace
}  // namespace engine
