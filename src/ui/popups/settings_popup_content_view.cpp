/*
 * Runs the settings screen: it shows the stored switches, version and player id, and connects each
 * button to its action. Start fills the labels, hides the rows that underage players do not get,
 * and registers the listeners. The music and sound switches write to GamePrefs and redraw from
 * there, so the preferences are the one source of what is shown. Editing consents and connecting
 * the games service close this popup first, and their later callbacks are therefore tied to the
 * GameManager and not to this view.
 */
#include "ui/popups/settings_popup_content_view.h"

#include "backend/native/native.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/core/log.h"
#include "foundation/text/game_prefs.h"
#include "foundation/text/local_text.h"
#include "foundation/text/localization.h"
#include "foundation/text/string_extensions.h"
#include "model/player_manager.h"
#include "platform/deployment.h"
#include "platform/services/social_network.h"
#include "platform/url_opener.h"
#include "services/plugins/plugin_manager.h"
#include "services/social/social_manager.h"
#include "ui/interface_sound.h"
#include "ui/popups/consent/gdpr_consent_popup_param.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

using zarvo::common::Native;

namespace {

void PlaySwitchSound(bool on) { PlayInterfaceSound(on ? Sound::UI_ButtonActivate : Sound::UI_ButtonDeactivate); }

// Copies the three choices to the player and saves them before the plugins are told to apply the
// change.
void StoreConsents(const GdprConsentPopupParam& consents) {
  model::Player& player = *GameManager::Player();
  player.GdprConsentAds = consents.PlayerStatusAds();
  player.GdprConsentOffers = consents.PlayerStatusOffers();
  player.GdprConsentOutsideAds = consents.PlayerStatusOutsideAds();
  GameManager::PlayerManager()->Save();
  PluginManager::ApplyChanges();
}

void CopyPlayerId() {
  Native::SetClipboard(GameManager::Player()->UUID);
  GameManager::FloatingLabelManager()->ShowMessage(StringExtensions::LocalizedString("player_id_copied"));
}

}  // namespace

ENGINE_COMPONENT(SettingsPopupContentView);

void SettingsPopupContentView::Bind(Fields& fields) {
  fields("onSprite", onSprite);
  fields("onSpriteHi", onSpriteHi);
  fields("offSprite", offSprite);
  fields("offSpriteHi", offSpriteHi);
  fields("MusicButton", MusicButton);
  fields("MusicButtonLabelLocal", MusicButtonLabelLocal);
  fields("SoundButton", SoundButton);
  fields("SoundButtonLabelLocal", SoundButtonLabelLocal);
  fields("LanguageButton", LanguageButton);
  fields("ConsentContainer", ConsentContainer);
  fields("ConsentButton", ConsentButton);
  fields("FacebookContainer", FacebookContainer);
  fields("FacebookButton", FacebookButton);
  fields("FacebookButtonLabelLocal", FacebookButtonLabelLocal);
  fields("GooglePlayContainer", GooglePlayContainer);
  fields("GooglePlayButton", GooglePlayButton);
  fields("GooglePlayButtonLabel", GooglePlayButtonLabel);
  fields("HelpAndSupportButton", HelpAndSupportButton);
  fields("PrivacyPolicyButton", PrivacyPolicyButton);
  fields("VersionLabel", VersionLabel);
  fields("VersionButton", VersionButton);
  fields("UUIDLabel", UUIDLabel);
  fields("UUIDButton", UUIDButton);
}

void SettingsPopupContentView::Start() {
  const model::Player& player = *GameManager::Player();
  // Version name 1.2 with code 34 would read "v1.2 (34)".
  VersionLabel->SetText(Format("v{0} ({1})", Native::VersionName(), Native::VersionCode()));
  UUIDLabel->SetText(player.UUID);
  ShowSwitches();
  // False asks for the real connection state, where true would force the "connect" text.
  UpdateFacebookButton(false);
  UpdateGooglePlayButton(false);
  // All three rows are hidden together for an underage player. Their buttons still get listeners
  // below, but the player has no row to tap.
  for (const Ref<Object>& row : {ConsentContainer, FacebookContainer, GooglePlayContainer})
    row->SetActive(!player.IsUnderage());

  // The two switches listen directly and not through OnTap, because they play their own on or off
  // sound and would otherwise add the plain button sound to it.
  MusicButton->OnClick.Listen(this, &SettingsPopupContentView::ToggleMusic);
  SoundButton->OnClick.Listen(this, &SettingsPopupContentView::ToggleSound);
  OnTap(*LanguageButton, {this, [] { GameManager::Localization()->ToggleLanguage(); }});
  OnTap(*ConsentButton, {this, &SettingsPopupContentView::EditConsents});
  OnTap(*FacebookButton, {this, &SettingsPopupContentView::ToggleSocialNetwork});
  OnTap(*GooglePlayButton, {this, &SettingsPopupContentView::ToggleGamesService});
  OnTap(*HelpAndSupportButton, {this, [] { platform::OpenUrl(platform::Deployment::SupportUrl()); }});
  OnTap(*PrivacyPolicyButton, {this, [] { platform::OpenUrl(Config::ZarvoPrivacyPolicy()); }});
  OnTap(*VersionButton, {this, &CopyPlayerId});
  OnTap(*UUIDButton, {this, &CopyPlayerId});
}

void SettingsPopupContentView::OnTap(Button& button, Callback<> action) {
  // The action is captured by value, since the listener is called long after this method's
  // parameter is gone.
  button.OnClick.Listen(this, [action] {
    PlayInterfaceSound(Sound::UI_ButtonDown);
    action();
  });
}

void SettingsPopupContentView::ToggleMusic() {
  // Holds the new state, not the old one: if music was enabled this is false, so the volume
  // becomes 0 and the label key "off".
  const bool on = !GamePrefs::MusicEnabled();
  GamePrefs::SetMusicEnabled(on);
  PlaySwitchSound(on);
  GameManager::Sound()->SetBGVolume(on ? 1 : 0);
  ShowSwitches();
}

void SettingsPopupContentView::ToggleSound() {
  const bool on = !GamePrefs::SoundEnabled();
  GamePrefs::SetSoundEnabled(on);
  PlaySwitchSound(on);
  GameManager::Sound()->SetFXVolume(on ? 1 : 0);
  ShowSwitches();
}

// Redraws both switches from the preferences, so a toggle must store its new value before calling
// this.
void SettingsPopupContentView::ShowSwitches() const {
  const auto show = [this](Button& button, ILocalText& label, bool on) {
    label.SetKey(on ? "on" : "off");
    UpdateSprite(button, on ? onSprite : offSprite, on ? onSpriteHi : offSpriteHi);
  };
  show(*MusicButton, *MusicButtonLabelLocal, GamePrefs::MusicEnabled());
  show(*SoundButton, *SoundButtonLabelLocal, GamePrefs::SoundEnabled());
}

void SettingsPopupContentView::UpdateSprite(Button& button, const Sprite& normal, const Sprite& pressed) const {
  button.TargetImage()->SetSprite(normal);
  // Changes the pressed sprite alone; the button's own disabled sprite is handed back unchanged
  // because both are set in one call.
  button.SetStateSprites(pressed, button.DisabledSprite());
}

void SettingsPopupContentView::EditConsents() {
  popupView->Dismiss(false);
  const auto player = GameManager::Player();
  // Without a player or player manager this popup has already closed and no consent popup follows.
  if (!player || !GameManager::PlayerManager()) return;
  // A snapshot of the present consents. It gives the next popup its starting values and is also
  // what the outcome is compared with.
  const GdprConsentPopupParam before(player->GdprConsentAdsGiven(), player->GdprConsentOffersGiven(),
                                     player->GdprConsentOutsideAdsGiven());
  // Keeps its own copy of the snapshot, because it runs after this method has returned. Equal
  // choices are dropped, so closing the popup without a change neither saves the player nor makes
  // the plugins apply anything.
  const auto store = [before](const GdprConsentPopupParam& chosen) {
    if (chosen != before) StoreConsents(chosen);
  };
  // The callback is bound to the GameManager because this view has just been dismissed and may be
  // gone by the time the player decides.
  GameManager::PopupManager()->PresentGdprConsentPopup(false, before, {GameManager::Get(), store});
}

// Unlike the games service, this leaves the settings open in both directions, so the button's
// label has to be refreshed here.
void SettingsPopupContentView::ToggleSocialNetwork() {
  platform::SocialNetwork& network = platform::SocialNetwork::Get();
  if (network.IsLoggedIn()) {
    network.LogOut();
    UpdateFacebookButton(true);
    return;
  }
  // The outcome arrives in the callback, which sets the label again once the login has succeeded
  // or been cancelled.
  network.LogIn({"public_profile", "user_friends"}, {this, [this, &network] {
                                                       UpdateFacebookButton(false);
                                                       network.IsLoggedIn()
                                                           ? Log::d("Facebook AccessToken.UserId: %@", network.UserId())
                                                           : Log::d("Cancelled Facebook Login");
                                                     }});
  UpdateFacebookButton(false);
}

void SettingsPopupContentView::ToggleGamesService() {
  if (GameManager::Social()->IsSignedIn()) {
    GameManager::Social()->SignOut();
    UpdateGooglePlayButton(true);
    return;
  }
  // Signing in closes the settings, while signing out above keeps them open and just changes the
  // label.
  popupView->Dismiss(false);
  // Bound to the GameManager for the same reason as the consent callback. A successful sign-in
  // starts the resync routine there, so it does not depend on this popup; a failed one does
  // nothing.
  GameManager::Social()->Connect({GameManager::Get(), [](bool signedIn) {
                                    if (signedIn) GameManager::Get()->StartRoutine(GameManager::StartResyncing(true));
                                  }});
}

void SettingsPopupContentView::UpdateFacebookButton(bool reset) const {
  // With reset true the network is not asked at all and the text is "connect". A logout uses this,
  // so the label does not depend on how soon the network reports the new state.
  FacebookButtonLabelLocal->SetKey(!reset && platform::SocialNetwork::Get().IsLoggedIn() ? "disconnect" : "connect");
}

void SettingsPopupContentView::UpdateGooglePlayButton(bool reset) const {
  const Ref<SocialManager> social = GameManager::Social();
  // A missing social manager counts as not signed in and gives "connect".
  GooglePlayButtonLabel->SetKey(!reset && social && social->IsSignedIn() ? "disconnect" : "connect");
}

}  // namespace game
