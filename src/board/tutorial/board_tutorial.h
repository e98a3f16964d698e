#pragma once

#include <string>
#include <vector>

#include "board/tutorial/hint_box.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/core/int_position.h"

namespace game {

class Board;

/// A lesson, made as a child of the board: a hand shows a path, which is all that can be chained until the player has
/// drawn it.
class BoardTutorial : public engine::Component {
 public:
  /// In order.
  std::vector<IntPosition> TutorialTiles;

  void Bind(engine::Fields& fields) override;

  void Play();
  /// Hides the hand, or brings it back.
  void SetPaused(bool paused);
  /// The board is back to normal at the end of the frame.
  void Destroy() { Host().Destroy(); }

 private:
  void Awake() override;
  void OnDestroy() override;
  void BuildHandSequence();
  void NarrowBoard();
  void RestoreBoard();
  void ShowHintBox();

  /// Shown above the dimming too.
  std::vector<IntPosition> HighlightedTiles;
  /// Empty for no hint box.
  std::string TranslationKey;
  IntPosition AnchorTile;
  WhiteBoxOverlay::Orientation WhiteBoxOrientation = WhiteBoxOverlay::Orientation::TopCenter;
  bool DisableInput = true;

  engine::Ref<Board> board;
  engine::Ref<engine::SpriteRenderer> hand;
  engine::Tween handSequence;
  engine::Tween fade;
  engine::Ref<WhiteBoxOverlay> hintBox;
};

}  // namespace game
