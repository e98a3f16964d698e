/*
 * Shows the gift boxes of a daily-login series and lets one gift be opened per showing. Present
 * lays the gifts out, and indexOrder, which the layout, the marks and the taps share, maps each
 * box to the number of its gift. A tap swaps the next gift into the tapped box and plays the
 * animations; only when they end does GrantGift have the model open the gift. Update keeps the
 * countdowns fresh.
 */
#include "ui/popups/daily/daily_login_popup_content_view.h"

#include <algorithm>

#include "effects/labels/floating_label_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "meta/daily/daily_reward_viewer.h"
#include "meta/main_menu.h"
#include "model/daily_login.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

ENGINE_COMPONENT(DailyLoginPopupContentView);

void DailyLoginPopupContentView::Bind(Fields& fields) {
  fields("dailyRewardTemplate", dailyRewardTemplate);
  fields("timeLeftLabel", timeLeftLabel);
  fields("todayPrompt", todayPrompt);
  fields("deadlineLabel", deadlineLabel);
  fields("specialPrizeLabel", specialPrizeLabel);
  fields("rewardContainer", rewardContainer);
  fields("breakBoxPS", breakBoxPS);
  fields("heroCanvasGroup", heroCanvasGroup);
  fields("heroImage", heroImage);
  fields("chestCanvasGroup", chestCanvasGroup);
  fields("chestImage", chestImage);
  fields("teethImages", teethImages);
}

void DailyLoginPopupContentView::Present(Callback<bool> enabler, Callback<> dismissPopup) {
  inputEnabler = std::move(enabler);
  dismiss = std::move(dismissPopup);
  dailyLogin = GameManager::Player()->DailyLogin;
  // With no series nothing is filled in, and UpdateTimers returns at once for the same reason.
  if (!dailyLogin) return;

  GameManager::LogAnalyticsEvent("DailyGiftPopup");
  timeLeftLabel->SetText("");
  PresentMasterPrize();
  ArrangeBoxes();
  // The smaller of the two counts, so more teeth than images cannot run past the end.
  for (int i = 0; i < std::min<int>(dailyLogin->TeethCollected, std::ssize(teethImages)); ++i)
    teethImages[i]->SetEnabled(true);
  // The last gift opened is today's while the next one waits for its time.
  const int next = dailyLogin->GetNextIndex();
  // With the next index at 3 and no gift ready, today's gift is number 2. At index 0 none has been
  // opened yet, so it stays -1.
  todayGift = !dailyLogin->CanBeOpened() && next > 0 ? next - 1 : -1;
  MarkToday();
  UpdateTimers();
  PlayInterfaceSound(SoundNames::Popup_Open);
}

void DailyLoginPopupContentView::PresentMasterPrize() {
  const bool ownsHero = GameManager::PlayerManager()->HasHero(Config::DailyLoginHeroID);
  // The hero is the prize until the player owns it, then a chest replaces it. Both groups get
  // their alpha here, so just one of them is visible.
  heroCanvasGroup->SetAlpha(ownsHero ? 0 : 1);
  chestCanvasGroup->SetAlpha(ownsHero ? 1 : 0);
  if (ownsHero) {
    const auto chest = GameManager::ChestWithID(Config::DailyLoginSpecialChestID);
    chestImage->SetSprite(chest->Icon());
    specialPrizeLabel->SetText(
        LocalizedFormat("dragon_teeth_collect_chest", Config::DailyDragonTeeth, LocalizedString(chest->name)));
  } else {
    specialPrizeLabel->SetText(LocalizedFormat("dragon_teeth_collect_hero", Config::DailyDragonTeeth));
  }
}

void DailyLoginPopupContentView::ArrangeBoxes() {
  // The open boxes keep their gifts; the closed ones show the rest in a new order each time.
  indexOrder.assign(model::DailyLogin::NumGifts, model::DailyLogin::Closed);
  // The gifts that no box holds yet. Each pick is erased from the list, so no two closed boxes
  // show the same gift: with 0 and 1 in open boxes, the closed ones share out 2 to 5.
  std::vector<std::int8_t> unplaced;
  for (std::int8_t gift = 0; gift < model::DailyLogin::NumGifts; ++gift) {
    if (std::ranges::find(dailyLogin->Slots, gift) == dailyLogin->Slots.end()) unplaced.push_back(gift);
  }
  for (int box = 0; box < model::DailyLogin::NumGifts; ++box) {
    if (dailyLogin->Slots.at(box) >= 0) {
      indexOrder[box] = dailyLogin->Slots[box];
      continue;
    }
    const int pick = Random().Range(0, static_cast<int>(unplaced.size()));
    indexOrder[box] = unplaced.at(pick);
    unplaced.erase(unplaced.begin() + pick);
  }

  const int next = dailyLogin->GetNextIndex();
  for (int box = 0; box < model::DailyLogin::NumGifts; ++box) {
    const auto cell = dailyRewardTemplate.Instantiate(rewardContainer);
    cell->Host().SetName("Gift" + std::to_string(box + 1));
    cell->Host().SetLocalScale(1);
    // Gifts are opened in the order of their numbers, so a number below the next index belongs to
    // one already opened: at index 2 those are 0 and 1.
    cell->Present(dailyLogin->Rewards.at(indexOrder[box]), indexOrder[box] < next);
    // The tap passes the box and not its gift, since OnRewardTap may change which gift the box
    // holds.
    cell->button->OnClick.Listen(this, [this, box] { OnRewardTap(box); });
    rewards.push_back(cell);
  }
}

void DailyLoginPopupContentView::MarkToday() {
  for (int box = 0; box < std::ssize(rewards); ++box) {
    // While todayGift is -1 no box matches, because every box has a gift number of 0 or more, and
    // all the marks go off.
    if (const auto mark = rewards[box]->Host().Find("Today")) mark->SetActive(indexOrder.at(box) == todayGift);
  }
  if (todayPrompt) todayPrompt->SetActive(todayGift < 0 && dailyLogin->CanBeOpened());
}

void DailyLoginPopupContentView::UpdateTimers() {
  if (!dailyLogin) return;
  // Between a tap and GrantGift the model still counts the gift as ready although todayGift is
  // set. Without the test of peeked, a refresh in that time would clear the new mark.
  if (!peeked && todayGift >= 0 && dailyLogin->CanBeOpened()) {
    // A new day's gift has come while the popup was open.
    todayGift = -1;
    MarkToday();
  }
  // "next_in" is joined to the countdown, not formatted with it: another screen shows the same text bare.
  timeLeftLabel->SetText(dailyLogin->CanBeOpened()
                             ? ""
                             : LocalizedString("next_in") + " " +
                                   Utils::FormatCountdownFullTime(dailyLogin->SecondsTillOpening()));
  // Before the first gift is opened there is no deadline to show.
  if (dailyLogin->GetNextIndex() == 0) {
    deadlineLabel->SetText("");
  } else if (const auto left = dailyLogin->SecondsTillDeadline(); left > 0) {
    deadlineLabel->SetText(LocalizedFormat("restarts_in", Utils::FormatCountdownDaily(left)));
  } else {
    deadlineLabel->SetText(LocalizedString("restarts_next"));
  }
}

void DailyLoginPopupContentView::Update() {
  // About once a second, whatever the game's speed.
  cumulatedTime += Time::UnscaledDelta();
  if (cumulatedTime <= 1) return;
  // Drops the whole seconds and keeps the fraction, so the rhythm does not drift: 1.25 becomes
  // 0.25, and 3.5 after a long frame becomes 0.5 with a single refresh.
  cumulatedTime -= static_cast<float>(static_cast<int>(cumulatedTime));
  UpdateTimers();
}

void DailyLoginPopupContentView::OnRewardTap(int index) {
  const int next = dailyLogin->GetNextIndex();
  // An open box stays silent; a closed one tapped too early answers with the time left.
  if (dailyLogin->IsGiftOpen(index)) return;
  if (!dailyLogin->CanBeOpened()) {
    GameManager::FloatingLabelManager()->ShowMessage(
        LocalizedFormat("daily_gift_wait", Utils::FormatCountdownFullTime(dailyLogin->SecondsTillOpening())));
    return;
  }
  // Also stops a second tap during the animation, when the model does not yet know that the gift
  // is taken.
  if (peeked) return;
  // The ways of closing stay off until GrantGift, since the gift is not given before then.
  inputEnabler(false);

  // Whichever box is tapped, it holds the next gift.
  const auto holder =
      std::distance(std::ranges::find(indexOrder.rbegin(), indexOrder.rend(), next), indexOrder.rend()) - 1;
  // With the order 0, 3, 1, 5, 2, 4 and gift 1 next, the holder is box 2. A tap on box 4 makes the
  // order 0, 3, 2, 5, 1, 4. If the holder itself is tapped, nothing changes.
  std::swap(indexOrder.at(holder), indexOrder.at(index));
  const auto gift = dailyLogin->Rewards.at(next);
  const auto swapped = rewards[index]->Reward();
  rewards[holder]->SetReward(swapped);
  rewards[index]->SetReward(gift);

  Tween awaited = rewards[index]->Collect(gift, breakBoxPS);
  if (gift->hasTeeth) {
    // A tooth's flight replaces the box's animation as the one GrantGift waits for. When no image
    // is left for the tooth, FlyTooth returns an empty tween and the box's animation stays.
    if (const Tween flight = FlyTooth(*rewards[index]); flight.IsAlive()) awaited = flight;
  }
  PlayInterfaceSound(SoundNames::Game_BoxBreak);
  GameManager::LogAnalyticsEvent("Daily Gift Claimed", {{"GiftOrder", next}});
  peeked = true;
  todayGift = next;
  MarkToday();
  awaited.OnComplete(this, [this, index] { GrantGift(index); });
}

Tween DailyLoginPopupContentView::FlyTooth(const DailyRewardViewer& cell) {
  // The gift is not opened in the model yet, so the count is also the index of the next image:
  // with 3 teeth collected, images 0 to 2 are on and image 3 flies.
  const auto number = static_cast<std::size_t>(dailyLogin->TeethCollected);
  if (number >= teethImages.size()) return {};
  const Ref<Image> tooth = teethImages[number];
  // Read before the tooth is moved, because the flight has to end here.
  const Vec2 home = tooth->Host().Position();
  const auto spot = cell.Host().Find("Tooth");
  tooth->SetEnabled(true);
  // Onto the middle of the cell's own tooth, whatever corner that tooth is pinned by.
  const Object& onto = spot ? *spot : cell.Host();
  tooth->Host().SetPosition(onto.TryRect() ? onto.Rect().WorldBox().Center() : onto.Position());
  tooth->Host().SetLocalScale(0.5f);
  // The wait, the growth and the move take 0.75 + 1 + 0.8 = 2.55 seconds, with the sound as the
  // move begins.
  return tween::Sequence(this)
      .AppendInterval(0.75f)
      .Append(tween::Scale(tooth, 1, 1))
      .AppendCallback([] { PlayInterfaceSound(SoundNames::Game_Wave_Next); })
      .Append(tween::Move(tooth, home, 0.8f));
}

void DailyLoginPopupContentView::GrantGift(int index) {
  inputEnabler(true);
  const auto opening = dailyLogin->OpenNextGift(index, dismiss);
  // The popup stays open over the top bar: what the gift gave shows there now, not once the popup has gone.
  if (const Ref<MainMenu> menu = GameManager::MainMenu()) menu->ShowCurrencyGainsNow();
  // When the deadline has passed, the popup closes instead of letting the cells peek.
  if (opening.deadlineExpired) {
    dismiss();
    return;
  }
  for (const auto& cell : rewards) cell->Peek();
}

}  // namespace game
