#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// An icon with its number, as a card's attributes are shown.
class LabeledImage : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Label> label;
};

}  // namespace game
