#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/state_machine.h"
#include "engine/scene/object.h"

namespace engine {

class AnimatorLayer;

/// Plays clips on its object and those below it, as its state machines say; docs/engine.md has the format. Disabling it
/// pauses it. Deactivating its object sends it back to its first states and clears the triggers.
class Animator : public Component, private Animated {
 public:
  Animator();
  ~Animator() override;
  void Bind(Fields& fields) override;
  void CheckContent() override;

  // Parameters. They need no declaration, are 0 until set (or what `parameters` starts them at), and take effect in the
  // next animation phase.
  /// Stays set until a transition uses it up.
  void SetTrigger(std::string_view name) { Set(name, {1, true}); }
  void ResetTrigger(std::string_view name) { Set(name, {0, true}); }
  void SetBool(std::string_view name, bool value) { Set(name, {value ? 1.f : 0.f}); }
  void SetInteger(std::string_view name, int value) { Set(name, {static_cast<float>(value)}); }
  void SetFloat(std::string_view name, float value) { Set(name, {value}); }
  bool GetBool(std::string_view name) const { return Get(name).value != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(Get(name).value); }
  float GetFloat(std::string_view name) const { return Get(name).value; }

  // States by name, on whichever layer has them; an unknown name throws `std::invalid_argument`
  /// Jumps to `progress`, a share of the clip's length, and shows that pose at once.
  void Play(std::string_view state, float progress = 0) { Enter(state, 0, progress); }
  void CrossFade(std::string_view state, float seconds = 0.3f) { Enter(state, seconds, 0); }
  /// Leaves everything as it stands, until a state is played or a parameter leads to one.
  void Stop();
  bool HasState(std::string_view state) const;
  const std::string& CurrentState(int layer = 0) const;
  /// Whether any clip has still to end.
  bool IsPlaying() const;
  bool IsPlaying(std::string_view state) const;

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

 private:
  struct Parameter {
    float value = 0;
    bool isTrigger = false;
  };
  /// A bool or a number that a parameter holds until it is first set.
  struct StartValue {
    static StartValue FromData(const Data& data);
    float value = 0;
  };
  /// An entry under content/animators/, by name.
  struct Shared {
    static Shared FromData(const Data& name);
    std::vector<StateMachine> layers;
  };
  /// A machine whose only state is this clip.
  struct Single {
    static Single FromData(const Data& clip);
    StateMachine machine;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool Advance(float seconds) override;

  Parameter Get(std::string_view name) const;
  void Set(std::string_view name, Parameter parameter);
  void Enter(std::string_view state, float fadeSeconds, float progress);
  void TakeTransitions();
  const StateMachine::Transition* OpenTransition(const AnimatorLayer& layer) const;
  bool IsOpen(const StateMachine::Transition& transition, const AnimatorLayer& layer) const;
  /// Bound to their targets on first use.
  std::vector<AnimatorLayer>& Layers() const;

  Shared use;
  Single clip;
  StateMachine states;
  std::vector<StateMachine> moreLayers;
  float speed = 1;
  std::map<std::string, StartValue, std::less<>> startValues;

  std::map<std::string, Parameter, std::less<>> parameters;
  mutable std::vector<AnimatorLayer> layers;
};

}  // namespace engine
