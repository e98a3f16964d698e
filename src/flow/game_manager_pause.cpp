#include "backend/native/native.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "flow/boot.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/string_extensions.h"
#include "heroes/tutorials/story_frame.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "services/appservices/app_services_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {

using engine::Scenes;
using StringExtensions::LocalizedString;
using zarvo::common::Native;

namespace {

constexpr int LongestPauseWithoutResync = 60;
/// A push message that opened the game arrives this soon after the resume.
constexpr int PushListeningSeconds = 5;

bool CanResync() {
  // Without the game scene, or with a resync's own loading scenes still over it, there is nothing yet to bring up
  // to date, and a second pass would load the start-up scenes twice.
  const bool gameIsUp = GameManager::MainCamera() && !Scenes::IsLoaded(SceneNames::Preload);
  return gameIsUp && GameManager::Player()->MaySync && !GameManager::Player()->IsInSpinWheel;
}

/// The notice of a failed save, while it is open.
engine::Ref<PopupView> saveFaultNotice;

/// A save that failed is told once the game is on the screen, and once only until a save succeeds again. Nothing may
/// cover the notice: neither the loading screen nor the intro story, which lie above the popups, nor a popup that opens
/// after it, such as the win that the failed save was about, which would otherwise take the only telling.
void TellOfSaveFault() {
  if (const auto notice = saveFaultNotice.Get()) notice->Host().SetAsLastSibling();
  const auto model = GameManager::Model();
  const auto fault = model ? model->UntoldSaveFault() : std::nullopt;
  const auto popups = GameManager::PopupManager();
  if (!fault || !popups || !GameManager::MainCamera() || Scenes::IsLoaded(SceneNames::Preload) ||
      !GameManager::PopupCanvas() || !GameManager::PopupCanvas()->Enabled() || Scenes::FindFirst<StoryFrame>()) {
    return;
  }
  model->ToldOfSaveFault();
  saveFaultNotice = popups->PresentMessagePopup(
      LocalizedString("save_fault"), engine::Format(LocalizedString("save_fault_d"), LocalizedString(*fault)));
}

void AskForBugNote(Log::NoteCallback note) { GameManager::PopupManager()->PresentCrashPopup(std::move(note)); }

}  // namespace

void GameManager::OnApplicationPause(bool paused) {
  Log::d("GameManager => OnApplicationPause(%@)", paused);
  paused ? OnPause() : OnResume();
}

void GameManager::OnApplicationFocus(bool focused) { Log::d("GameManager => OnApplicationFocus(%@)", focused); }

void GameManager::OnPause() {
  Log::d("GameManager => OnPause");
  pauseUptime = Native::SystemUptime();
  if (model::PlayerManager::NotificationsInitialized()) {
    ClearNotifications();
    CreateNotifications();
  }
  CloseSession();
}

void GameManager::OnResume() {
  Log::d("GameManager => OnResume");
  if (!std::exchange(pausedMinimize, false)) ResyncAfterLongPause();
  resumeUptime = Native::SystemUptime();
  AppServicesManager::Instance().ListenForMessages();
  if (PlayerManager()) ClearNotifications();
  try {
    // Without a player the log gets no host until the next resume.
    if (!Player()) throw std::logic_error("there is no player yet");
    Log::BeginBugReports(*this, {this, &AskForBugNote});
  } catch (const std::exception& error) {
    Log::LogException("Log.Start", error);
  }
  OpenSession();
  OnAppResumed.Raise();
}

void GameManager::Update() {
  TellOfSaveFault();
  if (!resumeUptime || Native::SystemUptime() - *resumeUptime < PushListeningSeconds) return;
  resumeUptime.reset();
  AppServicesManager::Instance().StopListeningForMessages();
}

void GameManager::ResyncAfterLongPause() {
  if (!pauseUptime) return;
  const std::int64_t elapsed = Native::SystemUptime() - *std::exchange(pauseUptime, std::nullopt);
  Log::d("Paused for %@ seconds", elapsed);
  if (elapsed <= LongestPauseWithoutResync) return;
  Log::d("GameManager => SYNC");
  StartRoutine(StartResyncing(false));
}

engine::Routine GameManager::StartResyncing(bool force) {
  if (!CanResync()) co_return;
  Log::d(" == START SYNCING == ");
  PopupManager()->HideAllWhiteBoxes();
  const auto cover = MainCamera()->loadingScreenBackground;
  cover->SetActive(true);
  SetSuspended(true);
  // Nothing reaches the cloud until the loading screen has compared the two games.
  Player()->MaySync = false;
  if (force) {
    // The loading screen asks a player who has never started before.
    Player()->Starts = 0;
    PlayerManager()->Save();
  }
  co_await Scenes::Load(SceneNames::Preload, engine::LoadMode::Additive);
  cover->SetActive(false);
}

void GameManager::SetSuspended(bool suspended) {
  Utils::SetInputEnabled(!suspended);
  PopupCanvas()->SetEnabled(!suspended);
  MainCamera()->nonBlurCamera->SetEnabled(!suspended);
}

}  // namespace game
