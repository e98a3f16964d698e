#pragma once

#include <functional>
#include <string>

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "drive/autoplay.h"
#include "drive/board_play.h"
#include "foundation/content/definitions.h"
#include "game_support/game_support.h"
#include "model/player.h"

namespace test {

/// A battle with plain numbers, whatever the campaign's balance. The red, blue and yellow heroes have 100 health and
/// 10 attack, and no criticals; monster 1 has only what its wave adds, and attacks every third turn.
class Arena : public testing::Test {
 protected:
  static constexpr int Red = 4;
  static constexpr int Blue = 1;
  static constexpr int Yellow = 11;
  static constexpr int LevelID = 9;

  Arena();
  /// Puts the authored heroes and monsters back.
  ~Arena() override;

  // Before `Start`
  game::HeroDefinition& HeroRules(int id) { return *heroes.at(id); }
  game::MonsterDefinition& MonsterRules() { return *monster; }

  /// `bottomRow` is five cells; `rest` is the level's waves, and anything else that it has.
  void Start(const std::string& bottomRow, const std::string& rest, const drive::Preparation& prepare = {});
  /// The same on a whole board of a level, drawn as in the level files with the top row first.
  static void StartOn(const std::string& board, const std::string& rest, const drive::Preparation& prepare = {},
                      int levelID = LevelID);
  /// Releases a chain of the first `length` cells of the bottom row.
  static void Release(int length = 5);
  /// The same, and waits for the next turn.
  static void Play(int length = 5);
  /// Plays three stones of `color`, which it puts there.
  static void PlayThree(game::StoneColor color);

  static game::Battle& TheBattle() { return *game::GameManager::Battle(); }
  static game::Hero& TheHero(int id) { return *TheBattle().GetHeroByID(id); }
  static game::Enemy& TheEnemy(int slot = 0) { return *TheBattle().CurrentEnemies().at(slot); }
  static game::model::Player& ThePlayer() { return *game::GameManager::Player(); }

 private:
  game::Database authored = game::Definitions::Get().database;
  std::map<int, std::shared_ptr<game::HeroDefinition>> heroes;
  std::shared_ptr<game::MonsterDefinition> monster;
};

}  // namespace test
