#pragma once

#include <map>

namespace game {

class Actor;

/// The statistics of the running level, and a plain-text account of every fight in the data folder.
class CombatLog {
 public:
  static constexpr char FileName[] = "CombatLog.txt";

  /// Totals are of the whole level; the maps go by the actor's identifier.
  struct Statistics {
    int movesTaken = 0;
    int gemsDestroyed = 0;
    int hits = 0;
    int damageDone = 0;
    int damageTaken = 0;
    int damageWhileDead = 0;
    int healingDone = 0;
    int overhealingDone = 0;
    int heroDeaths = 0;
    int enemyDeaths = 0;
    std::map<int, int> heroDamageDone;
    std::map<int, int> heroDamageTaken;
    std::map<int, int> heroHealingDone;
    std::map<int, int> heroHealingTaken;
    std::map<int, int> heroDeathCount;
    std::map<int, int> enemyDamageDone;
  };

  static const Statistics& Stats();

  // The file; a line opens it when it is closed
  static void Init();
  static void Destroy();
  /// Whether there was one.
  static bool Delete();

  // The level
  /// Clears the statistics, and drops a file that has grown too large.
  static void StartGame(int level);
  static void WonGame();
  static void LostGame();
  static void QuitGame();

  // The fight
  static void DoMove();
  static void StoneDestroyed();
  static void DoHit(const Actor& from);
  static void TakeDamage(const Actor& target, const Actor& from, int damage);
  static void TakeHeal(const Actor& target, const Actor& from, int heal, int overheal);
  static void TakeImmuneDamage(const Actor& target, const Actor& from);
  static void Died(const Actor& actor, const Actor& instigator, int overkill);
};

}  // namespace game
