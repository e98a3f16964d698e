#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// A picture with a text: one cell of a stat panel. The presenters fill it.
class LabeledImage : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Label> label;
  engine::Ref<engine::Label> label2;
};

}  // namespace game
