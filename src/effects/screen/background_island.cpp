/*
 * Keeps an island's stage and its animator in step. `SetState` and `NextStep` both end in
 * `MoveTo`, which stores the stage and passes its number to the animator.
 */
#include "effects/screen/background_island.h"

#include "engine/anim/animator.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

namespace {
constexpr std::string_view StartRight = "start_right";
}

void BackgroundIsland::Bind(Fields& fields) {
  fields("Island", Island);
  fields("SingleEnemy", SingleEnemy);
  fields("MultipleEnemy1", MultipleEnemy1);
  fields("MultipleEnemy2", MultipleEnemy2);
}

Ref<Animator> BackgroundIsland::IslandAnimator() const { return Island->Get<Animator>(); }

void BackgroundIsland::SetState(States value) {
  // Setting the present stage again must not restart its pose.
  if (value == state) return;
  const Ref<Animator> animator = IslandAnimator();
  if (value == States::MiddleGround) animator->Play("Middle.MiddleLeft", 1);
  // The pose depends on the side given to `StartDirection`, which therefore has to be called
  // first.
  if (value == States::Background)
    animator->Play(animator->GetBool(StartRight) ? "Back.BackRight" : "Back.BackLeft", 1);
  MoveTo(value);
}

// Relies on the order of `States`: `Background` (1) leads to `MiddleGround` (2). Not to be called
// at `Finished`, which has no successor.
void BackgroundIsland::NextStep() { MoveTo(static_cast<States>(static_cast<int>(state) + 1)); }

void BackgroundIsland::MoveTo(States value) {
  state = value;
  IslandAnimator()->SetInteger("state", static_cast<int>(state));
}

void BackgroundIsland::StartDirection(bool right) const { IslandAnimator()->SetBool(StartRight, right); }

void BackgroundIsland::EndDirection(bool right) const { IslandAnimator()->SetBool("end_right", right); }

}  // namespace game
