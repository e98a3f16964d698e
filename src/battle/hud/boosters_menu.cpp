/*
 * Slides the booster drawer in and out and draws attention to its button. Init records the closed
 * position, works out the open one from the panel's size and margin, and attaches the listeners.
 * Opening and closing both go through Slide, which replaces whatever animation is running and sets
 * the flag that ToggleMenu and Update read. The wiggle starts at Init and again after each
 * closing, as long as a slot has something to use.
 */
#include "battle/hud/boosters_menu.h"

#include "battle/boosters/booster_manager.h"
#include "battle/hud/boosters_presenter.h"
#include "board/board.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/core/pool_system.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/local_text.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(BoostersMenu);

namespace {

constexpr float OpenTime = 0.3f;
constexpr float CloseTime = 0.2f;
constexpr float ButtonBlink = 0.02f;
constexpr float ButtonReturn = 0.4f;

// The wiggle of the button, once every 9.5 s
constexpr float WiggleAngle = 15;
constexpr float WiggleTime = 1.5f;
constexpr float SwellScale = 1.2f;
constexpr float SwellTime = 0.1f;
// SwellTime and ShrinkTime add up to WiggleTime, 0.1 + 1.4 = 1.5, so the size and the turn end
// together.
constexpr float ShrinkTime = 1.4f;
constexpr float WigglePause = 8;

constexpr float HintDelay = 0.5f;
/// From the middle of the button's bottom edge, in its own units.
constexpr Vec2 HintOffset{-15, 10};

bool BoardPaused() {
  const Ref<Board> board = GameManager::Board();
  return board && board->Paused();
}

}  // namespace

void BoostersMenu::Bind(Fields& fields) {
  fields("scroll", scroll);
  fields("scrollDirection", scrollDirection);
  fields("scrollMargin", scrollMargin);
  fields("button", button);
  fields("boostersPresenter", boostersPresenter);
}

void BoostersMenu::Awake() {
  const bool enabled = BoosterManager::IsBoosterEnabledForLastGameLevel();
  Init(enabled);
  if (enabled) IntroduceBoostersMenu();
}

void BoostersMenu::Init(bool enabled) {
  // Returns before any listener is attached, so a hidden drawer reacts to nothing.
  if (!enabled) return Host().SetActive(false);
  // Read before the first slide; both end positions rest on it.
  scrollPosInit = scroll->LocalPosition();
  button->OnClick.Listen(this, &BoostersMenu::ToggleMenu);
  boostersPresenter->PresentBoosters();

  // A panel without a rectangle counts as having no size and moves by the margin alone.
  const Vec2 size = scroll->TryRect() ? scroll->TryRect()->Size() : Vec2{};
  const float margin = scrollMargin;
  switch (scrollDirection) {
    case BostersMenuScrollDirection::Up: scrollPosEnd = scrollPosInit + Vec2(0, -size.y - margin); break;
    case BostersMenuScrollDirection::Down: scrollPosEnd = scrollPosInit + Vec2(0, size.y + margin); break;
    case BostersMenuScrollDirection::Left: scrollPosEnd = scrollPosInit + Vec2(-size.x - margin, 0); break;
    // A panel 300 wide with a margin of -20 ends 280 to the right of its closed position.
    case BostersMenuScrollDirection::Right: scrollPosEnd = scrollPosInit + Vec2(size.x + margin, 0); break;
  }
  GameManager::BoosterManager()->eventBoosterSpawnedOnBoard.Listen(this, &BoostersMenu::OnBoosterSpawnedOnBoard);
  PlayAnimationAvailable();
}

void BoostersMenu::ToggleMenu() { boostersMenuVisible ? HideBoosters(false) : ShowBoosters(); }

void BoostersMenu::ShowBoosters() {
  if (!scroll || !button || BoardPaused()) return;
  Slide(scrollPosEnd, OpenTime, true);
  GameManager::Sound()->Play(Sound::Popup_Open);
}

void BoostersMenu::HideBoosters(bool force) {
  // A booster is thrown while its slot is still selected and keeps the board paused. Without force
  // the drawer would then refuse to close.
  if (!scroll || (!force && BoardPaused())) return;
  Slide(scrollPosInit, CloseTime, false);
  // Slide has stopped the wiggle, so it is started again here. This has to come after Slide, which
  // puts a new sequence into animationMenu.
  animationMenu.AppendCallback(this, [this] { PlayAnimationAvailable(); });
  GameManager::Sound()->Play(Sound::Popup_Close);
}

// Stopping the wiggle can leave the button turned or enlarged, so it is reset before the new
// sequence starts. The button blinks out in 0.02 s and is back at 0.42 s, later than the slide
// itself ends in either direction.
void BoostersMenu::Slide(Vec2 to, float seconds, bool visible) {
  animationMenu.Kill();
  animationAvailable.Kill();
  ResetButton();
  const Ref<Image> face = button->Host().Get<Image>();
  animationMenu = tween::Sequence(this)
                      .Append(tween::MoveLocal(scroll, to, seconds))
                      .Join(tween::Fade(face, 0, ButtonBlink))
                      .Insert(ButtonBlink, tween::Fade(face, 1, ButtonReturn))
                      .SetEase(Ease::InOutCubic);
  // Set as the slide begins, not when it ends, so a second tap on the way turns the panel round.
  boostersMenuVisible = visible;
}

void BoostersMenu::ResetButton() {
  if (!button) return;
  button->Host().SetLocalScale(1);
  button->Host().SetLocalRotation(0);
}

void BoostersMenu::Update() {
  if (!boostersMenuVisible || !Utils::GetTouchDown()) return;
  const Vec2 touched = Camera::MainView().ScreenToWorld(Utils::GetTouchPosition());
  // The touch comes in screen units and is compared in world units. While a selected slot holds
  // the board paused, a tap outside leaves the drawer open.
  if (!scroll->Rect().Contains(touched)) HideBoosters(false);
}

void BoostersMenu::UpdateBoostersCount() { boostersPresenter->PresentBoosters(); }

void BoostersMenu::OnBoosterSpawnedOnBoard(int) { HideBoosters(true); }

void BoostersMenu::PlayAnimationAvailable() {
  // With nothing to use, the button stays still until the next call, at the end of a later
  // closing.
  if (!button || !boostersPresenter || !boostersPresenter->HasAvailableBooster()) return;
  animationAvailable.Kill();
  ResetButton();
  animationAvailable = tween::Sequence(this)
                           .Append(tween::PunchRotation(button, WiggleAngle, WiggleTime, 10, 1))
                           .Join(tween::Sequence(this)
                                     .Append(tween::Scale(button, SwellScale, SwellTime).SetEase(Ease::OutCubic))
                                     .Append(tween::Scale(button, 1, ShrinkTime).SetEase(Ease::OutCubic)))
                           .AppendInterval(WigglePause)
                           .SetLoops(Endless);
}

void BoostersMenu::IntroduceBoostersMenu() {
  const auto tutorial = GameManager::Tutorial();
  // Without a button there is nothing to point at, so the hint is not marked as shown.
  if (tutorial->BoostersMenuIntroduced() || !button) return;
  tutorial->SetBoostersMenuIntroduced();
  // The flag is only a mark on the record; saved at once, the hint stays shown once even if the game stops now.
  GameManager::PlayerManager()->Save();
  Utils::DispatchAfter0(
      *this,
      [this] {
        // The overlay comes from a pool, so its text and place are set before it appears.
        const Ref<WhiteBoxOverlay> hint = GameManager::WhiteBoxPool()->Get();
        GameManager::Sound()->Play(Sound::UI_ButtonDown);
        hint->textLabel->SetKey("tutorial_boosters_menu");
        const Box box = button->Rect().LocalBox();
        // For a box from (-40, -30) to (40, 30) the middle of the bottom edge is (0, -30), and the
        // point becomes (-15, -20). ToWorld then applies the button's own place and scale.
        const Vec2 point{(box.min.x + box.max.x) / 2 + HintOffset.x, box.min.y + HintOffset.y};
        hint->SetPosition(WhiteBoxOverlay::Orientation::TopRight, button->Host().ToWorld(point));
        hint->AnimateIn();
      },
      HintDelay);
}

}  // namespace game
