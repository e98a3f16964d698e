/*
 * Decides once, at start, whether the frame's background shows, by counting the children of the
 * parent it stands under.
 */
#include "ui/popups/popup_nested_background.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "foundation/config/config.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(PopupNestedBackground);

void PopupNestedBackground::Bind(Fields& fields) { fields("background", background); }

void PopupNestedBackground::Start() {
  const Object* parent = Host().TryParent();
  // The extra one is the host itself, which is among the parent's children.
  if (background) background->SetEnabled(parent && parent->ChildCount() > Config::StaticChildren + 1);
}

}  // namespace game
