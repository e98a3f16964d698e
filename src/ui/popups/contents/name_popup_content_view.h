#pragma once

#include <string>

#include "engine/ui/text_field.h"

namespace game {

class TitlePopupButton;

/// A text field that edits the player's name.
class NamePopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The button works only while there is a text.
  void Present(engine::Ref<TitlePopupButton> button);
  void ValueChanged(const std::string& text) const;
  /// Stores and saves the name.
  void Dismiss();

  engine::Ref<engine::TextField> textField;

 private:
  engine::Ref<TitlePopupButton> doneButton;
  engine::Subscription textChanged;
};

}  // namespace game
