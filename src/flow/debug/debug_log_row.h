#pragma once

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

/// One line of the log console.
class DebugLogRow : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Label> Text;
  engine::Ref<engine::Image> Background;
  engine::Ref<engine::Button> Button;
};

}  // namespace game
