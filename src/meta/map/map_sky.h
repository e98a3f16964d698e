#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

/// The sky behind the world map, which darkens as the map climbs to the late islands: day over the early ones, dusk
/// and then night, full night over the last two. Two pictures lie over the day sky and show through by how far up
/// the column stands. The night is a group: its sky, stretched to the screen, and a moon that keeps its shape.
class MapSky : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// How much of the dusk and of the night sky shows over the island numbered `island` (from 1; fractions lie
  /// between two islands). Each goes from 0 to 1.
  struct Light {
    float dusk = 0;
    float night = 0;
  };
  static Light LightAt(float island);

  /// Dusk begins past this island and is full at the next figure; night begins there and is full at the last.
  static constexpr float DuskFrom = 12;
  static constexpr float DuskFull = 16;
  static constexpr float NightFull = 19;

 private:
  void Update() override;

  /// The islands' column, which the map's pager moves one island's height at a time.
  engine::Ref<engine::Object> column;
  engine::Ref<engine::Image> dusk;
  engine::Ref<engine::CanvasGroup> night;
};

}  // namespace game
