#pragma once

#include "backend/utility/types.h"
#include "engine/scene/component.h"

namespace zarvo::common::utility {

/// The application's pauses, focus and end, for listeners that are not components. Once it is quitting no relay is
/// made any more, and listeners that find none are ignored.
class ApplicationState final : public engine::Component {
 public:
  static engine::Subscription OnPaused(Callback<> listener) { return Subscribe(&ApplicationState::paused, listener); }
  static engine::Subscription OnResumed(Callback<> listener) { return Subscribe(&ApplicationState::resumed, listener); }
  static engine::Subscription OnFocused(Callback<> listener) { return Subscribe(&ApplicationState::focused, listener); }
  static engine::Subscription OnUnfocused(Callback<> listener) {
    return Subscribe(&ApplicationState::unfocused, listener);
  }
  static engine::Subscription OnQuit(Callback<> listener) { return Subscribe(&ApplicationState::quit, listener); }

  static bool IsPaused();
  static bool HasFocus();
  static bool IsQuitting();

 private:
  /// Null when there is none and the application is quitting.
  static ApplicationState* Instance();
  static engine::Subscription Subscribe(engine::Event<> ApplicationState::* event, const Callback<>& listener);

  void OnApplicationPause(bool pause) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

  engine::Event<> resumed, paused, focused, unfocused, quit;
  bool isPaused = false;
  bool hasFocus = true;
};

}  // namespace zarvo::common::utility
