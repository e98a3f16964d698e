/*
 * Runs the scripted parts of the tutorial battles: what follows a won tutorial level, the opening
 * dialogue and the hints laid over the board. EndTutorialStep picks the ending from the step just
 * reached: a new hero and the next level, or the chest and the win popup. Board lessons share one
 * queue, boardTutorials, where the lesson on show stays at the front until it calls back.
 */
#include "battle/actors/enemy.h"
#include "battle/battle.h"
#include "battle/hud/hero_switch_panel.h"
#include "battle/hud/top_bar.h"
#include "board/board.h"
#include "board/tutorial/board_tutorial_tile.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/pool_system.h"
#include "foundation/core/utils.h"
#include "foundation/text/local_text.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/chest_open_result.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/tutorial_progress.h"
#include "ui/popups/notices/character_dialog_content_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_view.h"
#include "ui/screen/screen_fit.h"

namespace game {

using namespace engine;

namespace {

// The tutorial's step after each of its three levels
constexpr int FirstLevelWon = 2;
constexpr int SecondLevelWon = 3;
constexpr int ThirdLevelWon = 4;
/// The steps between the last level and the tour of the menu.
constexpr int UnusedSteps = 3;

constexpr float PopupDelay = 0.75f;

}  // namespace

void Battle::EndTutorialStep(const Payload& payload) {
  const int step = GameManager::IncrementTutorialStep();
  // The level is worked out now and kept by value, since the popup calls back after this function
  // has returned. At step 2 it is TutorialMinLevel + 1, at step 3 TutorialMinLevel + 2. The battle
  // is left before that level starts.
  const auto presentHero = [this, hero = payload.hero, next = Config::TutorialMinLevel + step - 1] {
    GameManager::PopupManager()->PresentCardDiscoveredPopup(hero, {this, [this, next] {
                                                                     Leave(true, false);
                                                                     GameManager::StartLevel(next, false);
                                                                   }});
  };
  if (step == FirstLevelWon) {
    presentHero();
  } else if (step == SecondLevelWon) {
    Utils::DispatchAfter0(*this, presentHero, PopupDelay);
  } else if (step == ThirdLevelWon) {
    GameManager::Player()->TutsPlayed += UnusedSteps;
    // payload is const, so the chest is opened on a copy. The delayed call captures that copy
    // after OpenWonChest has run, and the popup sees it as OpenWonChest left it.
    Payload win = payload;
    OpenWonChest(win);
    // Else a game closed before the next change would start the tutorial's last level again, or lose the chest.
    GameManager::PlayerManager()->Save();
    Utils::DispatchAfter0(*this, [this, win] { PresentTutorialWin(win); }, PopupDelay);
  }
}

void Battle::PresentTutorialWin(const Payload& payload) {
  const Callback<> leave{this, [this] { Leave(true, true); }};
  const auto openChest = [leave, chest = payload.chest, opened = payload.opened] {
    if (opened) {
      GameManager::PlayerManager()->PresentOpenedChest(chest, *opened, leave);
    } else {
      leave();
    }
  };
  GameManager::PopupManager()->PresentWinPopup(payload.level, payload.chest, 0, payload.gold, 1, payload.gold,
                                               {this, openChest});
}

Routine Battle::DialogIntroduction() {
  board->SetPaused(true);
  co_await Seconds(0.5f);
  const Ref<PopupView> popup = GameManager::PopupManager()->PresentCharacterPopup(
      "tutorial-knight", "tutorial_hero1", CharacterDialogContentView::Side::Left, nullptr);
  const auto dialog = popup->Host().GetInChildren<CharacterDialogContentView>();
  co_await Seconds(Config::CharacterDialogWait);
  // The dialogue may have gone during the wait, so it is tested again here. The wait below also
  // ends when it is gone, else the board would stay paused.
  if (dialog) dialog->EnableTouch();
  co_await Until([dialog] { return !dialog || dialog->tapped; });

  if (popup) popup->Dismiss();
  board->SetPaused(false);
  board->ShowTutorialPointer2();
}

void Battle::AddBoardTutorial(Ref<BoardTutorialTile> tile) {
  boardTutorials.push_back(std::move(tile));
  // Only a lesson that finds the queue empty is started here. A second one added meanwhile makes
  // the size 2 and waits for the callback in ExecuteBoardTutorial.
  if (boardTutorials.size() == 1) ExecuteBoardTutorial();
}

void Battle::ExecuteBoardTutorial() {
  if (boardTutorials.empty()) return;
  boardTutorials.front()->Present({this, [this] {
                                     boardTutorials.pop_front();
                                     ExecuteBoardTutorial();
                                   }});
}

void Battle::HintAtTurnCounter(const std::string& textKey) {
  // Needs at least one enemy in the current wave, for the hint is placed by the first one's
  // counter.
  const Vec2 counter = CurrentEnemies().front()->TurnLabel().Position();
  const Ref<WhiteBoxOverlay> hint = GameManager::WhiteBoxPool()->Get();
  hint->textLabel->SetKey(textKey);
  hint->SetPosition(WhiteBoxOverlay::Orientation::TopLeft, counter - Vec2(0, 0.75f * ScreenFit::AspectRatio()));
  // The counter stands near the right edge of a narrow screen.
  hint->KeepInsideScreen();
  hint->AnimateIn();
  GameManager::Sound()->Play(Sound::UI_ButtonDown);
}

void Battle::IntroduceMultipleEnemies() {
  if (GameManager::Tutorial()->MultipleEnemies()) return;
  // Marked before the lesson is queued, so a later wave with several enemies does not bring it up
  // again.
  GameManager::Tutorial()->SetMultipleEnemiesIntroduced();
  const auto lesson = ContentManager::GetItem<BoardTutorialTile>("BoardTutorialTile", this);
  lesson->SetTutorialInfo("tutorial_multiple_enemies", {0, 6}, WhiteBoxOverlay::Orientation::TopCenter, 1.25f);
  AddBoardTutorial(lesson);
}

void Battle::IntroduceHeroSwitcher() {
  const auto introduce = [this] {
    // The mark is set when the hint appears, not when it is asked for, and it is not checked here:
    // the caller decides whether the hint is due.
    GameManager::Tutorial()->SetHeroSwitcherIntroduced();
    board->SetPaused(true);
    const auto hint = ContentManager::GetItem<WhiteBoxOverlay>("WhiteBoxOverlay", GameManager::PopupManager());
    // This overlay is made for one use, unlike the pooled one in HintAtTurnCounter, so it is
    // destroyed after it has animated out.
    hint->DestroyObjectAfterAnimOut = true;
    hint->pooled = false;
    hint->textLabel->SetKey("change_hunters_desc");
    hint->SetPosition(WhiteBoxOverlay::Orientation::BottomCenter,
                      topBar->heroSwitchPanel->ChangeButtonPosition() + Vec2(0, 0.75f));
    hint->AnimateIn();
  };
  Utils::DispatchAfter0(*this, introduce, 0.5f);
}

}  // namespace game
