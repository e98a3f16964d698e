/*
 * Sets an image to the sprite at an index taken modulo their number.
 */
#include "effects/rewards/background_presenter.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(BackgroundPresenter);

void BackgroundPresenter::Bind(Fields& fields) {
  fields.Required("sprites", sprites);
  fields("image", image);
}

void BackgroundPresenter::PresentIndex(int index) const {
  // An empty list would mean a modulo by zero, so index 0 is used and at() throws instead. With 3
  // sprites, index 7 shows sprite 1.
  image->SetSprite(sprites.at(sprites.empty() ? 0 : index % std::ssize(sprites)));
}

}  // namespace game
