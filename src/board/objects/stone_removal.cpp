/*
 * Takes a stone off the board in two stages. Remove marks the stone and queues a request with the
 * board's stone remover; ExecRemove carries it out later, where a claw absorbs the hit and a
 * cover-only request goes no further than MatchNear. Otherwise the neighbours are hit and the
 * stone flies to its destination or shrinks. Both ways finish in End, which reports the stone
 * destroyed and then pools it. StoneToBeDestroyed and StoneDestroyed come in pairs, one for the
 * stone and one for each flying copy.
 */
#include <algorithm>
#include <charconv>

#include "board/board.h"
#include "board/draw_order.h"
#include "board/flip_book.h"
#include "board/objects/special_stone.h"
#include "board/objects/stone.h"
#include "board/surroundings.h"
#include "board/tile_generator.h"
#include "board/wall.h"
#include "effects/anim/anim_util.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/utils.h"

namespace game {

using namespace engine;

namespace {

// A request with either flag is not a removal: Remove sets no mark for it, and ExecRemove hands it
// to MatchNear.
constexpr RMFlags CoverOnly = RMFlags::DeGhost | RMFlags::DeJelly;

// Distance per second, so a flight over 6 units takes 0.5 seconds.
constexpr float FlightSpeed = 12;
constexpr float FlightGap = 0.25f;
constexpr float SwellSeconds = 0.25f;
// Time for one full turn; a flight of 0.5 seconds turns the sprite by 120 degrees.
constexpr float SpinSeconds = 1.5f;
constexpr float FlashSeconds = 0.3f;
constexpr float ShrinkSeconds = 0.25f;
constexpr float HerolessActivationDelay = 1.25f;

/// "x3" becomes "x2", and "x1" nothing.
void CountDown(Label& label) {
  const std::string_view text = label.Text();
  int left = 0;
  // The number starts after a one-character prefix. Empty text returns before that offset is used,
  // and a text without a number is left as it is.
  if (text.empty() || std::from_chars(text.data() + 1, text.data() + text.size(), left).ec != std::errc()) return;
  label.SetText(left == 1 ? "" : Format(Utils::X_AMOUNT_FORMAT, left - 1));
}

}  // namespace

void Stone::Remove(RMFlags how, int selectedIndex) {
  if (HasAny(how, RMFlags::Immediately)) return ReturnToPool();

  if (!HasAny(how, CoverOnly)) {
    // A stone hit twice before its turn is queued once, and its special goes off once.
    if (IsFlagged(BOFlags::MarkedForRemove)) return;
    SetFlag(BOFlags::MarkedForRemove);
    destroyedByBomb = HasAny(how, RMFlags::ByBomb);
    if (special) AnimUtil::PlayRingAnimation(tile->AnimSprite(), Color::White());
    // Hero specials wait: ExecRemove activates them itself only when there is no destination to
    // fly to.
    if (special && !IsHeroSpecial()) {
      ActivateLabel();
      ActivateSpecial(tile, selectedIndex);
    }
  }
  Deselect();
  GetBoard().StoneRemover().EnqueueRemove({this, how, selectedIndex});
}

void Stone::ExecRemove(RMFlags how) {
  // The stone may have left its tile while the request was queued.
  if (!tile) return;
  if (HasAny(how, CoverOnly)) return MatchNear();
  if (IsFlagged(BOFlags::Destroyed)) return;
  // Keeps a second call from reporting the same stone to the board again.
  SetFlag(BOFlags::Destroyed);
  destroyedByBomb = HasAny(how, RMFlags::ByBomb);
  if (HasAny(how, RMFlags::Immediately)) return ReturnToPool();
  if (IsFlagged(BOFlags::Clawed)) return BreakClaw();

  HitSurroundings();
  GetBoard().StoneToBeDestroyed(*this);

  const std::optional<Vec2> destination = surroundings::StoneDestination(color);
  if (!destination) {
    // With no battle or no active hero of this colour, the whole object shrinks on the spot.
    Shrink(Host(), 0);
    if (IsHeroSpecial()) ActivateWithoutHero();
    return;
  }
  // Completed so that the label is back at its resting scale before the copies punch it again.
  if (specialText) tween::Kill(specialText->Host(), true);
  if (IsFlagged(BOFlags::RemoveInPlace)) {
    // The shrink ends when the special's delay does: a delay of 1 waits 0.75 seconds and shrinks
    // for 0.25. A delay below 0.25 starts the shrink at once.
    Shrink(SpriteTransform(), special ? std::max(0.f, special->RemoveInPlaceDelay() - ShrinkSeconds) : 0);
  } else {
    FlyToHero(*destination);
  }
}

// The claw takes the hit in place of the stone. Clearing MarkedForRemove and Destroyed matters,
// since both stages return early on them and the stone could not be removed later.
void Stone::BreakClaw() {
  ClearFlag(BOFlags::Clawed | BOFlags::MarkedForRemove | BOFlags::Destroyed | BOFlags::Selected);
  // Tile::RestoreFlags carries this flag over when it brings back the saved ones.
  SetFlag(BOFlags::DeClaw);
  ShowSprite();
  PlayFlipBook(srenderer1, "metal_explosion");
  Deselect();
}

void Stone::HitSurroundings() {
  const Board& board = GetBoard();
  board.IterateSurroundingTilesWithWalls(tile.Get(), [](const Tile& neighbour, TileDirection direction) {
    // Diagonal neighbours are passed over; blocks are hit as well as stones.
    if (TileDirectionExt::IsStraight(direction) && neighbour.stone) neighbour.stone->MatchNear();
    return true;
  });
  for (const auto& wall : board.GetWalls(tile->coord)) {
    if (wall) wall->MatchNear();
  }
}

// Sends one copy for each multiplier step and the stone itself last. With multiplier 2 and no
// delay, copies leave at 0 and 0.25 seconds and the stone at 0.5, while the label goes from x3 to
// x2, x1 and nothing. All flights take equally long, so End runs after the copies have landed.
void Stone::FlyToHero(Vec2 destination) {
  float delay = special ? special->RemoveFlyingDelay() : 0;
  for (int copy = 0; copy < multiplier; ++copy, delay += FlightGap) FlyCopy(destination, delay);
  Fly(srenderer, destination, delay, [this] { End(); });
}

void Stone::FlyCopy(Vec2 destination, float delay) {
  const Ref<SpriteRenderer> copy = Object::Create("StoneCopy", tile).Add<SpriteRenderer>();
  copy->SetSprite(srenderer->GetSprite());
  // Each copy counts as a stone of its own and is matched by StoneDestroyed on landing.
  GetBoard().StoneToBeDestroyed(*this);
  if (specialText) tween::PunchScale(specialText, {0, -0.5f}, 0.2f, 2, 1).SetDelay(delay);
  Fly(copy, destination, delay, [this, copy] {
    GetBoard().StoneDestroyed(*this);
    Destroy(copy);
  });
}

void Stone::Fly(const Ref<SpriteRenderer>& flyer, Vec2 destination, float delay, std::function<void()> arrived) {
  Object& body = flyer->Host();
  flyer->SetSorting(SortingLayer::Stones, DrawOrder::Flying);
  body.SetPosition(Host().Position());
  const float seconds = Distance(body.Position(), destination) / FlightSpeed;
  PlayFlash(seconds);

  const auto countDown = [this] {
    if (specialText) CountDown(*specialText);
  };
  // The body goes back to its neutral local transform before the callback, because End pools the
  // stone and it would reappear shrunk and turned.
  const auto land = [&body, arrived = std::move(arrived)] {
    body.SetLocalScale(1);
    body.SetLocalPosition({0, 0});
    body.SetLocalRotation(0);
    arrived();
  };
  // Capped so that the second scaling never gets a negative duration: a flight of 0.2 seconds
  // swells for 0.2 and has 0 left.
  const float swell = std::min(SwellSeconds, seconds);
  // The sequence belongs to the stone, which lets ReturnToPool complete it. Insert takes times
  // from the start of the sequence, hence the added delay to line the scaling up with the move.
  tween::Sequence(this)
      .AppendInterval(delay)
      .AppendCallback(countDown)
      .Append(tween::Move(body, destination, seconds).SetEase(Ease::InBack, 0.1f))
      .Join(tween::RotateBy(body, 360 * seconds / SpinSeconds, seconds).SetEase(Ease::Linear))
      .Insert(delay, tween::Scale(body, 1.5f, swell))
      .Insert(delay + swell, tween::Scale(body, 0.5f, seconds - swell))
      .OnComplete(this, land);
}

void Stone::PlayFlash(float seconds) {
  if (!srendererAdditive) return;
  SpriteRenderer& flash = *srendererAdditive;
  // Each flight of a multiplied stone calls this again; completing the previous flash resets its
  // scale, colour and sprite first.
  tween::Kill(flash, true);
  flash.SetSorting(SortingLayer::Stones, DrawOrder::Flash);
  flash.SetSprite(ContentManager::GetSprite("white_particle"));
  // Lightens the stone's tint and lowers its alpha by 0.6.
  flash.SetColor(StoneColorExt::ToColor(color) + Color{0.35f, 0.35f, 0.35f, -0.6f});
  tween::Sequence(flash)
      .SetId(this)
      .Append(tween::Scale(flash, 3, FlashSeconds).SetEase(Ease::OutQuart))
      .Append(tween::Scale(flash, 0, seconds - FlashSeconds))
      .OnComplete(flash, [&flash] {
        flash.Host().SetLocalScale(1);
        flash.SetColor(Color::White());
        flash.SetSprite({});
      });
}

void Stone::Shrink(Object& part, float delay) {
  tween::Sequence(this)
      .AppendInterval(delay)
      .Append(tween::Scale(part, 0, ShrinkSeconds).SetEase(Ease::InBack, 1.6f))
      .OnComplete(this, &Stone::End);
}

void Stone::ActivateWithoutHero() {
  ActivateLabel();
  // The shrink lasts 0.25 seconds, so the stone has already been pooled when this fires; no tile
  // and no chain position are passed.
  const auto activate = [stone = Ref(this)] { stone->ActivateSpecial(nullptr, -1); };
  Utils::DispatchAfter0(GetBoard(), activate, HerolessActivationDelay);
}

void Stone::End() {
  GetBoard().StoneDestroyed(*this);
  ReturnToPool();
}

// Reports nothing itself: an idle stone removed with Immediately raises neither removal event
// here.
void Stone::ReturnToPool() {
  Retire();
  // A flip-book would otherwise play on in its next life.
  tween::Kill(srenderer);
  tween::Kill(srenderer1);
  TileGenerator::PutIntoPool(Host());
  // Completing them ends any flight that is under way, so that the two removal events stay in balance.
  tween::Kill(this, true);
}

}  // namespace game
