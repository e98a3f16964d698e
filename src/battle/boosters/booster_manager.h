#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/stone_type.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "model/fwd.h"

namespace game {

class BoardObject;
class Tile;
struct BoosterDefinition;

/// The boosters that can be thrown in battle, and the win streak: a run of first wins that makes boosters free and adds
/// to the gold of levels not yet completed. One lives on the game scene for the whole run. The streak itself is saved
/// in the player's record; this only remembers whether its popup was shown.
class BoosterManager : public engine::Component {
 public:
  using EventBoosterSpawnedOnBoard = engine::Event<int>;

  /// One for each of `Config::ActiveBoosters`, in slot order.
  std::vector<model::Shared<model::Booster>> AvailableBoosters;
  /// For the coming level. Nothing fills it yet, so its consumption takes nothing.
  std::vector<model::Shared<model::Booster>> ActiveBoosters;
  /// With the booster's identifier, once its stone is on its way.
  EventBoosterSpawnedOnBoard eventBoosterSpawnedOnBoard;
  /// Where the next thrown booster may land, as the last `CanSpawnBoosterOnBoard` found; none for anywhere.
  std::optional<std::vector<engine::Ref<Tile>>> possibleBoosterLocations;

  // The catalogue; each lookup gives none, -1, `Empty` or "" for what it does not know
  /// Once; later calls do nothing.
  void Initialize();
  model::Shared<const BoosterDefinition> GetBoosterDefinition(int boosterId) const;
  model::Shared<const BoosterDefinition> GetBoosterDefinition(StoneType stoneType) const;
  std::string GetBoosterStoneAssetName(StoneType stoneType) const;
  int GetBoosterIdentifier(StoneType stoneType) const;
  StoneType GetBoosterStoneType(int boosterId) const;
  int PlayerBoosterCount(int boosterId) const;
  /// The running level gives this one once, for the streak.
  bool PlayerFreeBoosterForCurrentGameLevel(int boosterId) const;

  // Throwing onto the running board
  /// Next to a pair of one colour, where it can lengthen a chain; or on any free tile while a chain can still be drawn.
  bool CanSpawnBoosterOnBoard(int boosterId);
  /// `from` is a point in the world. False when nothing was thrown.
  bool SpawnBoosterOnBoard(engine::Vec2 from, int boosterId, bool free);

  // The win streak
  bool HasWinStreak() const;
  /// Never above the number of boosters, for each level makes one more free.
  int WinStreakLevel() const;
  void IncreaseWinStreakLevel();
  void ResetWinStreak();
  /// Ends a streak whose time is up; the map calls it every frame.
  void UpdateTimeWinStreak();
  /// Also when a date is missing or the start lies ahead.
  bool WinStreakExpired() const;
  std::int64_t WinStreakExpirationInSeconds() const;
  /// Once for each streak level, a little later, when the map is free.
  void PresentWinStreakPopup();
  /// What the gold of the running level is multiplied by.
  float WSBonusGoldMultiplier() const;
  bool IsWSBonusActiveForGameLevel(int gameLevelID) const;
  bool IsWSBonusActiveForCurrentGameLevel() const;
  static bool IsWSIncrementEnabledForGameLevel(int gameLevelID);
  static bool IsBoosterEnabledForGameLevel(int gameLevelID);
  static bool IsWSMapButtonEnabledForGameLevel(int gameLevelID);
  /// Whether the highest level won opens these.
  static bool IsBoosterEnabledForLastGameLevel();
  static bool IsWSMapButtonEnabledForLastGameLevel();
  /// Gives one of each booster of the streak's level.
  void OfferWinStreakBoosters() const;

  // Boosters activated before a level, taken from the stock when it ends
  void ActivateBooster(int boosterId, bool free);
  void DeActivateBooster(int boosterId);
  void ClearActiveBoosters() { ActiveBoosters.clear(); }
  /// Saves the player's record, even when there was none to take.
  void ConsumeActiveBoosters();
  /// As many as the streak's level.
  std::vector<model::Shared<model::Booster>> GetBoostersForLevel() const;

  // A schedule of booster stones among the stones the board makes, counted by index
  void GenerateBoosterStoneProductionIndexes();
  /// One index of `[minIndex, maxIndex]` with no scheduled index within `minSpace`, drawn evenly; -1 when none is left.
  int GetFreeGenerationIndex(int minIndex, int maxIndex, int minSpace) const;
  bool ShouldProduceABoosterStone() const;
  void IncrementBoosterStoneRequest();
  /// The template of the stone due now, or "".
  std::string GetRandomActiveBoosterStone() const;

 private:
  void Awake() override;

  static bool IsValidCurrentGameLevel();
  model::Shared<model::Booster> FindAvailable(int boosterId) const;
  /// The win streak's level when the rules know free boosters for it, else 0.
  int BonusLevel() const;
  void ThrowStone(const engine::Ref<BoardObject>& stone, engine::Vec2 from) const;

  std::optional<std::map<int, std::string>> boosterStoneGenerationIndexes;
  int requestedBoosterStoneGeneration = 0;
  bool lazyInitialized = false;
  bool winStreakPopupShown = false;
  std::map<StoneType, model::Shared<const BoosterDefinition>> boosterDefs;
  std::map<int, StoneType> boosterStoneTypes;
};

}  // namespace game
