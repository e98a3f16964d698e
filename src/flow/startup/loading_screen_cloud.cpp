/*
 * Decides which save the game goes on with, this device's or the cloud's. Signing in, opening the
 * save and reading it follow one another as callbacks, and a failure at any of these steps leads
 * to NoSync. A save that was read is either settled by comparing the records or put to the player
 * in AskToRestore. Every ending sets syncingComplete, for which LoadScene waits, and wasRestored,
 * which tells it whether the record was replaced by the cloud's.
 */
#include "flow/game_manager.h"
#include "flow/startup/loading_screen.h"
#include "foundation/core/log.h"
#include "foundation/text/string_extensions.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "services/social/social_manager.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {

using model::Player;
using model::PlayerManager;
using model::Shared;
using StringExtensions::LocalizedString;

namespace {

constexpr char SaveGameName[] = "player";
constexpr float SocialTimeOutSeconds = 10;

void LogRecord(std::string_view origin, const Player& record) {
  Log::d("LoadingScreen: %@ Starts = %@; LastUpdated = %@; LastLevelID = %@", origin, record.Starts,
         record.LastUpdated.ToString("yyyy-MM-dd HH:mm:ss.ffff"), PlayerManager::LastLevelID(&record));
}

/// The record that has come further is the newer one; the clock only breaks a tie.
bool IsNewer(const Player& record, const Player& other) {
  // Pairs compare their first members first: a record at level 12 saved yesterday is newer than
  // one at level 11 saved today.
  return std::pair(PlayerManager::LastLevelID(&record), record.LastUpdated) >
         std::pair(PlayerManager::LastLevelID(&other), other.LastUpdated);
}

// Writes to whichever record is current, so a caller that replaces the player must do so before
// calling this.
void AllowSync(bool signedIn) {
  GameManager::Player()->MaySync = true;
  GameManager::Player()->WasSignedIn = signedIn;
}

}  // namespace

void LoadingScreen::UpdateSaveGame() {
  // An underage player is not signed in at all, and the check ends here with this device's record.
  if (GameManager::Player()->IsUnderage()) return NoSync(false);
  // The timer starts before the request, so that an answer given inside the call finds it running
  // and can stop it.
  socialTimeOutRoutine = StartRoutine(SocialTimeOut());
  GameManager::Social()->Authenticate({this, &LoadingScreen::Authenticated});
}

engine::Routine LoadingScreen::SocialTimeOut() {
  co_await engine::Seconds(SocialTimeOutSeconds);
  Log::w("LoadingScreen: Social TimeOut");
  NoSync(false);
}

void LoadingScreen::Authenticated(bool success) {
  // Stopped on success and failure alike. Otherwise the time-out would call NoSync while the save
  // is being read or the player is still thinking about a question.
  socialTimeOutRoutine.Stop();
  Log::d(success ? "LoadingScreen: Auth SUCCESS" : "LoadingScreen: Auth FAIL");
  if (!success) return NoSync(false);
  GameManager::Social()->InitSaveGame(SaveGameName, {this, &LoadingScreen::SaveGameOpened});
}

void LoadingScreen::SaveGameOpened(bool success) {
  Log::d(success ? "LoadingScreen: Open SaveGame SUCCESS" : "LoadingScreen: Open SaveGame FAIL");
  // The sign-in itself has worked and just the save could not be opened, so the player still
  // counts as signed in.
  if (!success) return NoSync(true);
  GameManager::Social()->ReadSaveGame(SaveGameName, {this, &LoadingScreen::SaveGameRead});
}

void LoadingScreen::SaveGameRead(Shared<Player> cloud) {
  if (!cloud) {
    Log::d("LoadingScreen: Read SaveGame FAIL");
    return NoSync(true);
  }
  OrNoSync([&] {
    const auto local = GameManager::Player();
    LogRecord("Local ", *local);
    LogRecord("Social", *cloud);
    const bool isNewer = IsNewer(*cloud, *local);
    Log::d("LoadingScreen: Social SaveGame isNewer: %@", isNewer);

    // A fresh install has Starts at 0, and a record that was last signed out has WasSignedIn
    // false. In both cases the player is asked, even if the cloud's record is older. Otherwise the
    // comparison decides without a question.
    const bool hasSyncedBefore = local->Starts > 0 && local->WasSignedIn;
    if (!hasSyncedBefore) return AskToRestore(cloud);
    isNewer ? RestorePlayer(cloud) : NoSync(true);
  });
}

// Asks up to two questions. Yes to the first restores the cloud's game; no leads to the second,
// where yes starts over and no keeps both games. The handlers run after this method has returned,
// so they hold the cloud's record by value. Each wraps its work in OrNoSync again, because the try
// block in SaveGameRead has been left by then.
void LoadingScreen::AskToRestore(Shared<Player> cloud) {
  const auto confirmed = [this](bool startOver) { OrNoSync([&] { startOver ? DoNotRestore() : KeepBothGames(); }); };
  const auto answered = [this, cloud, confirmed](bool restore) {
    OrNoSync([&] {
      if (restore) return RestorePlayer(cloud);
      // Yes erases every game the player has: it wears the warning's red, not the green of a glad choice.
      const auto buttons =
          Ask("restore_title_1", "restore_desc_1", {this, confirmed})->Host().GetAllInChildren<TitlePopupButton>();
      if (!buttons.empty()) buttons.back()->MakeWarning();
    });
  };
  Ask("restore_title", "restore_desc", {this, answered});
}

engine::Ref<PopupView> LoadingScreen::Ask(std::string_view titleKey, std::string_view descriptionKey,
                                          engine::Callback<bool> answer) {
  const auto popup =
      popupManager->PresentYesNoPopup(LocalizedString(titleKey), LocalizedString(descriptionKey), std::move(answer));
  // The start-up waits for yes or no. A popup closed without an answer would leave syncingComplete
  // unset and LoadScene waiting.
  popup->SetCloseButtonVisible(false);
  return popup;
}

void LoadingScreen::OrNoSync(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::LogException("SaveGameRead", error);
    NoSync(true);
  }
}

void LoadingScreen::NoSync(bool signedIn) {
  Log::d("LoadingScreen: NoSync");
  // Signs out a player who was signed in earlier but counts as underage now. This has to come
  // before AllowSync, which overwrites WasSignedIn.
  if (GameManager::Player()->WasSignedIn && GameManager::Player()->IsUnderage()) GameManager::Social()->SignOut();
  AllowSync(signedIn);
  syncingComplete = true;
  wasRestored = false;
}

void LoadingScreen::KeepBothGames() {
  // A player who wants neither the cloud's game nor a new one plays on with this device's, and the cloud keeps the
  // other device's: signed out, no save of this one reaches it, and no start asks again. Connecting in the settings
  // brings the question back.
  GameManager::Social()->SignOut();
  NoSync(false);
}

void LoadingScreen::RestorePlayer(Shared<Player> cloud) {
  Log::d("LoadingScreen: RestorePlayer");
  // Taken before SetPlayer, because afterwards the game manager hands out the cloud's record. The
  // merge needs this device's old one.
  const auto local = GameManager::Player();
  GameManager::Model()->SetPlayer(std::move(cloud), /*refresh=*/false);
  GameManager::Model()->MergePlayerPreloadData(local, enteredAge, enteredGdprConsents);
  // Comes after the swap, so that the flags land on the restored record and not on the one it
  // replaced.
  AllowSync(true);
  syncingComplete = wasRestored = true;
}

void LoadingScreen::DoNotRestore() {
  Log::d("LoadingScreen: DoNotRestore");
  const auto local = GameManager::Player();
  GameManager::Model()->ResetPlayer();
  GameManager::Model()->MergePlayerPreloadData(local, enteredAge, enteredGdprConsents);
  // When signed in, AllowSync waits for the deletion to be answered, and runs even if it failed.
  // The screen itself goes on at once, since syncingComplete is set below without waiting. The
  // callback hangs on the game manager and touches nothing of this screen.
  if (GameManager::Social()->IsSignedIn()) {
    // This screen may be gone before the answer comes.
    GameManager::Social()->DeleteAllSaveGames({GameManager::Get(), [](bool deleted) {
                                                 if (!deleted) Log::e("Error: Deleting all SaveGames");
                                                 AllowSync(true);
                                               }});
  } else {
    AllowSync(false);
  }
  syncingComplete = true;
  wasRestored = false;
}

}  // namespace game
