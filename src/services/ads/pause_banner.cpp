/*
 * Pauses the banner when the component is enabled and resumes it on disabling, provided an
 * AdsManager exists by then.
 */
#include "services/ads/pause_banner.h"

#include "services/ads/ads_manager.h"

namespace quenmark::ads {

ENGINE_COMPONENT(PauseBanner);

void PauseBanner::OnEnable() {
  if (const auto ads = AdsManager::Instance()) ads->PauseBanner();
}

void PauseBanner::OnDisable() {
  if (AdsManager::InstanceExists()) AdsManager::Instance()->ResumeBanner();
}

}  // namespace quenmark::ads
