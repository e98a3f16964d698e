#include "heroes/cards/hero_presenter.h"

namespace game {

// SEAM
ENGINE_COMPONENT(HeroPresenter);

}  // namespace game
