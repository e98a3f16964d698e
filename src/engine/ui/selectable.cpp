/*
 * Shows a control as normal, pressed or disabled, through its image's sprite and tint and by
 * sinking its face. Pointer events go through SetHeld, which acts only on a change, and the other
 * setters store a value. All of them end in ShowState, which derives the whole look from the
 * current fields.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {

void Selectable::Tints::Bind(Fields& fields) {
  fields("normal", normal);
  fields("pressed", pressed);
  fields("disabled", disabled);
}

void Selectable::Bind(Fields& fields) {
  fields("interactable", interactable);
  fields.Optional("image", image);
  fields("tints", tints);
  fields("pressedSprite", pressedSprite);
  fields("disabledSprite", disabledSprite);
  fields.Optional("face", face);
  fields("sink", sink);
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  ShowState();
}

bool Selectable::TakesInput() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Host());
}

Ref<Image> Selectable::TargetImage() const { return image ? image : Host().Get<Image>(); }

void Selectable::SetTints(const Tints& value) {
  tints = value;
  ShowState();
}

void Selectable::SetStateSprites(Sprite pressed, Sprite disabled) {
  pressedSprite = std::move(pressed);
  disabledSprite = std::move(disabled);
  ShowState();
}

void Selectable::OnPointerDown(const PointerEvent&) { SetHeld(TakesInput()); }

// Lets go without asking TakesInput, so a control disabled during a press still comes up.
void Selectable::OnPointerUp(const PointerEvent&) { SetHeld(false); }

void Selectable::SetHeld(bool value) {
  // Moves are relative, so a repeated call must not sink the face twice: with sink 4, y goes from
  // 10 to 6 and back to 10.
  if (std::exchange(held, value) == value) return;
  if (face) face->SetLocalPosition(face->LocalPosition() + Vec2(0, held ? -sink : sink));
  ShowState();
}

void Selectable::ShowState() const {
  const Ref<Image> target = TargetImage();
  if (!target) return;
  // Being disabled wins over being held. Only the control's own flag counts here, not its
  // CanvasGroup.
  const Sprite sprite = !interactable ? disabledSprite : held ? pressedSprite : Sprite();
  target->SetOverrideSprite(sprite);
  // The disabled sprite is drawn as it is, so that a face coloured by its normal tint still greys out.
  const bool showsDisabled = disabledSprite && target->ShownSprite() == disabledSprite;
  // A state with its own sprite keeps the normal tint; the pressed and disabled tints stand in
  // only where that sprite is missing.
  target->SetStateTint(showsDisabled   ? Color()
                       : sprite        ? tints.normal
                       : !interactable ? tints.disabled
                       : held          ? tints.pressed
                                       : tints.normal);
}

}  // namespace engine
