#pragma once

#include "engine/scene/component.h"
#include "services/ads/banner.h"

namespace quenmark::ads {

/// Asks for the banner for as long as it is enabled.
class ShowBanner : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Show() { SetEnabled(true); }
  void Hide() { SetEnabled(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  BannerPosition position = BannerPosition::Top;
  BannerSize size = BannerSize::Standard;
};

}  // namespace quenmark::ads
