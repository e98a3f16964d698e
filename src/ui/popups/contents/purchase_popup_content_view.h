#pragma once

#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace game {

// SEAM: the Present operations, the hero badge and the extra-life area
class PurchasePopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> description;
  engine::Ref<engine::Label> footerLabel;
  engine::Ref<engine::Image> image;
};

}  // namespace game
