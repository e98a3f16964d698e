#include "ui/popups/levels/quit_game_play_content_view.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "flow/game_manager.h"
#include "flow/level_state.h"
#include "foundation/text/string_extensions.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(QuitGamePlayContentView);

void QuitGamePlayContentView::Bind(Fields& fields) { fields.Optional("VersionLabel", VersionLabel); }

void QuitGamePlayContentView::Awake() {
  if (!VersionLabel) return;
  const auto level = GameManager::LevelState();
  // A bare number under the question would say nothing of what it counts.
  VersionLabel->SetText(level ? StringExtensions::LocalizedFormat("level_x", level->levelID) : "");
}

}  // namespace game
