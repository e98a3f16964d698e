#pragma once

#include <compare>

#include "engine/core/enum.h"

namespace engine {

/// From back to front.
enum class SortingLayer { Background, Default, Tiles, Stones, Interface, Popups, Overlay };
ENGINE_ENUM(SortingLayer, Background, Default, Tiles, Stones, Interface, Popups, Overlay)

/// A greater key draws in front. Equal keys draw in hierarchy order.
struct SortKey {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const SortKey&) const = default;
};

}  // namespace engine
