/*
 * Fills the screen of a lost level and brings in its two buttons when the animation ends.
 * PresentLoss sets the images and texts once; the animation then calls PlaySoundLost and
 * ShowContinue by the names given in Bind. The buttons are not bound as fields, so the owner has
 * to set continueButton and retryButton before ShowContinue, which does nothing if either is
 * missing.
 */
#include "ui/popups/results/lose_popup_content_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/sound.h"
#include "foundation/content/definition_records.h"
#include "foundation/text/string_extensions.h"
#include "model/level.h"
#include "ui/interface_sound.h"
#include "ui/popups/results/result_layout.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;

ENGINE_COMPONENT(LosePopupContentView);

void LosePopupContentView::Bind(Fields& fields) {
  fields("chestImage", chestImage);
  fields("chestOverlayImage", chestOverlayImage);
  fields("ribbonLabel", ribbonLabel);
  fields("rewardLabel", rewardLabel);
  fields("star1", star1);
  fields("star2", star2);
  fields("star3", star3);
  fields("goldContainer", goldContainer);
  fields("goldLabel", goldLabel);
  fields.Optional("noRewardContainer", noRewardContainer);
  fields("tipLabel", tipLabel);
  fields.Optional("panel", panel);
  fields.Optional("tipPanel", tipPanel);
  fields("tipsKeys", tipsKeys);
  fields.Message("PlaySoundLost", this, &LosePopupContentView::PlaySoundLost);
  fields.Message("ShowContinue", this, &LosePopupContentView::ShowContinue);
}

void LosePopupContentView::PresentLoss(const model::Level& level, const ChestDefinition* chest, int gold) {
  SetActive(chestImage, chest != nullptr);
  SetActive(chestOverlayImage, chest != nullptr);
  if (chest) chestImage->SetSprite(chest->Icon());

  const int stars = level.CompletedQuests();
  // The stars do not fill in the order of their numbers: the first quest lights star2, the second
  // star3 and the third star1. With 2 quests done, star2 and star3 show and star1 is hidden.
  SetActive(star2, stars >= 1);
  SetActive(star3, stars >= 2);
  SetActive(star1, stars >= 3);

  ribbonLabel->SetText(LocalizedString("defeat"));
  rewardLabel->SetText(LocalizedString("reward"));
  // Without keys the label keeps the text it has, and no index is drawn from an empty list. A
  // chosen tip is localized first and then set into the localized "tip" pattern.
  if (!tipsKeys.empty()) {
    const std::string& tip = tipsKeys[Random().Range(0, static_cast<int>(tipsKeys.size()))];
    tipLabel->SetText(Format(LocalizedString("tip"), LocalizedString(tip)));
  }

  if (gold > 0) {
    goldLabel->SetText(Format("+{0}", gold));
    SetActive(goldContainer, true);
  } else {
    SetActive(goldContainer, false);
    // With the caption's lines, which head nothing now
    rewardLabel->SetEnabled(false);
    rewardLabel->Host().SetActive(false);
  }
  // A panel with nothing in it says so.
  if (noRewardContainer) noRewardContainer->SetActive(!chest && gold <= 0);
}

void LosePopupContentView::PlaySoundLost() { PlayInterfaceSound(Sound::Game_Round_Lost); }

void LosePopupContentView::ShowContinue() {
  if (!continueButton || !retryButton) return;
  // The row is moved while both buttons are still hidden, so they first appear in their final
  // place.
  SeatButtonsUnderPanel();
  continueButton->SetActive(true);
  retryButton->SetActive(true);
  const auto retryGroup = retryButton->Get<CanvasGroup>();
  // A retry button without a CanvasGroup cannot fade and is simply there from the start.
  if (retryGroup) retryGroup->SetAlpha(0);
  continueButton->SetLocalScale(0.7f);
  // The continue button grows for 0.5 seconds, and after a pause of 0.25 the retry button fades
  // in, from 0.75 to 1.1 seconds.
  auto sequence =
      tween::Sequence(this).Append(tween::Scale(continueButton, 1, 0.5f).SetEase(Ease::OutBack)).AppendInterval(0.25f);
  if (retryGroup) sequence.Append(tween::Fade(retryGroup, 1, 0.35f));
}

// A short sheet, such as a loss with nothing to take home, keeps the buttons close under it instead of at the frame's
// foot, and the tip glides up to stay under them; a tall one leaves both where they stand.
void LosePopupContentView::SeatButtonsUnderPanel() {
  const Ref<Object> row = continueButton->Parent();
  // The row moves as a whole, so both buttons must stand in the same one.
  if (!panel || !row || row != retryButton->Parent()) return;
  // The taller button sets the distance, so that neither reaches into the sheet: heights of 90 and
  // 120 give 120.
  const float height = std::max(continueButton->Rect().Size().y, retryButton->Rect().Size().y);
  const float rise = SeatButtonsUnderSheet(*panel, *row, height);
  // The tip climbs by as much as the row did: at -500 with a rise of 80, it glides to -420.
  if (rise > 0 && tipPanel) {
    tween::MoveAnchoredY(tipPanel, tipPanel->Rect().AnchoredPosition().y + rise, 0.5f).SetEase(Ease::OutQuad);
  }
}

}  // namespace game
