/*
 * Plays a gold gain as a pop-up that rises for one second, then switches its object off and
 * reports itself to the caller for reuse.
 */
#include "effects/rewards/floating_gold.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(FloatingGold);

void FloatingGold::Bind(Fields& fields) {
  fields("plus", plus);
  fields("coin", coin);
}

void FloatingGold::Animate(int amount, Vec2 position, float yScaler, Callback<Ref<FloatingGold>> onComplete) {
  Host().SetPosition(position);
  Host().SetLocalScale(0);
  plus->SetText(Format("+{0}", amount));
  Host().SetActive(true);
  // An earlier run has faded both to alpha 0.
  plus->SetColor(Color::White());
  coin->SetColor(Color::White());

  // The rise runs beside the sequence and ends with it, as 0.2 + 0.55 + 0.25 = 1 second. A yScaler
  // of 2 gives a height between 2 and 5.
  tween::MoveLocalY(this, Host().LocalPosition().y + Random().Range(1.f, 2.5f) * yScaler, 1);
  tween::Sequence(this)
      .Append(tween::Scale(this, 1.25f, 0.2f))
      .AppendInterval(0.55f)
      .Append(tween::Fade(plus, 0, 0.25f))
      .Join(tween::Fade(coin, 0, 0.25f))
      .OnComplete(this, [this, onComplete = std::move(onComplete)] {
        // Switched off before the callback, so a callback that starts it again at once isn't
        // undone.
        Host().SetActive(false);
        onComplete(this);
      });
}

}  // namespace game
