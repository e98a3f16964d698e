/*
 * Plays a lesson on the board with a looping hand, a restricted choice of tiles and an optional
 * hint box. Awake builds the hand and its paused sequence; Play starts it, dims the board and
 * narrows what can be selected. Destroying the lesson leads to OnDestroy, which undoes the
 * narrowing and sends the hint box away.
 */
#include "board/tutorial/board_tutorial.h"

#include "board/board.h"
#include "board/board_overlay.h"
#include "board/draw_order.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "foundation/content/content_manager.h"
#include "foundation/text/local_text.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(BoardTutorial);

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float SecondsPerCell = 0.35f;
// The hand's scale while invisible: it shrinks to 1 as it fades in and grows back as it fades out,
// like a finger pressing and lifting.
constexpr float RaisedScale = 1.2f;
/// From the fingertip to the hand's pivot.
constexpr Vec2 HandOffset{0, -0.5f};
constexpr float HintBoxDistance = 0.75f;

}  // namespace

void BoardTutorial::Bind(Fields& fields) {
  fields.Required("TutorialTiles", TutorialTiles);
  fields("HighlightedTiles", HighlightedTiles);
  fields("TranslationKey", TranslationKey);
  fields("AnchorTile", AnchorTile);
  fields("WhiteBoxOrientation", WhiteBoxOrientation);
  fields("DisableInput", DisableInput);
}

// Needs a Board among the parents, and the bound path, because the sequence is built here.
void BoardTutorial::Awake() {
  board = Host().GetInParents<Board>();
  hand = Object::Create("Hand", this).Add<SpriteRenderer>();
  hand->SetSprite(ContentManager::GetSprite("hand_pointer_01"));
  hand->SetSorting(SortingLayer::Stones, DrawOrder::Hand);
  hand->SetAlpha(0);
  BuildHandSequence();
}

// One round for three cells lasts 0.2 + 0.1 + 3 * 0.35 + 0.1 + 0.2 + 0.75 = 2.4 s. The path needs
// at least one cell, or `at(0)` throws.
void BoardTutorial::BuildHandSequence() {
  const auto pointOf = [this](IntPosition cell) {
    return Host().ToLocal(board->GetTile(cell)->Host().Position() + HandOffset);
  };
  hand->Host().SetLocalPosition(pointOf(TutorialTiles.at(0)));
  hand->Host().SetLocalScale(RaisedScale);

  handSequence = tween::Sequence(this);
  handSequence.Append(tween::Fade(hand, 1, FadeSeconds)).Join(tween::Scale(hand, 1, FadeSeconds)).AppendInterval(0.1f);
  // The first step leads to the cell where the hand already stands, so it rests there for 0.35 s
  // before it sets off.
  for (const IntPosition cell : TutorialTiles)
    handSequence.Append(tween::MoveLocal(hand, pointOf(cell), SecondsPerCell));
  // Kept alive and paused, since Play restarts this same sequence and SetPaused halts and resumes
  // it.
  handSequence.AppendInterval(0.1f)
      .Append(tween::Fade(hand, 0, FadeSeconds))
      .Join(tween::Scale(hand, RaisedScale, FadeSeconds))
      .AppendInterval(0.75f)
      .SetLoops(Endless)
      .SetAutoKill(false)
      .Pause();
}

void BoardTutorial::Play() {
  handSequence.Restart();
  board->Overlay()->Dim(false);
  // A path of four cells asks for a chain of four, so a part of the path is not enough.
  board->SetMinimumSelection(std::ssize(TutorialTiles));
  NarrowBoard();
  if (!TranslationKey.empty()) ShowHintBox();
}

void BoardTutorial::NarrowBoard() {
  const auto allow = [](Tile& tile, bool selectable) {
    tile.SetSelectable(selectable);
    tile.SetSelectableAsFirst(selectable);
  };
  const auto lift = [](const Tile& tile) {
    if (tile.stone) tile.stone->SetDrawOrder(DrawOrder::Lifted);
  };
  if (DisableInput) {
    for (const auto& tile : board->Tiles()) {
      // Has to come before `allow`, because RestoreBoard returns to what is saved here.
      tile->SaveFlags();
      allow(*tile, false);
    }
  }
  // Runs after the loop that locks every tile, which would otherwise close the path again.
  for (const IntPosition cell : TutorialTiles) {
    allow(*board->GetTile(cell), true);
    lift(*board->GetTile(cell));
  }
  for (const IntPosition cell : HighlightedTiles) lift(*board->GetTile(cell));
}

void BoardTutorial::ShowHintBox() {
  // Relies on the order of the enum: values before TopLeft put the box above the anchor. An anchor
  // at y = 2 gives 2.75 above or 1.25 below.
  const bool above = WhiteBoxOrientation < WhiteBoxOverlay::Orientation::TopLeft;
  const Vec2 anchor = board->GetTile(AnchorTile)->Host().Position();
  hintBox = NewLastingHintBox();
  hintBox->textLabel->SetKey(TranslationKey);
  hintBox->SetPosition(WhiteBoxOrientation, {anchor.x, anchor.y + (above ? HintBoxDistance : -HintBoxDistance)});
  hintBox->AnimateIn();
}

void BoardTutorial::SetPaused(bool paused) {
  if (!paused) handSequence.Play();
  // An earlier fade may still be running, and two would pull the hand's alpha in different
  // directions.
  fade.Kill();
  fade = tween::Fade(hand, paused ? 0 : 1, FadeSeconds);
  if (paused) handSequence.Pause();
}

void BoardTutorial::OnDestroy() {
  // When the board itself is going down, its tiles are left alone.
  if (DisableInput && board && !board->Host().IsBeingDestroyed()) RestoreBoard();
  DismissHintBox(hintBox);
}

void BoardTutorial::RestoreBoard() {
  board->Overlay()->Brighten();
  board->SetMinimumSelection(Board::MINIMUM_SELECTION);
  for (const auto& tile : board->Tiles()) {
    // The lesson's chain is on its way out by now: the flags saved before it was drawn would put its stones back
    // unmarked, and they would be removed a second time.
    if (!tile->stone || tile->IsFlagged(BOFlags::MarkedForRemove)) continue;
    tile->RestoreFlags();
    // Lowers the highlighted stones as well as those of the path.
    tile->stone->SetDrawOrder(DrawOrder::Resting);
  }
}

}  // namespace game
