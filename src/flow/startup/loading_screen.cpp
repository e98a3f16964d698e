/*
 * Takes the player through the questions, then lets the check of the cloud's save and the download
 * of the settings run side by side. Run is the main thread of control: it waits for the answers in
 * turn, starts both jobs and hands over to LoadScene. The popups and services answer through
 * callbacks, which set flags that the waiting routines watch. Each of those flags must therefore
 * be set on failure too, or the start-up would stand still.
 */
#include "flow/startup/loading_screen.h"

#include "backend/native/native.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "flow/boot.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/player_manager.h"
#include "platform/device.h"
#include "services/plugins/plugin_manager.h"
#include "ui/popups/consent/gdpr_consent_popup_param.h"
#include "ui/popups/popup_manager.h"

namespace game {

using engine::Routine;
using engine::Scenes;
using Consent = model::Player::GdprConsentStatus;

namespace {

constexpr int DaysPerYear = 365;
constexpr float SettingsTimeOutSeconds = 10;
constexpr float ReturnToLevelSeconds = 2.5f;

// A country that is not in the table gets the default of 13, while "DE" gets 16.
int AgeOfConsent() {
  const auto found = Config::CoppaAge.find(zarvo::common::Native::DeviceCountry());
  return found == Config::CoppaAge.end() ? Config::DefaultCoppaAge : found->second;
}

// One open question is enough to bring up the popup for all three. An underage player is not
// asked, so the open statuses stay as they are.
bool NeedsConsents(const model::Player& player) {
  return !player.IsUnderage() &&
         (player.GdprConsentAds == Consent::NotAsked || player.GdprConsentOffers == Consent::NotAsked ||
          player.GdprConsentOutsideAds == Consent::NotAsked);
}

}  // namespace

ENGINE_COMPONENT(LoadingScreen);

void LoadingScreen::Bind(engine::Fields& fields) { fields("popupManager", popupManager); }

void LoadingScreen::Awake() { GameManager::EnsureExists(); }

void LoadingScreen::Start() {
  if (const auto player = GameManager::Player()) {
    // Stays false while the two saves are being compared; AllowSync sets it on whichever record
    // wins.
    player->MaySync = false;
    ++player->Analytics->AppSessions;
  }
  StartRoutine(Run());
}

// The age comes before the consents because NeedsConsents passes over underage players. The
// plugins start after both, when the answers already stand in the record.
Routine LoadingScreen::Run() {
  const bool hasBirthdate = DateTimeExtensions::IsValid(GameManager::Player()->Birthdate);
  Log::d("Player has birthdate? %@", hasBirthdate);
  if (!hasBirthdate) {
    popupManager->PresentAgeGatePopup({this, &LoadingScreen::AgeEntered});
    co_await engine::Until([this] { return enteredAge; });
  }

  enteredGdprConsents = !NeedsConsents(*GameManager::Player());
  if (!enteredGdprConsents) {
    AskForConsents();
    co_await engine::Until([this] { return enteredGdprConsents; });
  }

  PluginManager::Init();
  GameManager::InitOnlineSettings();
  // Neither this call nor the next holds up the routine. LoadScene waits for their results through
  // syncingComplete and onlineSettingsComplete.
  UpdateSaveGame();
  UpdateOnlineSettings();
  co_await LoadScene();
}

void LoadingScreen::AgeEntered(engine::DateTime birthdate) {
  const auto player = GameManager::Player();
  player->Birthdate = birthdate;
  // The legal age is kept in days, without leap days: an age of 13 becomes 13 * 365 = 4745.
  player->LegalAge = AgeOfConsent() * DaysPerYear;
  // Set last, because enteredAge releases Run, which goes on to read the record. RestorePlayer and
  // DoNotRestore also pass the flag on when they replace the record.
  player->EnteredAge = enteredAge = true;
}

void LoadingScreen::AskForConsents() {
  const auto player = GameManager::Player();
  // With no popup nobody could answer, so the flag is set here to keep Run from waiting forever.
  // The statuses stay unasked, and the next start tries again.
  if (!popupManager || !player) {
    Log::e("[LoadingScreen] Failed to display popup GdprConsent");
    enteredGdprConsents = true;
    return;
  }
  const GdprConsentPopupParam current{player->GdprConsentAdsGiven(), player->GdprConsentOffersGiven(),
                                      player->GdprConsentOutsideAdsGiven()};
  popupManager->PresentGdprConsentPopup(true, current, {this, &LoadingScreen::ConsentsEntered});
}

void LoadingScreen::ConsentsEntered(const GdprConsentPopupParam& consents) {
  const auto player = GameManager::Player();
  player->GdprConsentAds = consents.PlayerStatusAds();
  player->GdprConsentOffers = consents.PlayerStatusOffers();
  player->GdprConsentOutsideAds = consents.PlayerStatusOutsideAds();
  GameManager::PlayerManager()->Save();
  enteredGdprConsents = true;
  Log::d("Behavioral Ads consent: %@, Personalized Offers consent: %@, Collect IDs consent: %@", consents.Ads(),
         consents.Offers(), consents.OutsideAds());
}

void LoadingScreen::UpdateOnlineSettings() {
  const bool reachable = platform::Device::IsNetworkReachable();
  Log::d("LoadingScreen => Reachability(%@)", reachable);
  // Without a network the failure is reported at once, which spares the player the ten seconds of
  // the time-out.
  if (!reachable) return OnlineSettingsUpdated(false);

  // The subscription has to stand before the request goes out, or an answer given inside the call
  // would be missed.
  settingsUpdated = GameManager::OnOnlineSettingsUpdated.Add(this, &LoadingScreen::OnlineSettingsUpdated);
  GameManager::UpdateOnlineSettings();
  // An answer from the request cache comes inside the call; a time-out after it would report a failure.
  if (!onlineSettingsComplete) timeOutRoutine = StartRoutine(SettingsTimeOut());
}

Routine LoadingScreen::SettingsTimeOut() {
  co_await engine::Seconds(SettingsTimeOutSeconds);
  Log::w("LoadingScreen => !!TIME OUT!!");
  OnlineSettingsUpdated(false);
}

// Ends the wait for the settings, whether by an answer, the time-out or a missing network.
// Stopping the timer and dropping the subscription keep a later answer or time-out from reporting
// again. A failure also sets the flag, so the game starts without fresh settings.
void LoadingScreen::OnlineSettingsUpdated(bool success) {
  timeOutRoutine.Stop();
  settingsUpdated.Reset();
  Log::d("LoadingScreen => Updated(%@)", success);
  Log::d("LoadingScreen => Valid(%@)", GameManager::SettingsValid());
  Log::d("LoadingScreen => Settings(%@)", "not-null");
  onlineSettingsComplete = true;
}

Routine LoadingScreen::LoadScene() {
  // The sync has to end first, because wasRestored decides below whether a level may be resumed.
  co_await engine::Until([this] { return syncingComplete; });
  Log::d("Syncing complete ...");
  Log::d("Player was updated? %@", wasRestored);
  const engine::Ref<engine::Canvas> canvas = GameManager::PopupCanvas();

  // After a restore the running level belongs to the record that was replaced, so the game scene
  // is loaded anew even if a level is there.
  if (!wasRestored) {
    const bool hasGameScene = std::ranges::count(GameManager::LoadedScenes(), SceneNames::Game) > 0;
    const bool hasLevel = GameManager::LevelState() != nullptr;
    Log::d("GameScene != null? %@", hasGameScene);
    Log::d("LevelState != null? %@", hasLevel);
    if (hasGameScene && hasLevel) {
      co_await ReturnToLevel();
      co_return;
    }
  }

  const engine::SceneLoad game = Scenes::Load(SceneNames::Game);
  // The scene loads while the settings are still on their way, but is held back from activation,
  // so that its objects don't wake before the download has succeeded or failed.
  game.AllowActivation(false);
  co_await engine::Until([this] { return onlineSettingsComplete; });
  game.AllowActivation(true);
  if (canvas) canvas->SetEnabled(true);
  co_await game;
}

Routine LoadingScreen::ReturnToLevel() {
  // The level goes on by the settings that this run has fetched.
  co_await engine::Until([this] { return onlineSettingsComplete; });
  co_await engine::Seconds(ReturnToLevelSeconds);
  GameManager::SetSuspended(false);
  const engine::SceneLoad loading = Scenes::Unload(SceneNames::Loading);
  // Both unloads are started before either is awaited, so they can overlap.
  const engine::SceneLoad preload = Scenes::Unload(SceneNames::Preload);
  co_await loading;
  co_await preload;
  GameManager::SetSuspended(false);
}

}  // namespace game
