#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class PopupView;
struct ProductDefinition;

/// The base of the timed offers' contents. An offer runs from the first frame that shows it, also across restarts, and
/// its popup closes when the time is up.
class OfferPopup : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  virtual void Present(const engine::Ref<PopupView>& popupView);

  engine::Ref<engine::Button> buyButton;

 protected:
  struct Terms {
    const ProductDefinition& row;
    int discountPercentage;
    int hours;

    // Where the player's record keeps the offer; the last two may be null
    engine::DateTime model::Player::* deadline;
    bool model::Player::* running;
    int model::Player::* timesShown;
  };

  explicit OfferPopup(const Terms& terms) : terms(terms) {}

  virtual bool CanStart() const { return true; }
  virtual void End() const;
  virtual void Buy();
  /// The price in the shop's currency format.
  virtual std::string Price() const;

 private:
  void Update() override;
  void OnDisable() override;

  const Terms terms;
  engine::Ref<engine::Label> discountText;
  engine::Ref<engine::Label> priceText;
  /// Optional.
  engine::Ref<engine::Label> fullPriceText;
  engine::Ref<engine::Label> timerText;
  engine::Ref<PopupView> fatherPopupView;
};

}  // namespace game
