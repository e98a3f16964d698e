/*
 * Emits particles over time and draws each from its age. `Advance` moves the clock, drops
 * particles whose life has passed, and lets `RunEmission` turn the elapsed time into `Spawn`
 * calls. A particle stores only its birth and starting values, from which `DrawParticle` works out
 * place, turn and color, so nothing is updated per particle and frame. `Advance` returns false
 * when there is nothing left to run, which is why commands that bring a system back to life call
 * `Wake`.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Bind(Fields& fields) {
  Renderer::Bind(fields);
  style.Bind(fields);
  fields("autoPlay", autoPlay);
  fields("destroyWhenDone", destroyWhenDone);
  fields.Message("Play", this, [this] { Play(); });
  fields.Message("Stop", this, [this] { Stop(); });
  fields.Message("Emit", this, [this](const std::string& count) { Emit(Data::Scalar(count).Int()); });
}

void ParticleSystem::OnEnable() {
  if (autoPlay) StartEmitting();
  // Even without `autoPlay` there may be something to run, if `Play` or `Emit` was called before
  // the object was enabled.
  if (IsPlaying()) Wake(*this);
}

void ParticleSystem::OnDisable() {
  emitting = paused = false;
  particles.clear();
}

template <class Command>
void ParticleSystem::Tell(Reach reach, const Command& command) {
  if (reach == Reach::Alone) return void(command(*this));
  for (const auto& system : Host().GetAllInChildren<ParticleSystem>()) command(*system);
}

void ParticleSystem::Play(Reach reach) {
  Tell(reach, [](ParticleSystem& system) { system.StartEmitting(); });
}

void ParticleSystem::Stop(Reach reach) {
  Tell(reach, [](ParticleSystem& system) {
    system.emitting = false;
    // A paused system has stopped advancing, so it must be woken for its living particles to
    // finish.
    if (std::exchange(system.paused, false)) system.Wake(system);
  });
}

void ParticleSystem::Pause(Reach reach) {
  // An idle system does not become paused, and one already paused stays so, although `IsPlaying`
  // is false for both.
  Tell(reach, [](ParticleSystem& system) { system.paused = system.paused || system.IsPlaying(); });
}

void ParticleSystem::Clear(Reach reach) {
  Tell(reach, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Rewind(Reach reach) {
  Tell(reach, [](ParticleSystem& system) { system.elapsed = 0; });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < std::min(count, style.maxParticles); ++i) Spawn(0);
  // Emitting lifts a pause, so older particles move on as well.
  paused = false;
  Wake(*this);
}

void ParticleSystem::StartEmitting() {
  Wake(*this);
  paused = false;
  // A system that is already emitting keeps `elapsed` and `owed`, so playing it again does not
  // repeat the burst.
  if (std::exchange(emitting, true)) return;
  elapsed = owed = 0;
  // Otherwise the first particles in world space would be strewn along the way from where the last
  // emission stopped.
  lastPosition.reset();
  // Emits the longest possible life's worth in one go, each particle backdated to its moment.
  if (style.prewarm) RunEmission(style.life.most);
}

bool ParticleSystem::Advance(float seconds) {
  if (paused) return false;
  clock += seconds;
  // Goes before the emission, so that the dead make room under `maxParticles`.
  std::erase_if(particles, [this](const Particle& particle) { return clock - particle.born >= particle.life; });
  if (emitting && seconds > 0) RunEmission(seconds);
  if (IsPlaying()) return true;

  if (!destroyWhenDone) return false;
  // Stays awake while a system below still plays, as nothing else here would notice when that one
  // ends.
  if (std::ranges::any_of(Host().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying)) return true;
  Host().Destroy();
  return false;
}

void ParticleSystem::RunEmission(float seconds) {
  const float length = style.duration.value_or(std::numeric_limits<float>::infinity());
  // Splits the time where the duration ends. With a looping duration of 1, 0.3 seconds from 0.9
  // become the stretch 0.9 to 1, which ended 0.2 ago, and then 0 to 0.2.
  while (emitting && seconds > 0) {
    const float from = elapsed;
    const float step = std::min(seconds, length - from);
    seconds -= step;
    const bool ends = step >= length - from;
    elapsed = ends ? 0 : from + step;
    EmitBetween(from, from + step, seconds);
    // A duration of 0 gives its burst once; looping it would never use up the time.
    if (ends) emitting = style.loop && length > 0;
  }
  // The map is sorted, so its last key is the latest burst. The comparison is strict because
  // `EmitBetween` leaves out the end of a stretch, so a burst exactly at `elapsed` is still due.
  const bool burstsAreOver = style.bursts.empty() || elapsed > style.bursts.rbegin()->first;
  if (!style.duration && style.rate <= 0 && burstsAreOver) emitting = false;
  if (style.worldSpace) lastPosition = Host().Position();
}

/// `age` is how long ago the stretch ended.
void ParticleSystem::EmitBetween(float from, float to, float age) {
  // `elapsed` is set to exactly 0 at each new pass and by `Rewind`, which brings the burst again.
  int sudden = from == 0 ? style.burst : 0;
  for (const auto& [time, count] : style.bursts) sudden += time >= from && time < to ? count : 0;
  for (int i = 0; i < sudden; ++i) Spawn(age);

  // Spread over the step and along the way that the object came, so that a fast trail has no gaps.
  const Vec2 wayBack = lastPosition ? *lastPosition - Host().Position() : Vec2(0);
  // At a rate of 10, a step of 0.25 owes 2.5: one particle is 0.15 late and placed 0.6 of the way
  // back, one is 0.05 late, and 0.5 carries over. `owed` starts below 1, so a rate of 0 does not
  // get as far as the division.
  for (owed += style.rate * (to - from); owed >= 1; owed -= 1) {
    const float lateness = (owed - 1) / style.rate;
    Spawn(age + lateness, wayBack * InverseLerp(0, to - from, lateness));
  }
}

void ParticleSystem::Spawn(float age, Vec2 worldShift) {
  if (ParticleCount() >= style.maxParticles) return;
  // A value centred on zero: a spread of 360 gives -180 to 180.
  const auto within = [](float width) { return ParticleStyle::Range{-width / 2, width / 2}.Pick(); };
  const Vec2 heading = Direction(style.direction + within(style.spread));
  const Vec2 inBox{within(style.box.x), within(style.box.y)};
  Affine space = Affine::From({}, 0, Vec2(UnitScale()));
  // Applied from right to left: style units to the object's, then to the world, then the shift in
  // world units.
  if (style.worldSpace) space = Affine{.origin = worldShift} * Host().WorldMatrix() * space;

  particles.push_back({.born = clock - age,
                       .life = style.life.Pick(),
                       .origin = space.Point(inBox + heading * style.radius.Pick()),
                       .velocity = space.Vector(heading * style.speed.Pick()),
                       .scale = Length(space.x),
                       .size = style.size.Pick(),
                       .rotation = style.rotation.Pick(),
                       .spin = style.spin.Pick(),
                       .tumble = style.tumble.Pick(),
                       .color = style.colors.empty() ? Color() : style.colors[Choose(style.colors.size())],
                       .sprite = Choose(style.sprites.size())});
}

int ParticleSystem::Choose(std::size_t count) const {
  const int last = static_cast<int>(count) - 1;
  // With one choice or none, the answer is 0 and no random number is used. A row beyond the list
  // is clamped: row 5 of 3 takes index 2.
  if (last <= 0) return 0;
  return row ? std::clamp(*row, 0, last) : CosmeticRandom().Range(0, last + 1);
}

float ParticleSystem::UnitScale() const {
  const Object* parent = Host().TryParent();
  // The parent counts only if it has both a rectangle and a system; objects further up are not
  // asked.
  const bool inRect = Host().TryRect() || (parent && parent->TryRect() && parent->TryGet<ParticleSystem>());
  return inRect ? ScreenUnitsPerWorldUnit : 1;
}

void ParticleSystem::Draw(Painter& painter) const {
  if (style.worldSpace) painter.UseWorldSpace();
  if (style.additive) painter.SetBlend(Blend::Additive);
  for (const Particle& particle : particles) DrawParticle(painter, particle);
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle) const {
  const auto age = static_cast<float>(clock - particle.born);
  const float lived = age / particle.life;
  // Backdating can create particles whose life is already over; they stay in the list until the
  // next `Advance`.
  if (lived >= 1) return;

  // The exact path under gravity and drag.
  const Vec2 pull{0, -style.gravity * particle.scale};
  // `kept` is the share of speed left, `coasted` its integral over the age, and `fallen` the
  // integral of that. With drag 1 at age 1 they are about 0.37, 0.63 and 0.37. Without drag the
  // plain formulas avoid dividing by zero.
  const float kept = std::exp(-style.drag * age);
  const float coasted = style.drag > 0 ? (1 - kept) / style.drag : age;
  const float fallen = style.drag > 0 ? (age - coasted) / style.drag : age * age / 2;
  const Vec2 position = particle.origin + particle.velocity * coasted + pull * fallen;

  const Sprite& sprite =
      std::cmp_less(particle.sprite, style.sprites.size()) ? style.sprites[particle.sprite] : style.sprite;
  const Vec4 growth = style.sizeOverLife ? style.sizeOverLife.Sample(lived) : Vec4(1);
  // Dividing by the sprite's width makes `size` the drawn width and keeps the proportions: a
  // sprite 2 wide at size 0.5 is scaled by 0.25.
  Vec2 scale = Vec2(growth.x, growth.y) * (particle.size * particle.scale / sprite.WorldSize().x);
  // With a tumble of 1, the sprite is edge-on after 0.25 seconds and upside down after 0.5.
  scale.y *= std::cos(2 * Pi * particle.tumble * age);
  float rotation = particle.rotation + particle.spin * age;
  if (style.stretch) {
    // The derivative of the path above. Its length is divided by the particle's scale below, so
    // that `stretch` works on speed in the style's units.
    const Vec2 velocity = particle.velocity * kept + pull * coasted;
    rotation += AngleOf(velocity);
    if (particle.scale > 0) scale.x *= 1 + *style.stretch * Length(velocity) / particle.scale;
  }
  const Color color = style.colorOverLife ? particle.color * style.colorOverLife.ColorAt(lived) : particle.color;
  painter.Draw(sprite, Affine::From(position, rotation, scale), color);
}

}  // namespace engine
