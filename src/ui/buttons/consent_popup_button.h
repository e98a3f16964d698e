#pragma once

#include <string>

#include "ui/buttons/popup_button.h"

namespace game {

/// Up to three lines of text; an empty line is left out.
class ConsentPopupButton : public PopupButton {
 public:
  void Bind(engine::Fields& fields) override;

  void Present(const std::string& textTop, const std::string& textMiddle, const std::string& textBottom) const;
  static void SetText(const engine::Ref<engine::Label>& label, const std::string& value);

 private:
  engine::Ref<engine::Label> topLabel;
  engine::Ref<engine::Label> middleLabel;
  engine::Ref<engine::Label> bottomLabel;
};

}  // namespace game
