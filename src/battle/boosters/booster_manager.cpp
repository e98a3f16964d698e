/*
 * Holds the catalogue of boosters, throws them onto the board and applies the win streak's
 * rewards. Initialize fills the list and both lookup maps, on which the methods that go by stone
 * type depend. CanSpawnBoosterOnBoard leaves the landing tiles in possibleBoosterLocations and
 * SpawnBoosterOnBoard uses them, so the check belongs right before the throw. Streak level and
 * stock come from the player manager, and the capped level picks rows from the Config tables. For
 * scheduled stones, GenerateBoosterStoneProductionIndexes draws the indexes,
 * IncrementBoosterStoneRequest advances the counter, and the queries look up its current value.
 */
#include "battle/boosters/booster_manager.h"

#include <algorithm>

#include "board/board.h"
#include "board/objects/stone.h"
#include "effects/anim/anim_util.h"
#include "flow/game_manager.h"
#include "flow/level_state.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/log.h"
#include "foundation/core/mersenne_twister.h"
#include "foundation/core/utils.h"
#include "model/booster.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(BoosterManager);

namespace {

/// The popup waits for the map to settle after the win.
constexpr float WinStreakPopupDelay = 0.5f;

/// The group of one colour that a booster may lengthen.
constexpr int PairLength = 2;

// The projection is applied to an element before it is compared, so a list of Ref<Tile> can be
// searched by plain pointer.
template <class Range, class Value, class Projection = std::identity>
bool Holds(const Range& range, const Value& value, Projection projection = {}) {
  return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

}  // namespace

void BoosterManager::Awake() {
  winStreakPopupShown = false;
  Initialize();
}

void BoosterManager::Initialize() {
  if (lazyInitialized) return;
  for (const int id : Config::ActiveBoosters) {
    const auto definition = GetBoosterDefinition(id);
    // The content test keeps this from happening; a booster that is not there is left out rather than half shown.
    if (!definition) {
      Log::e("BoosterManager: no definition for booster %@", id);
      continue;
    }
    AvailableBoosters.push_back(model::Make<model::Booster>(definition));
    // A booster whose stone template is missing stays in the list but gets no stone type, so
    // GetBoosterStoneType answers Empty for it.
    if (const auto stone = ContentManager::GetTemplate<Stone>(definition->stoneTemplate)) {
      boosterDefs[stone->type] = definition;
      boosterStoneTypes[definition->identifier] = stone->type;
    }
  }
  lazyInitialized = true;
}

model::Shared<const BoosterDefinition> BoosterManager::GetBoosterDefinition(int boosterId) const {
  return GameManager::BoosterWithID(boosterId);
}

// This overload answers from the map filled by Initialize, the one above from GameManager, so
// before Initialize a lookup by stone type finds nothing.
model::Shared<const BoosterDefinition> BoosterManager::GetBoosterDefinition(StoneType stoneType) const {
  const auto found = boosterDefs.find(stoneType);
  return found == boosterDefs.end() ? nullptr : found->second;
}

std::string BoosterManager::GetBoosterStoneAssetName(StoneType stoneType) const {
  const auto definition = GetBoosterDefinition(stoneType);
  return definition ? definition->stoneTemplate : "";
}

int BoosterManager::GetBoosterIdentifier(StoneType stoneType) const {
  const auto definition = GetBoosterDefinition(stoneType);
  return definition ? definition->identifier : -1;
}

StoneType BoosterManager::GetBoosterStoneType(int boosterId) const {
  if (!GetBoosterDefinition(boosterId)) return StoneType::Empty;
  const auto found = boosterStoneTypes.find(boosterId);
  return found == boosterStoneTypes.end() ? StoneType::Empty : found->second;
}

int BoosterManager::PlayerBoosterCount(int boosterId) const {
  return GameManager::PlayerManager()->PlayerBoosterCount(boosterId);
}

bool BoosterManager::PlayerFreeBoosterForCurrentGameLevel(int boosterId) const {
  if (!IsWSBonusActiveForCurrentGameLevel()) return false;
  const int level = BonusLevel();
  // Levels count from 1 and rows from 0: level 1 reads row 0. BonusLevel gives 0 for a level
  // without a row, so at() stays in range.
  return level > 0 && Holds(Config::WinStreakFreeBoosters.at(level - 1), boosterId);
}

// Throwing

bool BoosterManager::CanSpawnBoosterOnBoard(int boosterId) {
  const Ref<Board> board = GameManager::Board();
  if (!board || !StoneTypeExt::IsBooster(GetBoosterStoneType(boosterId))) return false;

  const int plainStones = board->CurrentlyFreeNormalGems();
  const auto pairs = board->FindMatchLists(board->Tiles(), PairLength);
  const bool chainLeft = !board->FindMatchLists(board->Tiles(), board->MinimumSelection()).empty();

  std::vector<Ref<Tile>> candidates;
  for (const Board::Chain& group : pairs) {
    for (const Ref<Tile>& member : group) {
      board->IterateSurroundingAvailableTilesWithWalls(member.Get(), pairs, [&](Tile& next, TileDirection) {
        const bool fits = next.HasStone() && next.IsSelectable() && !next.IsSpecial();
        // A tile that borders two members of a group, or two groups, can be met more than once but
        // is listed once.
        if (fits && !Holds(candidates, &next, &Ref<Tile>::Get)) candidates.emplace_back(&next, next);
        return true;
      });
    }
  }
  // When no tile fits, none is stored and not an empty list; the reset also drops the result of an
  // earlier call.
  possibleBoosterLocations.reset();
  if (!candidates.empty()) possibleBoosterLocations = std::move(candidates);
  // Without a pair to lengthen, the plain stones must exceed the minimum chain: with a minimum of
  // 3, 3 are too few and 4 will do if a chain is left.
  return possibleBoosterLocations || (plainStones > board->MinimumSelection() && chainLeft);
}

bool BoosterManager::SpawnBoosterOnBoard(Vec2 from, int boosterId, bool /*free*/) {
  const Ref<Board> board = GameManager::Board();
  const StoneType type = GetBoosterStoneType(boosterId);
  if (!board || !StoneTypeExt::IsBooster(type)) return false;

  board->StopHintAnimation();
  const std::vector<Ref<Tile>> zone = possibleBoosterLocations.value_or(std::vector<Ref<Tile>>{});
  const Ref<BoardObject> stone = board->CreateSpecialStone(type, StoneColor::Null, nullptr, zone);
  // With no tile to land on nothing is thrown, so nothing may be taken from the stock either.
  if (!stone) return false;
  ThrowStone(stone, from);
  eventBoosterSpawnedOnBoard.Raise(boosterId);
  return true;
}

void BoosterManager::ThrowStone(const Ref<BoardObject>& stone, Vec2 from) const {
  // The tile is kept for the callback, which runs once the throw is over, so ring and sound mark
  // the landing.
  const Ref<Tile> tile = stone->tile;
  stone->Throw(from, 0).AppendCallback(tile, [tile] {
    AnimUtil::PlayRingAnimation(tile->AnimSprite());
    GameManager::Sound()->Play(Sound::Game_StoneSpecialLand);
  });
}

// The win streak

bool BoosterManager::HasWinStreak() const { return GameManager::PlayerManager()->WinStreakLevel() > 0; }

int BoosterManager::WinStreakLevel() const {
  // The saved level may run past the boosters: 5 with 3 boosters counts as 3. HasWinStreak looks
  // at the saved level instead.
  return std::min(GameManager::PlayerManager()->WinStreakLevel(), static_cast<int>(AvailableBoosters.size()));
}

int BoosterManager::BonusLevel() const {
  const int level = WinStreakLevel();
  // A level beyond the table gives 0, not the last row: with 3 rows, level 4 has no bonus.
  return level >= 1 && level <= std::ssize(Config::WinStreakFreeBoosters) ? level : 0;
}

void BoosterManager::IncreaseWinStreakLevel() {
  const int before = WinStreakLevel();
  GameManager::PlayerManager()->LevelUpWinStreak();
  // Compares the capped levels. With 3 boosters, going from 2 to 3 clears the flag and the popup
  // is due; from 3 to 4 both count as 3, so the flag is set and no popup follows.
  winStreakPopupShown = WinStreakLevel() == before;
}

void BoosterManager::ResetWinStreak() {
  GameManager::PlayerManager()->ResetWinStreak();
  winStreakPopupShown = false;
}

void BoosterManager::UpdateTimeWinStreak() {
  if (HasWinStreak() && WinStreakExpired()) ResetWinStreak();
}

bool BoosterManager::WinStreakExpired() const {
  const model::Player& player = *GameManager::Player();
  // IsExpired on the start means that it has passed. A start still ahead, say after the device
  // clock was set back, leaves the streak undated and so expired.
  const bool dated = DateTimeExtensions::IsValid(player.WinStreakStartTime) &&
                     DateTimeExtensions::IsValid(player.WinStreakExpireTime) &&
                     DateTimeExtensions::IsExpired(player.WinStreakStartTime);
  return !dated || DateTimeExtensions::IsExpired(player.WinStreakExpireTime);
}

std::int64_t BoosterManager::WinStreakExpirationInSeconds() const {
  return HasWinStreak() ? DateTimeExtensions::SecondsTill(GameManager::Player()->WinStreakExpireTime) : 0;
}

void BoosterManager::PresentWinStreakPopup() {
  if (!HasWinStreak() || WinStreakExpired() || winStreakPopupShown) return;
  // Set when the popup is scheduled, so calls during the half-second delay do not schedule
  // another.
  winStreakPopupShown = true;
  Utils::DispatchAfter0(*this, [] { GameManager::PopupManager()->PresentWinStreakPopup(); }, WinStreakPopupDelay);
}

float BoosterManager::WSBonusGoldMultiplier() const {
  if (!IsWSBonusActiveForCurrentGameLevel()) return 1;
  const int level = BonusLevel();
  return level > 0 ? Config::WinStreakGoldMultiplier.at(level - 1) : 1;
}

bool BoosterManager::IsWSBonusActiveForGameLevel(int gameLevelID) const {
  return !GameManager::PlayerManager()->IsLevelCompleted(gameLevelID) && HasWinStreak();
}

bool BoosterManager::IsWSBonusActiveForCurrentGameLevel() const {
  // The order matters: the current level is dereferenced only after it is known to exist.
  return IsValidCurrentGameLevel() && IsWSBonusActiveForGameLevel(GameManager::CurrentLevel()->ID);
}

bool BoosterManager::IsValidCurrentGameLevel() { return GameManager::LevelState() && GameManager::CurrentLevel(); }

bool BoosterManager::IsWSIncrementEnabledForGameLevel(int gameLevelID) {
  // The limit is inclusive, and the two checks below use the same one, so all three open at the
  // same level.
  return gameLevelID >= Config::EnableWinStreakMinGameLevelID;
}

bool BoosterManager::IsBoosterEnabledForGameLevel(int gameLevelID) {
  return gameLevelID >= Config::EnableWinStreakMinGameLevelID;
}

bool BoosterManager::IsWSMapButtonEnabledForGameLevel(int gameLevelID) {
  return gameLevelID >= Config::EnableWinStreakMinGameLevelID;
}

bool BoosterManager::IsBoosterEnabledForLastGameLevel() {
  const auto last = GameManager::PlayerManager()->LastLevel();
  return last && IsBoosterEnabledForGameLevel(last->ID);
}

bool BoosterManager::IsWSMapButtonEnabledForLastGameLevel() {
  const auto last = GameManager::PlayerManager()->LastLevel();
  return last && IsWSMapButtonEnabledForGameLevel(last->ID);
}

void BoosterManager::OfferWinStreakBoosters() const {
  const int level = BonusLevel();
  if (level > 0) GameManager::PlayerManager()->OfferBooster(Config::WinStreakFreeBoosters.at(level - 1));
}

// Boosters activated for a level

model::Shared<model::Booster> BoosterManager::FindAvailable(int boosterId) const {
  const auto found = std::ranges::find(AvailableBoosters, boosterId, &model::Booster::BoosterIdentifier);
  return found == AvailableBoosters.end() ? nullptr : *found;
}

void BoosterManager::ActivateBooster(int boosterId, bool free) {
  const auto booster = FindAvailable(boosterId);
  if (!booster || Holds(ActiveBoosters, booster)) return;
  // free lifts the demand for stock only; an unknown booster or one already active has been turned
  // away above.
  if (PlayerBoosterCount(boosterId) <= 0 && !free) return;
  ActiveBoosters.push_back(booster);
}

void BoosterManager::DeActivateBooster(int boosterId) {
  if (const auto booster = FindAvailable(boosterId)) std::erase(ActiveBoosters, booster);
}

void BoosterManager::ConsumeActiveBoosters() {
  std::vector<int> identifiers;
  for (const auto& booster : ActiveBoosters) identifiers.push_back(booster->BoosterIdentifier);
  ActiveBoosters.clear();
  GameManager::PlayerManager()->ConsumeBoosters(identifiers);
}

std::vector<model::Shared<model::Booster>> BoosterManager::GetBoostersForLevel() const {
  // Takes from the front: at streak level 2 these are the first two available boosters.
  const auto count = std::min<std::size_t>(WinStreakLevel(), AvailableBoosters.size());
  return {AvailableBoosters.begin(), AvailableBoosters.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The schedule of booster stones

void BoosterManager::GenerateBoosterStoneProductionIndexes() {
  if (!HasWinStreak() || ActiveBoosters.empty()) return;
  // Starts an empty schedule and discards an earlier one. It must exist before the loop, where
  // each draw avoids the indexes already placed.
  boosterStoneGenerationIndexes.emplace();
  for (std::size_t i = 0; i < ActiveBoosters.size(); ++i) {
    const int key =
        GetFreeGenerationIndex(Config::BoosterMinTileGeneratorIndex.at(i), Config::BoosterMaxTileGeneratorIndex.at(i),
                               Config::BoosterMinSpaceBetweenTileGeneration);
    const auto& definition = *ActiveBoosters[i]->Definition();
    // A key of -1 means that no index was free; this booster then gets no stone.
    if (key >= 0) (*boosterStoneGenerationIndexes)[key] = definition.stoneTemplate;
    LogWarning(Format("BoosterManager: Generated booster ({0}) at index {1}", definition.name, key));
  }
  requestedBoosterStoneGeneration = 0;
}

int BoosterManager::GetFreeGenerationIndex(int minIndex, int maxIndex, int minSpace) const {
  const auto taken = [this](int index) {
    return boosterStoneGenerationIndexes && boosterStoneGenerationIndexes->contains(index);
  };
  std::vector<int> candidates;
  for (int index = minIndex; index <= maxIndex; ++index) {
    bool clear = !taken(index);
    // Looks minSpace steps to both sides. For the range 4 to 8 with space 1 and index 6 taken, 5,
    // 6 and 7 drop out, and 4 or 8 is drawn.
    for (int k = 1; clear && k <= minSpace; ++k) clear = !taken(index - k) && !taken(index + k);
    if (clear) candidates.push_back(index);
  }
  if (candidates.empty()) return -1;
  return candidates.at(MersenneTwister::generate_uniformi(0, static_cast<int>(candidates.size()) - 1));
}

bool BoosterManager::ShouldProduceABoosterStone() const {
  // Only asks; the counter moves in IncrementBoosterStoneRequest, so asking again before that
  // gives the same answer.
  return HasWinStreak() && boosterStoneGenerationIndexes &&
         boosterStoneGenerationIndexes->contains(requestedBoosterStoneGeneration);
}

void BoosterManager::IncrementBoosterStoneRequest() {
  if (!HasWinStreak() || WinStreakLevel() < 1) return;
  // The counter stops one past the limit for the streak's level: with a limit of 10 it rests at
  // 11.
  if (requestedBoosterStoneGeneration <= Config::BoosterMaxTileGeneratorIndex.at(WinStreakLevel() - 1))
    ++requestedBoosterStoneGeneration;
}

std::string BoosterManager::GetRandomActiveBoosterStone() const {
  if (!HasWinStreak() || !boosterStoneGenerationIndexes) return "";
  // Nothing is random here: the draw was made when the schedule was generated, and this looks up
  // the entry for the current counter.
  const auto found = boosterStoneGenerationIndexes->find(requestedBoosterStoneGeneration);
  return found == boosterStoneGenerationIndexes->end() ? "" : found->second;
}

}  // namespace game
