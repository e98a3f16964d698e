/*
 * Adjusts colours, scroll positions and visibility of engine UI elements. The colour setters go
 * through SetTint, and both scroll functions hand Scroll a start, a target and a small function
 * that places the view, so jumping and animating share one path. SetVisible changes the canvas
 * group's own settings and does not deactivate its object.
 */
#include "foundation/core/ui_extensions.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace game {
namespace {

using engine::Color;
using engine::ScrollView;
using engine::Selectable;

constexpr float ScrollSeconds = 0.5f;

// The tints are read and written back as one set, so the states other than the chosen member keep
// their colours.
void SetTint(Selectable& button, Color Selectable::Tints::* state, Color color) {
  Selectable::Tints tints = button.GetTints();
  tints.*state = color;
  button.SetTints(tints);
}

void Scroll(ScrollView& view, float from, float to, bool animated, void (*place)(ScrollView&, float)) {
  // When animated, this runs after Scroll has returned; it holds the view by reference and its own
  // copy of the place pointer.
  const auto set = [&view, place](float value) {
    place(view, value);
    // Without this, leftover inertia could carry the view off the value just placed.
    view.StopMovement();
  };
  if (animated) {
    // The completion handler places the target itself, so the end position does not hang on the
    // last eased value.
    engine::tween::Value(view, from, to, ScrollSeconds, set)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(&view, [set, to] { set(to); });
  } else {
    set(to);
  }
}

}  // namespace

Color ButtonExtensions::GetNormalColor(const Selectable& button) { return button.GetTints().normal; }
Color ButtonExtensions::GetPressedColor(const Selectable& button) { return button.GetTints().pressed; }
Color ButtonExtensions::GetDisabledColor(const Selectable& button) { return button.GetTints().disabled; }

void ButtonExtensions::SetNormalColor(Selectable& button, Color color) {
  SetTint(button, &Selectable::Tints::normal, color);
}
void ButtonExtensions::SetPressedColor(Selectable& button, Color color) {
  SetTint(button, &Selectable::Tints::pressed, color);
}
void ButtonExtensions::SetDisabledColor(Selectable& button, Color color) {
  SetTint(button, &Selectable::Tints::disabled, color);
}

void MobileScrollRectExtensions::SetContentAnchoredYPosition(ScrollView& view, float y, bool animated) {
  Scroll(view, view.Content().AnchoredPosition().y, y, animated,
         [](ScrollView& scrolled, float value) { scrolled.Content().SetAnchoredY(value); });
}

void MobileScrollRectExtensions::SetContentAnchoredYPercentage(ScrollView& view, float toY, bool animated) {
  Scroll(view, view.NormalizedPosition().y, toY, animated,
         [](ScrollView& scrolled, float value) { scrolled.SetVerticalPosition(value); });
}

void UIExtensions::SetVisible(engine::CanvasGroup& group, bool visible) {
  group.SetAlpha(visible ? 1 : 0);
  group.SetInteractable(visible);
  group.SetBlocksRaycasts(visible);
}

}  // namespace game
