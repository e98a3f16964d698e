/*
 * Starts brief effects that clear up after themselves: the snow is destroyed on a timer, the shake
 * puts the camera back, and the flash goes out when its routine ends.
 */
#include "effects/screen/fx_utils.h"

#include "effects/screen/screen_flash.h"
#include "engine/anim/particle_system.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/content/content_manager.h"

namespace game::FXUtils {

using namespace engine;

namespace {

// The flash is enabled before the routine is started on it, and made white before that too, so
// that a colour set by the routine is the one that stays.
Routine RunFlash(Ref<ScreenFlash> flash, Routine routine) {
  flash->SetEnabled(true);
  flash->SetEffectEnabled(true);
  flash->SetBlitColor(Color::White());
  co_await flash->StartRoutine(std::move(routine));
  flash->SetEffectEnabled(false);
  flash->SetEnabled(false);
}

}  // namespace

Ref<ParticleSystem> ShowSnowParticles(AnyObject parent, int low, int high) {
  const auto snow = ContentManager::GetItem<ParticleSystem>("SnowSystem", parent);
  snow->Host().SetLocalPosition({0, 2});
  snow->Host().SetLocalScale(1.5f);
  snow->Emit(Random().Range(low, high));
  snow->Host().DestroyAfter(2);
  return snow;
}

void CameraShake(float intensity) {
  // Kept between calls, so that a new shake can find and end the last one.
  [[clang::no_destroy]] static Tween cameraShakeSequence;
  const Ref<Camera> camera = Camera::Main();
  // Has to come before the rest position is read below. Otherwise a camera caught in the middle of
  // a shake would take that spot for its rest and stay off centre.
  cameraShakeSequence.Kill(true);
  // A scene without a camera, as in the unit tests, has nothing to shake.
  if (!camera) return;
  cameraShakeSequence =
      tween::Sequence(camera)
          .Append(tween::ShakePosition(camera, 0.2f, Vec2(intensity), 50, 45))
          .AppendCallback([camera, rest = camera->Host().LocalPosition()] { camera->Host().SetLocalPosition(rest); });
}

RoutineHandle DoScreenFlash(const Ref<ScreenFlash>& screenFlash, Routine routine) {
  return screenFlash->StartRoutine(RunFlash(screenFlash, std::move(routine)));
}

}  // namespace game::FXUtils
