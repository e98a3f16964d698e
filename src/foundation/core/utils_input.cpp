/*
 * Wraps the engine's pointer, key and UI queries behind one switch that the whole game shares.
 * Most queries test the switch before they ask the engine; GetTouch and the conversion to screen
 * space do not consult it.
 */
#include "foundation/core/utils_input.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"

namespace game::Utils {
namespace {

using engine::Input;

// On from the start, and it stays as last set, so whoever turns it off must turn it on again.
bool inputEnabled = true;

}  // namespace

bool InputEnabled() { return inputEnabled; }
void SetInputEnabled(bool enabled) { inputEnabled = enabled; }

bool GetTouchDown() { return inputEnabled && Input::PointerDown(); }
bool GetTouchUp() { return inputEnabled && Input::PointerUp(); }
engine::Vec2 GetTouchPosition() { return inputEnabled ? Input::PointerPosition() : engine::Vec2(); }
bool GetMouseButton(int button) { return inputEnabled && button == 0 && Input::PointerHeld(); }
int GetTouchCount() { return inputEnabled && Input::FirstTouch() ? 1 : 0; }

engine::Touch GetTouch(int index) {
  const auto touch = Input::FirstTouch();
  // At most one touch is exposed, so 0 is the sole valid index, and even that throws while no
  // finger is down.
  if (!touch || index != 0) throw std::out_of_range("there is no such touch");
  return *touch;
}

bool GetKeyDown(engine::Key key) { return inputEnabled && Input::KeyDown(key); }
bool GetKeyUp(engine::Key key) { return inputEnabled && Input::KeyUp(key); }

bool TouchOverSceneObject() { return inputEnabled && engine::EventSystem::IsPointerOverUI(); }
engine::Ref<engine::Object> SelectedSceneObject() { return inputEnabled ? engine::EventSystem::Selected() : nullptr; }

engine::Box RectTransformToScreenSpace(const engine::RectTransform& element) {
  const engine::Box box = engine::Camera::MainView().WorldToScreenMatrix().Bounds(element.WorldBox());
  const float height = engine::Screen::Size().y;
  // Flipping y swaps the roles of the edges: on a screen 100 high, 10 to 30 becomes 70 to 90, and
  // min stays below max.
  return {{box.min.x, height - box.max.y}, {box.max.x, height - box.min.y}};
}

}  // namespace game::Utils
