#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/stone_color.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"
#include "model/shared.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Actor;
class Board;
class BoardObject;
class BoardTutorialTile;
class Enemy;
class FloatingGold;
class Hero;
class LootSpawner;
class PopupView;
class Tile;
class TopBar;
class World;
struct ChestDefinition;
struct HeroDefinition;
struct ItemDefinition;
struct LevelInfo;

/// The fight of one level. A turn runs: the chain is drawn and released, its stones charge the heroes, the heroes shoot
/// and heal, the enemies strike, poison ticks, and the board is handed back. A level ends once, won or lost.
class Battle : public engine::Component {
 public:
  using Wave = std::vector<engine::Ref<Enemy>>;

  /// The height of the heroes' row in the world.
  static constexpr float HERO_OFFSET = 1.8f;

  // Events
  /// With the index of the cleared wave; not for the last.
  engine::Event<int> OnWaveCompleted;
  engine::Event<Enemy&> OnEnemyDefeated;
  /// With whether it was won, before any reward is given. Quitting raises nothing.
  engine::Event<bool> OnLevelCompleted;
  /// With the health that was lost.
  engine::Event<Hero&, int> OnHeroAttacked;
  engine::Event<Hero&> OnHeroDied;
  engine::Event<> OnBattleCreated;
  /// With the stones that counted, whenever the finger is lifted.
  engine::Event<int> OnComboEnded;

  // The fighters
  /// In team order.
  std::vector<engine::Ref<Hero>> heroes;
  /// Every wave's, from the start.
  std::vector<Wave> enemies;
  /// -1 until the waves stand.
  int currentWave = -1;
  /// Gives the heals that come from no hero.
  engine::Ref<World> WorldActor;

  // Lives
  int currentLives = 0;
  int maxLives = 3;
  /// Hearts on their way to a dead hero. The board's turn end waits for them.
  int isReviving = 0;

  // Beginning and end
  /// The level state must hold the board and this battle already.
  void CreateBattle(model::Shared<const LevelInfo> level, engine::Ref<Board> levelBoard);
  void DestroyBattle();
  void GameWon();
  void GameLost();
  bool HasEnded() const { return gameEnded; }
  /// From a played chain until the board is handed back.
  bool IsTurnRunning() const { return phase != Phase::Waiting; }

  // Heroes; each search gives null when nothing fits
  engine::Ref<Hero> GetHeroByColor(StoneColor color) const;
  engine::Ref<Hero> GetHeroByID(int id) const;
  /// A living one.
  engine::Ref<Hero> GetRandomHero() const;
  /// -1 for a stranger.
  int GetHeroPosition(const Hero& hero) const;
  int GetHeroAmount() const { return static_cast<int>(heroes.size()); }
  bool HasDeadHeroes() const;
  /// Whether stones of that colour fly to a hero who can shoot them.
  bool HasHeroActive(StoneColor color) const;
  engine::Vec2 StoneDestination(StoneColor color) const;
  void RefreshAllHeroAttacks(Actor& target);
  void SetHeroStatsVisibility(bool visible);

  // Enemies
  /// Empty until the waves stand.
  const Wave& CurrentEnemies() const;
  /// The first of the wave that lives.
  engine::Ref<Enemy> GetCurrentEnemy() const;
  /// Among the current wave.
  engine::Ref<Enemy> GetEnemyByID(int id) const;

  // The board
  StoneColor GetSelectedColor() const { return selectedColor; }
  void UpdateHeroStoneMaterial(Hero& hero);
  void UpdateStoneMaterial();
  /// Lessons are shown one at a time, in the order added.
  void AddBoardTutorial(engine::Ref<BoardTutorialTile> tile);

  // Death and revival
  /// Sends a heart to the hero, and calls `arrived` when it is there. Without one it gives false, and the player is
  /// offered a revive a little later.
  bool CanBeRevived(Hero& hero, engine::Callback<> arrived);
  /// Lifts the dimming of a revive, and lets play go on wherever it had stopped.
  void ResumeAfterHeart();
  void HealAllHeroesByPercentage(float percentage);
  bool IsOfferingRevive() const { return static_cast<bool>(revivePopup); }

  // Labels and controls
  void PlayComboLabelAnimation(const std::string& textKey);
  void PlayShuffleLabelAnimation(const std::string& textKey);
  void PlayBlockLabelAnimation(const std::string& textKey);
  void PlayBonusWave();
  void PlayComboConnectionAnimation(int count);
  /// Null in the tutorial.
  const engine::Ref<TopBar>& GetTopBar() const { return topBar; }
  void UpdateQuestButton();
  void IntroduceHeroSwitcher();

  // For the developer's menu
  void ForceKillWave();
  void SetEmptyLives();
  void resetMaxHeartCount(int count);

  // What analytics are told; each is a list with commas
  struct HeroStrings {
    std::string heroList;
    std::string heroLevels;
    std::string heroDeaths;
  };
  HeroStrings GetTrackHeroStrings() const;
  std::string GetQuestTrackingString(bool trackCompleted) const;
  std::string GetBoosterCountTrackingString() const;
  std::string GetBoosterUsedTrackingString() const;
  std::string GetBoosterIdTrackingString() const;
  static int GetIfExists(const std::map<int, int>& counts, int key);

 private:
  enum class Phase {
    Waiting,
    /// The chain's stones are leaving the board.
    Clearing,
    Fighting,
    /// No hero lives; a heart or the revive offer takes over.
    Fallen
  };

  /// What a win has given, for the popups that show it.
  struct Payload {
    model::Shared<model::Level> level;
    model::Shared<const ChestDefinition> chest;
    /// The chest's roll, granted with the win; the chest's popup only shows it.
    model::Shared<const model::ChestOpenResult> opened;
    model::Shared<model::Item> item;
    model::Shared<model::Hero> hero;
    model::Shared<model::Monster> monster;
    int keys = 0;
    int baseGold = 0;
    float multiplier = 1;
    int gold = 0;
    /// The level's first completion.
    bool first = false;
  };

  void Update() override;

  // battle_setup.cpp
  void ListenToBoard();
  void CreateFloatingGold();
  void CreateMarkers();
  void CreateControls();
  void TeamMembersChanged(const model::Player& player);
  engine::Ref<Hero> SetupHero(const model::Shared<model::HeroEquip>& member, int position, int teamSize);
  void SetupWaves();
  engine::Ref<Enemy> SetupEnemy(int wave, int slot);
  void BalanceEnemyHealth();
  void ShowWaveNumber();

  // battle_controls.cpp
  void ShowChainMarkers();
  void HideChainMarkers();
  bool WouldFall(const Hero& hero) const;
  void HandleHeroTap();
  void AskToQuit();
  void Quit();
  void ShowQuests();

  // battle_chain.cpp
  void SelectionStarted(Tile& tile);
  void TileSelected(Tile& tile);
  void TileDeselected(Tile& tile);
  void SelectionStopped(int num, int nstatic);
  void PlayChain(int count);
  void StoneToBeDestroyed() { ++destroyStoneCount; }
  void StoneWasDestroyed(BoardObject& object);

  // battle_turn.cpp
  void StartHeroTurn();
  engine::Routine HeroTurn();
  /// `healed` tells whether a heal has been given in this turn already.
  engine::Routine HeroActs(engine::Ref<Hero> hero, bool& healed);
  engine::Routine HeroShoots(engine::Ref<Hero> hero);
  void AnnounceShots(Hero& hero, const Enemy& target);
  engine::Routine EnemyTurn();
  engine::Routine TickDots();
  void NextTurn();
  bool CheckWin() const;
  bool CheckLoss() const;

  // battle_waves.cpp
  /// Moves on to the next wave, or wins the level, when the enemies are dead or about to be.
  engine::Routine NextWave();
  engine::Routine ForcedWaveTurn();
  engine::Routine WinLevel();
  engine::Routine WaveWon(bool gamewon);
  engine::Routine SetupWave(int wave);
  void StepIslands(int wave);
  bool HasBonusWave() const;
  engine::Routine BonusWave();
  engine::Routine CashIn(engine::Ref<Hero> hero, int unit);

  // battle_lives.cpp
  void FlyHeart(const Hero& hero);
  void AskRevive();
  void AnswerRevive(bool accepted, bool watched, int price);
  void Revive(int diamondCost);
  void ReviveAllHeroes();
  void ResumeBoard();

  // battle_outcome.cpp
  void EnemyDefeated(Enemy& enemy);
  void CoinArrived(float share);
  void AddFloatingGold(int amount, engine::Vec2 position, float yScale = 1);
  void PlayEndMusic(std::string_view intro, std::string_view loop);
  /// What a win and a loss have in common.
  void End(bool won);
  model::Shared<const ChestDefinition> GetRewardChest() const;
  model::Shared<const ItemDefinition> GetRewardItem() const;
  model::Shared<const HeroDefinition> GetRewardHero() const;
  void GrantWin(Payload& win);
  void GrantFirstWin(Payload& win);
  /// Grants what a chest that opens at once holds, at the win's multiplier.
  void OpenWonChest(Payload& win) const;
  void PayGold();
  /// Gives the keys that they earn.
  static int ClaimQuests(model::Level& level);
  void PresentWin(Payload win);
  void LeaveWonLevel(const Payload& win, bool unlockChest);
  static bool OpensAtOnce(const ChestDefinition& chest);
  void Leave(bool success, bool animated);
  void StopWinStreak();

  // battle_tutorial.cpp
  void EndTutorialStep(const Payload& payload);
  void PresentTutorialWin(const Payload& payload);
  engine::Routine DialogIntroduction();
  void ExecuteBoardTutorial();
  void HintAtTurnCounter(const std::string& textKey);
  void IntroduceMultipleEnemies();

  // battle_tracking.cpp
  void TrackBoosterUsed(int boosterId);
  void LogBattleEvent(bool won);
  void TrackGameIssueForFlurry(bool won);
  void TrackTowerCompleted();
  /// The match record, with the chest won and what it held when it was opened.
  void TrackMatchEvent(bool won, const ChestDefinition* wonChest = nullptr,
                       const model::ChestOpenResult* opened = nullptr);
  void TrackRevive(int price);
  void TrackAchievements();

  model::Shared<const LevelInfo> levelInfo;
  engine::Ref<Board> board;
  /// To what outlives the level.
  engine::Subscriptions subscriptions;

  Phase phase = Phase::Waiting;
  bool gameEnded = false;
  /// Stones that have been announced and have not yet arrived.
  int destroyStoneCount = 0;
  bool selectionActive = false;
  /// Stays through the turn: it tells the enemies whom to strike.
  StoneColor selectedColor = StoneColor::Null;
  int selectedCount = 0;
  int failCount = 0;
  int goldCount = 0;
  /// What the top bar's counter has shown of it: it follows the coins that have landed.
  float goldShown = 0;

  engine::Ref<engine::SpriteRenderer> shieldSprite;
  engine::Ref<engine::SpriteRenderer> brokenShieldSprite;
  engine::Ref<engine::SpriteRenderer> heroDeadSprite;
  engine::Ref<engine::SpriteRenderer> heroDeadWarningSprite;
  engine::Ref<engine::Object> heroesCanvas;
  engine::Ref<TopBar> topBar;
  engine::Ref<LootSpawner> lootSpawner;
  engine::Ref<PopupView> revivePopup;
  /// The question whether to quit, while it is open: the revive offer waits for its answer.
  engine::Ref<PopupView> quitPopup;
  std::deque<engine::Ref<FloatingGold>> floatingGoldPool;
  std::deque<engine::Ref<BoardTutorialTile>> boardTutorials;
  /// Starts the loop that follows the win's or the loss's intro.
  engine::RoutineHandle bgroutine;
  /// The present press began on a hero.
  bool touched = false;
  bool showingStats = false;

  std::string questStart;
  std::string startBoosters;
  engine::DateTime startedAt;
  /// When the win streak's bonus applies to the level.
  int winStreakAtStart = 0;
  std::map<int, int> usedBoosters;
};

}  // namespace game
