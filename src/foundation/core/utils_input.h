#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

/// The game's switch on polled input, and the queries that honour it: while it is off they answer false, zero or null.
/// It has no bearing on buttons and other UI events. The pointer is the first finger, or else the mouse.
namespace game::Utils {

bool InputEnabled();
void SetInputEnabled(bool enabled);

// The pointer, in screen points
bool GetTouchDown();
bool GetTouchUp();
engine::Vec2 GetTouchPosition();
/// Only button 0 exists; a finger counts as it.
bool GetMouseButton(int button);
inline engine::Vec2 GetMousePosition() { return GetTouchPosition(); }
int GetTouchCount();
/// Ignores the switch. Throws `std::out_of_range` when there is no such touch.
engine::Touch GetTouch(int index);

// Keys
bool GetKeyDown(engine::Key key);
bool GetKeyUp(engine::Key key);

// The interface
bool TouchOverSceneObject();
engine::Ref<engine::Object> SelectedSceneObject();
/// The pixels that an element covers, with y counted down from the top of the screen.
engine::Box RectTransformToScreenSpace(const engine::RectTransform& element);

}  // namespace game::Utils
