#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class SpecialData;

namespace settings {
struct StoreSpecial;
}

/// The banner of one special offer on the store page.
class SpecialView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// `originalGemCount` is the number of diamonds without the offer's bonus.
  void Present(const SpecialData& special, int originalGemCount, const std::string& price, engine::Callback<> onBuy);
  void Hide() const;
  /// As for an offer that has ended: a shown slot forgets its buyer and goes.
  void PresentNothing() const;
  void ShowTime(const SpecialData& special) const;

  engine::Ref<engine::Button> buySpecialButton;

 private:
  void ShowPromotion(const settings::StoreSpecial& terms, int originalGemCount) const;

  engine::Ref<engine::Label> specialOfferTiming;
  // The other parts are optional.
  engine::Ref<engine::Label> buyButtonLabel;
  engine::Ref<engine::Label> descriptionLabel;
  engine::Ref<engine::Label> gemsLabel;
  engine::Ref<engine::Label> gemsIncreasedLabel;
  engine::Ref<engine::Object> barOverOriginalGems;
  engine::Ref<engine::Label> goldLabel;
  /// Its parent is the promotion's badge.
  engine::Ref<engine::Label> reducedLabel;

  /// Divides the diamonds that are shown struck through.
  float gemMultiplier = 1;
  /// A text or its key.
  std::string offerPromoValue;
  /// It stays as its template made it.
  bool isRoguePack = false;
};

}  // namespace game
