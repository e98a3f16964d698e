#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "model/fwd.h"

namespace game {

class GdprConsentPopupParam;
class PopupManager;
class PopupView;

/// Gets the game ready to be played: asks for the player's age and consents, starts the outside services, compares the
/// cloud's save with this device's and downloads the settings. It then loads the game scene, or, when it ran over a
/// level that is still good, goes back to that.
class LoadingScreen : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  engine::Routine Run();

  // The player's answers
  void AgeEntered(engine::DateTime birthdate);
  void AskForConsents();
  void ConsentsEntered(const GdprConsentPopupParam& consents);

  // The cloud's save; the check ends in one of the last four
  void UpdateSaveGame();
  engine::Routine SocialTimeOut();
  void Authenticated(bool success);
  void SaveGameOpened(bool success);
  void SaveGameRead(model::Shared<model::Player> cloud);
  void AskToRestore(model::Shared<model::Player> cloud);
  engine::Ref<PopupView> Ask(std::string_view titleKey, std::string_view descriptionKey, engine::Callback<bool> answer);
  /// Whatever goes wrong in `step`, the game starts with this device's record.
  void OrNoSync(const std::function<void()>& step);
  void NoSync(bool signedIn);
  void KeepBothGames();
  void RestorePlayer(model::Shared<model::Player> cloud);
  void DoNotRestore();

  // The online settings
  void UpdateOnlineSettings();
  engine::Routine SettingsTimeOut();
  void OnlineSettingsUpdated(bool success);

  // Leaving
  engine::Routine LoadScene();
  engine::Routine ReturnToLevel();

  engine::Ref<PopupManager> popupManager;

  bool enteredAge = false;
  bool enteredGdprConsents = false;
  bool syncingComplete = false;
  bool wasRestored = false;
  bool onlineSettingsComplete = false;

  engine::RoutineHandle timeOutRoutine;
  engine::RoutineHandle socialTimeOutRoutine;
  engine::Subscription settingsUpdated;
};

}  // namespace game
