/*
 * Registers the component and ties its image and label to the template's field names.
 */
#include "battle/hud/labeled_image.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_COMPONENT(LabeledImage);

void LabeledImage::Bind(engine::Fields& fields) {
  fields("image", image);
  fields("label", label);
}

}  // namespace game
