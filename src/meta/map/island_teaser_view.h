#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

/// Beside the stargate: an icon for each hero and each item that the levels of the next island give. A tap on one
/// names what it stands for.
class IslandTeaserView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  bool Visible() const { return visible; }
  /// Fades it only; it still takes taps.
  void Show(bool shown);
  /// For the island of that number, from 1.
  void UpdateTeaserView(int islandID);
  /// Shows the first `visibleCount` icons of `list`, and makes those that are missing.
  void SetTeaserObjects(const engine::Template<engine::Button>& iconTemplate, const std::string& rewardKey,
                        std::vector<engine::Ref<engine::Button>>& list, int visibleCount);
  void FloatingMessage(const std::string& rewardKey);

  engine::Template<engine::Button> heroTeaserView;
  engine::Template<engine::Button> itemTeaserView;
  std::vector<engine::Ref<engine::Button>> heroViewPool;
  std::vector<engine::Ref<engine::Button>> itemViewPool;
  /// Says what the icons are; shown with them, and may be absent.
  engine::Ref<engine::Object> caption;

 private:
  void Awake() override;

  engine::Ref<engine::CanvasGroup> group;
  bool visible = false;
};

}  // namespace game
