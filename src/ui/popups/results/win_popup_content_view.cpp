/*
 * Fills the screen of a won level and leaves the rest to the animation, which calls back through
 * the messages named in Bind. PresentWin has to run before those events, as it stores what they
 * use: the final gold for ShowGoldBonus, and the level and the completion callback for
 * ShowContinue. In between, Update may double the animator's speed on a tap, and ShowContinue sets
 * it back to normal before it reveals the button and reports completion.
 */
#include "ui/popups/results/win_popup_content_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/interface_sound.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/results/result_layout.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;

ENGINE_COMPONENT(WinPopupContentView);

namespace {

/// Taps speed up the animation only after this long, so that the tap that won does not.
constexpr float TouchDelay = 1;
/// Where the quest-stars hint points, from the stars, in world units.
constexpr Vec2 QuestHintOffset{0.05f, -0.9f};

}  // namespace

void WinPopupContentView::Bind(Fields& fields) {
  fields("chestImage", chestImage);
  fields("chestImageSmall", chestImageSmall);
  fields("chestLabel", chestLabel);
  fields("ribbonLabel", ribbonLabel);
  fields("rewardLabel", rewardLabel);
  fields("starContainer", starContainer);
  fields("star1", star1);
  fields("star2", star2);
  fields("star3", star3);
  fields("chestContainer", chestContainer);
  fields("chestClaimedContainer", chestClaimedContainer);
  fields("NoFreeSlotsContainer", NoFreeSlotsContainer);
  fields.Optional("keyLabel", keyLabel);
  fields("goldContainer", goldContainer);
  fields.Optional("panel", panel);
  fields.Optional("goldLabel", goldLabel);
  fields.Optional("goldMultiplierLabel", goldMultiplierLabel);
  fields("winShield", winShield);
  fields("dustPS", dustPS);
  fields("confettiPS", confettiPS);
  fields.Message("PlaySoundWon", this, &WinPopupContentView::PlaySoundWon);
  fields.Message("PlayConfetti", this, &WinPopupContentView::PlayConfetti);
  fields.Message("PlayDust", this, &WinPopupContentView::PlayDust);
  fields.Message("PlaySoundDropChest", this, &WinPopupContentView::PlaySoundDropChest);
  fields.Message("PlaySoundGoldBonus", this, &WinPopupContentView::PlaySoundGoldBonus);
  fields.Message("ShowGoldBonus", this, &WinPopupContentView::ShowGoldBonus);
  fields.Message("RemoveSortingLayerOverride", this, &WinPopupContentView::RemoveSortingLayerOverride);
  fields.Message("ShowContinue", this, &WinPopupContentView::ShowContinue);
}

void WinPopupContentView::Awake() {
  animator = Host().Get<Animator>();
  // Serves as a plain timer that opens the touch check in Update.
  tween::Sequence(this).AppendInterval(TouchDelay).AppendCallback([this] { touchEnabled = true; });
}

void WinPopupContentView::PresentWin(model::Shared<model::Level> won, model::Shared<const ChestDefinition> chest,
                                     int /*keys*/, int baseGold, float goldMultiplier, int gold, bool canClaimReward,
                                     Callback<> onComplete) {
  onAnimationComplete = std::move(onComplete);
  // Kept beyond this call because ShowQuestStarsHint reads the finished quests when the animation
  // has ended.
  level = std::move(won);
  finalGold = gold;

  // The template shows none of the three.
  if (chest && canClaimReward) {
    SetActive(chestContainer, true);
    chestLabel->SetText(LocalizedString(chest->name));
    chestImage->SetSprite(chest->Icon());
  } else if (chest) {
    SetActive(NoFreeSlotsContainer, true);
    chestImageSmall->SetSprite(chest->Icon());
  } else {
    // Reached without a chest, whatever canClaimReward says.
    SetActive(chestClaimedContainer, true);
  }

  if (level->ID >= Config::TutorialMinLevel) SetActive(starContainer, false);
  ribbonLabel->SetText(LocalizedString("win"));
  rewardLabel->SetText(LocalizedString("reward"));

  if (animator) {
    // The animator gets the star count as a number and the bonus as a flag. A multiplier of
    // exactly 1 counts as no bonus, here and for the percent label below.
    animator->SetInteger("Stars", level->CompletedQuests());
    animator->SetBool("GoldBonus", goldMultiplier > 1);
  }

  SetActive(goldContainer, baseGold > 0);
  // The label starts with the base amount, and ShowGoldBonus replaces it later: with a baseGold of
  // 100 and a gold of 150 it reads "+100" first and "+150" after the event.
  if (gold > 0 && goldLabel) goldLabel->SetText(Format("+{0}", baseGold));
  if (goldMultiplier > 1 && goldMultiplierLabel) {
    goldMultiplierLabel->SetText(Format("+{0}%", Utils::BonusMultiplierToPercent(goldMultiplier)));
  }
}

void WinPopupContentView::Update() {
  if (!touchEnabled || !Utils::GetTouchUp()) return;
  // The timer in Awake sets this flag a single time, so just the first tap after the delay has an
  // effect.
  touchEnabled = false;
  if (animator) animator->SetSpeed(2);
}

void WinPopupContentView::PlaySoundWon() { PlayInterfaceSound(Sound::Game_Round_Won); }

void WinPopupContentView::PlayConfetti() { confettiPS->Play(); }

void WinPopupContentView::PlayDust() { dustPS->Play(); }

void WinPopupContentView::PlaySoundDropChest() {
  // Silent unless PresentWin switched the container on, which it does for a chest that can be
  // claimed.
  if (chestContainer->IsActive()) PlayInterfaceSound(Sound::UI_Chest_Drop);
}

void WinPopupContentView::PlaySoundGoldBonus() { PlayInterfaceSound(Sound::Counter_Tick); }

void WinPopupContentView::ShowGoldBonus() {
  PlayInterfaceSound(Sound::UI_Flying_Gold);
  if (goldLabel && finalGold > 0) goldLabel->SetText(Format("+{0}", finalGold));
}

// Passing no value, and not 0, takes the override away instead of setting another order.
void WinPopupContentView::RemoveSortingLayerOverride() { winShield->SetSortingOrder(std::nullopt); }

void WinPopupContentView::ShowContinue() {
  // From here on a tap is meant for the button and must not speed up the animator again.
  touchEnabled = false;
  // An earlier tap may have left the speed at 2.
  if (animator) animator->SetSpeed(1);
  ShowQuestStarsHint();
  if (continueButton) {
    // Seated while still hidden, so that the button grows in its final place.
    SeatContinueUnderPanel();
    continueButton->SetActive(true);
    continueButton->SetLocalScale(Vec2(0));
    // After a pause of 0.2 seconds the button grows from nothing for 0.75, so it reaches full size
    // after 0.95 seconds.
    tween::Sequence(this).AppendInterval(0.2f).Append(tween::Scale(continueButton, 1, 0.75f).SetEase(Ease::OutBack));
  }
  // Does not wait for the button's tween, and runs even when no continue button was set.
  onAnimationComplete();
}

// A short sheet, such as a win with a chest alone, keeps its button close under it instead of at the frame's foot; a
// tall one, with a chest and gold, takes it a little lower, as nothing stands under it.
void WinPopupContentView::SeatContinueUnderPanel() {
  const Ref<Object> row = continueButton->Parent();
  // The row's new height is the sheet's foot less the gap of 44 and half the button. With the foot
  // at -200 and a button 120 tall that is -304: a row at -400 rises by 96, and one at -250 is
  // lowered by 54, which the last argument allows. Nothing else moves along, so the returned
  // distance is not used.
  if (panel && row) SeatButtonsUnderSheet(*panel, *row, continueButton->Rect().Size().y, true);
}

void WinPopupContentView::ShowQuestStarsHint() {
  const auto player = GameManager::Player();
  const auto popups = GameManager::PopupManager();
  if (!player || !popups || !level) return;
  // The hint needs a player whose TutsPlayed has reached MaxTutorialStep, who has not had it
  // before, and a win with at most 2 quests done.
  if (player->TutsPlayed < Config::MaxTutorialStep || player->TutsQuest != 0 || level->CompletedQuests() > 2) return;
  // Marks the hint as given; the Save at the end keeps the mark, so that later wins do not show it
  // again.
  player->TutsQuest = 1;
  // Straight under the manager, so that the hint counts as an open popup while it stands.
  const auto hint = ContentManager::GetItem<WhiteBoxOverlay>("WhiteBoxOverlay", popups);
  hint->pooled = false;
  // The hint has to go once it has animated out, or it would still count as an open popup under
  // the manager.
  hint->DestroyObjectAfterAnimOut = true;
  PlayInterfaceSound(Sound::UI_ButtonDown);
  hint->textLabel->SetKey("tutorial_quest_stars");
  // Follows the stars wherever the layout puts them: with the container at (0, 2) the hint stands
  // at (0.05, 1.1).
  hint->Host().SetPosition(starContainer->Position() + QuestHintOffset);
  hint->SetPointerPosition(WhiteBoxOverlay::Orientation::TopCenter);
  hint->AnimateIn();
  GameManager::PlayerManager()->Save();
}

}  // namespace game
