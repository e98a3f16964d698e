/*
 * Binds the picture and two texts of a stat cell; each is optional, so users must test them.
 */
#include "heroes/cards/labeled_image.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_COMPONENT(LabeledImage);

void LabeledImage::Bind(engine::Fields& fields) {
  fields.Optional("image", image);
  fields.Optional("label", label);
  fields.Optional("label2", label2);
}

}  // namespace game
