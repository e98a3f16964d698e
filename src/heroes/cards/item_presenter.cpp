#include "heroes/cards/item_presenter.h"

namespace game {

// SEAM
ENGINE_COMPONENT(ItemPresenter);

}  // namespace game
