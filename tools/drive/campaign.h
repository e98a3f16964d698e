#pragma once

#include <map>
#include <optional>
#include <string>

#include "drive/autoplay.h"
#include "drive/team_care.h"
#include "engine/core/date_time.h"

namespace drive {

/// A player who goes through the campaign from wherever the record stands, by taps and drags on the real screens. It
/// reads the record to decide, as a player remembers, and changes it only by playing: it answers the first questions,
/// follows the tutorials, fights, opens chests, upgrades its heroes, replays for stars and waits for energy.
class Campaign {
 public:
  /// Stops once that level is won; without one, at the end of the world. A careless player takes any chain and never
  /// looks after the team.
  explicit Campaign(std::optional<int> lastLevel = std::nullopt, Skill skill = Skill::Keen)
      : lastLevel(lastLevel), skill(skill), bot(skill) {}

  /// Plays, printing a line for each level fought and last "won N levels". Returns N: the levels outside the tutorial
  /// that were won for the first time. A level lost too often stops the player. Throws `driver::Stuck` when the game
  /// leaves it nothing to do.
  int Play();

 private:
  /// How a level went.
  struct Tally {
    int attempts = 0;
    /// In the fight that won it.
    int turns = 0;
    int stars = 0;
    bool won = false;
  };

  void PlayOn();
  /// Does what the screen asks for now. Returns false once the goal is reached or the world has no level left.
  bool React();
  bool IsDone() const;

  // Screens
  /// Those of the loading screen and of the popups.
  bool AnswerPopup();
  bool FollowTutorial();
  void ChooseBirthDate();
  void FightLevel();
  /// Goes to the map and starts the next level from its tower, after waiting for energy.
  /// False when the tower gave no level.
  bool StartNextLevel();
  /// From the map, after waiting for energy. False when the tower gave no level.
  bool StartLevel(int level);
  /// Opens the next island at the gate, for stars or else for diamonds. False when the player cannot pay.
  bool OpenGate();
  /// Starts again the won level that has the fewest stars. False when every quest is done.
  bool ReplayForStars();
  /// Scrolls the map until what is there, a tower or the gate, is in sight, and taps it.
  void TapOnMap(const std::string& path);

  void Print(int level, const Tally& tally) const;

  // Between levels
  /// On the heroes page.
  bool LookAfterTeam();
  /// On the quests tab: one island quest that is done, on the first island that has one.
  bool ClaimQuest();
  /// In the store, once the free pouch has filled again.
  bool OpenFreePouch();
  /// In the store, once a day while a level keeps beating the team: a pack of the day's cards of a member, for gold or
  /// diamonds.
  bool BuyDailyCards();
  /// Turns the main menu to that tab. False when it did not turn.
  bool TurnTo(int tab) const;

  std::optional<int> lastLevel;
  Skill skill;
  Bot bot;
  TeamCare care;
  std::map<int, Tally> tallies;
  /// Levels fought again for their stars, and how often.
  std::map<int, int> replays;
  /// Since the last gate opened.
  int replaysForGate = 0;
  /// Whether the team has just lost, for the second time or more, at the level now being played, and so wants cards to
  /// grow stronger.
  bool wantsCards = false;
  /// When the day's cards that were last looked over go; until then the store is not looked over again.
  std::optional<engine::DateTime> cardsSeenUntil;
  /// The level that the player gave up on.
  std::optional<int> stoppedAt;
  /// How many levels had been won when a claim or the pouch last came to nothing; they are tried again after the next.
  std::optional<int> claimFailedAt;
  std::optional<int> pouchFailedAt;
  int newWins = 0;
};

}  // namespace drive
