#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace engine {

/// The authored states of one layer of an animator; cheap to copy. The first state is where it starts.
class StateMachine {
 public:
  /// A test of one parameter. Triggers and bools are 0 or 1.
  struct Condition {
    enum class Test { Equal, Unequal, Less, Greater, AtMost, AtLeast };

    bool HoldsFor(float parameterValue) const;

    std::string parameter;
    Test test = Test::Unequal;
    float value = 0;
  };

  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    /// The share of the clip that must have played.
    std::optional<float> exitTime;
  };

  struct State {
    std::string name;
    Clip clip;
    float speed = 1;
    /// A float that multiplies the speed, once it has been set.
    std::string speedParameter;
    /// Seconds of the cross-fade into this state.
    float fade = 0;
    std::vector<Transition> transitions;
  };

  /// A map of states by name.
  static StateMachine FromData(const Data& data);

  explicit operator bool() const { return graph != nullptr; }
  std::span<const State> States() const { return graph->states; }
  /// These are tried first, whatever the state.
  std::span<const Transition> FromAnyState() const { return graph->fromAnyState; }
  std::optional<int> Find(std::string_view name) const;

 private:
  struct Graph {
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
  };

  std::shared_ptr<const Graph> graph;
};

}  // namespace engine
