/*
 * Looks up the label's link under a click and reports its id; a click beside the links raises
 * nothing.
 */
#include "ui/widgets/text_link_handler.h"

#include "engine/text/label.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(TextLinkHandler);

void TextLinkHandler::OnPointerClick(const PointerEvent& event) {
  if (const auto id = Host().Get<Label>()->LinkAt(event.WorldPosition(Host()))) OnLinkClicked.Raise(*id);
}

}  // namespace game
