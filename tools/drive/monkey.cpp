/*
 * Plays the game at random until the given time has passed, to find states in which it fails or
 * gets stuck. Play loops over Act, which draws one kind of act by weight and lets some frames go
 * by after it. Before each act it also checks that the player still has something to do. The acts
 * share one random source and keep counts, which are printed at the end.
 */
#include "drive/monkey.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "board/board.h"
#include "drive/autoplay.h"
#include "driver/driver.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "flow/game_manager.h"

namespace drive {

using namespace engine;

namespace {

/// The share of each kind of act, out of 100.
enum Odds { TapOdds = 55, DragOdds = 15, ChainOdds = 10, BackOdds = 6, BreakOdds = 3, ClockOdds = 4, TypeOdds = 2 };

constexpr int MostFramesBetweenActs = 40;
/// Seconds of the game's time in which neither a control nor the board takes anything, taps anywhere and the back key
/// included, after which the player is stuck.
constexpr double LongestWithNothingToDo = 120;

/// What a careless player could chain now.
bool BoardTakesAChain() {
  // With no board the first test answers false and the rest are skipped, so this can be asked on
  // any screen.
  const Ref<game::Board> board = game::GameManager::Board();
  return board && !board->Paused() && !board->Moving() && board->BoardInputEnabled() && board->HasMatches();
}

}  // namespace

void Monkey::Play(float minutes) {
  const double end = Time::Real() + minutes * 60.0;
  double lastChoice = Time::Real();
  while (Time::Real() < end) {
    // Any reachable control or possible chain restarts the count. If the last was seen at second
    // 200, the first check after second 320 that still finds neither throws, and the closing tally
    // is then not printed.
    if (!Reachable().empty() || BoardTakesAChain()) {
      lastChoice = Time::Real();
    } else if (Time::Real() - lastChoice > LongestWithNothingToDo) {
      throw driver::Stuck("nothing could be tapped or chained for two minutes:\n" + driver::Tree());
    }
    Act();
    driver::Step(random.Range(1, MostFramesBetweenActs));
  }
  std::printf("%d taps, %d drags, %d chains, %d backs, %d breaks, %d clock jumps in %g minutes\n", taps, drags, moves,
              backs, breaks, jumps, minutes);
}

void Monkey::Act() {
  // Each take subtracts its odds and succeeds once the roll falls below zero. A roll of 72 becomes
  // 17 after taps, 2 after drags and -8 at chains, so a chain is tried. The odds add up to 95,
  // which leaves rolls of 95 to 99 for the plain wait at the end.
  int roll = random.Range(0, 100);
  const auto take = [&roll](int odds) { return (roll -= odds) < 0; };
  if (take(TapOdds)) {
    TapSomething();
  } else if (take(DragOdds)) {
    Drag();
  } else if (take(ChainOdds)) {
    // Without a possible chain the roll is spent on a drag, which counts among the drags.
    if (BoardTakesAChain()) {
      Bot(Skill::Careless).Move();
      ++moves;
    } else {
      Drag();
    }
  } else if (take(BackOdds)) {
    driver::PressKey(Key::Escape);
    ++backs;
  } else if (take(BreakOdds)) {
    TakeABreak();
  } else if (take(ClockOdds)) {
    MoveTheClock();
  } else if (take(TypeOdds)) {
    Type();
  } else {
    driver::Wait(random.Range(0.1f, 3.f));
  }
}

Vec2 Monkey::AnyPoint() { return Screen::Size() * Vec2(random.Value(), random.Value()); }

// Gathered afresh at each call, since any act may open, close or cover controls. A control has to
// take input, be visible and be reachable, all three.
std::vector<Ref<Selectable>> Monkey::Reachable() {
  std::vector<Ref<Selectable>> reachable;
  for (const Ref<Selectable>& control : Scenes::FindAll<Selectable>()) {
    // The developer menu's crash buttons fail on purpose.
    if (control->Host().Name().ends_with("Crash")) continue;
    if (control->TakesInput() && driver::IsVisible(control->Host()) && driver::IsReachable(control->Host()))
      reachable.push_back(control);
  }
  return reachable;
}

void Monkey::TapSomething() {
  ++taps;
  const std::vector<Ref<Selectable>> reachable = Reachable();
  // Now and then anywhere at all: a backdrop, the map, a card.
  if (reachable.empty() || random.Range(0, 4) == 0) return driver::TapAt(AnyPoint());
  // The list is known not to be empty here. The cast chooses the integer Range, whose upper bound
  // is left out, so the index stays within the list.
  driver::TapOver(reachable[random.Range(0, static_cast<int>(reachable.size()))]->Host());
}

void Monkey::Drag() {
  ++drags;
  // A starting point and one to four more, so the path has two to five points.
  std::vector<Vec2> points{AnyPoint()};
  for (int i = random.Range(1, 5); i > 0; --i) points.push_back(AnyPoint());
  driver::Drag(points);
}

void Monkey::TakeABreak() {
  constexpr float LongestBreak = 3 * 3600;
  ++breaks;
  // The clock moves while the game is paused, as when a player leaves the app and returns up to
  // three hours later. The two frames in between let the game run on with the pause set before
  // time jumps.
  Application::SetPaused(true);
  driver::Step(2);
  Clock::Advance(TimeSpan::FromSeconds(random.Range(1.f, LongestBreak)));
  Application::SetPaused(false);
}

// Unlike a break, this jump of up to 26 hours happens without a pause. It can be longer than a
// day, so a single jump may pass a change of date.
void Monkey::MoveTheClock() {
  constexpr float LongestJump = 26 * 3600;
  ++jumps;
  Clock::Advance(TimeSpan::FromSeconds(random.Range(1.f, LongestJump)));
}

void Monkey::Type() {
  constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789 ";
  std::string word;
  // Makes a word of 1 to 11 characters, in which spaces may occur anywhere, the ends included.
  for (int i = random.Range(1, 12); i > 0; --i) word += Letters[random.Range(0, static_cast<int>(Letters.size()))];
  driver::Type(word);
}

}  // namespace drive
