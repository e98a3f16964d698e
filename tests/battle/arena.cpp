/*
 * Sets up battles with predictable numbers for the tests. The constructor swaps plain copies into
 * the shared definitions and the destructor puts the authored ones back, so an arena has to
 * outlive its battle. Start or StartOn begins a level and waits for the turn; then Play or
 * PlayThree makes a move.
 */
#include "arena.h"

#include <ranges>

#include "board/objects/stone.h"
#include "board/tile_generator.h"

namespace test {

using namespace game;

Arena::Arena() {
  Database& database = Definitions::Get().database;
  for (auto& authored : database.heroList) {
    // Edits go to a copy, since the authored definitions are shared through pointers and must stay
    // unchanged.
    const auto plain = heroes[authored->identifier] = std::make_shared<HeroDefinition>(*authored);
    plain->deathCount = 0;
    plain->specialCount = 1000;
    for (CardLevel& level : plain->levels) level = {.level = level.level, .health = 100, .attackPower = 10};
    authored = plain;
  }
  // The lookup is built from the list, so it is rebuilt after the list has changed.
  database.heroes = DefinitionDatabase(database.heroList);

  monster = std::make_shared<MonsterDefinition>(*database.monsters.WithID(1));
  monster->health = monster->attackPower = 0;
  monster->turns = 3;
  database.monsterList.insert(database.monsterList.begin(), monster);
  database.monsters = DefinitionDatabase(database.monsterList);
}

Arena::~Arena() { Definitions::Get().database = authored; }

void Arena::Start(const std::string& bottomRow, const std::string& rest, const drive::Preparation& prepare) {
  const std::string greenRow = "g g g g g\n";
  StartOn(greenRow + greenRow + greenRow + greenRow + bottomRow, rest, prepare);
}

void Arena::StartOn(const std::string& board, const std::string& rest, const drive::Preparation& prepare, int levelID) {
  StartGame([&](model::Player& player) {
    player.DamageModifier = 1;
    if (prepare) prepare(player);
  });
  std::string indented;
  // The YAML block needs every row of the board indented.
  for (const auto row : std::views::split(board, '\n')) indented += "  " + std::string(row.begin(), row.end()) + "\n";
  StartLevel(AddLevel("id: " + std::to_string(levelID) + "\ncolors: [Green]\nboard: |\n" + indented + rest));
  drive::Bot::AwaitTurn();
}

// Returns without waiting for the turn to end, unlike Play.
void Arena::Release(int length) {
  drive::Cells cells;
  for (int x = 0; x < length; ++x) cells.emplace_back(x, 0);
  drive::DragChain(*GameManager::Board(), cells);
}

void Arena::Play(int length) {
  Release(length);
  drive::Bot::AwaitTurn();
}

void Arena::PlayThree(StoneColor color) {
  for (int x = 0; x < 3; ++x) {
    Tile& tile = *GameManager::Board()->GetTile(x, 0);
    // The old stone must be gone before a new one takes its tile.
    tile.stone->Host().DestroyImmediately();
    TileGenerator::NewStone(tile, StoneType::Normal, color, color);
  }
  Play(3);
}

}  // namespace test
