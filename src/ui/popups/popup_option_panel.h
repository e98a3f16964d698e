#pragma once

#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

/// One row of a popup that offers several things; its owner fills it.
class PopupOptionPanel : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> description;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Label> buttonLabel;
  engine::Ref<engine::Image> buttonIcon;
};

}  // namespace game
