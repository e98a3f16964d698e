/*
 * Runs the prize wheel inside a popup as a chain of states: waiting for an advertisement,
 * spinning, won, doubled, dismissed. Present resolves the prizes and asks for an advertisement,
 * and the title button then drives NextState. SetState starts the video for a spin or a doubling,
 * and the work goes on in OnSpinVideo or OnDoubleVideo once the video has ended. Spin draws and
 * gives the prize before the wheel turns, so the animation only plays towards a result that is
 * already settled. The drawn prize stays in `reward` for the winning panel, the doubling and the
 * closing analytics event.
 */
#include "meta/wheel/spin_wheel_popup_content_view.h"

#include <algorithm>
#include <cmath>

#include "effects/labels/floating_label_manager.h"
#include "effects/text/scale_effect.h"
#include "engine/anim/particle_system.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/core/log.h"
#include "foundation/core/mersenne_twister.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/string_extensions.h"
#include "meta/main_menu.h"
#include "meta/wheel/spin_wheel_reward_presenter.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/spin_wheel.h"
#include "services/ads/ad_manager.h"
#include "ui/buttons/title_popup_button.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;
using RewardType = settings::SpinWheelReward::RewardType;
using State = SpinWheelPopupContentView::SpinnerPanelState;

namespace {

/// The chest families that stand in for a chest prize, and for energy when it is full.
constexpr int ConvertedChestCards = 9000;
constexpr int FullEnergyCards = 10000;

// The slots' pulse while the wheel waits
constexpr float FirstPulseDelay = 0.2f;
constexpr float PulseStagger = 0.1f;
constexpr float PulseScale = 1.25f;
constexpr float PulseSeconds = 0.15f;

// The pointer
constexpr Vec2 LitField{1.2f};
constexpr float LitWithin = 59;
// An even number, so that the flashing, which starts with the lit colour, ends on the neutral one.
// Eight passes of 0.15 seconds take 1.2 seconds.
constexpr int Flashes = 8;
constexpr float FlashSeconds = 0.15f;
constexpr Vec4 Flashed{0, 1, 0.5f, 0.5f};

/// A card prize whose chest gives a fixed number of common cards.
model::Reward CardsFrom(int family, const settings::SpinWheelReward& slot, bool highest) {
  model::Reward cards({RewardType::Cards, family, slot.prob, true});
  const auto fixed = cards.chestDefinition->ThisIsTerrible(highest);
  cards.amount = fixed->commonCards.from;
  cards.chestDefinition = fixed;
  return cards;
}

Tween Punch(AnyObject target, float strength, float seconds) {
  return tween::PunchScale(target, Vec2(strength), seconds, 1, 1);
}

}  // namespace

ENGINE_COMPONENT(SpinWheelPopupContentView);

void SpinWheelPopupContentView::Bind(engine::Fields& fields) {
  fields("spinCount", spinCount);
  fields("spinTime", spinTime);
  fields("rewardPresenters", rewardPresenters);
  fields("spinnerPanel", spinnerPanel);
  fields("spinnerHandle", spinnerHandle);
  fields("spinnerHead", spinnerHead);
  fields("rewardsContainer", rewardsContainer);
  fields("headSpinEffect", headSpinEffect);
  fields("spinAnimationCurves", spinAnimationCurves);
  fields("winningPanel", winningPanel);
  fields("ribbon", ribbon);
  fields("headlineLabel", headlineLabel);
  fields("doubleLabel", doubleLabel);
  fields("rewardPresenter1", rewardPresenter1);
  fields("rewardPresenter2", rewardPresenter2);
  fields("plusLabel", plusLabel);
  fields("doubleTipLabel", doubleTipLabel);
  fields("confettiPS", confettiPS);
  fields("rewardEffect", rewardEffect);
  fields("lightEffect", lightEffect);
}

// The members are stored first because SetState already uses the title button, and a missing
// advertisement calls `dismiss`. The request comes last because its answer may arrive within the
// call, when prizes and title must be in place.
void SpinWheelPopupContentView::Present(Ref<PopupView> popupView, Ref<TitlePopupButton> titleButton, Ref<Button> close,
                                        Callback<> spun, Callback<> dismissPopup) {
  popup = std::move(popupView);
  popupButton = std::move(titleButton);
  closeButton = std::move(close);
  onSpin = std::move(spun);
  dismiss = std::move(dismissPopup);
  SetState(State::PreSpin);
  popupButton->button->OnClick.Listen(this, &SpinWheelPopupContentView::NextState);

  ResolveRewards();
  // Stays off until an advertisement is reported, so a tap cannot ask for the spin before there is
  // a video to play.
  SetTitleInteractable(false);
  const auto ads = GameManager::AdManager();
  GameManager::LogAnalyticsEvent("SpinWheelOpened", {{"HasAd", ads && ads->HasAd() ? "True" : "False"}});
  SpinWheelAnimationActive();
  const auto noVideos = [this] {
    dismiss();
    GameManager::PopupManager()->PresentMessagePopup(LocalizedString("ad_request_error"),
                                                     LocalizedString("ad_request_error_d"));
  };
  if (!ads) return noVideos();
  // It answers once there is an advertisement, perhaps at once
  ads->RequestAd({this, [this, noVideos](bool available) {
                    if (!available) return noVideos();
                    SetTitleInteractable(true);
                    SetTitle("spin");
                  }});
}

// Turns the configured slots of one row into the prizes this player can really get. The results
// are kept in `rewards`, from which Spin later draws, so what the slots show is what is given.
void SpinWheelPopupContentView::ResolveRewards() {
  const auto manager = GameManager::PlayerManager();
  const model::Player& player = *GameManager::Player();
  // Islands count from 1 and rows from 0: island 1 uses row 0, and with 5 rows island 8 uses the
  // last one, row 4. The table must not be empty, or the upper bound would be -1, below the lower
  // one.
  const int row =
      std::clamp(manager->LastUnlockedIsland() - 1, 0, static_cast<int>(Config::SpinWheelRewards.size()) - 1);
  bool chestConverted = false;
  rewards.clear();
  for (const settings::SpinWheelReward& slot : Config::SpinWheelRewards.at(row)) {
    model::Reward prize(slot);
    if (prize.reward.type == RewardType::Chest && prize.chestDefinition) {
      // The first converted chest shows its lowest count of cards, the later ones their highest
      prize = CardsFrom(ConvertedChestCards, prize.reward, chestConverted);
      chestConverted = true;
    } else if (prize.reward.type == RewardType::Energy) {
      if (manager->GetTimeTillNextEnergy() != 0) {
        // Gives no more than fits: with a maximum of 30 and 26 in stock, a prize of 10 becomes 4.
        prize.amount = std::min(prize.amount, player.MaxEnergyNew() - player.CurrentEnergy());
      } else {
        prize = CardsFrom(FullEnergyCards, prize.reward, true);
      }
    }
    rewards.push_back(prize);
  }
  // Presenter j shows prize j, and Spin turns the pointer by the same index, so both lists must
  // follow the order of the fields on the wheel. The loop stops at the shorter list.
  for (std::size_t j = 0; j < rewards.size() && j < rewardPresenters.size(); ++j)
    rewardPresenters[j]->PresentSpinWheelReward(rewards[j]);
}

void SpinWheelPopupContentView::SetTitle(const char* key) const {
  popupButton->titleLabel->SetText(LocalizedString(key));
}

void SpinWheelPopupContentView::SetTitleInteractable(bool interactable) const {
  popupButton->button->SetInteractable(interactable);
}

// The state is stored before its work starts, so the callbacks of a video already find the new
// one. A video that cannot be started ends the page through ShowWatchAdError, with no way back to
// the previous state.
void SpinWheelPopupContentView::SetState(State newState) {
  state = newState;
  const bool spinnerShown = state == State::PreSpin || state == State::Spin;
  SetActive(spinnerPanel, spinnerShown);
  SetActive(winningPanel, state == State::Won || state == State::DoubleWon);
  const auto ads = GameManager::AdManager();
  switch (state) {
    case State::PreSpin:
      SetActive(spinnerHandle, false);
      SetTitle("loading");
      headSpinEffect->Animate(2);
      PlayInterfaceSound(Sound::UI_SpinWheel_Stop);
      break;
    case State::Spin:
      if (!ads || !ads->PlayAd({this, &SpinWheelPopupContentView::OnSpinVideo})) return ShowWatchAdError();
      SetTitleInteractable(false);
      // From here on a stray tap beside the popup must not close it while the video and the spin
      // are under way.
      popup->DismissTappingOutside = false;
      break;
    case State::Won: PresentWon(); break;
    case State::DoubleWon:
      if (!ads || !ads->PlayAd({this, &SpinWheelPopupContentView::OnDoubleVideo})) return ShowWatchAdError();
      SetTitleInteractable(false);
      lightEffect->Pause();
      lightEffect->Rewind();
      lightEffect->Clear();
      break;
    case State::Dismissed: dismiss(); break;
  }
}

// Hides the close button for the length of the spin; PresentWon brings it back. Nothing is drawn
// or given unless the video ended in success.
void SpinWheelPopupContentView::OnSpinVideo(bool success, bool clicked) {
  if (!success) return ShowWatchAdError();
  popup->SetCloseButtonVisible(false);
  TrackVideoWatch(clicked);
  SetActive(spinnerHandle, true);
  Spin();
}

// Hides all parts first and lets a sequence reveal them: the ribbon after 0.1 seconds, the prize
// at 0.4 and the tip at 0.8. The code below the sequence runs at once, before those steps. It
// needs `reward`, which Spin has set.
void SpinWheelPopupContentView::PresentWon() {
  popup->SetCloseButtonVisible(true);
  SetActive(rewardPresenter1, false);
  SetActive(doubleTipLabel, false);
  SetActive(headlineLabel, false);
  SetActive(ribbon, false);
  PlayInterfaceSound(Sound::UI_SpinWheel_Win);
  const bool doubles = reward->reward.canDouble;
  tween::Sequence(this)
      .AppendInterval(0.1f)
      .AppendCallback([this] {
        SetActive(headlineLabel, true);
        if (const auto effect = headlineLabel->Host().Get<ScaleEffect>()) effect->Animate(1);
        SetActive(ribbon, true);
      })
      .Append(Punch(ribbon, 0.5f, 0.3f))
      .AppendCallback([this] {
        SetActive(rewardPresenter1, true);
        rewardEffect->Play();
        confettiPS->Play();
        lightEffect->Play();
      })
      .Append(Punch(rewardPresenter1, 0.1f, 0.4f))
      .AppendCallback([this, doubles] {
        // Not once doubling has turned out impossible: the tip would offer what the button no longer gives.
        if (doubles && state == State::Won) SetActive(doubleTipLabel, true);
      });
  SetActive(rewardPresenter2, false);
  SetActive(doubleLabel, false);
  SetActive(plusLabel, false);
  rewardPresenter1->PresentSpinWheelReward(*reward);
  // Makes room for the tip from the start, although the tip appears only at the end of the
  // sequence.
  FitWinningPanel(doubles);

  const auto cannotDouble = [this] {
    // Set directly, because SetState would try to play the doubling video. The next tap on the
    // title button then goes on from DoubleWon, as it does after a real doubling.
    state = State::DoubleWon;
    SetActive(doubleTipLabel, false);
    FitWinningPanel(false);
    SetTitle("ok");
    SetTitleInteractable(true);
  };
  const auto ads = GameManager::AdManager();
  // A prize that cannot be doubled needs no request. Otherwise the title button, switched off
  // since the spin began, stays off until the answer comes.
  if (!doubles || !ads) return cannotDouble();
  SetTitle("loading");
  ads->RequestAd({this, [this, cannotDouble](bool available) {
                    if (!available) return cannotDouble();
                    SetTitleInteractable(true);
                    SetTitle("double");
                  }});
}

// Animates the panel's height to end a margin below its lowest visible part, which is the tip or
// else the row of the prize.
void SpinWheelPopupContentView::FitWinningPanel(bool withTip) {
  // The winning panel's parts hang from its top: the lowest one reaches down by its place under the top and the part
  // of its height, as drawn, that lies under its pivot.
  const Object& lowest = withTip ? doubleTipLabel->Host() : *rewardPresenter1->Host().Parent();
  const RectTransform& rect = lowest.Rect();
  // A part placed at -200, 80 high with its pivot at 0.5 and a scale of 1, reaches 200 + 40 = 240
  // down.
  const float reach = -rect.AnchoredPosition().y + rect.SizeDelta().y * rect.Pivot().y * lowest.LocalScale().y;
  const float height = reach + WinningPanelMargin;
  const auto element = Host().TryGet<LayoutElement>();
  if (!element) return;
  // A fit may still be running when the next one starts, as when doubling turns out impossible at
  // once; two tweens would pull the height to different targets.
  tween::Kill(element);
  tween::To<float>(
      element, [element] { return element->Host().Rect().Height(); },
      [element](float value) {
        // The rectangle and the preferred height change together, so that a layout pass does not
        // pull the panel back to an older size.
        element->Host().Rect().SetHeight(value);
        element->SetPreferredHeight(value);
      },
      height, FitSeconds);
}

void SpinWheelPopupContentView::OnDoubleVideo(bool success, bool clicked) {
  if (!success) return ShowWatchAdError();
  popup->SetCloseButtonVisible(false);
  TrackVideoWatch(clicked);
  // Done before any animation, so the doubling does not depend on the sequence being played to its
  // end.
  GameManager::PlayerManager()->DoubleReward(*reward);
  SetActive(doubleLabel, false);
  SetActive(ribbon, false);
  SetActive(headlineLabel, false);
  SetActive(doubleTipLabel, false);
  FitWinningPanel(false);
  SetTitle("ok");
  SetTitleInteractable(true);
  rewardPresenter2->PresentSpinWheelReward(*reward);
  Object& doubleRow = *doubleLabel->Host().Parent();
  // The shift starts from the row's present place, so each further call would move it another 43.
  doubleRow.SetLocalPosition(doubleRow.LocalPosition() - Vec2(0, 43));
  tween::Sequence(this)
      .AppendInterval(0.1f)
      .AppendCallback([this] {
        SetActive(doubleLabel, true);
        SetActive(ribbon, true);
      })
      .Append(Punch(ribbon, 0.5f, 0.4f))
      .AppendCallback([this] {
        SetActive(plusLabel, true);
        if (const auto effect = doubleLabel->Host().Get<ScaleEffect>()) effect->Animate(1);
      })
      .Append(Punch(plusLabel, 0.5f, 0.2f))
      .AppendCallback([this] {
        PlayInterfaceSound(Sound::UI_SpinWheel_Win_Double);
        SetActive(rewardPresenter2, true);
        confettiPS->Play();
        lightEffect->Emit(1);
        lightEffect->Play();
        rewardEffect->Play();
        rewardEffect->Emit(30);
      })
      .Append(Punch(rewardPresenter2, 0.1f, 0.4f));
}

// Sends a pulse round the slots twice, from the last to the first. The delay keeps growing across
// both passes: with 6 slots the first pass starts its pulses at 0.2 to 0.7 seconds and the second
// at 0.8 to 1.3. One pulse lasts 0.35 seconds, so neighbours overlap.
void SpinWheelPopupContentView::SpinWheelAnimationActive() const {
  float delay = FirstPulseDelay;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = static_cast<int>(rewardPresenters.size()) - 1; i >= 0; --i) {
      const auto& presenter = rewardPresenters[i];
      tween::Sequence(presenter)
          .AppendInterval(delay)
          .Append(tween::Scale(presenter, PulseScale, PulseSeconds))
          .AppendInterval(0.05f)
          .Append(tween::Scale(presenter, 1, PulseSeconds));
      delay += PulseStagger;
    }
  }
}

// Lays the weights end to end and finds the window that holds the draw. With weights 20, 30 and
// 50, a draw of 10 gives index 0 and 25 gives index 1. A draw of exactly 20 lies inside no window
// and gives the last index, 2. An empty list gives -1, for which `rewards.at` in Spin throws.
int SpinWheelPopupContentView::SelectReward(const std::vector<model::Reward>& slots, int draw) {
  int sum = 0;
  for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
    const int prob = slots[index].reward.prob;
    if (sum < draw && draw < sum + prob) return index;
    sum += prob;
  }
  // The edges of the windows, 0 and what lies beyond the weights
  return static_cast<int>(slots.size()) - 1;
}

void SpinWheelPopupContentView::Spin() {
  PlayInterfaceSound(Sound::UI_SpinWheel_Start);
  const int draw = MersenneTwister::generate_uniformi(0, 100);
  Log::d("prob = %d", draw);
  Log::d("rewards.length: %@", rewards.size());
  const int index = SelectReward(rewards, draw);
  Log::d("Spinwheel Reward Selected: %@", index);

  // The prize is fixed and given here, before the first frame of the turn, so closing the page
  // during the animation does not lose it.
  reward = rewards.at(index);
  GameManager::Player()->SpinWheel->StartUnlocking();
  GameManager::PlayerManager()->GiveReward(*reward);
  onSpin();

  spinning = true;
  // Shared, because the update callback goes on using it after this method has returned.
  const auto lastRotation = std::make_shared<float>(spinnerHandle->Host().Rotation());
  const Curve ease = spinAnimationCurves.empty()
                         ? Curve()
                         : spinAnimationCurves.at(Random().Range(0, static_cast<int>(spinAnimationCurves.size())));
  // Each field lies one FieldAngle further back than the one before, and whole turns are added on
  // top. For index 2 and a spinCount of 5 the target is FirstFieldAngle less two fields and less
  // 1800 degrees. The tween must therefore keep angles beyond 360 and not shorten them.
  const float target = static_cast<float>(index) * -FieldAngle + FirstFieldAngle - static_cast<float>(spinCount) * 360;
  tween::Sequence(this)
      .Append(tween::RotateBeyond360(spinnerHandle, target, spinTime)
                  .SetEase(ease)
                  .OnUpdate(this, [this, lastRotation] { TickAndLightFields(*lastRotation); }))
      .OnComplete(this, [this] { FinishSpin(); });
  // The head gets the same target, time and curve as the handle, so that the two turn together.
  tween::RotateBeyond360(spinnerHead, target, spinTime).SetEase(ease);
}

// Runs on every update of the turn. It plays at most one tick a call and moves the mark by a whole
// field, not to the current angle, so the remainder counts towards the next tick. With fields of
// 60 degrees, a pointer 190 degrees behind the mark reads as 170 ahead: it ticks, and the mark
// ends 130 ahead of it.
void SpinWheelPopupContentView::TickAndLightFields(float& lastRotation) const {
  const float angle = spinnerHandle->Host().Rotation();
  // The pointer turns backwards, so the difference wraps round before it reaches a tick
  if (DeltaAngle(lastRotation, angle) >= FieldAngle) {
    PlayInterfaceSound(Sound::Stat_Tick);
    lastRotation -= FieldAngle;
  }
  for (int k = 0; k < rewardsContainer->ChildCount(); ++k) {
    // Uses the same formula as the target in Spin, without the full turns, so child k has to be
    // the field of prize k. A field right under the pointer is drawn at 1.2 and shrinks towards 1
    // as the pointer moves away.
    const float apart = std::abs(DeltaAngle(angle, FirstFieldAngle - FieldAngle * static_cast<float>(k)));
    rewardsContainer->Child(k).SetLocalScale(apart < LitWithin ? Lerp(LitField, Vec2(1), Clamp01(apart / FieldAngle))
                                                               : Vec2(1));
  }
}

void SpinWheelPopupContentView::FinishSpin() {
  PlayInterfaceSound(Sound::UI_SpinWheel_Stop);
  const Material& material = spinnerHandle->OwnMaterial();
  const auto flashed = std::make_shared<bool>(true);
  tween::Sequence(this)
      .AppendInterval(FlashSeconds)
      .AppendCallback([material, flashed] {
        material.SetVector("_HSBCVec", *flashed ? Flashed : NeutralHsbc);
        *flashed = !*flashed;
      })
      .SetLoops(Flashes)
      .OnComplete(this, [this] {
        // `spinning` is cleared only now, so taps during the flashing still get the message from
        // OnGui.
        NextState();
        spinning = false;
      });
}

// Closes the page before the message appears. It serves both videos; when the one for doubling
// fails, the prize given in Spin remains and only the doubling is lost.
void SpinWheelPopupContentView::ShowWatchAdError() const {
  dismiss();
  GameManager::PopupManager()->PresentMessagePopup(LocalizedString("ad_error"), LocalizedString("ad_error_d"));
}

void SpinWheelPopupContentView::TrackVideoWatch(bool adClicked) {
  GameManager::LogAnalyticsEvent("VideoWatchResult", {{"Result", adClicked ? "click" : "no_click"}});
}

void SpinWheelPopupContentView::OnGui() {
  if (spinning && Utils::GetTouchUp())
    GameManager::FloatingLabelManager()->ShowMessage(LocalizedString("spinning_w"), true);
}

// On return to the app the close button is shown in whatever state the page is, even where a video
// callback had hidden it, so the player can always leave. `popup` is unset until Present has run.
void SpinWheelPopupContentView::OnApplicationPause(bool paused) {
  if (paused) return;
  Log::d("App resume; SpinWheelPopupContentView state: %@", EnumName(state));
  if (popup) popup->SetCloseButtonVisible(true);
}

// The prize is logged only if a spin took place. The last value is true for every state after Won,
// including the DoubleWon that PresentWon sets when doubling is not possible.
void SpinWheelPopupContentView::OnDisable() {
  if (reward) {
    GameManager::LogAnalyticsEvent("SpinWheelEvent", {{"Type", EnumName(reward->reward.type)},
                                                      {"Amount", std::to_string(reward->amount)},
                                                      {"DoubleButton", state > State::Won ? "true" : "false"}});
  }
  // The pending callbacks point to this page, so they are taken off the advertisement manager when
  // it goes away.
  if (const auto ads = GameManager::AdManager()) ads->RemoveListener();
  GameManager::Player()->IsInSpinWheel = false;
  // The prize may have been energy, so the menu's display is refreshed if there is a menu.
  if (const auto menu = GameManager::MainMenu()) menu->UpdateEnergy();
}

}  // namespace game
