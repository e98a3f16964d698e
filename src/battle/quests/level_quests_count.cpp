// The kinds that count up during play and cannot fail.

#include <algorithm>

#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "battle/quests/level_quests.h"
#include "battle/quests/quest_rules.h"
#include "board/board.h"
#include "board/tile.h"
#include "engine/scene/fields.h"

namespace game {

using namespace QuestRules;

// The base call reads the parameters common to the kinds. Color and Amount are both required, so
// an entry that leaves either out is rejected instead of running with a default.
void DestroyStoneColorQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("Color", Color);
  fields.Required("Amount", Amount);
}

// The handler holds the definition, the quest and the state by address, so all three must outlive
// the subscription kept in state.handlers. Counting goes on from whatever currentAmount already
// holds, since nothing here resets it.
void DestroyStoneColorQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.board->OnObjectDestroyed.Add(&state, [this, &quest, &state](BoardObject& object) {
    // Blocks are passed over whatever their colour. The second test stops the count at Amount,
    // which keeps the announcement to a single one: with Amount 3, the third match raises the
    // count from 2 to 3 and notifies, and a fourth returns here.
    if (object.IsFlagged(BOFlags::Block) || state.currentAmount >= Amount) return;
    if (!Shares(ColorOf(object), Color)) return;
    if (++state.currentAmount >= Amount) quest.Notify(true);
  });
}

std::string DestroyStoneColorQuest::Describe(const State& state, bool showProgress) const {
  const std::string icon = StoneTypeExt::ToIconString(StoneType::Normal, Color);
  return showProgress ? Text("_desc_prog", icon, Amount, state.currentAmount) : Text("_desc", icon, Amount);
}

void DestroyStoneTypeQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("StoneType", stoneType);
  fields("Color", Color);
  fields.Required("Amount", Amount);
}

void DestroyStoneTypeQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.board->OnObjectDestroyed.Add(&state, [this, &quest, &state](BoardObject& object) {
    if (state.currentAmount >= Amount || object.type != stoneType) return;
    const StoneColor color = ColorOf(object);
    // With Color Null, a stone counts when its own colour is Null too, so a coloured stone of the
    // right type is skipped. With a Color set, the stone must pass Covers, a different test from
    // the Shares in DestroyStoneColorQuest.
    if (Color == StoneColor::Null ? color != StoneColor::Null : !Covers(color, Color)) return;
    if (++state.currentAmount >= Amount) quest.Notify(true);
  });
}

std::string DestroyStoneTypeQuest::Describe(const State& state, bool showProgress) const {
  const std::string icon = StoneTypeExt::ToIconString(stoneType, Color);
  return showProgress ? Text("_desc_prog", icon, Amount, state.currentAmount) : Text("_desc", icon, Amount);
}

void MoveLengthQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("Length", Length);
}

void MoveLengthQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.battle->OnComboEnded.Add(&state, [this, &quest, &state](int count) {
    // maxLength is the longest combo so far, not a sum. With Length 7, combos of 4, 3 and 8 leave
    // it at 4, 4 and 8; the last one notifies, and later combos return here.
    if (count < state.maxLength || state.maxLength >= Length) return;
    state.maxLength = count;
    if (state.maxLength >= Length) quest.Notify(true);
  });
}

std::string MoveLengthQuest::Describe(const State&, bool) const { return Text("_desc", Length); }

void RequireStoneColorQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("Limit", Limit);
  fields.Required("StoneColor", stoneColor);
}

void RequireStoneColorQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  // Without this first count, a board that already holds enough stones would go unnoticed until a
  // turn ends. Notify can therefore run inside Attach, before the turn handler is added.
  Count(quest, state, *level.board);
  state.handlers += level.board->OnCurrentTurnEnded.Add(
      &state, [this, &quest, &state, board = level.board] { Count(quest, state, *board); });
}

void RequireStoneColorQuest::Count(model::Quest& quest, State& state, const Board& board) const {
  if (state.maxCount >= Limit) return;
  // The colour must be equal, not merely shared, and a tile without a stone is ruled out before
  // its colour is asked for.
  const int count = CountTiles(board, [this](const Tile& tile) { return tile.stone && tile.GetColor() == stoneColor; });
  // Keeps the best count seen at one moment, so stones lost later take nothing away: with Limit 8,
  // counts of 5, 3 and 8 give 5, 5 and 8, and the third completes the quest.
  state.maxCount = std::max(state.maxCount, count);
  if (state.maxCount >= Limit) quest.Notify(true);
}

std::string RequireStoneColorQuest::Describe(const State& state, bool showProgress) const {
  const std::string icon = StoneTypeExt::ToIconString(StoneType::Normal, stoneColor);
  return showProgress ? Text("_desc_prog", Limit, icon, state.maxCount) : Text("_desc", Limit, icon);
}

void RequireStoneTypeQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("Limit", Limit);
  fields.Required("StoneType", stoneType);
  fields("Color", Color);
}

void RequireStoneTypeQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  // Counting on creation as well as at the end of the turn catches a special stone that is gone
  // again before the turn is over. Unlike RequireStoneColorQuest, nothing is counted on attaching.
  state.handlers += level.board->OnSpecialStoneCreated.Add(
      &state, [this, &quest, &state, board = level.board](Tile&) { Count(quest, state, *board); });
  state.handlers += level.board->OnCurrentTurnEnded.Add(
      &state, [this, &quest, &state, board = level.board] { Count(quest, state, *board); });
}

void RequireStoneTypeQuest::Count(model::Quest& quest, State& state, const Board& board) const {
  if (state.maxCount >= Limit) return;
  const int count = CountTiles(board, [this](const Tile& tile) { return HoldsKind(tile, stoneType, Color); });
  state.maxCount = std::max(state.maxCount, count);
  if (state.maxCount >= Limit) quest.Notify(true);
}

std::string RequireStoneTypeQuest::Describe(const State& state, bool showProgress) const {
  const std::string icon = StoneTypeExt::ToIconString(stoneType, Color);
  return showProgress ? Text("_desc_prog", Limit, icon, state.maxCount) : Text("_desc", Limit, icon);
}

void TurnDamageQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("Limit", Limit);
}

void TurnDamageQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.board->OnCurrentTurnEnded.Add(&state, [this, &quest, &state, battle = level.battle] {
    if (state.completed) return;
    int damage = 0;
    // Sums one turn over the heroes, with an empty slot as zero. The best turn is kept, not a
    // running total: with Limit 500, turns of 200 + 150 and 300 + 250 give 350 and then 550, which
    // completes the quest.
    for (const auto& hero : battle->heroes) damage += hero ? hero->LastDamageAmount : 0;
    state.currentAmount = std::max(state.currentAmount, damage);
    if (state.currentAmount < Limit) return;
    state.completed = true;
    quest.Notify(true);
  });
}

std::string TurnDamageQuest::Describe(const State&, bool) const { return Text("_desc", Limit); }

}  // namespace game
