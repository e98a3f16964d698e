/*
 * Fills the debug menu's sections for the device and its services, from the log and the ads to
 * save files, cloud and notifications. The methods append captions and entries while the menu is
 * built; the callbacks they hand over run later, on a press or with typed text. Because of that
 * delay the callbacks fetch the player and the managers afresh through GameManager instead of
 * holding on to them. Changes to consents and to the notification switch are added as saving
 * entries, the others as plain buttons or inputs.
 */
#include "backend/native/native.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "flow/debug/debug_menu_popover_content_view.h"
#include "flow/debug/fps_display.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "model/save/save_files.h"
#include "platform/build_info.h"
#include "platform/services/ad_mediation.h"
#include "platform/url_opener.h"
#include "services/ads/ad_manager.h"
#include "services/social/social_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/mobile_scroll_rect.h"

namespace game {

using engine::Format;
using engine::Scenes;
using engine::TextKind;
using engine::ToText;
using zarvo::common::Native;
using Consent = model::Player::GdprConsentStatus;

namespace {

// Limits for a typed scale: 0.1 becomes 0.25 and 5 becomes 2, so a slip of the keys cannot shrink
// the picture to nothing.
constexpr float LeastScale = 0.25f;
constexpr float GreatestScale = 2;
constexpr std::size_t CorruptedBytes = 1024;
constexpr int TestNotificationSeconds = 30;

// Fetched at each call, since installing a downloaded record puts another player in place.
model::Player& Player() { return *GameManager::Player(); }

void ShowNotice(const std::string& text) { GameManager::FloatingLabelManager()->ShowMessage(text, true); }

void Crash() {
  Log::d("We're now crashing!!!");
  // Both crash buttons come here, and neither catches what is thrown.
  throw engine::NullReference("the debug menu");
}

// Zeroes the first 1024 bytes and keeps the rest. A file of 5000 bytes keeps its length, one of
// 300 grows to 1024, and a missing one is created as 1024 zeros.
void CorruptSaveFile(const platform::Path& file) {
  platform::Bytes bytes = platform::FileExists(file) ? platform::ReadBytes(file) : platform::Bytes();
  // The buffer has to grow first, or the fill would run past the end of a shorter file.
  bytes.resize(std::max(bytes.size(), CorruptedBytes));
  std::fill_n(bytes.begin(), CorruptedBytes, 0);
  platform::WriteBytes(file, bytes);
}

void Report(bool success, std::string_view successLine, std::string_view failureLine) {
  success ? Log::i(successLine) : Log::w(failureLine);
}

// The cloud may answer after the menu has closed, so the game manager owns these callbacks.

void DownloadPlayer(bool install) {
  // A null record means that the download failed. A good one is reported in either case, but takes
  // the player's place only when it is to be installed.
  const auto received = [install](model::Shared<model::Player> record) {
    Report(record != nullptr, "Success: Downloading savegame", "Error: Downloading savegame!");
    if (record && install) GameManager::Model()->SetPlayer(record, /*refresh=*/false);
  };
  GameManager::Social()->ReadSaveGame("player", {GameManager::Get(), received});
}

void UploadPlayer() {
  GameManager::PlayerManager()->Save();
  const auto sent = [](bool ok) { Report(ok, "Success: Uploading savegame", "Error: Uploading savegame!"); };
  GameManager::Social()->WriteSaveGame("player", GameManager::Player(), {GameManager::Get(), sent});
}

void DeleteCloudSaves() {
  const auto done = [](bool ok) { Report(ok, "Success: Deleting savegames", "Error: Deleting savegame!"); };
  GameManager::Social()->DeleteAllSaveGames({GameManager::Get(), done});
}

}  // namespace

void DebugMenuPopoverContentView::AddLogEntries() {
  AddLabelEntry("==== Log ====");
  AddButtonEntry("Copy log to clipboard", [] {
    Native::SetClipboard(Log::all());
    ShowNotice("Log copied to clipboard");
  });
}

void DebugMenuPopoverContentView::AddScrollEntries() {
  // The first scroll view found only supplies the starting text, which is empty when there is
  // none. A typed value goes to all the views found at that moment, and text that cannot be parsed
  // counts as 0.
  const auto addTuner = [this](const std::string& label, auto get, auto set) {
    const auto first = Scenes::FindFirst<MobileScrollRect>();
    AddInputEntry(label, first ? ToText(get(*first)) : "", TextKind::Decimal, [set](const std::string& text) {
      for (const auto& view : Scenes::FindAll<MobileScrollRect>()) set(*view, engine::ParseFloat(text).value_or(0));
    });
  };
  AddLabelEntry("\n==== SCROLL ====");
  // A member pointer wrapped by mem_fn can be called like a function, so the same helper takes a
  // plain field here and a getter below.
  addTuner("Set speedup factor:", std::mem_fn(&MobileScrollRect::speedupFactor),
           [](MobileScrollRect& view, float factor) { view.speedupFactor = factor; });
  addTuner("Set decceleration rate:", std::mem_fn(&MobileScrollRect::DecelerationRate),
           std::mem_fn(&MobileScrollRect::SetDecelerationRate));
}

void DebugMenuPopoverContentView::AddAdEntries() {
  // Asked for while the menu is being built, so that an ad has time to load before the button is
  // pressed.
  GameManager::AdManager()->RequestAd({});
  AddLabelEntry("==== Ads ====");
  AddButtonEntry("Watch Ad", [] { GameManager::AdManager()->PlayAd({}); });
  AddButtonEntry("Reset Spinwheel Timer", [] { Player().SpinWheel->openTime = DateTimeExtensions::GetInvalid(); });
  AddButtonEntry("Mediation/Test Suite", [] { platform::AdMediation::Get().LaunchTestSuite(); });
}

void DebugMenuPopoverContentView::AddPerformanceEntries() {
  AddLabelEntry("==== Perf ====");
  AddLabelEntry(Format("Current Resolution: {0} x {1}", engine::Screen::Width(), engine::Screen::Height()));
  AddInputEntry("Scale:", ToText(GameManager::ScreenScale()), TextKind::Decimal, [](const std::string& text) {
    const auto scale = engine::ParseFloat(text);
    // Text that is no number leaves the scale and the scene as they are.
    if (!scale) return;
    GameManager::SetScreenScale(std::clamp(*scale, LeastScale, GreatestScale));
    // The scene is loaded again after the change, so that it is set up anew at the new scale.
    Scenes::Load(Scenes::ActiveName());
  });
  AddLabelEntry("==== FPS ====");
  AddButtonEntry("Toggle FPS", [] { GameManager::FPS()->SetEnabled(!GameManager::FPS()->Enabled()); });
  AddButtonEntry("Crash", &Crash);
  AddButtonEntry("Soft Crash", &Crash);
}

void DebugMenuPopoverContentView::AddConsentEntries() {
  AddLabelEntry("==== User Consents ====");
  AddSavingEntry("Reset COPPA (Age Check)", [] {
    Player().Birthdate = DateTimeExtensions::GetInvalid();
    // The largest int is a limit that no real age reaches.
    Player().LegalAge = std::numeric_limits<int>::max();
  });
  AddSavingEntry("Reset GDPR Consent (Ads)", [] { Player().GdprConsentAds = Consent::NotAsked; });
  AddSavingEntry("Reset GDPR Consent (Offers)", [] { Player().GdprConsentOffers = Consent::NotAsked; });
  AddSavingEntry("Reset GDPR Consent (Outside Ads)", [] { Player().GdprConsentOutsideAds = Consent::NotAsked; });
}

void DebugMenuPopoverContentView::AddSaveFileEntries() {
  // A plain function pointer is enough, as the changes passed in carry no state. The file's path
  // is asked for at the press, and a failure is logged under the entry's caption instead of
  // leaving the callback.
  const auto addFileEntry = [this](const std::string& text, void (*change)(const platform::Path&)) {
    AddButtonEntry(text, [text, change] {
      try {
        change(model::SaveFiles::Current());
      } catch (const std::exception& error) {
        Log::LogException(text, error);
      }
    });
  };
  AddLabelEntry("==== Local Savegame ====");
  addFileEntry("Corrupt Savegame", &CorruptSaveFile);
  addFileEntry("Delete Savegame", &platform::DeleteFile);
}

void DebugMenuPopoverContentView::AddCloudEntries() {
  AddLabelEntry("==== Play Games ====");
  AddLabelEntry("Both Upload & Download will not work unless setup was completed!");
  AddButtonEntry("Open Picker", [] { GameManager::Social()->OpenSavedGamesUI(true, true); });
  AddButtonEntry("Download & Discard", [] { DownloadPlayer(/*install=*/false); });
  AddButtonEntry("Upload Player", &UploadPlayer);
  AddButtonEntry("Download Player", [] { DownloadPlayer(/*install=*/true); });
  AddButtonEntry("DELETE ALL SAVEGAMES", &DeleteCloudSaves);
}

void DebugMenuPopoverContentView::AddNotificationEntries() {
  AddLabelEntry("==== Notifications ====");
  AddButtonEntry("Schedule 30s Notification", [] {
    GameManager::PlayerManager()->ScheduleNotification("Varnoth", "Test Notification", TestNotificationSeconds,
                                                       model::PlayerManager::Profile::BackToBattle);
  });
  AddButtonEntry("Request Permission", [] { GameManager::RegisterForLocalNotifications(true); });
  // The caption is chosen when the entry is added, whereas the callback flips the switch as it
  // stands at the press.
  AddSavingEntry(Player().NotificationsEnabled ? "Disable Notifications" : "Enable Notifications",
                 [] { Player().NotificationsEnabled = !Player().NotificationsEnabled; });

  AddLabelEntry("==== Push Notifications ====");
  AddButtonEntry("Register with Zarvo Service", [] {
    GameManager::SubscribeToPush({GameManager::Get(), [](bool ok) { ShowNotice(ok ? "Push Success" : "Push FAIL"); }});
  });
  // Each press prepares and releases its own vibration, so nothing is held between presses.
  AddButtonEntry("Vibrate", [] {
    Native::PrepareVibration();
    Native::PlayVibration();
    Native::ReleaseVibration();
  });
}

void DebugMenuPopoverContentView::AddUptimeEntries() {
  // Other builds get neither the caption nor the input, so this menu cannot shift their uptime.
  if (!platform::IsDebugBuild()) return;
  AddLabelEntry("==== Uptime ====");
  AddInputEntry("Add minutes", "minutes", TextKind::Integer, [](const std::string& text) {
    // Minutes are turned into seconds and added to what earlier entries gave: 5 and then 10 raise
    // the delta by 900, and -5 takes 300 off. The 64-bit factor keeps a large number of minutes
    // from overflowing an int, and text that cannot be parsed adds 0.
    Native::UptimeDelta += std::int64_t{60} * engine::ParseInt(text).value_or(0);
  });
}

void DebugMenuPopoverContentView::AddPopupEntries() {
  AddLabelEntry("==== Rate Use ====");
  AddButtonEntry("Show Rate Us", [] {
    // The native prompt comes first where there is one, and the return keeps the game's own popup
    // from opening on top of it. That popup is the fallback, and its callback opens the rating
    // address.
    if (Native::HasRateUsPopup()) return Native::ShowRateUsPopup();
    GameManager::PopupManager()->PresentRateUsPopup({GameManager::Get(), [] { platform::OpenUrl(Config::RateURL()); }});
  });
  AddLabelEntry("==== Age Gate (Doesn't change the initial value) ====");
  AddButtonEntry("Show Age Gate", [] { GameManager::PopupManager()->PresentAgeGatePopup({}); });
}

}  // namespace game
