/*
 * Defines where a banner can sit and how large it can be, the values that components hand on to ad
 * providers.
 */
#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace quenmark::ads {

enum class BannerPosition { Top, Bottom };
ENGINE_ENUM(BannerPosition, Top, Bottom)

enum class BannerSize { Standard, Large, MediumRectangular, Smart };
ENGINE_ENUM(BannerSize, Standard, Large, MediumRectangular, Smart)

engine::Vec2 SizeInPoints(BannerSize bannerSize);
float PointsToPixels();

}  // namespace quenmark::ads
