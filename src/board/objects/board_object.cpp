/*
 * Links an object to its tile and plays its squash and stretch. The poses go through Animate,
 * which ends the running sequence, records the new state and builds the next one into `animation`;
 * ShowPose then applies each frame to sprite and overlay alike. Throws run in a separate sequence,
 * so they can overlap with a pose, and Retire ends both.
 */
#include "board/objects/board_object.h"

#include <optional>

#include "board/board.h"
#include "board/surroundings.h"
#include "effects/anim/anim_util.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "flow/sound.h"

namespace game {

using namespace engine;

/// A step of squash and stretch.
/// Only falling and landing move the sprite up and down; every other step leaves its height.
struct BoardObject::Pose {
  Vec2 scale;
  float seconds;
  // Empty keeps the height at which the step begins.
  std::optional<float> y;
  Ease ease = Ease::InOutSine;
};

void BoardObject::Bind(Fields& fields) {
  fields("type", type);
  fields("sprite", sprite);
  fields("spriteSelected", spriteSelected);
  fields("srenderer", srenderer);
  fields("srenderer1", srenderer1);
  fields.Optional("specialText", specialText);
}

Board& BoardObject::GetBoard() const { return *Host().GetInParents<Board>(); }

// Sets both directions of the link, but does not clear the `stone` of a tile that it leaves.
void BoardObject::PutOn(Tile& newTile) {
  tile = newTile;
  newTile.stone = this;
  Host().SetParent(newTile);
}

// There is one slot: a second save overwrites the first, and a restore with no save before it
// clears the flags.
void BoardObject::SaveFlags() {
  flagsSaved = flags;
  flags1Saved = flags1;
}

void BoardObject::RestoreFlags() {
  flags = flagsSaved;
  flags1 = flags1Saved;
}

bool BoardObject::TakesMultiplier() const {
  return IsFlagged(BOFlags::CanMultiply) && !IsFlagged(BOFlags::Clawed) && !StoneTypeExt::IsSpecial(type);
}

void BoardObject::SetDrawOrder(int order) {
  srenderer->SetSortingOrder(order);
  srenderer1->SetSortingOrder(order);
}

Tween BoardObject::Animate(BOAnimState newState, std::initializer_list<Pose> poses) {
  FinishAnimation();
  state = newState;
  animation = tween::Sequence(this);
  for (const Pose& pose : poses) {
    animation.Append(tween::Custom(this, pose.seconds, [this, pose]() -> tween::Painter {
                       // The start is read in here and not in the loop above, so that a step can
                       // begin from the pose that the one before it left.
                       const Object& body = SpriteTransform();
                       return [this, pose, scale = body.LocalScale(), y = body.LocalPosition().y](float progress) {
                         ShowPose(Lerp(scale, pose.scale, progress), pose.y ? Lerp(y, *pose.y, progress) : y);
                       };
                     }).SetEase(pose.ease));
  }
  return animation;
}

void BoardObject::ShowPose(Vec2 scale, float y) {
  for (Object* part : {&SpriteTransform(), &SpecialTransform()}) {
    part->SetLocalScale(scale);
    part->SetLocalPosition({0, y});
  }
}

/// Skips the callback that would start the breathing.
void BoardObject::FinishAnimation() {
  // Skipping first leaves the sprite in its final pose; a bare Kill would leave it wherever it
  // was.
  animation.SkipToEnd();
  animation.Kill();
}

void BoardObject::StartFall() { Animate(BOAnimState::Fall, {{{0.7f, 1.1f}, 0.5f, 0.071f}}); }

// The state is Default from the start, while the landing still bounces for 0.5 seconds and rests
// for 0.333.
void BoardObject::StopFall() {
  Animate(BOAnimState::Default, {{{1.17f, 0.9f}, 0.05f, -0.032f},
                                 {{0.86f, 1.08f}, 0.15f, 0.032f},
                                 {{1.08f, 0.97f}, 0.15f, -0.008f},
                                 {{1, 1}, 0.15f, 0}})
      .AppendInterval(0.333f);
}

void BoardObject::StartHint() {
  constexpr float Beat = 1.f / 6;
  // Three beats of 1/6 and a step of 0.5 make one second of pulse, then comes one of rest.
  Animate(BOAnimState::Hint, {{Vec2(1.17f), Beat}, {Vec2(1.08f), Beat}, {Vec2(1.17f), Beat}, {Vec2(1), 0.5f}})
      .AppendInterval(1)
      .SetLoops(Endless);
}

void BoardObject::Select() {
  Animate(BOAnimState::Selected, {{{1.1f, 0.9f}, 0.1f},
                                  {{0.9f, 1.1f}, 0.1f},
                                  {{1.05f, 0.95f}, 2.f / 15},
                                  {{0.95f, 1.05f}, 2.f / 15},
                                  {{1.025f, 0.975f}, 0.2f},
                                  {{0.975f, 1.025f}, 0.2f},
                                  {{1, 1}, 0.2f}})
      .AppendCallback([this] { Breathe(); });
}

void BoardObject::Breathe() {
  // This runs from the callback of the sequence held in `animation`. Killing it here keeps Animate
  // from skipping that same sequence to its end.
  animation.Kill();
  Animate(BOAnimState::Selected, {{{1.041094f, 0.9596123f}, 0.4f, {}, Ease::OutQuad},
                                  {{0.9597155f, 1.027745f}, 0.578f, {}, Ease::InOutQuad},
                                  {{1, 1}, 0.33f, {}, Ease::InQuad}})
      .SetLoops(Endless);
}

void BoardObject::Deselect() {
  FinishAnimation();
  state = BOAnimState::Default;
  for (Object* part : {&SpriteTransform(), &SpecialTransform()}) part->SetLocalScale(1);
}

Tween BoardObject::Throw(Vec2 from, float delay) {
  throwSeq.Kill(true);
  surroundings::PlaySound(Sound::Enemy_Object_Throw);
  throwSeq = AnimUtil::StoneThrowAnimation(this, srenderer, from, delay);
  return throwSeq.AppendCallback(this, [this] { Host().SetLocalPosition({0, 0}); });
}

void BoardObject::KillAllAnimations() {
  throwSeq.Kill(true);
  FinishAnimation();
}

void BoardObject::StandStill() {
  animation.Kill();
  state = BOAnimState::Default;
  ShowPose({1, 1}, 0);
}

void BoardObject::Retire() {
  KillAllAnimations();
  tween::Kill(Host());
  // A holder that noted life 3 now reads 4 and can tell that its stone is gone, as ConverterStone
  // does.
  ++life;
}

}  // namespace game
