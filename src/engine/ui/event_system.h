#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Turns the pointer into UI events. There are none while no event system is enabled; a press under way then ends
/// without a click.
class EventSystem : public Component {
 public:
  /// The enabled one, or null.
  static Ref<EventSystem> Current();

  /// Whether a graphic that takes touches lies under the pointer.
  static bool IsPointerOverUI();

  /// The control that was pressed last; a press anywhere else clears it.
  static Ref<Object> Selected();
  static void SetSelected(AnyObject object);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
