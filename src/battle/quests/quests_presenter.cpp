#include "battle/quests/quests_presenter.h"

namespace game {

ENGINE_COMPONENT(QuestsPresenter);  // SEAM

}  // namespace game
