#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/ready_game.h"
#include "engine/core/event.h"
#include "flow/boot.h"
#include "flow/game_manager.h"
#include "support/debug_build.h"
#include "support/support.h"

/// For tests of the real game. Set `test::debugBuild` first to have the developer's tools.
namespace test {

using drive::StartGame;
using drive::StartLevel;

/// Adds a level, written as in docs/content.md, and gives its identifier. It may replace an authored one.
int AddLevel(std::string_view yaml);

/// Ends the game where it stands, as a kill would, so that nothing more is saved; then starts it again on what the data
/// folder holds, as a new process would, straight into the game scene or through the loading screen.
void Reopen(const std::string& firstScene = game::SceneNames::Game);

/// Back from a won level as a player goes: the win's button, then taps on whatever popup is open (the chest, the
/// cards), until `done` holds or forty taps have gone by. Gives whether it holds.
bool TapThroughWonLevel(const std::function<bool()>& done);

/// Leaves the game, and comes back after that long.
void StayAway(int seconds);

/// A new player's first answers, as the game asks them at its first start: born in February thirty years ago, and yes
/// to the terms.
void AnswerTheFirstQuestions();

/// Collects the analytics events from its making on; the game must have been started.
class AnalyticsCapture {
 public:
  AnalyticsCapture();
  ~AnalyticsCapture();

  /// Each as its name, followed by its parameters in JSON if it has any.
  const std::vector<std::string>& Events() const;
  /// The records that went with the events, each as the event's name followed by the record in JSON.
  const std::vector<std::string>& Records() const { return records; }

 private:
  struct Logger;
  std::shared_ptr<Logger> logger;
  std::vector<std::string> records;
  engine::Subscription recording;
};

}  // namespace test
