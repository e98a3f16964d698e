/*
 * Stages a speaking character: the menu's input goes off, a picture slides in from one side and a
 * speech bubble pops up. The overlay's screen tap is set only at the end of the bubble's sequence,
 * so earlier taps do not cut the speech short. `NextStep` then calls `Deactivate`, which gives the
 * input back and hides the dialog, and clears the screen tap itself.
 */
#include "heroes/tutorials/overlay_step_character.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/content/content_manager.h"
#include "foundation/text/local_text.h"
#include "heroes/tutorials/tutorial_overlay.h"

namespace game {

using namespace engine;

namespace {

/// How far the picture stands out over its edge of the screen.
constexpr float Overhang = 20;
constexpr float SlideTime = 1.25f;

}  // namespace

void OverlayStepCharacter::Activate() {
  TutorialOverlay& overlay = tutorialOverlay;
  overlay.EnableGameInput(false);
  overlay.characterDialogCG->SetAlpha(1);
  overlay.character->SetSprite(ContentManager::GetSprite(characterSprite));
  SlideCharacterIn();

  Object& bubble = *overlay.characterDialogLabel->Host().Parent();
  bubble.SetLocalScale(0);
  SetActive(overlay.rightArrow, side == Side::Right);
  SetActive(overlay.leftArrow, side == Side::Left);
  overlay.characterDialogLabel->SetKey(dialogKey);
  SetActive(overlay.tapContinue, false);

  // The scale and the punch run side by side, so taps count after 0.5 + 0.5 + 0.25 = 1.25 seconds,
  // just as the slide ends.
  tween::Sequence(&overlay)
      .AppendInterval(0.5f)
      .Append(tween::Scale(bubble, 1, 0.4f).SetEase(Ease::OutBack))
      .Join(tween::PunchPosition(bubble, {0, 20}, 0.5f, 2))
      .AppendInterval(0.25f)
      .AppendCallback(&overlay, [&overlay] {
        overlay.EnableTapToContinueLabel(true);
        overlay.screenTap = {&overlay, [&overlay] { overlay.NextStep(); }};
      });
}

void OverlayStepCharacter::SlideCharacterIn() const {
  TutorialOverlay& overlay = tutorialOverlay;
  const Vec2 corner(side == Side::Left ? 0 : 1, 0);
  const float outwards = side == Side::Left ? -1 : 1;
  overlay.characterViewer->Rect().SetAnchors(corner, corner);
  overlay.characterViewer->Rect().SetAnchoredPosition({});
  RectTransform& picture = overlay.character->Rect();
  picture.SetAnchors(corner, corner);
  picture.SetPivot(corner);
  // Pivot and anchors share the corner, so an offset of its own width puts the picture just past
  // the edge: 400 wide, it moves from -400 to -20 on the left and from 400 to 20 on the right.
  picture.SetAnchoredPosition({outwards * picture.Width(), 0});
  tween::MoveAnchoredX(picture, outwards * Overhang, SlideTime).SetEase(Ease::OutQuart);
}

void OverlayStepCharacter::Deactivate() {
  TutorialOverlay& overlay = tutorialOverlay;
  overlay.EnableGameInput(true);
  overlay.EnableTapToContinueLabel(false);
  overlay.characterDialogCG->SetAlpha(0);
}

}  // namespace game
