/*
 * Shows the banner at the bound position and size on enabling; disabling pauses it through the
 * manager and does not ask for its destruction.
 */
#include "services/ads/show_banner.h"

#include "engine/scene/fields.h"
#include "services/ads/ads_manager.h"

namespace quenmark::ads {

ENGINE_COMPONENT(ShowBanner);

void ShowBanner::Bind(engine::Fields& fields) {
  fields("BannerPosition", position);
  fields("BannerSize", size);
}

void ShowBanner::OnEnable() {
  if (const auto ads = AdsManager::Instance()) ads->ShowBanner(position, size);
}

void ShowBanner::OnDisable() {
  if (AdsManager::InstanceExists()) AdsManager::Instance()->PauseBanner();
}

}  // namespace quenmark::ads
