/*
 * Lays a level's backdrop out against the screen and gives each island its sides and its prop.
 * `SetInWorld` is the entry point and needs the assets to be set, since the ground sprite comes
 * from them. It scales the host before it measures the sky, because sizes are wanted in world
 * units and `ParentScale` divides out whatever the parents add. The gust is separate: it uses the
 * particles taken in `Awake` and stops them from a routine.
 */
#include "effects/screen/background.h"

#include "engine/anim/particle_system.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/island_assets.h"

namespace game {

using namespace engine;

namespace {

// Dividing a wanted world scale by this gives the local scale to set. An object without a parent
// gets 1, which changes nothing.
Vec2 ParentScale(const Object& object) { return object.TryParent() ? object.TryParent()->WorldScale() : Vec2(1); }

// The upper bound is left out, so the draw is 0 or 1.
bool FlipCoin(RandomSource& random) { return random.Range(0, 2) == 0; }

}  // namespace

ENGINE_COMPONENT(Background);

void Background::Bind(Fields& fields) {
  fields("bgBottom", bgBottom);
  fields("bgTop", bgTop);
  fields("islands", islands);
  fields("props", props);
}

void Background::Awake() { movementParticles = ContentManager::GetItem<ParticleSystem>("TransitionSystem", this); }

void Background::SetInWorld(int level) {
  if (const auto ground = bgBottom->Get<SpriteRenderer>()) ground->SetSprite(assets->BGBottom);
  FitToSafeArea();
  AlignBackgroundTop();
  // The level's number seeds the general source, so that a level always stands on the same islands; whatever draws
  // from that source later in the level goes on from there.
  Random() = RandomSource(level);
  ArrangeIslands(Random());
}

// Half the safe height over the distance from the safe centre to the screen's far edge in y. On a
// screen 2000 high, a safe area from 100 to 1900 gives 900 / 1000 = 0.9, and one that covers the
// whole screen gives 1.
void Background::FitToSafeArea() const {
  const Box safe = Screen::SafeArea();
  const float scale = safe.Size().y * 0.5f / (Screen::Size().y - safe.Center().y);
  Host().SetLocalPosition({});
  Host().SetLocalScale(scale / ParentScale(Host()));
}

// Makes the sky as wide as the view and lines its top edge up with the view's. With a view 10 high
// and a sky 12 high, the centre goes to y = -1, so that the sky spans -7 to 5 before the overscan.
void Background::AlignBackgroundTop() const {
  // So that a shaking camera never sees its edge.
  constexpr float Overscan = 1.05f;
  bgTop->SetFlipX(FlipCoin(Random()));
  Object& sky = bgTop->Host();
  const Vec2 size = bgTop->GetSprite().WorldSize();
  const float viewHeight = 2 * Camera::MainView().size;
  const float scaleX = viewHeight * Screen::Aspect() / size.x;
  // Keeps the sky's own proportions, so its local scale has to be read before it is overwritten
  // below.
  const float scaleY = scaleX * sky.LocalScale().y / sky.LocalScale().x;
  sky.SetLocalScale(Vec2(scaleX, scaleY) / ParentScale(sky) * Overscan);
  sky.SetPosition({0, (viewHeight - scaleY * size.y) * 0.5f});
}

void Background::ArrangeIslands(RandomSource& random) {
  for (std::size_t i = 0; i < islands.size(); ++i) {
    if (i > 0) {
      // One coin serves two islands: when this one comes from the right, the one before it leaves
      // to the left, so both travel the same way.
      const bool fromRight = FlipCoin(random);
      islands[i].StartDirection(fromRight);
      islands[i - 1].EndDirection(!fromRight);
    }
    // The sides are set by now, so a backdrop without props still gets them.
    if (props.empty()) continue;
    const auto prop = props[random.Range(0, static_cast<int>(props.size()))].Instantiate(islands[i].Island->Child(0));
    prop->SetLocalPosition({});
    prop->SetLocalScale(1);
  }
}

void Background::SetIslandMovementEffect() {
  if (!movementParticles) return;
  // Starts the gust from its beginning even if an earlier one has left the system part of the way
  // through.
  movementParticles->Rewind();
  movementParticles->Play();
  StartRoutine(StopMovementParticles());
}

Routine Background::StopMovementParticles() {
  co_await Seconds(0.75f);
  movementParticles->Stop();
}

}  // namespace game
