/*
 * Plays projectiles, coins, sprite runs, panels and a chest on stepped frames and checks where
 * they end and how often they call back. The fixture lends one sprite, which serves as the moving
 * thing or as the target, and one counter. Routines are started on the fixture itself, then
 * test::Wait or test::Step moves time on before the state is read.
 */
#include "effects/anim/anim_util.h"
#include "effects/rewards/chest_animation.h"
#include "effects/rewards/loot_spawner.h"
#include "effects/rewards/tween_ui_jump_in.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "support/support.h"

namespace game {
namespace {

using namespace engine;

class Animations : public testing::Test, public Tracked {
 protected:
  // Hands out a callback bound to the fixture. Each call adds one to the same counter, so a count
  // covers the whole test so far.
  Callback<> Count() {
    return {this, [this] { ++calls; }};
  }

  Ref<SpriteRenderer> sprite = Object::Create("Sprite").Add<SpriteRenderer>();
  int calls = 0;
};

TEST_F(Animations, AProjectileStrikesOnceAndCanBeReusedWhileItBursts) {
  StartRoutine(this, AnimUtil::ProjectileAnimation(sprite, {}, {3, 4}, Count()));
  test::Wait(0.5f);
  EXPECT_EQ(calls, 1);
  // The second shot takes the sprite 0.5 seconds after the first began; the scale read 0.2 seconds
  // later must be one again, whatever the burst did to it.
  const RoutineHandle second = StartRoutine(this, AnimUtil::ProjectileAnimation(sprite, {}, {5, 0}, Count()));
  test::Wait(0.2f);
  EXPECT_EQ(sprite->Host().LocalScale(), Vec2(1));
  test::Wait(1.2f);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(sprite->Host().Position(), Vec2(5, 0));
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(Animations, TheCallersStepFollowsAShotThatHasRemovedItself) {
  // 0.4 seconds of flight and 0.1 of pause fit in the second waited.
  AnimUtil::ShootProjectile(nullptr, Sprite(), {}, {1, 1}, 0.4f).AppendInterval(0.1f).AppendCallback(Count());
  test::Wait(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(Animations, BorrowedSpritesAreLeftAsTheyWere) {
  sprite->SetSortingOrder(7);
  sprite->Host().SetPosition({2, 3});
  AnimUtil::StoneThrowAnimation(sprite, sprite, {0, 9}, 0.1f);
  test::Wait(1.2f);
  EXPECT_EQ(sprite->SortingOrder(), 7);
  EXPECT_EQ(sprite->Host().Position(), Vec2(2, 3));

  AnimUtil::PlayGenericSpriteAnimation({"fx-dot", "fx-star", "fx-leaf", "fx-drop"}, sprite, Count());
  test::Wait(0.2f);
  EXPECT_EQ(sprite->GetSprite().Name(), "fx-leaf");
  test::Wait(0.2f);
  EXPECT_EQ(calls, 1);

  AnimUtil::PlayRingAnimation(sprite, Color::Black());
  test::Wait(0.7f);
  EXPECT_FALSE(sprite->GetSprite());
  EXPECT_EQ(sprite->GetColor(), Color::White());
}

TEST_F(Animations, EndlessTurnsAndInstantRoutinesWork) {
  AnimUtil::Rotate(sprite, 1);
  test::Step(135);
  EXPECT_NEAR(sprite->Host().Rotation(), 270, 0.1);
  // With no duration the routine ends inside StartRoutine, so alpha is set without a frame.
  EXPECT_FALSE(StartRoutine(this, AnimUtil::Alpha(sprite, 0.25f, 0)).IsRunning());
  EXPECT_EQ(sprite->Alpha(), 0.25f);
}

TEST_F(Animations, EveryCoinArrivesAndGoesBackToItsPool) {
  const auto spawner = Template<LootSpawner>("LootSpawner").Instantiate();
  spawner->destination = sprite->Host();
  sprite->Host().SetPosition({-5, 10});
  for (int round = 0; round < 2; ++round) {
    for (int coin = 0; coin < 14; ++coin) spawner->Spawn().SetDelay(0.07f * coin).AppendCallback(Count());
    test::Wait(4);
  }
  EXPECT_EQ(calls, 28);
  // The second round adds no children, so it flies the same 14 coins again.
  ASSERT_EQ(spawner->Host().ChildCount(), 14);
  for (const auto& coin : spawner->Host().Children()) {
    EXPECT_FALSE(coin->IsActive());
    EXPECT_EQ(coin->Position(), Vec2(-5, 10));
  }
}

TEST_F(Animations, APanelThatJumpsTwiceLandsInItsPlace) {
  test::AddContent("templates/test", "Panel: {rect: {at: [4, 9]}, CanvasGroup: {}, TweenUIJumpIn: {canvasGroup: .}}");
  const auto panel = Template<TweenUIJumpIn>("Panel").Instantiate();
  panel->Animate();
  test::Wait(0.2f);
  EXPECT_GT(panel->Rect().AnchoredPosition().y, 80);
  // Begun while the panel is still off its place: taking that position for the resting one would
  // miss (4, 9).
  panel->Animate();
  // Landed, it wobbles: its scale shakes one way while it shrinks the other.
  test::Wait(0.6f);
  const Vec2 wobble = panel->Host().LocalScale();
  EXPECT_NE(wobble.x, wobble.y);
  test::Wait(0.4f);
  EXPECT_EQ(panel->Rect().AnchoredPosition(), Vec2(4, 9));
  EXPECT_EQ(panel->Host().LocalScale(), Vec2(1));
}

TEST_F(Animations, AChestOfOneCardEndsEmpty) {
  const auto chest = Template<ChestAnimation>("ChestAnimation").Instantiate();
  chest->Appear();
  test::Wait(1);
  chest->LastCard();
  test::Wait(2);
  EXPECT_EQ(chest->Host().Get<Animator>()->CurrentState(), "Empty");
}

}  // namespace
}  // namespace game
