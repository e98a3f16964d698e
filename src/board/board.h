#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/objects/bomb_direction.h"
#include "board/objects/stone_remover.h"
#include "board/tile.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "foundation/content/level_info.h"
#include "foundation/core/pool_system.h"
#include "foundation/core/stack.h"

namespace game {

class BoardOverlay;
class BoardRim;
class BoardTutorial;
class ChainLink;
class Hero;
class SpecialStone;
class TileParticles;

/// The grid of the running level and all that the player does on it. A turn is one chain: drawn, released, removed, and
/// refilled by gravity. Releasing a valid chain pauses the board until someone runs `UnpauseAfter`.
class Board : public engine::Component {
 public:
  /// First tile at the bottom.
  using Chain = container::Stack<engine::Ref<Tile>>;
  using TileSpan = std::span<const engine::Ref<Tile>>;
  using TileList = std::vector<engine::Ref<Tile>>;
  /// Returns whether to go on.
  using NeighbourVisitor = std::function<bool(Tile&, TileDirection)>;

  static constexpr int MINIMUM_SELECTION = 3;

  // Events
  /// After the first stone's `OnTileSelected`.
  engine::Event<Tile&> OnStartedSelection;
  /// The chain's length and how many of its stones are clawed; valid or not.
  engine::Event<int, int> OnStoppedSelection;
  /// These two come once for each time that the stone counts.
  engine::Event<Tile&> OnTileSelected;
  engine::Event<Tile&> OnTileDeselected;
  /// Each is followed by exactly one `OnObjectDestroyed` for the same stone. Blocks raise only the latter.
  engine::Event<Stone&> OnStoneToBeDestroyed;
  engine::Event<BoardObject&> OnObjectDestroyed;
  engine::Event<> OnCurrentTurnEnded;
  engine::Event<Tile&> OnSpecialStoneCreated;

  // Building
  /// Must come before `CreateLevel`.
  void SetAssets(engine::Ref<IslandAssets> value) { assets = std::move(value); }
  void CreateLevel(const LevelInfo& level);
  void PositionBoard();
  void ResetBoardSprites();
  void ClearBoard() {}

  // The grid, column by column from the bottom left
  int Width() const { return width; }
  int Height() const { return height; }
  TileSpan Tiles() const { return boardTiles; }
  /// The frame around the grid; null before the board is built.
  engine::Ref<BoardRim> Rim() const { return rim; }
  int GetAmountOfTiles() const { return width * height; }
  /// Null outside the grid.
  engine::Ref<Tile> GetTile(int x, int y) const;
  engine::Ref<Tile> GetTile(IntPosition pos) const { return GetTile(pos.x, pos.y); }
  Tile& GetTileUnsafe(int x, int y) const { return *boardTiles[Index(x, y)]; }
  Tile& GetTileUnordered(int i) const { return *boardTiles.at(i); }
  const TileInfo* GetTileInfo(IntPosition pos) const;
  /// The stones of that colour that have any of `anyOf`.
  TileList GetTilesOfColor(StoneColor color, BOFlags anyOf) const;

  // Walls and neighbours; a wall counts for the cells on both its sides
  TileSide IsWalled(int x, int y) const;
  TileSide IsWalled(IntPosition pos) const { return IsWalled(pos.x, pos.y); }
  Tile::Walls GetWalls(int x, int y) const;
  Tile::Walls GetWalls(IntPosition pos) const { return GetWalls(pos.x, pos.y); }
  static bool IsMovementBlocked(TileDirection dir, TileSide current, TileSide next);
  void IterateSurroundingTiles(const Tile* mid, const NeighbourVisitor& visit) const;
  void IterateSurroundingTilesWithWalls(const Tile* mid, const NeighbourVisitor& visit) const;
  void IterateSurroundingAvailableTilesWithWalls(const Tile* mid, std::span<const Chain> forbidden,
                                                 const NeighbourVisitor& visit, bool trace = false) const;
  /// The square that reaches `n` cells from `mid`, without `mid`.
  void IterateSurroundingTilesN(const Tile* mid, int n, const std::function<bool(Tile&)>& visit) const;

  // Pausing and input
  void SetPaused(bool value, bool withDim = false, bool gradient = false);
  bool Paused() const { return paused; }
  bool IsPaused() const { return paused; }
  void SetBoadInputEnabled(bool enable, bool withDim = false, bool gradient = false);
  bool BoardInputEnabled() const { return inputEnabled; }
  /// The bare switch, which neither dims nor restarts the idle time.
  void SetBoardInputEnabled(bool value) { inputEnabled = value; }
  bool Moving() const { return moving; }
  bool HasTouchScreen() const;
  const engine::Ref<BoardOverlay>& Overlay() const { return overlay; }

  // The chain
  int NumTilesSelected() const { return selectedTiles.Length(); }
  /// Still the chain's end while a released chain is being removed.
  engine::Ref<Tile> LastTileSelected() const;
  /// Entries from `NumTilesSelected` on are left over from earlier chains, or null.
  TileSpan SelectedTiles() const { return selectedTiles.Slots(); }
  bool IsTileSelected(IntPosition pos) const;
  /// Whether a finger may go on from the chain's last tile, `from`, to `to`.
  bool CanStep(const Tile& from, const Tile& to) const;
  int MinimumSelection() const { return minimumSelection; }
  void SetMinimumSelection(int value);
  float LineWidth() const { return lineWidth; }
  void SetLineWidth(float value);

  // Removal, told by the objects
  game::StoneRemover& StoneRemover() { return stoneRemover; }
  void StoneToBeDestroyed(Stone& stone) { OnStoneToBeDestroyed.Raise(stone); }
  void StoneDestroyed(Stone& stone);
  void SpreadingBlockDestroyed() { ++spreadingBlocksDestroyed; }

  /// Ends the turn: resumes after half of `seconds`, refills, lets blocks spread, and raises `OnCurrentTurnEnded`.
  engine::Routine UnpauseAfter(float seconds);

  // Finding chains. The search is quick rather than complete: it may miss a chain of more than three.
  /// The result of the last search of the board at rest.
  bool HasMatches() const;
  bool FindMatch(TileSpan tiles, Chain& match, bool trace = false) const;
  bool FindLongestMatch(TileSpan tiles, Chain& match) const;
  /// Chains that share no tile.
  std::vector<Chain> FindMatchLists(TileSpan tiles, int minLength) const;
  static bool AlreadyListed(const Tile& tile, std::span<const Chain> matches);
  static bool TileStackContains(const Chain& chain, const Tile& tile);
  static bool TileStackContainsFlags(const Chain& chain, BOFlags flags);
  static bool TileStackContainsType(const Chain& chain, StoneType type);
  static std::string DebugTileList(TileSpan tiles);
  static std::string DebugTileStackList(std::span<const Chain> chains);

  // Making chains
  void ShuffleTiles(TileSpan tiles);
  /// Swaps, repaints or removes what it must. When nothing helps, the battle is lost.
  bool CreateMatch(TileSpan tiles, Chain& match);
  void StopHintAnimation();

  // Placing and crushing. A free tile holds a plain stone that is at rest and not selected.
  /// Only boosters heed `limitedZone`, and only when it is not empty.
  engine::Ref<BoardObject> CreateSpecialStone(StoneType type, StoneColor color, engine::Ref<Hero> hero = nullptr,
                                              TileSpan limitedZone = {});
  bool IsSpecialBlock(std::string_view id) const;
  /// `stoneTween` is called at once with the throw; without it the block just appears.
  engine::Ref<Tile> CreateSpecialBlock(std::string_view id, const std::function<void(engine::Tween)>& stoneTween = {});
  engine::Tween StoneThrowAnim(BoardObject& stone);
  void CrushBlock(const engine::Ref<Tile>& tile);
  void CrushRandomBlock();
  engine::Ref<Tile> GetFreeRandomTile() const;
  /// Despite its name, from the highest row that has one.
  engine::Ref<Tile> GetFreeTileFromBottomUp() const;
  static engine::Ref<Tile> GetTileFromLimitedZone(TileSpan limitedZone);
  int CurrentlyFreeGems() const;
  int CurrentlyFreeNormalGems() const;

  // Effects; reaches are in cells
  void AnimateLineBomb(engine::Color color, IntPosition pos, BombDirection direction, int positiveDirection,
                       int negativeDirection);
  void AnimateAroundBomb(engine::Color color, IntPosition pos, BombDirection direction);

  // Tutorials
  void ShowTutorialPointer1();
  void ShowTutorialPointer2();
  /// The running lesson, or null.
  const engine::Ref<BoardTutorial>& Tutorial() const { return tutorial; }

  /// Reads the input, then spawns and drops stones.
  void FixedUpdate() override;

 private:
  struct TileCache {
    Tile* tile = nullptr;
    bool valid = false;
  };
  enum class Path : std::int8_t { Unknown = -1, Closed, Open };

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  int Index(int x, int y) const { return y + x * height; }
  bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

  // board_construction.cpp
  void CreateBoard();
  void CreateTile(const TileInfo& info);
  Tile& NewTile(std::string name, engine::Vec2 position, int look);
  void CreatePaddingTiles();
  void MakeTile(IntPosition cell, int idx, bool withBlock);
  void CreateRim();
  engine::Vec2 CellCenter(IntPosition cell) const;
  void BoardCreated();

  // board_selection.cpp
  void TouchControls();
  void DesktopControls();
  void FollowPointer(engine::Vec2 screenPoint);
  engine::Ref<Tile> GetCurrentTile(engine::Vec2 screenPoint);
  void SelectTile(Tile& tile);
  bool DeselectTileUntil(const Tile& next);
  void StartedSelection(Tile& tile);
  void StoppedSelection();
  void DropChain();
  void BreakChainAt(const Tile& tile);
  void ResetSelection();
  engine::Routine DeselectRoutine();
  void ResetToNormal();

  // board_drawing.cpp
  void DrawSelection();
  void AnimateLine();
  void DrawFadeOut();

  // board_gravity.cpp
  void ApplyGravity();
  int DropObjects();
  void LandObjects();
  void SpawnStones();
  Tile* NextTileGravity(const Tile& start);
  bool HasStraightPathUp(int x, int y);
  bool MoveStone(Tile& from, Tile& to);
  engine::Routine MoveStoneRoutine(engine::Ref<BoardObject> stone);
  void SetObjectMoving(BoardObject& object, bool value);
  static bool ObjectMoving(const BoardObject& object);
  static void AnimTriggerStart(BoardObject& stone);
  static void AnimTriggerEnd(const Tile& tile);

  // board_turn_end.cpp
  void ProcessDeclawedBlocks();
  void ProcessSpreadingBlocks();
  bool SpreadFrom(const Tile& source);

  // board_search.cpp
  bool SearchFrom(Tile& start, Chain& match, int target, std::span<const Chain> forbidden = {},
                  bool trace = false) const;
  bool DetectSingleMatch(const Tile& tile, Chain& match, int target, int level, std::span<const Chain> forbidden,
                         bool trace) const;

  // board_solvability.cpp
  engine::Routine HasMatchesRoutine();
  bool Search();
  bool ShuffleUntilSolvable();
  static void SwapStones(Tile& lhs, Tile& rhs, bool animated);
  static void KillShuffleAnimation(TileSpan tiles);
  engine::Routine ShowHintRoutine();
  TileSpan HintTiles() const;
  bool StartHintAnimation();
  static bool AnimTriggerHint(const Tile& tile);
  static void AnimResetHint(const Tile& tile);

  // board_match_creation.cpp
  bool TryPairMatch(StoneColor color, TileSpan tiles, Chain& match, bool create);
  bool TryMovingMatch(StoneColor color, Chain& match);
  bool MagicMatch(TileSpan tiles, Chain& match);
  bool TryRemovingBlocks();
  void ReplaceStone(Tile& tile, StoneColor color);

  // board_placement.cpp
  void ClearTile(Tile& tile);
  TileParticles& TakeParticles(IntPosition pos);
  void RecycleAfter(const engine::Tween& effect, TileParticles& particles);
  void PlayTutorialIfRequired();
  void PlayTutorial(std::string_view name);

  int width = 0;
  int height = 0;
  int levelid = 0;
  /// What new stones are drawn from.
  StoneColor colors = StoneColor::Null;
  engine::Ref<IslandAssets> assets;
  std::vector<TileInfo> tileInfos;
  TileList boardTiles;
  engine::Ref<engine::Object> tilesFolder;
  engine::Ref<engine::Object> linesFolder;

  bool paused = true;
  bool inputEnabled = true;
  bool moving = true;
  int stonesMoving = 0;
  /// Since the chain started; thrown ones count too. Any stops the spreading for this turn.
  int spreadingBlocksDestroyed = 0;
  /// Idle seconds.
  float lastAction = 0;

  int minimumSelection = MINIMUM_SELECTION;
  Chain selectedTiles;
  container::Stack<engine::Ref<SpecialStone>> selectedSpecials;
  engine::Ref<Tile> lastTileBackup;

  std::vector<engine::Ref<ChainLink>> lines;
  engine::Material lineMaterial;
  engine::Tween lineTween;
  engine::Tween lineWidthTween;
  float lineWidth = 1;
  float lineWidthTarget = 1;

  // Good for one fixed step
  std::vector<TileCache> tileCache;
  std::vector<Path> straightPathCache;

  game::StoneRemover stoneRemover;
  PoolSystem<TileParticles> tileParticles;
  engine::Ref<BoardOverlay> overlay;
  engine::Ref<BoardTutorial> tutorial;
  engine::Ref<BoardRim> rim;
};

}  // namespace game
