/*
 * Builds the purchase popups for revives and boosters and the win streak's popup, and holds the
 * helpers that other purchase popups of the manager share. A purchase button does not answer the
 * caller itself: AcceptPurchase sets the content's accepted flag and dismisses the popup, and the
 * dismiss handler from FinishPurchasePopup reads the flag and answers. Closing the popup therefore
 * takes the same path with the flag unset. The revive popups add a second button that reaches the
 * same flag through a rewarded video. None of these methods takes diamonds; they report a choice.
 */
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/level_state.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "meta/main_menu.h"
#include "meta/win_streak/win_streak_popup_content_view.h"
#include "model/player.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_events.h"
#include "store/products/booster_product.h"
#include "ui/buttons/amount_popup_button.h"
#include "ui/buttons/yellow_rv_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/contents/purchase_popup_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_nested_background.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

namespace {

/// How long the win streak's popup waits before it looks for a free map again.
constexpr float WinStreakRetrySeconds = 0.75f;

/// What the events of a video revive call the running level.
std::string RunningBattle() {
  // Level 12 gives "12_Battle". Without a level state the result is "-1_Battle", so the event
  // still has a LevelID.
  const auto level = GameManager::LevelState();
  return (level ? std::to_string(level->levelID) : std::string("-1")) + "_Battle";
}

}  // namespace

// Each of these reports from its content's `Accepted`, once, when it has gone.

Ref<PopupView> PopupManager::PresentReviveHeroesPopup(int diamonds, bool canBeBought, Answer onRevive,
                                                      Answer /*onReviveForFree*/, Answer onRewardedFlag) {
  const Popup popup = autosizedPaperPopupTemplate.Instantiate();
  const auto content = reviveHeroesPopupContentView.Instantiate();
  content->Present();
  popup->AddContentView(content);
  ShowCurrency();

  const auto revive = AddReviveButton(popup, content);
  // The free revive replaces the two price labels with one full-width text and leaves canBeBought
  // aside. The button's action is the same in both cases, so a free revive also reaches the caller
  // as onRevive(true).
  if (GameManager::Player()->canUseLastTryRevive) {
    SetActive(revive->smallTitleLabel, false);
    SetActive(revive->titleLabel, false);
    revive->isDiamond = false;
    SetActive(revive->textFullButton, true);
    revive->textFullButton->SetText(LocalizedString("free_revive"));
  } else {
    SetActive(revive->textFullButton, false);
    ShowRevivePrice(*revive, diamonds, canBeBought);
  }

  content->description->SetText(LocalizedString("popup_revive_d"));
  content->footerLabel->SetText(LocalizedString("popup_revive_d2"));
  SetActive(content->extraLifeArea, false);

  // A revive by video makes two reports: onRewardedFlag(true) once the ad's callback runs, then
  // onRevive(true) from the dismissal. The caller can tell from the first how the second was
  // earned.
  AddVideoReviveButton(popup, content, "FreeRevive", "Rewarded_Video_Free_Revive_", std::move(onRewardedFlag));
  FinishPurchasePopup(popup, content, std::move(onRevive));
  return popup;
}

Ref<PopupView> PopupManager::PresentLossWinStreakPopup(int diamonds, bool canBeBought, Answer onRevive,
                                                       Answer onRewardedFlag, bool forceNotNested) {
  const Popup popup = autosizedPaperPopupTemplate.Instantiate();
  const auto content = lossWinStreakPopupContentView.Instantiate();
  content->Present();
  popup->AddContentView(content);
  ShowCurrency();

  const auto revive = AddReviveButton(popup, content);
  if (GameManager::Player()->canUseLastTryRevive) {
    // The only revive whose words are not translated.
    revive->smallTitleLabel->SetText("Free Revive");
    SetActive(revive->titleLabel, false);
    revive->isDiamond = false;
    revive->SetCanBeBought(canBeBought);
    SetActive(revive->currencyIcon, true);
  } else {
    ShowRevivePrice(*revive, diamonds, canBeBought);
  }

  // Takes the nested background out before the popup is presented. The image is switched off and
  // the reference cleared, so the component no longer holds an image it could turn on again.
  // Frames without the component or without an image pass through unchanged.
  if (forceNotNested) {
    const auto nested = popup->Host().Get<PopupNestedBackground>();
    if (nested && nested->background) {
      nested->background->SetEnabled(false);
      nested->background = nullptr;
    }
  }

  AddVideoReviveButton(popup, content, "FreeReviveLossStreak", "Rewarded_Video_Free_Revive_LossStreak_",
                       std::move(onRewardedFlag));
  FinishPurchasePopup(popup, content, std::move(onRevive));
  return popup;
}

// Builds the action for a purchase button. The flag must be set before Dismiss, because the
// dismiss handler reads it: the other way round, a handler run at once would report a refusal for
// an accepted purchase.
PopupManager::Action PopupManager::AcceptPurchase(const Popup& popup, const Ref<PurchasePopupContentView>& content) {
  return {this, [this, popup, content] {
            PlayInterfaceSound(SoundNames::UI_ButtonDown);
            content->SetAccepted(true);
            popup->Dismiss();
            HideCurrency();
          }};
}

// The last step of a purchase popup: it installs the closing actions and then presents the popup,
// so buttons and texts should be in place before the call. However the popup is dismissed,
// onAnswer gets the content's flag, and afterAnswer follows it.
void PopupManager::FinishPurchasePopup(const Popup& popup, const Ref<PurchasePopupContentView>& content,
                                       Answer onAnswer, Action afterAnswer) {
  // The close button adds just its sound and the hiding of the currency. The answer is left to the
  // dismiss handler below; giving it here as well would report twice.
  popup->SetCloseButtonActions({this, [this] {
                                  PlayInterfaceSound(SoundNames::Popup_Close);
                                  HideCurrency();
                                }});
  // The handler holds on to the content to read its flag after the dismissal. After an accepted
  // purchase HideCurrency has already run once in the button's action, so a change to it must
  // allow for repeated calls.
  popup->SetOnDismiss({this, [this, content, onAnswer, afterAnswer] {
                         onAnswer(content->Accepted());
                         HideCurrency();
                         afterAnswer();
                       }});
  popup->PresentFrom(*this);
}

// Gives the button its action and name but no words or price. Callers fill those in, either
// through ShowRevivePrice or as a free revive.
Ref<SmallTitlePopupButton> PopupManager::AddReviveButton(const Popup& popup,
                                                         const Ref<PurchasePopupContentView>& content) {
  const auto button = popup->AddButton(smallTitlePopupButtonTemplate, AcceptPurchase(popup, content));
  button->Host().SetName("ReviveButton");
  return button;
}

void PopupManager::ShowRevivePrice(SmallTitlePopupButton& button, int diamonds, bool canBeBought) {
  button.smallTitleLabel->SetText(LocalizedString("revive"));
  button.titleLabel->SetText(ToText(diamonds));
  button.SetCanBeBought(canBeBought);
  button.isDiamond = true;
  SetActive(button.currencyIcon, true);
}

// Works in two stages: the tap asks for an ad, and the revive itself waits in an action handed to
// the ads manager. The tap alone neither accepts nor dismisses anything, so if no ad is shown the
// popup stays and the diamond button can still be used.
void PopupManager::AddVideoReviveButton(const Popup& popup, const Ref<PurchasePopupContentView>& content,
                                        const std::string& videoType, const std::string& event, Answer onRewardedFlag) {
  // Mirrors AcceptPurchase with the video's reports around it. The level is read when this runs,
  // not when the popup is built. onRewardedFlag comes before Dismiss so that the caller has the
  // flag when the dismissal brings its answer, and the cool-down starts here rather than at the
  // tap.
  const Action watched{this, [this, popup, content, videoType, event, onRewardedFlag] {
                         GameManager::LogAnalyticsEvent(event, {{"LevelID", RunningBattle()}});
                         onRewardedFlag(true);
                         PlayInterfaceSound(SoundNames::UI_ButtonDown);
                         content->SetAccepted(true);
                         popup->Dismiss();
                         HideCurrency();
                         YellowRVPopupButton::StartCoolDown();
                         AnalyticsEvents::RewardedVideoClicked(videoType);
                         AnalyticsEvents::RewardedVideoWatched(videoType);
                       }};
  const auto video = popup->AddButton(yellowRVPopupButtonTemplate,
                                      {this, [watched, videoType] {
                                         const bool shown =
                                             quenmark::ads::AdsManager::Instance()->ShowRewardedAd(watched, {}, false);
                                         // Sent for every tap, whether or not an ad came up. A tap
                                         // that brings no ad therefore counts as offered and as
                                         // failed.
                                         AnalyticsEvents::RewardedVideoOffered(videoType);
                                         if (!shown) AnalyticsEvents::RewardedVideoFail(videoType);
                                       }});
  video->Host().SetName("VideoReviveButton");
  SetActive(video->titleLabel, false);
  video->smallTitleLabel->SetText(LocalizedString("revive"));
}

Ref<PopupView> PopupManager::PresentBoosterConfirmUsePopup(const BoosterDefinition& booster, Answer onClick) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const auto content = purchasePopupContentView.Instantiate();
  content->title->SetText(booster.name);
  content->description->SetText(LocalizedString(booster.description));
  content->footerLabel->SetText(LocalizedString("booster_confirm_use"));
  content->Present(booster);
  popup->AddContentView(content);
  // Nothing is bought here, so the currency stays hidden and the question's own helper presents
  // the popup instead of FinishPurchasePopup.
  return PresentAsQuestion(popup, std::move(onClick));
}

Ref<PopupView> PopupManager::PresentBoosterDirectPurchasePopup(BoosterProduct& booster, int /*diamonds*/,
                                                               bool /*canBeBought*/, Answer onValidate) {
  const Popup popup = autosizedPopupTemplate.Instantiate();
  const auto content = purchasePopupContentView.Instantiate();
  content->Present(*booster.Definition);
  popup->AddContentView(content);
  ShowCurrency();

  content->description->SetText(LocalizedString(booster.Definition->description));
  std::string footer = LocalizedString("booster_confirm_purchase");
  // An amount of 3 adds " (x3)" to the footer; a single booster adds nothing.
  if (booster.Amount > 1) footer += Format(" (x{0})", booster.Amount);
  content->footerLabel->SetText(footer);

  const auto buy = popup->AddButton(amountPopupButtonTemplate, AcceptPurchase(popup, content));
  buy->Host().SetName("PurchaseBoosterButton");
  buy->titleLabel->SetText(LocalizedString("purchase"));
  buy->amountLabel->SetText(ToText(booster.DiamondCost));
  buy->SetLooksEnabled(true);
  // Price and balance are read from the product and the player, not from the arguments. A balance
  // equal to the cost is enough: 50 diamonds buy a booster that costs 50.
  buy->SetCanBeBought(GameManager::Player()->Diamonds >= booster.DiamondCost);

  FinishPurchasePopup(popup, content, std::move(onValidate));
  return popup;
}

// Shows the popup if no other is open, the map is in view, no tutorial runs and no offers are
// showing. Otherwise it starts a timed wait and returns null, so a caller must expect null; the
// popup that comes later is not returned to it.
Ref<PopupView> PopupManager::PresentWinStreakPopup() {
  const Ref<MainMenu> menu = GameManager::MainMenu();
  // Without the main menu there is only the map.
  const bool mapShown = !menu || menu->SelectedIndex() == GameManager::MapTab;
  if (!IsPopupOpen() && mapShown && !GameManager::Player()->IsInTutorial && !IsShowingOffers()) {
    const Popup popup = autosizedPopupTemplate.Instantiate();
    AddTitleButton(popup, "continue", {popup, [popup] { popup->Dismiss(); }});
    const auto content = winStreakPopup.Instantiate();
    content->Present();
    popup->AddContentView(content);
    popup->PresentFrom(*this);
    return popup;
  }
  // One wait at a time, however often it is asked for meanwhile: a wait for each request would bring the popup
  // once for each of them as soon as the map is free.
  if (!winStreakPopupWaits.IsRunning()) {
    winStreakPopupWaits = Utils::DispatchAfter0(
        *this,
        [this] {
          // Cleared before the new attempt. That attempt may find the map still taken and must be
          // able to start the next wait, which a handle still counted as running would prevent.
          winStreakPopupWaits = {};
          // The manager is looked up again after the wait, and if there is none the retries end.
          if (const Ref<PopupManager> game = GameManager::PopupManager()) game->PresentWinStreakPopup();
        },
        WinStreakRetrySeconds);
  }
  return nullptr;
}

}  // namespace game
