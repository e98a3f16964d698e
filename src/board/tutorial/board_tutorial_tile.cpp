/*
 * Shows a single explanation and then destroys itself. One of the two setters fills in the text,
 * place and delay; Present then locks the board's input and starts Show, which waits, opens the
 * box and finally admits touches. Update watches for the touch that closes it, and OnDestroy
 * reports the end to the caller.
 */
#include "board/tutorial/board_tutorial_tile.h"

#include "board/board.h"
#include "board/draw_order.h"
#include "engine/text/label.h"
#include "flow/game_manager.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/local_text.h"
#include "foundation/text/string_extensions.h"

namespace game {

using namespace engine;
using Orientation = WhiteBoxOverlay::Orientation;
using StringExtensions::LocalizedString;

ENGINE_COMPONENT(BoardTutorialTile);

namespace {

constexpr Vec2 HintBoxOffset{0, 0.75f};
/// At each side, where a centred box would leave the screen.
constexpr int EdgeColumns = 2;
constexpr float PauseAfterThrow = 0.1f;
constexpr float LeastReadingTime = 0.5f;

}  // namespace

// Reads the tile's colour, position and column at once, so the tile must already have its colour
// when this is called.
void BoardTutorialTile::SetSpecialStone(Tween animationThrow, Ref<Tile> tile, std::string_view titleKey,
                                        std::string_view descriptionKey) {
  cell = std::move(tile);
  throwTween = std::move(animationThrow);
  showDelay = 0;
  message = StringExtensions::LocalizedFormat("title_description_f", LocalizedString(titleKey),
                                              LocalizedString(descriptionKey),
                                              StoneColorExt::ToColor(cell->GetColor()).HexRgb());
  boxPosition = cell->Host().Position() + HintBoxOffset;
  const int column = cell->coord.x;
  // On a board 7 wide, columns 0 and 1 give BottomLeft, 2 to 4 BottomCenter, and 5 and 6
  // BottomRight.
  boxOrientation = column < EdgeColumns                                   ? Orientation::BottomLeft
                   : column < GameManager::Board()->Width() - EdgeColumns ? Orientation::BottomCenter
                                                                          : Orientation::BottomRight;
}

void BoardTutorialTile::SetTutorialInfo(std::string_view messageKey, Vec2 position, Orientation orientation,
                                        float delay) {
  message = LocalizedString(messageKey);
  boxPosition = position;
  boxOrientation = orientation;
  showDelay = delay;
}

void BoardTutorialTile::Present(Callback<> endCallback) {
  onEnd = std::move(endCallback);
  SetDrawOrder(DrawOrder::Lifted);
  GameManager::Board()->SetBoadInputEnabled(false, true, false);
  StartRoutine(Show());
}

Routine BoardTutorialTile::Show() {
  // Noted before the wait, since afterwards the throw is over and could no longer decide which
  // pause applies.
  const bool inFlight = throwTween.IsPlaying();
  if (inFlight) co_await throwTween;
  co_await Seconds(inFlight ? PauseAfterThrow : showDelay);

  hintBox = NewLastingHintBox();
  hintBox->textLabel->SetKey("");
  // The message is finished text, already translated, so it goes straight to the text component.
  hintBox->textLabel->TextComponent()->SetText(message);
  hintBox->SetPosition(boxOrientation, boxPosition);
  hintBox->AnimateIn();
  hintBox->Host().SetAsFirstSibling();
  // Lifted again because a throw may put back an earlier sorting order on landing, as
  // StoneThrowAnimation does.
  SetDrawOrder(DrawOrder::Lifted);

  // A touch released during this half second does not close the box.
  co_await Seconds(LeastReadingTime);
  acceptsTouch = true;
}

// Without a board it closes at once instead of waiting for a touch.
void BoardTutorialTile::Update() {
  const auto board = GameManager::Board();
  if (board && !(acceptsTouch && Utils::GetTouchUp())) return;
  SetDrawOrder(DrawOrder::Resting);
  acceptsTouch = false;
  // Emptying `hintBox` keeps OnDestroy from dismissing the same box a second time.
  DismissHintBox(std::exchange(hintBox, nullptr));
  if (board) board->SetBoadInputEnabled(true, true, false);
  Host().Destroy();
}

// Also covers destruction from elsewhere, when the box may still be open.
void BoardTutorialTile::OnDestroy() {
  DismissHintBox(hintBox);
  onEnd();
}

// Does nothing after SetTutorialInfo, which sets no cell, or once the stone has left its tile.
void BoardTutorialTile::SetDrawOrder(int order) const {
  if (cell && cell->stone) cell->stone->SetDrawOrder(order);
}

}  // namespace game
