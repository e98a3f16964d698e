#pragma once

#include "engine/core/math.h"

namespace engine {
class CanvasGroup;
class ScrollView;
class Selectable;
}  // namespace engine

namespace game {

/// One of a button's state colours at a time.
namespace ButtonExtensions {
engine::Color GetNormalColor(const engine::Selectable& button);
engine::Color GetPressedColor(const engine::Selectable& button);
engine::Color GetDisabledColor(const engine::Selectable& button);
void SetNormalColor(engine::Selectable& button, engine::Color color);
void SetPressedColor(engine::Selectable& button, engine::Color color);
void SetDisabledColor(engine::Selectable& button, engine::Color color);
}  // namespace ButtonExtensions

/// Both stop the view's own movement. Animated, they take half a second.
namespace MobileScrollRectExtensions {
void SetContentAnchoredYPosition(engine::ScrollView& view, float y, bool animated);
/// From 0 at the bottom to 1 at the top.
void SetContentAnchoredYPercentage(engine::ScrollView& view, float toY, bool animated);
}  // namespace MobileScrollRectExtensions

namespace UIExtensions {
/// A hidden group also lets touches through.
void SetVisible(engine::CanvasGroup& group, bool visible);
}  // namespace UIExtensions

}  // namespace game
