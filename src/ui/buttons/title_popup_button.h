#pragma once

#include "ui/buttons/popup_button.h"

namespace game {

class TitlePopupButton : public PopupButton {
 public:
  void Bind(engine::Fields& fields) override;

  /// The quieter look of the lesser of two choices.
  void MakeSecondary();
  /// The warning look of a choice that cannot be taken back.
  void MakeWarning();

  engine::Ref<engine::Label> titleLabel;

 private:
  engine::Sprite secondarySprite;
  engine::Sprite secondaryPressedSprite;
  engine::Color secondaryOutline;
  engine::Sprite warningSprite;
  engine::Sprite warningPressedSprite;
  engine::Color warningOutline;
};

/// The large button that starts a level.
class NewTitlePopupButton : public TitlePopupButton {};

}  // namespace game
