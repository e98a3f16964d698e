/*
 * Runs the map screen's buttons, its timed offers and its guided introductions. OnEnable
 * subscribes to the player's events and refreshes buttons from the player and the tutorial
 * progress; later events refresh single buttons. Update checks the four offer windows every frame:
 * an unset end date opens a window, a passed one closes it, and for two offers a passed pause
 * opens it again. These changes are written to the player and saved. StartTutorial picks at most
 * one introduction each time the menu is shown.
 */
#include "meta/map/map_menu.h"

#include "backend/native/native.h"
#include "battle/boosters/booster_manager.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/level_info.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/pool_system.h"
#include "foundation/core/utils.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "meta/main_menu.h"
#include "meta/map/daily_event_presenter.h"
#include "meta/map/daily_login_presenter.h"
#include "meta/map/island_view.h"
#include "meta/map/map_view.h"
#include "meta/map/spin_wheel_presenter.h"
#include "meta/map/time_chest_presenter.h"
#include "meta/win_streak/win_streak_map_button_presenter.h"
#include "model/analytics.h"
#include "model/daily_event.h"
#include "model/hero.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/spin_wheel.h"
#include "model/tutorial_progress.h"
#include "platform/device.h"
#include "platform/url_opener.h"
#include "services/analytics/analytics_events.h"
#include "store/page/card_packs_view.h"
#include "store/page/store_view.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/popups/contents/event_popup_content_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;
using namespace engine::tween;
using DateTimeExtensions::NowWithDelta;
using StringExtensions::LocalizedFormat;
using StringExtensions::LocalizedString;

namespace {

// Lengths of the offer windows and of the pauses between them. The last try is open for 24 hours
// and shut for 48, so it returns 72 hours after it opened; the open-app offer returns after 96.
// The other two have no pause.
constexpr double StarterPackHours = 48;
constexpr double FirstHunterHours = 24;
constexpr double LastTryHours = 24;
constexpr double LastTryPauseHours = 48;
constexpr double OpenAppHours = 24;
constexpr double OpenAppPauseHours = 72;
// The trigger starts an offer icon's attention animation, and the flag is lowered with it.
// CallNextIconAnimation passes over an icon until its flag is up again.
constexpr char AttentionTrigger[] = "Animate";
constexpr char IdleFlag[] = "SetToIdle";

/// The removed items are made up for.
constexpr int ItemsRemovedDiamonds = 250;

model::PlayerManager& Manager() { return *GameManager::PlayerManager(); }

/// The year-1 date that stands for a window that has not begun.
bool IsUnset(DateTime date) { return date.Year() == 1; }

void Save() { Manager().Save(); }

/// Makes a tutorial overlay of the content, and starts it when it asks to be started.
void StartOverlay(const char* name, bool startSteps) {
  // Content that does not hold the overlay makes this a quiet no-op, so a caller cannot tell
  // whether anything was shown.
  if (!ContentManager::ItemExists(name)) return;
  const Ref<Object> overlay = ContentManager::GetItem<Object>(name);
  if (startSteps) overlay->SendMessage("StartSteps");
}

/// Whether an offer icon's animator takes part in the turns. The overlay is enabled before the icons below it when the
/// menu comes back from a level, so an icon that stands in the column counts before its own animator has woken.
bool TakesTurns(const engine::Animator& animator) {
  return animator.Enabled() && animator.Host().IsActiveInHierarchy();
}

}  // namespace

ENGINE_COMPONENT(MapMenu);

void MapMenu::Bind(Fields& fields) {
  fields("mapView", mapView);
  fields("keyChestButtonObject", keyChestButtonObject);
  fields("dailyLoginButtonObject", dailyLoginButtonObject);
  fields("spinWheelButton", spinWheelButton);
  fields("dailyEventButton", dailyEventButton);
  fields("DailyLoginPresenter", dailyLoginPresenter);
  fields("SpinWheelPresenter", spinWheelPresenter);
  fields("DailyEventPresenter", dailyEventPresenter);
  fields("TimeChestPresenters", TimeChestPresenters);
  fields("LeftColumnTopContainer", LeftColumnTopContainer);
  fields("RightColumnTopContainer", RightColumnTopContainer);
  fields("PopupViewPrefab", PopupViewPrefab);
  fields("TitlePopupButtonPrefab", TitlePopupButtonPrefab);
  fields("EventPopupContentViewPrefab", EventPopupContentViewPrefab);
  fields("_winStreakIconObject", _winStreakIconObject);
  fields.Optional("winStreakButton", winStreakButton);
  fields("_offersIconAnimator", _offersIconAnimator);
  fields("starterPackButtonObject", starterPackButtonObject);
  fields("starterPackTextComponent", starterPackTextComponent);
  fields("firstHunterPackButtonObject", firstHunterPackButtonObject);
  fields("firstHunterPackTextComponent", firstHunterPackTextComponent);
  fields("_huntersIcon", _huntersIcon);
  fields("_cardsBackground", _cardsBackground);
  fields("_listOfCardBackgrounds", _listOfCardBackgrounds);
  fields("lastTryButtonObject", lastTryButtonObject);
  fields("lastTryTextComponent", lastTryTextComponent);
  fields("openAppButtonObject", openAppButtonObject);
  fields("openAppTextComponent", openAppTextComponent);
  fields("playButton", playButton);
}

// Life

void MapMenu::Awake() {
  // Fetched before the first refresh of the offers, which attaches handlers to these buttons.
  starterPackButtonComponent = starterPackButtonObject->Get<Button>();
  firstHunterPackButtonComponent = firstHunterPackButtonObject->Get<Button>();
  lastTryButtonComponent = lastTryButtonObject->Get<Button>();
  openAppButtonComponent = openAppButtonObject->Get<Button>();
  // Attached here and not in OnEnable, so that showing the menu again does not add a second
  // handler.
  playButton->OnClick.Listen(this, &MapMenu::PlayButtonPressed);
}

void MapMenu::OnEnable() {
  model::PlayerManager& manager = Manager();
  // OnEnable subscribes anew each time the menu is shown. The subscriptions gather in playerEvents
  // so that OnDisable can drop them with one Reset; otherwise each return to the map would add
  // another set of calls.
  playerEvents += manager.OnKeyChestChanged.Add(this, &MapMenu::ChestListChanged);
  playerEvents += manager.OnGameEventReceived.Add(this, &MapMenu::DailyEventChanged);
  playerEvents += manager.OnGameEventCompleted.Add(this, &MapMenu::DailyEventChanged);
  playerEvents += manager.OnDailyLoginRewarded.Add(this, &MapMenu::DailyLoginChanged);
  popupCount = GameManager::PopupManager()->OnChildCountChange.Add(this, &MapMenu::OnPopupCountChange);
  RefreshDailyLogin();
  RefreshKeyChest();
  RefreshSpinWheel();
  RefreshWinStreak();
  // The first enable comes before Start, which runs the tutorial itself. Without this flag the
  // first showing would run it twice; with it, later showings run it from here.
  if (started) StartTutorial();
  // Must come before the loop below, which looks at which icons are active.
  RefreshOffers();
  // Only the first icon that takes part is started; the others get their turn through
  // CallNextIconAnimation.
  for (const auto& animator : _offersIconAnimator) {
    if (!TakesTurns(*animator)) continue;
    animator->SetTrigger(AttentionTrigger);
    animator->SetBool(IdleFlag, false);
    break;
  }
}

void MapMenu::Start() {
  started = true;
  StartTutorial();
}

void MapMenu::Update() { UpdateOfferWindows(); }

void MapMenu::OnDisable() {
  playerEvents.Reset();
  popupCount.Reset();
}

void MapMenu::ChestListChanged(model::Player& /*player*/) { RefreshKeyChest(); }

void MapMenu::DailyEventChanged(model::Player& /*player*/, model::Shared<model::GameEvent> /*event*/) {
  RefreshDailyEvent();
}

void MapMenu::DailyLoginChanged(model::Player& /*player*/, model::Shared<model::DailyLogin::Reward> /*reward*/) {
  // The presenter listens to the same event while it is enabled. Whichever call comes second finds
  // the new state already on display and returns.
  dailyLoginPresenter->UpdateState();
}

void MapMenu::OnPopupCountChange(int openedPopups) {
  // Waits until the last popup has closed, so the chest is not refreshed behind one that is still
  // open.
  if (openedPopups == 0) RefreshKeyChest();
}

// The buttons

void MapMenu::RefreshLeftColumn() {
  const model::Player& player = *GameManager::Player();
  const model::TutorialProgress& tutorial = *GameManager::Tutorial();
  // Any one of these four keeps the column on screen. The last try counts through a flag that
  // means ended, so it is negated, while the open-app flag means running.
  LeftColumnTopContainer->SetActive(tutorial.DailyLoginIntroduced() || tutorial.ShowSpinWheel() ||
                                    !player.lastTryTimeEnded || player.openAppTimeGoing);
}

void MapMenu::RefreshDailyLogin() {
  dailyLoginButtonObject->SetActive(GameManager::Tutorial()->DailyLoginIntroduced());
  RefreshLeftColumn();
}

void MapMenu::RefreshSpinWheel() {
  // Cleared first because this refresh runs at every enable; otherwise one tap would call
  // SpinWheelSelected several times. A player without a wheel is left with no handler.
  spinWheelButton->OnClick.Clear();
  spinWheelButton->Host().SetActive(GameManager::Tutorial()->ShowSpinWheel());
  RefreshLeftColumn();
  if (!GameManager::Player()->SpinWheel) return;
  spinWheelButton->OnClick.Listen(this, &MapMenu::SpinWheelSelected);
  spinWheelPresenter->PresentSpinWheel();
}

void MapMenu::SpinWheelDidSpin() const {
  if (spinWheelPresenter) spinWheelPresenter->UpdateChestUI(false);
}

// Null while the button is missing, so callers must check the result.
Ref<Object> MapMenu::SpinWheelPresenter() const { return spinWheelButton ? &spinWheelButton->Host() : nullptr; }

void MapMenu::SpinWheelSelected() {
  GameManager::Sound()->Play(Sound::Popup_Open);
  const auto wheel = GameManager::Player()->SpinWheel;
  if (!wheel) return;
  // The wheel's own wait is tested before the network, so a player who cannot spin yet gets that
  // message even when offline. SpinWheelDidSpin goes along as the callback that updates the
  // wheel's button.
  if (!wheel->CanBeOpened()) {
    GameManager::FloatingLabelManager()->ShowMessage(LocalizedString("spinning_w"), true);
  } else if (platform::Device::IsNetworkReachable()) {
    GameManager::PopupManager()->PresentSpinWheel({this, &MapMenu::SpinWheelDidSpin});
  } else {
    GameManager::PopupManager()->PresentMessagePopup(LocalizedString("no_internet"), LocalizedString("error_internet"));
  }
}

void MapMenu::RefreshWinStreak() {
  _winStreakIconObject->SetActive(GameManager::Player()->WinStreakLevel > 0);
  if (winStreakButton) winStreakButton->Present();
  // The booster manager may be absent, and then only the icon and the button are refreshed.
  if (const auto boosters = GameManager::BoosterManager()) boosters->PresentWinStreakPopup();
}

void MapMenu::RefreshDailyEvent() {
  RefreshLeftColumn();
  const auto event = GameManager::Player()->DailyEvent;
  dailyEventPresenter->PresentDailyEvent(event);
  // The presenter gets the event in any state, even null, but a tap handler is attached only for
  // one that can be played. It stays attached when the status moves on, which is why
  // DailyEventSelected tests the status again.
  if (!event || event->CurrentStatus() != model::DailyEvent::Status::Received) return;
  dailyEventButton->OnClick.Clear();
  dailyEventButton->OnClick.Listen(this, &MapMenu::DailyEventSelected);
}

void MapMenu::DailyEventSelected() {
  GameManager::Sound()->Play(Sound::UI_DailyEventClicked);
  const auto event = GameManager::Player()->DailyEvent;
  if (event && event->CurrentStatus() == model::DailyEvent::Status::Received) PresentDailyEventPopup();
}

void MapMenu::PresentDailyEventPopup() {
  // The popup is filled with its content and its button first and presented last. The content's
  // presenter may be missing, and the popup then opens without the event's pictures.
  const Ref<PopupView> popup = PopupViewPrefab.Instantiate();
  const auto content = popup->AddContent(EventPopupContentViewPrefab);
  if (content->Presenter) content->Presenter->PresentDailyEvent(GameManager::Player()->DailyEvent);
  const auto button = popup->AddButton(TitlePopupButtonPrefab, {this, [popup] {
                                                                  Manager().CompletedDailyGameEvent();
                                                                  // Checked after the event is completed, since the
                                                                  // popup may be gone by then.
                                                                  if (popup) popup->Dismiss();
                                                                }});
  button->titleLabel->SetText(LocalizedString("play"));
  popup->PresentFrom(*GameManager::PopupManager());
}

void MapMenu::PlayButtonPressed() {
  const auto last = Manager().LastLevel();
  // The next level follows the last one by id: after level 14 comes 15, and a player without a
  // last level starts at 1.
  const int id = last ? last->ID + 1 : 1;
  GameManager::Sound()->Play(Sound::UI_ButtonDown);
  const auto level = GameManager::GetLevel(id);
  // After the last level there is nothing left to play; past a boss whose island is still shut, not yet.
  if (!level || !Manager().IsLevelUnlocked(id)) {
    // A level that exists but is shut reads "locked"; no level under this id means that the
    // campaign is done.
    GameManager::FloatingLabelManager()->ShowMessage(LocalizedString(level ? "locked" : "campaign_done"), true);
    return;
  }
  // The charge comes at the level's first chain, and would take more than there is.
  if (!Manager().CanStartLevel(*level)) return GameManager::PopupManager()->PresentNoEnergyPopup();
  GameManager::StartLevel(id, true);
}

// Hint boxes

Ref<WhiteBoxOverlay> MapMenu::ShowBoxOverlay(const std::string& key, Object& button, Vec2 offset) {
  const auto scaler = GameManager::MainCanvas()->Host().Get<CanvasScaler>();
  const float match = scaler ? scaler->Match() : 1;
  // Shortens the drop below the button on screens scaled less by height: a match of 1 gives 1, 0.5
  // gives 0.85 and 0 gives 0.7. An offset of 1.3 then hangs the box between 1.3 and 0.91 below the
  // button. The sideways offset is not touched.
  const float k = match + (1 - match) * 0.7f;
  // Boxes come from a pool and may carry an earlier hint, so the text and the place are set before
  // the box animates in.
  const auto box = GameManager::WhiteBoxPool()->Get();
  GameManager::Sound()->Play(Sound::UI_ButtonDown);
  box->textLabel->SetKey(key);
  const Vec2 at = button.Position();
  box->Host().SetPosition({at.x + offset.x, at.y - offset.y * k});
  box->AnimateIn();
  return box;
}

Ref<WhiteBoxOverlay> MapMenu::ShowKeyChestBoxOverlay() {
  const Ref<WhiteBoxOverlay> box = ShowBoxOverlay("keychest_d", *keyChestButtonObject, {1.2f, 1.3f});
  // On a narrow screen an island's name comes down beside the chest, where its hint hangs: the hint narrows to keep
  // to the right of the name, and grows taller.
  const Canvas* canvas = Canvas::Of(box->Host());
  // Without a map or a canvas there is nothing to compare with, and the hint stays where it was
  // placed.
  if (!mapView || !canvas) return box;
  // The hint lives in the canvas view and the names in the main camera's view, so their world
  // positions cannot be compared. Both are brought to screen space first.
  const Affine toScreen = canvas->View().WorldToScreenMatrix();
  // It grows in from nothing: its size is that of its rectangle in its parent's scale.
  const Box local = box->Host().Rect().LocalBox();
  const Vec2 scale = box->Host().Parent()->WorldScale();
  const Vec2 at = box->Host().Position();
  const Box hint = toScreen.Bounds({at + local.min * scale, at + local.max * scale});
  const float hangs = toScreen.Point(box->Host().Position()).x;
  for (const Ref<IslandView>& island : mapView->Islands()) {
    const Ref<SpriteRenderer> ribbon = island->nameRibbon ? island->nameRibbon->Get<SpriteRenderer>() : nullptr;
    if (!ribbon || !ribbon->Host().IsActiveInHierarchy()) continue;
    const Box name = Camera::MainView().WorldToScreenMatrix().Bounds(ribbon->WorldBox());
    // True when the two overlap in height: a name from 40 to 60 lies beside a hint from 50 to 90,
    // but one from 20 to 45 does not.
    const bool beside = name.max.y > hint.min.y && name.min.y < hint.max.y;
    // Only a name that ends left of the hint's own position can push it. The name's right edge is
    // turned back into canvas space for the box; only x is used, so the y passed in does not
    // matter.
    if (beside && name.max.x < hangs) box->KeepRightOf(canvas->View().ScreenToWorld({name.max.x, 0}).x);
  }
  return box;
}

Ref<WhiteBoxOverlay> MapMenu::ShowSpinwheelBoxOverlay() {
  return ShowBoxOverlay("spin_wheel_d", spinWheelButton->Host(), {1.5f, 1.5f});
}

// The offers

void MapMenu::RefreshOffers() {
  model::Player& player = *GameManager::Player();
  PopupManager& popups = *GameManager::PopupManager();

  starterPackButtonObject->SetActive(player.starterPackTimeGoing);
  // std::exchange returns the old flag and raises it, so the handler is attached once however
  // often the offers are refreshed. It has to stay last in the condition: raised while the offer
  // is closed, the flag would keep the handler from ever being attached.
  if (player.starterPackTimeGoing && !player.starterPackPurchased && !std::exchange(_starterPackAtribButton, true)) {
    starterPackButtonComponent->OnClick.Listen(this,
                                               [] { GameManager::PopupManager()->PresetOfferAfterTutorialPopup(); });
  }
  if (player.canShowStarterPack) popups.PresetOfferAfterTutorialPopup();

  firstHunterPackButtonObject->SetActive(player.firstHunterPackTimeGoing);
  if (player.firstHunterPackTimeGoing && !std::exchange(_firstHunterPackAtribButton, true)) {
    firstHunterPackButtonComponent->OnClick.Listen(this,
                                                   [] { GameManager::PopupManager()->PresetOfferFirstHunterPopup(); });
  }
  if (player.canShowFirstHunterPack) popups.PresetOfferFirstHunterPopup();
  if (player.firstHunterPackTimeGoing) DefineHunterCardForIconOffer();

  // This offer is stored the other way round: a false lastTryTimeEnded means that it is open.
  lastTryButtonObject->SetActive(!player.lastTryTimeEnded);
  if (!player.lastTryTimeEnded && !std::exchange(_lastTryAtribButton, true)) {
    lastTryButtonComponent->OnClick.Listen(this, [] { GameManager::PopupManager()->PresetOfferLastTryPopup(); });
  }

  openAppButtonObject->SetActive(player.openAppTimeGoing);
  if (player.openAppTimeGoing && !std::exchange(_openAppPackAtribButton, true)) {
    openAppButtonComponent->OnClick.Listen(this, [] { GameManager::PopupManager()->PresetOfferOpenAppPopup(); });
    // Opens only together with the first attachment of the handler, so later refreshes do not
    // bring the popup up again.
    popups.PresetOfferOpenAppPopup();
  }
}

void MapMenu::DefineHunterCardForIconOffer() {
  const auto hero = GameManager::Player()->OwnedHeroWithIdentifier(GameManager::Player()->idOfHunterToShowOffer);
  // Without the hunter among the owned heroes the icon keeps its present picture and background.
  if (!hero) return;
  for (const auto& image : _huntersIcon) image->SetSprite(hero->GetAvatar(0));
  // Stays empty for any colour not listed, and the background is then left alone. Red and purple
  // share entry 3. The index is also checked against the authored list, which may be shorter.
  std::optional<int> background;
  switch (hero->GetHunterColor()) {
    case StoneColor::Blue: background = 0; break;
    case StoneColor::Yellow: background = 1; break;
    case StoneColor::Green: background = 2; break;
    case StoneColor::Red:
    case StoneColor::Purple: background = 3; break;
    default: break;
  }
  if (!background || *background >= std::ssize(_listOfCardBackgrounds)) return;
  for (const auto& image : _cardsBackground) image->SetSprite(_listOfCardBackgrounds[*background]);
}

void MapMenu::CallNextIconAnimation() {
  for (const auto& animator : _offersIconAnimator) {
    // Takes the first icon in list order that is on screen and idle. If all are still busy,
    // nothing starts.
    if (!TakesTurns(*animator) || !animator->GetBool(IdleFlag)) continue;
    animator->SetTrigger(AttentionTrigger);
    animator->SetBool(IdleFlag, false);
    return;
  }
}

void MapMenu::ShowCountdown(Label& label, DateTime end) const {
  const TimeSpan left = end - NowWithDelta();
  // Days are folded into hours, since a window can last 48 of them: 1 day and 3 hours reads as 27
  // hours.
  label.SetText(LocalizedFormat("hour_min_sec_l", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds()));
}

void MapMenu::UpdateOfferWindows() {
  model::Player& player = *GameManager::Player();
  // A flag may have changed since the last frame. Hiding those icons first makes the updates below
  // skip their windows, because each one tests whether its icon is active.
  if (!player.starterPackTimeGoing) starterPackButtonObject->SetActive(false);
  if (!player.firstHunterPackTimeGoing) firstHunterPackButtonObject->SetActive(false);
  if (player.lastTryTimeEnded) lastTryButtonObject->SetActive(false);
  if (!player.openAppTimeGoing) openAppButtonObject->SetActive(false);
  UpdateStarterPack(player);
  UpdateFirstHunter(player);
  UpdateLastTry(player);
  UpdateOpenApp(player);
}

void MapMenu::UpdateStarterPack(model::Player& player) {
  if (!starterPackButtonObject->IsActive()) return;
  // The window starts when its icon is first seen active, not when the offer is granted. The end
  // date is saved at once, so a restart of the game goes on with the same window. The code then
  // falls through and shows the countdown in the same frame.
  if (IsUnset(player.timeForStarterPack)) {
    player.timeForStarterPack = NowWithDelta().AddHours(StarterPackHours);
    player.starterPackTimeGoing = true;
    Save();
  }
  if (player.timeForStarterPack > NowWithDelta()) {
    ShowCountdown(*starterPackTextComponent, player.timeForStarterPack);
    return;
  }
  // The end date is kept, so the passed date closes the offer again at once if its icon should
  // come back.
  player.starterPackTimeGoing = false;
  Save();
  starterPackButtonObject->SetActive(false);
}

void MapMenu::UpdateFirstHunter(model::Player& player) {
  if (!firstHunterPackButtonObject->IsActive()) return;
  if (player.canShowFirstHunterPack) GameManager::PopupManager()->PresetOfferFirstHunterPopup();
  if (IsUnset(player.timeForFirstHunterPack)) {
    player.timeForFirstHunterPack = NowWithDelta().AddHours(FirstHunterHours);
    player.firstHunterPackTimeGoing = true;
    Save();
  }
  if (player.timeForFirstHunterPack > NowWithDelta()) {
    ShowCountdown(*firstHunterPackTextComponent, player.timeForFirstHunterPack);
    return;
  }
  player.firstHunterPackTimeGoing = false;
  // Cleared, unlike the starter pack's date, so the next time this offer is shown it begins a
  // fresh 24 hours.
  player.timeForFirstHunterPack = {};
  Save();
  firstHunterPackButtonObject->SetActive(false);
}

void MapMenu::UpdateLastTry(model::Player& player) {
  if (lastTryButtonObject->IsActive()) {
    if (IsUnset(player.timeForLastTryPopup)) {
      player.timeForLastTryPopup = NowWithDelta().AddHours(LastTryHours);
      Save();
    }
    if (player.timeForLastTryPopup > NowWithDelta()) {
      ShowCountdown(*lastTryTextComponent, player.timeForLastTryPopup);
    } else {
      // Closing does three things together: it marks the offer as ended, clears the end date so
      // that the next window can set its own, and starts the 48-hour pause that the block below
      // waits for.
      player.lastTryTimeEnded = true;
      player.timeForLastTryPopup = {};
      player.cooldownForNextLastTryPopup = NowWithDelta().AddHours(LastTryPauseHours);
      Save();
      lastTryButtonObject->SetActive(false);
    }
  }
  // Stands outside the block above because the icon is hidden during the pause. The unset test
  // matters: the year-1 date is long past and would otherwise open the offer at once.
  if (!IsUnset(player.cooldownForNextLastTryPopup) && player.cooldownForNextLastTryPopup <= NowWithDelta() &&
      player.lastTryTimeEnded) {
    lastTryButtonObject->SetActive(true);
    // Clearing the pause keeps this block from running again. The end date is unset by now, so the
    // next frame's update begins the new 24 hours.
    player.cooldownForNextLastTryPopup = {};
    player.lastTryTimeEnded = false;
    Save();
    // A window that opens again takes taps, though no refresh of the offers attached the handler.
    if (!std::exchange(_lastTryAtribButton, true)) {
      lastTryButtonComponent->OnClick.Listen(this, [] { GameManager::PopupManager()->PresetOfferLastTryPopup(); });
    }
  }
}

void MapMenu::UpdateOpenApp(model::Player& player) {
  // Works as the last try does, with a 72-hour pause and a flag that means running instead of
  // ended.
  if (openAppButtonObject->IsActive()) {
    if (IsUnset(player.timeForOpenAppPopup)) {
      player.timeForOpenAppPopup = NowWithDelta().AddHours(OpenAppHours);
      Save();
    }
    if (player.timeForOpenAppPopup > NowWithDelta()) {
      ShowCountdown(*openAppTextComponent, player.timeForOpenAppPopup);
    } else {
      player.openAppTimeGoing = false;
      player.timeForOpenAppPopup = {};
      player.cooldownForNextOpenAppPopup = NowWithDelta().AddHours(OpenAppPauseHours);
      Save();
      openAppButtonObject->SetActive(false);
    }
  }
  // An offer that has never run has no pause date, so this cannot open it for the first time; it
  // only brings back one that has closed.
  if (!IsUnset(player.cooldownForNextOpenAppPopup) && player.cooldownForNextOpenAppPopup <= NowWithDelta() &&
      !player.openAppTimeGoing) {
    openAppButtonObject->SetActive(true);
    player.cooldownForNextOpenAppPopup = {};
    player.openAppTimeGoing = true;
    Save();
    // As for the last try: the window that opens again takes taps.
    if (!std::exchange(_openAppPackAtribButton, true)) {
      openAppButtonComponent->OnClick.Listen(this, [] { GameManager::PopupManager()->PresetOfferOpenAppPopup(); });
    }
  }
}

// The guided order

void MapMenu::StartTutorial() {
  const model::TutorialProgress& tutorial = *GameManager::Tutorial();
  const model::Player& player = *GameManager::Player();
  model::PlayerManager& manager = Manager();
  // Needs level 2 won, the key chest introduced and enough hours since the install date. The date
  // is read last, only when the other conditions hold, and it is compared with the local clock,
  // not with the adjusted time that the offers use.
  const bool dailyLoginDue =
      manager.IsLevelCompleted(2) && tutorial.KeyChestIntroduced() && !tutorial.DailyLoginIntroduced() &&
      (Clock::LocalNow() - player.Analytics->InstallDate).TotalHours() > Config::DailyLoginHiddenHours;

  // The order is the priority, and one call reaches at most one branch. When several are due, the
  // later ones wait for another showing of the menu. While HasFinishedOnboarding holds, none of
  // the branches below is reached.
  if (tutorial.HasFinishedOnboarding()) {
    StartOverlay("TutorialMenuIntro", true);
  } else if (!tutorial.ItemsRemoved()) {
    PresentItemsRemovedNotice();
  } else if (tutorial.FirstItemAwarded() && !tutorial.ItemsIntroduced()) {
    StartOverlay("TutorialOverlay2", true);
  } else if (dailyLoginDue) {
    StartOverlay("TutorialDailyLoginOverlay", false);
  } else if (manager.IsLevelCompleted(Config::IntroduceSpinWheel) && !tutorial.SpinWheelIntroduced()) {
    StartOverlay("TutorialOverlay4", false);
  } else if (manager.IsLevelCompleted(Config::NumLevelPerIsland) && !tutorial.Island2Introduced()) {
    // Marked and saved before the overlay is made, so this introduction is not repeated if the
    // player leaves in the middle of it.
    GameManager::Tutorial()->SetIsland2Introduced();
    Save();
    StartOverlay("TutorialOverlay3", true);
  } else if (!tutorial.RateUsIntroduced() && manager.IsLevelCompleted(Config::RateUsLevel)) {
    PresentRateUs();
  } else if (manager.IsLevelCompleted(Config::UnlockCardPacksLevel) && !tutorial.DailyCardPacksIntroduced()) {
    IntroduceCardPacks();
  }
}

void MapMenu::PresentItemsRemovedNotice() {
  GameManager::PopupManager()->PresentNewsPopup("message_item_removal", {this, [] {
                                                                           // The gift and its mark are given in the popup's
                                                                           // callback and saved together. Until it runs,
                                                                           // ItemsRemoved stays false and StartTutorial can
                                                                           // present the notice again.
                                                                           Manager().AddDiamonds(ItemsRemovedDiamonds);
                                                                           AnalyticsEvents::AddDiamonds(
                                                                               ItemsRemovedDiamonds, "Other");
                                                                           GameManager::Tutorial()->SetItemsRemoved();
                                                                           Save();
                                                                         }});
}

void MapMenu::PresentRateUs() {
  GameManager::PopupManager()->PresentRateUsPopup({this, [] {
                                                     // Prefers the platform's own rating popup and opens
                                                     // the rating page where there is none.
                                                     if (zarvo::common::Native::HasRateUsPopup()) {
                                                       zarvo::common::Native::ShowRateUsPopup();
                                                     } else {
                                                       platform::OpenUrl(Config::RateURL());
                                                     }
                                                   }});
}

void MapMenu::IntroduceCardPacks() {
  // Set before the dialog opens, so a later StartTutorial does not choose this step again,
  // whatever becomes of the dialog.
  GameManager::Tutorial()->SetDailyCardPacksIntroduced();
  Manager().ResetCardPacks();
  // The villager's tap closes the dialog and shows the packs where they are sold.
  const auto shown = std::make_shared<Ref<PopupView>>();
  const auto popup = GameManager::PopupManager()->PresentCharacterPopup(
      "tutorial-villager", "tutorial_cardpack", CharacterDialogContentView::Side::Right,
      {this, [shown] {
         if (*shown) (*shown)->Dismiss(true);
         // The store's tab is chosen before its page scrolls and the cards animate. The menu, the
         // store and its card view may each be missing, and then only that step is left out.
         if (const auto menu = GameManager::MainMenu()) menu->TabBar()->SetSelectedIndex(GameManager::StoreTab);
         if (const auto store = StoreView::Find()) {
           store->ScrollToDailyCardPacks();
           if (store->cardPacksView) store->cardPacksView->AnimateCardsIntroduction();
         }
       }});
  *shown = popup;
  if (!popup) return;
  // The dialog takes touches only after this wait. The popup may be dismissed in the meantime, so
  // it and its content are checked again when the time comes.
  Utils::DispatchAfter0(
      *this,
      [popup] {
        if (!popup || !popup->ContentView) return;
        if (const auto dialog = popup->ContentView->Get<CharacterDialogContentView>()) dialog->EnableTouch();
      },
      Config::CharacterDialogWait);
}

}  // namespace game
