#pragma once

#include <optional>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/particle_style.h"
#include "engine/render/renderer.h"

namespace engine {

/// Whether a command also goes to the particle systems below.
enum class Reach { WithChildren, Alone };

/// Emits and draws particles. On an object with a rectangle, it and the systems directly below it look as large as they
/// would in the world. A particle's place follows from its age, so those that are not drawn cost next to nothing.
class ParticleSystem : public Renderer, private Animated {
 public:
  void Bind(Fields& fields) override;
  void Draw(Painter& painter) const override;

  // Commands; deactivating the object stops and clears it
  /// Starts emitting, unless it is already, or goes on after a pause.
  void Play(Reach reach = Reach::WithChildren);
  /// The living particles fly on.
  void Stop(Reach reach = Reach::WithChildren);
  void Pause(Reach reach = Reach::WithChildren);
  void Clear(Reach reach = Reach::WithChildren);
  /// Sets the emission back to its start, so that the bursts come again.
  void Rewind(Reach reach = Reach::WithChildren);
  /// Adds particles at once, playing or not.
  void Emit(int count);

  // State
  /// While it emits or has living particles, and is not paused.
  bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
  bool IsEmitting() const { return emitting && !paused; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  // Looks
  ParticleStyle& Style() { return style; }
  /// New particles take this one of the style's `sprites`, or of its `colors`, rather than any.
  void SetTextureRow(std::optional<int> value) { row = value; }

 private:
  struct Particle {
    double born;
    float life;
    Vec2 origin;
    Vec2 velocity;
    /// The drawing space's units to one of the style's.
    float scale;
    float size;
    float rotation;
    float spin;
    float tumble;
    Color color;
    int sprite;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool Advance(float seconds) override;

  template <class Command>
  void Tell(Reach reach, const Command& command);
  void StartEmitting();
  void RunEmission(float seconds);
  void EmitBetween(float from, float to, float age);
  void Spawn(float age, Vec2 worldShift = {});
  int Choose(std::size_t count) const;
  /// The object's units to one of the style's.
  float UnitScale() const;
  void DrawParticle(Painter& painter, const Particle& particle) const;

  ParticleStyle style;
  bool autoPlay = true;
  /// Destroys the object when neither it nor a system below it plays any more.
  bool destroyWhenDone = false;
  std::optional<int> row;

  bool emitting = false;
  bool paused = false;
  double clock = 0;
  /// Seconds into the emission.
  float elapsed = 0;
  /// The share of a particle that the rate has not yet emitted.
  float owed = 0;
  std::optional<Vec2> lastPosition;
  std::vector<Particle> particles;
};

}  // namespace engine
