#pragma once

#include <string>
#include <string_view>

#include "board/tutorial/hint_box.h"
#include "engine/tween/tween.h"

namespace game {

class Tile;

/// Explains something new once: it stops the board's input and shows a hint box until the next touch.
class BoardTutorialTile : public engine::Component {
 public:
  // What to explain; one of these comes first
  /// What lies on `tile`, once its throw has landed.
  void SetSpecialStone(engine::Tween animationThrow, engine::Ref<Tile> tile, std::string_view titleKey,
                       std::string_view descriptionKey);
  /// `position` is a point of the world.
  void SetTutorialInfo(std::string_view messageKey, engine::Vec2 position, WhiteBoxOverlay::Orientation orientation,
                       float delay);

  /// `endCallback` runs when it has closed and is destroyed.
  void Present(engine::Callback<> endCallback);

 private:
  void Update() override;
  void OnDestroy() override;
  engine::Routine Show();
  void SetDrawOrder(int order) const;

  engine::Ref<Tile> cell;
  engine::Tween throwTween;
  std::string message;
  engine::Vec2 boxPosition;
  WhiteBoxOverlay::Orientation boxOrientation = WhiteBoxOverlay::Orientation::BottomCenter;
  float showDelay = 0;

  engine::Ref<WhiteBoxOverlay> hintBox;
  bool acceptsTouch = false;
  engine::Callback<> onEnd;
};

}  // namespace game
