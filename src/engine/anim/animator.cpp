/*
 * Drives a set of state machine layers from named parameters. Parameters are only stored when set;
 * each animation phase first takes the transitions that they open and then advances every layer's
 * clip. Once nothing is playing the animator drops off the animation list, so whatever could start
 * it again has to call Wake. Layers are built on first use and kept.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/animator_layer.h"
#include "engine/assets/content.h"

namespace engine {

ENGINE_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Shared Animator::Shared::FromData(const Data& name) {
  const Data entry = Content::Entries("animators").Find(name.Text());
  if (!entry) name.Fail("there is no animator '" + name.Text() + "'");
  entry.AllowOnly({"clip", "states", "layers"});
  Shared shared{Read<std::vector<StateMachine>>(entry["layers"])};
  // The entry's own clip and states go in front of its layers, the same order that Layers uses for
  // the component's fields.
  shared.layers.insert(shared.layers.begin(),
                       {ReadOr(entry["clip"], Single()).machine, StateMachine::FromData(entry["states"])});
  return shared;
}

Animator::Single Animator::Single::FromData(const Data& clip) {
  return {StateMachine::FromData(Data::Map({{"Clip", clip}}, clip.Origin()))};
}

Animator::StartValue Animator::StartValue::FromData(const Data& data) {
  const std::string& text = data.Text();
  // Parameters are all stored as floats, so true becomes 1 and false 0.
  return {text == "true" || text == "false" ? (data.Bool() ? 1.f : 0.f) : static_cast<float>(data.Number())};
}

void Animator::Bind(Fields& fields) {
  fields("use", use);
  fields("clip", clip);
  fields("states", states);
  fields("layers", moreLayers);
  fields("speed", speed);
  fields("parameters", startValues);
  // As a message, this lets a clip's event set a trigger named by the event's text.
  fields.Message("SetTrigger", this, [this](const std::string& name) { SetTrigger(name); });
}

void Animator::CheckContent() {
  // Building the layers resolves every track and event target and throws for one that fails. The
  // result is then dropped, so that first use binds afresh.
  Layers();
  layers.clear();
}

std::vector<AnimatorLayer>& Animator::Layers() const {
  if (!layers.empty()) return layers;
  std::vector<StateMachine> machines = use.layers;
  machines.insert(machines.end(), {clip.machine, states});
  machines.insert(machines.end(), moreLayers.begin(), moreLayers.end());
  for (const StateMachine& machine : machines) {
    // Empty machines get no layer, so the indices that CurrentState takes count only the machines
    // with content. The order here is also the order in which layers write.
    if (machine) layers.emplace_back(machine, Host());
  }
  return layers;
}

void Animator::Awake() {
  // try_emplace leaves alone a parameter that was set before Awake.
  for (const auto& [name, start] : startValues) parameters.try_emplace(name, Parameter{start.value});
}

void Animator::OnEnable() {
  Wake(*this);
  // Shows the pose at once rather than in the next animation phase; after a deactivation this is
  // the first state's.
  for (AnimatorLayer& layer : Layers()) layer.Write();
}

void Animator::OnDisable() {
  // If the object is still active, only the component was disabled: that is a pause, and
  // everything keeps its place.
  if (Host().IsActiveInHierarchy()) return;
  // Uses the field and not Layers(), so that an animator never used is not bound just to be reset.
  // Enter writes nothing; OnEnable does that later.
  for (AnimatorLayer& layer : layers) layer.Enter(0, 0);
  std::erase_if(parameters, [](const auto& entry) { return entry.second.isTrigger; });
}

Animator::Parameter Animator::Get(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? Parameter() : found->second;
}

void Animator::Set(std::string_view name, Parameter parameter) {
  // Replaces the trigger flag along with the value, so SetBool on a trigger's name makes it an
  // ordinary parameter.
  parameters.insert_or_assign(std::string(name), parameter);
  Wake(*this);
}

void Animator::Enter(std::string_view state, float fadeSeconds, float progress) {
  // The first layer with a state of that name takes it; a later layer with the same name is not
  // reached.
  for (AnimatorLayer& layer : Layers()) {
    if (const auto index = layer.Machine().Find(state)) {
      Wake(*this);
      layer.Enter(*index, fadeSeconds, progress);
      return layer.Write();
    }
  }
  throw std::invalid_argument("the animator of '" + Host().Path() + "' has no state '" + std::string(state) + "'");
}

void Animator::Stop() {
  for (AnimatorLayer& layer : Layers()) layer.Stop();
}

bool Animator::HasState(std::string_view state) const {
  return std::ranges::any_of(Layers(), [&](const auto& layer) { return layer.Machine().Find(state).has_value(); });
}

const std::string& Animator::CurrentState(int layer) const { return Layers().at(layer).State().name; }

// A layer also counts as playing while it fades, even if its clip is already over.
bool Animator::IsPlaying() const { return std::ranges::any_of(Layers(), &AnimatorLayer::IsMoving); }

bool Animator::IsPlaying(std::string_view state) const {
  return std::ranges::any_of(Layers(),
                             [&](const auto& layer) { return layer.IsMoving() && layer.State().name == state; });
}

// Since busy is taken before the step, a clip that ends in it still gets one more frame, in which
// a transition waiting for its end can open.
bool Animator::Advance(float seconds) {
  TakeTransitions();
  // A clip that ends in this step leaves its transitions to the next.
  const bool busy = IsPlaying();
  for (AnimatorLayer& layer : layers) {
    // An event sent by one layer may disable the animator, and the layers after it must then stand
    // still.
    if (!IsActiveAndEnabled()) break;
    const auto factor = parameters.find(layer.State().speedParameter);
    // A speed parameter replaces the state's speed. With an animator speed of 2 and a parameter of
    // 0.5, a step of 0.02 s moves the fade by 0.04 s and the clip by 0.02 s.
    layer.Advance(seconds * speed, factor == parameters.end() ? layer.State().speed : factor->second.value);
  }
  return busy;
}

void Animator::TakeTransitions() {
  // Every layer hears a trigger before any uses it up.
  std::vector<const StateMachine::Transition*> taken;
  for (AnimatorLayer& layer : Layers()) {
    if (const auto* transition = OpenTransition(layer)) {
      layer.Enter(transition->to, layer.Machine().States()[transition->to].fade);
      taken.push_back(transition);
    }
  }
  for (const auto* transition : taken) {
    for (const auto& condition : transition->conditions) {
      // Bools and numbers keep their values. The reset goes through Set and so wakes the animator
      // for another frame.
      if (Get(condition.parameter).isTrigger) ResetTrigger(condition.parameter);
    }
  }
}

const StateMachine::Transition* Animator::OpenTransition(const AnimatorLayer& layer) const {
  const auto isTrigger = [this](const auto& condition) { return Get(condition.parameter).isTrigger; };
  // Transitions from any state go before the present state's own, and within each list the first
  // open one wins.
  for (const auto& transition : layer.Machine().FromAnyState()) {
    // Only a trigger restarts the present state; a bool would do so every frame.
    const bool leadsOn = transition.to != layer.StateIndex() || std::ranges::any_of(transition.conditions, isTrigger);
    if (leadsOn && IsOpen(transition, layer)) return &transition;
  }
  for (const auto& transition : layer.State().transitions) {
    if (IsOpen(transition, layer)) return &transition;
  }
  return nullptr;
}

bool Animator::IsOpen(const StateMachine::Transition& transition, const AnimatorLayer& layer) const {
  const auto holds = [this](const auto& condition) { return condition.HoldsFor(Get(condition.parameter).value); };
  // A transition with neither exit time nor conditions is open at once, because all_of holds for
  // an empty list. A parameter never set compares as 0.
  return (!transition.exitTime || layer.HasReached(*transition.exitTime)) &&
         std::ranges::all_of(transition.conditions, holds);
}

}  // namespace engine
