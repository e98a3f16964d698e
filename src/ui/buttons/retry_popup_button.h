#pragma once

#include "ui/buttons/popup_button.h"

namespace game {

/// A title over the energy that another try costs.
class RetryPopupButton : public PopupButton {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Label> retryLabel;
  engine::Ref<engine::Label> energyLabel;
};

}  // namespace game
