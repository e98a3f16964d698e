#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class LayoutElement;
}  // namespace engine

namespace game {

class LocalTextMeshUI;

/// The small speech box that explains a button or a cell. A new box sends the last one out, and so does any tap.
class WhiteBoxOverlay : public engine::Component {
 public:
  /// Where the pointer sits on the box: the tens are the row, and the ones the column.
  enum class Orientation { BottomLeft = 0, BottomCenter, BottomRight, TopLeft = 10, TopCenter, TopRight };

  engine::Ref<LocalTextMeshUI> textLabel;
  engine::Callback<> onAnimateOut;
  /// With false, neither a tap nor a newer box removes it.
  bool canAnimateOut = true;
  // What becomes of it when it is hidden; with neither it is only deactivated
  bool pooled = false;
  bool DestroyObjectAfterAnimOut = false;

  void Bind(engine::Fields& fields) override;

  // Showing
  engine::Tween AnimateIn();
  /// Not within a moment of its appearing.
  void AnimateOut();
  void Hide();
  /// Sends the current box out.
  static void ClearWhiteBox();

  // Placing
  /// Points at a place in the world.
  void SetPosition(Orientation orientation, engine::Vec2 point);
  /// For a box that its caller has put on the spot: shifts it aside and turns the pointer there.
  void SetPointerPosition(Orientation orientation);
  /// Hangs it under the main menu's top bar; for the top orientations only.
  void MovePointer(Orientation orientation);
  /// Of the text, until the box is hidden.
  void SetMaxWidth(float width);
  /// Narrows the text where the box, as placed, would run past a side of the screen.
  void KeepInsideScreen();
  /// Narrows the text where the box, as placed, would reach left of `x`, a point of its own world.
  void KeepRightOf(float x);
  /// For a box that hangs from its top, pointing up: lowers its body by `drop` of its own units under the point it
  /// hangs from, and draws its pointer out as far, so that the tip stays on the point. Until the box is hidden.
  void HangLower(float drop);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGui() override;
  void PlacePointer(Orientation orientation);

  static inline engine::Ref<WhiteBoxOverlay> lastWhiteBox;

  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> pointer;
  engine::Ref<engine::LayoutElement> textLayout;
  bool visible = true;
  float maxWidth = 200;
  bool canBeDismissed = false;
  engine::Vec2 restingPivot;
  engine::Vec2 restingPointerSize;
  engine::Vec2 restingPointerPivot;
};

ENGINE_ENUM(WhiteBoxOverlay::Orientation, BottomLeft, BottomCenter, BottomRight, TopLeft, TopCenter, TopRight)

}  // namespace game
