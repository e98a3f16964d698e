/*
 * Stages a speaking character and waits for one tap. PresentCharacter sets picture, side, text and
 * callback, starts the entrance and hides the tap hint. Touches are ignored until EnableTouch is
 * called; Update then takes the next one that ends, sets `tapped`, closes the gate again and runs
 * the callback.
 */
#include "ui/popups/notices/character_dialog_content_view.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/local_text.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(CharacterDialogContentView);

void CharacterDialogContentView::Bind(Fields& fields) {
  fields("characterViewer", characterViewer);
  fields("characterImage", characterImage);
  fields("dialogText", dialogText);
  fields("tapContinue", tapContinue);
  fields("rightArrow", rightArrow);
  fields("leftArrow", leftArrow);
}

void CharacterDialogContentView::Awake() {
  tween::PunchScale(tapContinue, Vec2(0.05f), 1.5f, 0).SetLoops(Endless);
  PlayInterfaceSound(SoundNames::UI_SpeechPopup);
}

void CharacterDialogContentView::PresentCharacter(Sprite character, const std::string& localTextKey, Side side,
                                                  Callback<> onTap) {
  callback = std::move(onTap);
  // Without a picture the dialog shows none, rather than an empty box.
  characterImage->SetEnabled(static_cast<bool>(character));
  // Moves the sprite away, so the test for a picture has to come before it.
  characterImage->SetSprite(std::move(character));
  SlideCharacterIn(side);
  PopBubbleUp();
  rightArrow->SetActive(side == Side::Right);
  leftArrow->SetActive(side == Side::Left);
  dialogText->SetKey(localTextKey);
  SetActive(tapContinue, false);
}

void CharacterDialogContentView::SlideCharacterIn(Side side) const {
  constexpr float Overhang = 20;
  // Serves as anchor and pivot alike, so offsets count from the screen side the character stands
  // on.
  const Vec2 corner(side == Side::Left ? 0 : 1, 0);
  const float outwards = side == Side::Left ? -1 : 1;

  characterViewer->Rect().SetAnchors(corner, corner);
  characterViewer->Rect().SetAnchoredPosition({});
  RectTransform& picture = characterImage->Rect();
  picture.SetAnchors(corner, corner);
  picture.SetPivot(corner);
  // Starts one full width outside: a picture 300 wide on the left begins at -300 and slides to
  // -20, where a strip of 20 stays beyond the edge.
  picture.SetAnchoredPosition({outwards * picture.Width(), 0});
  tween::MoveAnchoredX(picture, outwards * Overhang, 1.25f).SetEase(Ease::OutQuart);
}

void CharacterDialogContentView::PopBubbleUp() const {
  Object& bubble = *dialogText->Host().Parent();
  bubble.SetLocalScale(0);
  // The bubble waits half a second for the character to come in; Join then runs the punch together
  // with the growth.
  tween::Sequence(this)
      .AppendInterval(0.5f)
      .Append(tween::Scale(bubble, 1, 0.4f).SetEase(Ease::OutBack))
      .Join(tween::PunchPosition(bubble, {0, 20}, 0.5f, 2));
}

void CharacterDialogContentView::EnableTouch() {
  touchEnabled = true;
  SetActive(tapContinue, true);
}

void CharacterDialogContentView::Update() {
  if (!touchEnabled || !Utils::GetTouchUp()) return;
  tapped = true;
  // Cleared before the callback runs, so that a callback which calls EnableTouch again is not
  // overruled.
  touchEnabled = false;
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  callback();
}

}  // namespace game
