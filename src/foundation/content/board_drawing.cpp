/*
 * Turns a board drawn as text into a level's tiles. `ReadBoardDrawing` splits the text into rows
 * and words and gives each word to a fresh `CellReader`, which takes one symbol and then marks
 * until the word is used up. Bad input ends in `Fail`, which quotes the cell.
 */
#include "foundation/content/board_drawing.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "foundation/config/config.h"

namespace game {
namespace {

using enum StoneType;

/// In the orders of `StoneColors` and of `TileSides`.
constexpr std::string_view ColorSymbols = "bgrypo";
constexpr std::string_view WallMarks = "^>v<";
constexpr int StrongestWall = 3;
constexpr int JellyLayers = 2;

struct Symbol {
  char symbol;
  StoneType type;
};

constexpr Symbol CellSymbols[] = {
    {'.', Normal},       {'_', Empty},          {'1', Block},
    {'2', DoubleBlock},  {'3', TripleBlock},    {'#', NonDestroyableBlock},
    {'F', FallingBlock}, {'S', SpreadingBlock}, {'H', HealthPotion},
    {'C', ColorStone},   {'A', AllBomb},
};
constexpr Symbol SpecialMarks[] = {{'|', VerticalBomb}, {'-', HorizontalBomb}, {'*', AroundBomb}, {'@', Converter}};

std::optional<StoneType> Find(std::span<const Symbol> table, char symbol) {
  const auto found = std::ranges::find(table, symbol, &Symbol::symbol);
  return found == table.end() ? std::nullopt : std::optional(found->type);
}

/// Reads one cell: a symbol for what it holds, and then marks.
class CellReader {
 public:
  // `rest` shrinks as characters are taken, while `word` stays whole for error messages. The
  // reader keeps references and views, so its arguments must outlive it.
  CellReader(const engine::Data& drawing, const engine::Data& legend, std::string_view word)
      : drawing(drawing), legend(legend), word(word), rest(word) {}

  TileInfo Read() {
    ReadSymbol();
    while (!rest.empty()) ReadMark();
    // Checked only after the last mark, because marks come in any order: in "bc|" the claw is
    // accepted first, and the bomb mark then makes it invalid.
    if (cell.modifiers != BOFlags::None && cell.type != Normal) Fail("only a plain stone takes a modifier");
    if (cell.type == HealthPotionSpecial) Fail("only a hero can bring this potion");
    return cell;
  }

 private:
  void ReadSymbol() {
    const char symbol = Take();
    // The legend is asked first, so a drawing can give a built-in symbol such as 'b' another
    // meaning.
    if (const engine::Data entry = legend[std::string(1, symbol)]) {
      entry.AllowOnly({"type", "color"});
      cell.type = engine::Read<StoneType>(entry.Required("type"));
      cell.color = engine::ReadOr(entry["color"], StoneColor::Null);
    } else if (const std::size_t color = ColorSymbols.find(symbol); color != ColorSymbols.npos) {
      cell.type = Normal;
      cell.color = StoneColors[color];
    } else if (const auto type = Find(CellSymbols, symbol)) {
      cell.type = *type;
    } else {
      Fail("unknown symbol");
    }
  }

  void ReadMark() {
    const char mark = Take();
    if (const std::size_t side = WallMarks.find(mark); side != WallMarks.npos) {
      // "b>2" gives the right side strength 2, and "b>" makes it unbreakable. In "b>4" the 4 is
      // not taken as a strength and then fails as a mark.
      cell.wallno[side] = TakeDigit(1, StrongestWall).value_or(TileInfo::UnbreakableWall);
    } else if (const auto special = Find(SpecialMarks, mark); special && cell.type == Normal) {
      cell.type = *special;
    } else if (mark == 'c') {
      cell.modifiers |= BOFlags::Clawed;
    } else if (mark == 'h') {
      cell.modifiers |= BOFlags::Ghosted;
    } else if (mark == 'j') {
      cell.modifiers = WithField(cell.modifiers, BOFlags::Jelly, JellyLayers);
    } else if (const auto shown = mark == 'x' ? TakeDigit(2, Config::MaxStoneMultiplier + 1) : std::nullopt) {
      cell.modifiers = WithField(cell.modifiers, BOFlags::Multiplier, *shown - 1);
    } else {
      Fail("unknown or misplaced mark");
    }
  }

  char Take() {
    const char first = rest.front();
    rest.remove_prefix(1);
    return first;
  }

  // Takes the digit only when it is in range; otherwise `rest` is untouched and the character is
  // read as the next mark.
  std::optional<int> TakeDigit(int least, int most) {
    if (rest.empty() || rest.front() < '0' + least || rest.front() > '0' + most) return std::nullopt;
    return Take() - '0';
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    drawing.Fail(engine::Format("cell '{0}': {1}", word, reason));
  }

  const engine::Data& drawing;
  const engine::Data& legend;
  const std::string_view word;
  std::string_view rest;
  TileInfo cell;
};

}  // namespace

void ReadBoardDrawing(LevelInfo& level, const engine::Data& drawing, const engine::Data& legend) {
  // Trimming first keeps blank lines around the drawing from counting as rows.
  const auto rows = engine::Split(engine::Trim(drawing.Text()), '\n');
  level.height = static_cast<int>(rows.size());
  level.width = static_cast<int>(engine::SplitWords(rows.front()).size());
  if (level.width == 0) drawing.Fail("the board is empty");

  level.tiles.resize(level.width * level.height);
  for (int y = 0; y < level.height; ++y) {
    // Text runs from the top down but y grows upwards: of 3 rows, y 0 reads `rows[2]`, which the
    // message below calls row 3.
    const auto words = engine::SplitWords(rows[level.height - 1 - y]);
    if (std::ssize(words) != level.width)
      drawing.Fail(engine::Format("row {0} is not {1} cells wide", level.height - y, level.width));
    for (int x = 0; x < level.width; ++x) {
      // Tiles are stored column by column: with height 3, the cell at x 2, y 1 has index 7.
      TileInfo& cell = level.tiles[y + x * level.height];
      cell = CellReader(drawing, legend, words[x]).Read();
      // Set last, since the assignment above overwrites the whole cell.
      cell.position = {x, y};
    }
  }
}

}  // namespace game
