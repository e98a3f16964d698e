#pragma once

#include <stop_token>

#include "engine/scene/component.h"

namespace game {

/// Rewarded advertisements for screens that wait for one and then want a single answer.
class AdManager : public engine::Component {
 public:
  /// With whether it was watched, and whether it was clicked.
  using PlayedCallback = engine::Callback<bool, bool>;

  // Setting up
  /// Only the first call does anything.
  void ConfigureAds(bool isUserChild, bool gdprConsent);
  void SetGdprConsent(bool gdprConsent);
  /// Logs an error when the answer is no.
  bool CheckInitialized() const;

  // Playing
  bool HasAd() const;
  /// Answers true as soon as there is an advertisement, and never false. Disabling this component ends the wait.
  void RequestAd(engine::Callback<bool> onRequest = {});
  /// Returns whether one was started. One that is closed early gives no answer.
  bool PlayAd(PlayedCallback onPlayed = {});
  void RemoveListener() { onAdPlayed = {}; }

 private:
  enum class ShowState { None, Request, Showing, Fail, Success, SuccessWithClick };

  void OnEnable() override { cancelOnDisable = {}; }
  void OnDisable() override { cancelOnDisable.request_stop(); }

  engine::Routine WaitForAd(engine::Callback<bool> onRequest, std::stop_token cancellation);
  void OnAdOpened() { showState = ShowState::Showing; }
  void OnAdClosed() { showState = ShowState::None; }
  void OnAdShowFailed() { Deliver(ShowState::Fail); }
  void OnAdRewardEvent() { Deliver(ShowState::Success); }
  void Deliver(ShowState result);

  bool initialized = false;
  ShowState showState = ShowState::None;
  PlayedCallback onAdPlayed;
  std::stop_source cancelOnDisable;
};

}  // namespace game
