/*
 * Starts and stops an endless swing on the cards of the team's grid, one by one or all together,
 * inactive cells included.
 */
#include "ui/widgets/team_view.h"

#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(TeamView);

void TeamView::Bind(Fields& fields) { fields("heroTeamGridView", heroTeamGridView); }

void TeamView::SetTeamCardsShaking(bool shaking) const {
  for (int index = 0; index < heroTeamGridView->ChildCount(); ++index) SetTeamCardShakingAtIndex(shaking, index);
}

// The index must be that of an existing cell.
void TeamView::SetTeamCardShakingAtIndex(bool shaking, int index) const {
  constexpr float SwingDegrees = 1;
  const Ref<Object> card = GetCardAtIndex(index);
  tween::Kill(card);
  // Starting half a swing back makes the card rock evenly, from -0.5 to 0.5 degrees. Stopping sets
  // it upright.
  card->SetLocalRotation(shaking ? -SwingDegrees / 2 : 0);
  if (!shaking) return;
  // The random delay keeps the cards out of step.
  tween::RotateBy(card, SwingDegrees, 0.075f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Endless, Loop::PingPong)
      .SetDelay(Random().Range(0.f, 0.05f));
}

}  // namespace game
