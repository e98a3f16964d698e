/*
 * Keeps the registry of component kinds and steers each component through its lifetime. SetEnabled
 * and DestroyComponent change a flag and leave it to Synchronize to make the calls that are due.
 * Removal waits for the end of the frame, and Finish makes the last call.
 */
#include "engine/scene/component.h"

#include <map>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/schedule.h"

namespace engine {
namespace {

// Registrations run during static initialisation of other source files, in no fixed order; a
// static inside the function exists by the first of them.
std::map<std::string, ComponentFactory, std::less<>>& Factories() {
  static std::map<std::string, ComponentFactory, std::less<>> factories;
  return factories;
}

}  // namespace

std::string_view Component::TypeName() const {
  for (const auto& [name, made] : Factories()) {
    if (made == factory) return name;
  }
  return {};
}

RectTransform& Component::Rect() const { return host->Rect(); }

void Component::SetEnabled(bool value) {
  enabled = value;
  Synchronize();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!host->IsActiveInHierarchy() || leaving) {
    LogWarning("A routine was not started, because '" + host->Name() + "' is inactive");
    return {};
  }
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  return std::move(routine).Start(this, [this](const RoutineHandle& handle) { routines.push_back(handle); });
}

void Component::StopAllRoutines() {
  // The list is emptied first, so changes to it while a routine stops cannot disturb the loop.
  for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

void Component::DestroyComponent() {
  // Setting leaving makes Synchronize treat the host as inactive, so a live component gets
  // OnDisable now.
  if (std::exchange(leaving, true)) return;
  GetLifeline()->doomed = true;
  StopAllRoutines();
  Synchronize();
  Schedule::Get().AtFrameEnd({this, [this] { host->Remove(*this); }});
}

void Component::Synchronize() {
  const auto hostIsActive = [this] { return host->IsActiveInHierarchy() && !leaving; };
  // Each flag changes before its call, so re-entry does not repeat it. The host is asked again
  // after Awake: if Awake calls SetEnabled(false), OnEnable is not called.
  if (!awake && hostIsActive()) {
    awake = true;
    Guarded([this] { Awake(); });
  }
  if (live == (enabled && hostIsActive())) return;
  live = !live;
  if (live) {
    Schedule::Get().Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    whileEnabled.Reset();
    Guarded([this] { OnDisable(); });
  }
}

void Component::Finish() {
  leaving = true;
  // Only a component that woke hears OnDestroy, and only once.
  if (std::exchange(awake, false)) Guarded([this] { OnDestroy(); });
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
  if (!Factories().emplace(name, factory).second) {
    throw std::logic_error("two components are called " + std::string(name));
  }
  return true;
}

ComponentFactory FindComponentFactory(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second;
}

std::vector<std::string_view> ComponentNames() {
  std::vector<std::string_view> names;
  for (const auto& entry : Factories()) names.push_back(entry.first);
  return names;
}

}  // namespace engine
