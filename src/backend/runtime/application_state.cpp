#include "backend/runtime/application_state.h"

#include "backend/utility/lasting_component.h"
#include "backend/utility/logger.h"
#include "backend/utility/play_mode.h"

namespace zarvo::common::utility {
namespace {

constexpr Logger logger{"ApplicationState"};

engine::Ref<ApplicationState> instance;
bool isQuitting = false;

}  // namespace

bool ApplicationState::IsPaused() {
  const ApplicationState* state = Instance();
  return state && state->isPaused;
}

bool ApplicationState::IsQuitting() { return isQuitting || !Instance(); }

bool ApplicationState::HasFocus() {
  const ApplicationState* state = Instance();
  return state && state->hasFocus;
}

ApplicationState* ApplicationState::Instance() {
  PlayMode::Require("Can only be used in play mode");
  if (instance) return instance.Get();
  if (isQuitting) {
    logger.LogWarning("Cannot create instance while quitting");
    return nullptr;
  }
  instance = CreateLastingComponent<ApplicationState>("ApplicationState");
  return instance.Get();
}

engine::Subscription ApplicationState::Subscribe(engine::Event<> ApplicationState::* event,
                                                 const Callback<>& listener) {
  ApplicationState* state = Instance();
  return state ? (state->*event).Add(listener.GetOwner(), listener) : engine::Subscription();
}

void ApplicationState::OnApplicationPause(bool pause) {
  isPaused = pause;
  (pause ? paused : resumed).Raise();
}

void ApplicationState::OnApplicationFocus(bool focus) {
  hasFocus = focus;
  (focus ? focused : unfocused).Raise();
}

void ApplicationState::OnApplicationQuit() {
  isQuitting = true;
  quit.Raise();
}

}  // namespace zarvo::common::utility
