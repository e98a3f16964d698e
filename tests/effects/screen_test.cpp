/*
 * Checks the effects that cover the whole screen and the backdrops behind a level. Camera effects
 * run on a camera made from the _CameraEffects template and have to leave it as they found it.
 * Backdrop tests build the islands for a level number, then check that the same number gives the
 * same look and that stepping them wave by wave brings each to the same spot.
 */
#include "effects/screen/background.h"
#include "effects/screen/fx_utils.h"
#include "effects/screen/screen_flash.h"
#include "effects/screen/tile_particles.h"
#include "effects/screen/transition_effects.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/island_assets.h"
#include "foundation/content/level_info.h"
#include "support/support.h"

namespace game {
namespace {

using namespace engine;

Object& MakeCamera() { return Templates::Get("_CameraEffects").Instantiate(); }

// Runs to its first wait as soon as it is started, so the colour is set before any frame. It takes
// the Ref by value because a coroutine outlives the call that made it.
Routine FlashRed(Ref<ScreenFlash> flash) {
  flash->SetBlitColor(Color::Hex(0xff0000));
  co_await Seconds(0.2f);
}

// Uses the fifth island's template and assets whatever the level, so that only the level number
// differs between calls.
Ref<Background> MakeBackdrop(int level) {
  const auto backdrop = Template<Background>("BGDefault5").Instantiate();
  backdrop->SetAssets(ContentManager::GetTemplate<IslandAssets>(Config::AssetStringForIsland(5)));
  backdrop->SetInWorld(level);
  return backdrop;
}

TEST(ScreenEffects, OverlappingShakesLeaveTheCameraWhereItWas) {
  Object& camera = MakeCamera();
  camera.SetLocalPosition({1, 2});
  // Each shake starts four frames into the last, with the camera displaced; one that took this for
  // its resting place would bring it back wrong.
  for (int shake = 0; shake < 3; ++shake) {
    FXUtils::CameraShake(2);
    test::Step(4);
    EXPECT_NE(camera.LocalPosition(), Vec2(1, 2));
  }
  test::Wait(0.3f);
  EXPECT_EQ(camera.LocalPosition(), Vec2(1, 2));
}

TEST(ScreenEffects, TheTransitionIsWhiteWhenItsRoutineEndsAndClearsByItself) {
  const auto camera = MakeCamera().Get<Camera>();
  const auto transition = camera->Host().Get<TransitionEffects>();
  const RoutineHandle routine = StartRoutine(camera, transition->PlayTransition());
  ASSERT_TRUE(test::StepUntil([&] { return !routine.IsRunning(); }));
  EXPECT_GT(camera->PostMaterial().Read().flash.r, 0.99f);
  test::Wait(0.45f);
  EXPECT_FALSE(transition->Enabled());
  EXPECT_FALSE(camera->PostMaterial());
}

TEST(ScreenEffects, AFlashLastsAsLongAsItsRoutine) {
  const auto flash = MakeCamera().Get<ScreenFlash>();
  FXUtils::DoScreenFlash(flash, FlashRed(flash));
  EXPECT_TRUE(flash->EffectEnabled());
  EXPECT_EQ(flash->BlitColor(), Color::Hex(0xff0000));
  test::Wait(0.3f);
  EXPECT_FALSE(flash->EffectEnabled());
}

TEST(ScreenEffects, ALineBombRunsOnlyWhereItHasTiles) {
  const auto bomb = Template<TileParticles>("TileParticles").Instantiate();
  EXPECT_FALSE(bomb->AnimateLineBomb({}, BombDirection::Around, 1, 1).IsAlive());
  EXPECT_FALSE(bomb->AnimateAroundBomb({}, BombDirection::Vertical).IsAlive());
  // Three on one side and none on the other: Right travels 4.8 and Left stays off. The tween lasts
  // 4.2 seconds, well beyond the 1.2 of the travel.
  const Tween wait = bomb->AnimateLineBomb({}, BombDirection::Vertical, 3, 0);
  EXPECT_FLOAT_EQ(wait.Duration(), 4.2f);
  test::Wait(0.6f);
  EXPECT_FLOAT_EQ(bomb->Host().Find("Right")->LocalPosition().y, 2.4f) << "halfway after half its 1.2 s";
  ASSERT_TRUE(test::StepUntil([&] { return !wait.IsAlive(); }));
  EXPECT_FLOAT_EQ(bomb->Host().Find("Right")->LocalPosition().y, 4.8f);
  EXPECT_FALSE(bomb->Host().Find("Left")->IsActive());
}

TEST(Backdrop, ALevelAlwaysHasTheSameIslands) {
  const auto describe = [](int level) {
    std::string text;
    for (const BackgroundIsland& island : MakeBackdrop(level)->islands) {
      text += island.IslandAnimator()->GetBool("start_right") ? "right " : "left ";
      text += island.Island->Child(0).Children().back()->Name();
    }
    return text;
  };
  EXPECT_EQ(describe(7), describe(7));
  EXPECT_NE(describe(7), describe(8));
}

TEST(Backdrop, ALevelSeedsTheGeneralSourceWithItsNumber) {
  const auto drawsAfterSetting = [] {
    MakeBackdrop(7);
    std::vector<std::uint32_t> draws(4);
    for (std::uint32_t& draw : draws) draw = Random().Next();
    return draws;
  };
  const std::vector<std::uint32_t> first = drawsAfterSetting();
  // Puts the source in another state, so equal draws can come only from the backdrop seeding it
  // again. Whatever draws after a backdrop is set depends on the level too.
  Random() = RandomSource(99);
  EXPECT_EQ(drawsAfterSetting(), first);
}

TEST(Backdrop, EveryWaveIsFoughtInTheSamePlace) {
  std::vector<BackgroundIsland>& islands = MakeBackdrop(3)->islands;
  islands[0].SetState(BackgroundIsland::States::MiddleGround);
  islands[1].SetState(BackgroundIsland::States::Background);
  const Vec2 place = islands[0].SingleEnemy->Position();
  for (int wave = 1; wave < std::ssize(islands); ++wave) {
    // Wave 1 steps islands 0, 2 and 1, skipping -1; wave 2 steps 1, 3, 0 and 2. An island is thus
    // stepped one wave ahead, in its own wave and in the two after. The first two miss their early
    // steps, which is why their states are set by hand above.
    for (const int index : {wave - 1, wave + 1, wave - 2, wave}) {
      if (index >= 0 && index < std::ssize(islands)) islands[index].NextStep();
    }
    test::Wait(1);
    EXPECT_EQ(islands[wave].SingleEnemy->Position(), place);
    EXPECT_GT(std::abs(islands[wave - 1].SingleEnemy->Position().x), 15);
  }
}

TEST(Backdrop, HoldsAnIslandForEveryWaveOfItsLevels) {
  for (const auto& level : LevelInfo::LoadAll()) {
    // Taking one off first keeps the last level of an island on it: with 10 to an island, level 10
    // would give 1 and level 11 would give 2.
    const std::string own = "BGDefault" + std::to_string((level->levelID - 1) / Config::NumLevelPerIsland + 1);
    const bool tutorial = level->levelID >= Config::TutorialMinLevel;
    const std::string backdrop = !tutorial && Templates::Exists(own) ? own : "BGDefault5";
    EXPECT_LE(level->waves.size(), Template<Background>(backdrop)->islands.size()) << level->levelID;
  }
}

}  // namespace
}  // namespace game
