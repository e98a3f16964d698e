#pragma once

#include <optional>

#include "ui/buttons/popup_button.h"

namespace game {

/// The base of the buttons that show a price, which turns red when the player cannot pay it.
class PricePopupButton : public PopupButton {
 public:
  bool CanBeBought() const { return canBeBought; }
  void SetCanBeBought(bool value);

 private:
  virtual engine::Label& PriceLabel() const = 0;
  /// Null for a button that cannot show a reduction.
  virtual engine::Ref<engine::Label> ReducedPriceLabel() const { return nullptr; }

  bool canBeBought = false;
  /// The outlines the prices are drawn with, while one that the player cannot pay has a darker one.
  std::optional<engine::Color> priceOutline;
  std::optional<engine::Color> reducedOutline;
};

}  // namespace game
