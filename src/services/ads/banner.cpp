/*
 * Works out a banner's size in points and the screen's pixels per point.
 */
#include "services/ads/banner.h"

#include <stdexcept>

#include "engine/render/screen.h"

namespace quenmark::ads {

using engine::Screen;
using engine::Vec2;

Vec2 SizeInPoints(BannerSize bannerSize) {
  constexpr float WidestPhone = 720;
  switch (bannerSize) {
    case BannerSize::Standard: return {320, 50};
    case BannerSize::Large: return {320, 90};
    case BannerSize::MediumRectangular: return {300, 250};
    // At 320 dpi, 720 points are 1440 pixels, so a 1080-pixel screen gets 320 by 50; at 160 dpi a
    // 1280-pixel one gets 728 by 90.
    case BannerSize::Smart: return WidestPhone * PointsToPixels() >= Screen::Size().x ? Vec2(320, 50) : Vec2(728, 90);
  }
  throw std::out_of_range("bannerSize");
}

float PointsToPixels() {
  constexpr float PointsPerInch = 160;
  return Screen::Dpi() > 0 ? Screen::Dpi() / PointsPerInch : 1;
}

}  // namespace quenmark::ads
