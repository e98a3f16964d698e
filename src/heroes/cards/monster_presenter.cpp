#include "heroes/cards/monster_presenter.h"

namespace game {

ENGINE_COMPONENT(MonsterPresenter);  // SEAM

}  // namespace game
