/*
 * Writes the running level's ID into its label on waking, and hides the surrounding row when no
 * level is running.
 */
#include "ui/popups/levels/quit_game_play_content_view.h"

#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "flow/game_manager.h"
#include "flow/level_state.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(QuitGamePlayContentView);

void QuitGamePlayContentView::Bind(Fields& fields) {
  fields.Optional("VersionLabel", VersionLabel);
  fields.Optional("levelContainer", levelContainer);
}

void QuitGamePlayContentView::Awake() {
  // Without the label the row is left as it was, even if it is bound.
  if (!VersionLabel) return;
  const auto level = GameManager::LevelState();
  VersionLabel->SetText(level ? Format("{0}", level->levelID) : "");
  if (levelContainer) levelContainer->SetActive(level != nullptr);
}

}  // namespace game
