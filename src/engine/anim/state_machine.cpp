/*
 * Turns a map of authored states into an unchanging graph that copies of a StateMachine share.
 * FromData walks the map in order, ReadState reads a state with its clip, and ReadTransitions
 * splits the condition texts into transitions that refer to their targets by index. Nothing here
 * runs the machine: HoldsFor judges a single value, and choosing a transition is left to the
 * caller.
 */
#include "engine/anim/state_machine.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "engine/scene/fields.h"

namespace engine {
namespace {

using Test = StateMachine::Condition::Test;
using Transition = StateMachine::Transition;

// The position in the authored map is also the index in the graph, because FromData adds one state
// for each member in the same order. So a state can name one that has yet to be read.
int IndexOf(const Data& states, const std::string& name, const Data& place) {
  const auto found = std::ranges::find(states.Members(), name, &Data::Member::key);
  if (found == states.Members().end()) place.Fail("there is no state '" + name + "'");
  return static_cast<int>(found - states.Members().begin());
}

/// One of "Name", "not Name", "Name > 2", "end" and "end 0.5".
void ReadTerm(const std::vector<std::string>& words, const Data& place, Transition& transition) {
  static const std::map<std::string, Test> tests{{"=", Test::Equal},   {"!=", Test::Unequal}, {"<", Test::Less},
                                                 {">", Test::Greater}, {"<=", Test::AtMost},  {">=", Test::AtLeast}};
  const auto number = [&] { return Data::Scalar(words.back(), place.Origin()).Float(); };
  if (!words.empty() && words.size() <= 2 && words[0] == "end") {
    // A bare "end" asks for the whole clip, "end 0.5" for half of it. This branch comes first, so
    // "end" alone never tests a parameter of that name.
    transition.exitTime = words.size() == 2 ? number() : 1;
  } else if (words.size() == 1 && words[0].find_first_of("=<>!") == std::string::npos) {
    // The default test is "unequal to 0", so the bare name holds for a set bool or trigger.
    // Operators need spaces around them: "Speed>2" is one word and is refused.
    transition.conditions.push_back({words[0]});
  } else if (words.size() == 2 && words[0] == "not") {
    transition.conditions.push_back({words[1], Test::Equal});
  } else if (words.size() == 3 && tests.contains(words[1])) {
    transition.conditions.push_back({words[0], tests.at(words[1]), number()});
  } else {
    place.Fail("'" + place.Text() + "' is not a condition");
  }
}

/// Terms joined by "and", and such groups by "or"; each group is a transition of its own.
void ReadTransitions(const Data& condition, int to, std::vector<Transition>& transitions) {
  // With target 3, "Hit and Speed > 2 or end" gives two transitions to 3: one with the conditions
  // Hit and Speed > 2, and one with no conditions and an exit time of 1.
  transitions.push_back({to});
  std::vector<std::string> term;
  std::istringstream words(condition.Text());
  for (std::string word; words >> word;) {
    if (word != "and" && word != "or") {
      term.push_back(word);
      continue;
    }
    ReadTerm(std::exchange(term, {}), condition, transitions.back());
    if (word == "or") transitions.push_back({to});
  }
  // The last term has no joining word after it. An empty text or a trailing "and" gets here
  // without words and fails.
  ReadTerm(term, condition, transitions.back());
}

StateMachine::State ReadState(const std::string& name, const Data& data, const Data& states) {
  // The state and its clip are written in one node, so the keys of both are allowed, and "when"
  // too, which FromData reads.
  data.AllowOnly({"length", "loop", "ease", "tracks", "events", "speed", "fade", "when", "to", "next"});
  StateMachine::State state{.name = name, .clip = Clip::FromData(data), .fade = ReadOr(data["fade"], 0.f)};
  // The first character decides: "1.5" is a fixed speed, while "Pace" names a parameter and leaves
  // the fixed speed at 1.
  if (const Data speed = data["speed"]; speed && std::isalpha(static_cast<unsigned char>(speed.Text()[0]))) {
    state.speedParameter = speed.Text();
  } else {
    state.speed = ReadOr(speed, 1.f);
  }
  for (const Data to = data["to"]; const auto& [target, condition] : to.Members())
    ReadTransitions(condition, IndexOf(states, target, condition), state.transitions);
  // The same as "end" for that target, listed after the transitions of "to".
  if (const Data next = data["next"]) state.transitions.push_back({IndexOf(states, next.Text(), next), {}, 1});
  return state;
}

}  // namespace

bool StateMachine::Condition::HoldsFor(float parameterValue) const {
  switch (test) {
    case Test::Equal: return parameterValue == value;
    case Test::Unequal: return parameterValue != value;
    case Test::Less: return parameterValue < value;
    case Test::Greater: return parameterValue > value;
    case Test::AtMost: return parameterValue <= value;
    case Test::AtLeast: return parameterValue >= value;
  }
  return false;
}

StateMachine StateMachine::FromData(const Data& data) {
  Graph graph;
  for (const auto& [name, state] : data.Members()) {
    // These lead into the state that declares them, whose index is the present size, so this has
    // to run before the state is added.
    if (state.Has("when")) ReadTransitions(state["when"], static_cast<int>(graph.states.size()), graph.fromAnyState);
    graph.states.push_back(ReadState(name, state, data));
  }
  StateMachine machine;
  // An empty map gives a machine that tests false. Its other methods dereference the graph, so
  // test it before calling them.
  if (!graph.states.empty()) machine.graph = std::make_shared<const Graph>(std::move(graph));
  return machine;
}

std::optional<int> StateMachine::Find(std::string_view name) const {
  const auto found = std::ranges::find(graph->states, name, &State::name);
  return found == graph->states.end() ? std::nullopt : std::optional<int>(found - graph->states.begin());
}

}  // namespace engine
