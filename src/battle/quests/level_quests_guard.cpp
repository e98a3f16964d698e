// The kinds that can fail during play, and complete only when the level is won.

#include <algorithm>
#include <exception>

#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "battle/quests/level_quests.h"
#include "battle/quests/quest_rules.h"
#include "board/board.h"
#include "board/tile.h"
#include "engine/scene/fields.h"
#include "foundation/core/log.h"

namespace game {

using namespace QuestRules;

namespace {

/// Notes the level's result, and announces the quest when that completes it.
template <class Kind, class State>
void AttachLevelEnd(const Kind& kind, model::Quest& quest, State& state, LevelState& level) {
  // The kind is captured by reference, and callers pass *this, so the definition must outlive the
  // subscription. gameWon has to be stored before IsComplete is asked, because that reads the
  // quest's state.
  state.handlers += level.battle->OnLevelCompleted.Add(&state, [&kind, &quest, &state](bool won) {
    state.gameWon = won;
    if (kind.IsComplete(quest)) quest.Notify(true);
  });
}

}  // namespace

void GetNeverHitQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields("Color", Color);
}

void GetNeverHitQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.battle->OnHeroAttacked.Add(&state, [this, &quest, &state](Hero& hero, int damage) {
    // An attack that does no damage is not a hit, and neither is one on a hero whose colour shares
    // nothing with Color. Once gotHit is set, later hits return here, so the failure is announced
    // once.
    if (state.gotHit || damage <= 0 || !Shares(hero.GetColor(), Color)) return;
    state.gotHit = true;
    quest.Notify(false);
  });
  // The handler above can only fail the quest. Success comes from this one, when the level ends.
  AttachLevelEnd(*this, quest, state, level);
}

std::string GetNeverHitQuest::Describe(const State&, bool) const {
  return Text("_desc", StoneColorExt::ToMixedString(Color));
}

void LimitStoneColorQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("Limit", Limit);
  fields.Required("Color", Color);
}

void LimitStoneColorQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.board->OnCurrentTurnEnded.Add(&state, [this, &quest, &state, board = level.board] {
    if (FailedIn(state)) return;
    // Tiles are counted when a turn ends, so a number passed in the middle of a turn and brought
    // down again does no harm.
    const int count = CountTiles(*board, [this](const Tile& tile) { return tile.HasStoneOfColor(Color); });
    // Keeps the highest count of the level, so the progress shown never falls: counts of 4 and
    // then 2 leave 4.
    state.currentAmount = std::max(state.currentAmount, count);
    if (FailedIn(state)) quest.Notify(false);
  });
  AttachLevelEnd(*this, quest, state, level);
}

std::string LimitStoneColorQuest::Describe(const State& state, bool showProgress) const {
  try {
    const std::string icon = StoneTypeExt::ToIconString(StoneType::Normal, Color);
    return showProgress ? Text("_desc_prog", Limit, icon, state.currentAmount) : Text("_desc", Limit, icon);
  } catch (const std::exception& error) {
    // A failure while building the icon or the text is logged and gives an empty description, so
    // it does not reach the caller.
    Log::LogException("GetDescription", error);
    return "";
  }
}

void LimitStoneTypeQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("Limit", Limit);
  fields.Required("StoneType", stoneType);
  fields("Color", Color);
}

void LimitStoneTypeQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.board->OnCurrentTurnEnded.Add(&state, [this, &quest, &state, board = level.board] {
    // Needed because the next line replaces the count: without the return, a lower count on a
    // later turn could wipe out a failure already announced.
    if (FailedIn(state)) return;
    // Stores the latest count and not the highest, so the progress can go down as well as up:
    // counts of 4 and then 2 show 2, where LimitStoneColorQuest would show 4.
    state.currentAmount = CountTiles(*board, [this](const Tile& tile) { return HoldsKind(tile, stoneType, Color); });
    if (FailedIn(state)) quest.Notify(false);
  });
  AttachLevelEnd(*this, quest, state, level);
}

std::string LimitStoneTypeQuest::Describe(const State& state, bool showProgress) const {
  const std::string icon = StoneTypeExt::ToIconString(stoneType, Color);
  return showProgress ? Text("_desc_prog", Limit, icon, state.currentAmount) : Text("_desc", Limit, icon);
}

void NeverDieQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  // Color and Amount are both optional, and the kind's own defaults stand where content gives
  // none.
  fields("Color", Color);
  fields("Amount", Amount);
}

void NeverDieQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.battle->OnHeroDied.Add(&state, [this, &quest, &state](Hero& hero) {
    if (state.died >= Amount || !Shares(hero.GetColor(), Color)) return;
    // Amount is the number of deaths that fails the quest, not the number allowed. With Amount 2,
    // the first death leaves died at 1 and the second makes it 2 and notifies; further deaths
    // return above.
    if (++state.died >= Amount) quest.Notify(false);
  });
  AttachLevelEnd(*this, quest, state, level);
}

std::string NeverDieQuest::Describe(const State& state, bool showProgress) const {
  // The colour text can be missing, which gives an empty string. The space is added only after a
  // real text, so a quest without a colour does not leave a stray blank in the sentence.
  std::string heroes = StoneColorExt::ToMixedString(Color).value_or("");
  if (!heroes.empty()) heroes += " ";
  // An Amount of 1 selects separate texts: the key ends in "_desc_once" or "_desc_prog_once", so
  // both must exist for this kind.
  const std::string once = Amount == 1 ? "_once" : "";
  return showProgress ? Text("_desc_prog" + once, heroes, Amount, state.died) : Text("_desc" + once, heroes, Amount);
}

void NeverUseStoneColorQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("Color", Color);
}

void NeverUseStoneColorQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  AttachLevelEnd(*this, quest, state, level);
  state.handlers += level.board->OnObjectDestroyed.Add(&state, [this, &quest, &state](BoardObject& object) {
    // Blocks do not count. The test looks at the destroyed object and not at what destroyed it, so
    // a matching stone fails the quest however it came to raise this event.
    if (state.lost || object.IsFlagged(BOFlags::Block) || !Shares(ColorOf(object), Color)) return;
    state.lost = true;
    quest.Notify(false);
  });
}

std::string NeverUseStoneColorQuest::Describe(const State&, bool) const {
  return Text("_desc", StoneTypeExt::ToIconString(StoneType::Normal, Color));
}

void NeverUseStoneTypeQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("StoneType", stoneType);
  fields("Color", Color);
}

void NeverUseStoneTypeQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  AttachLevelEnd(*this, quest, state, level);
  state.handlers += level.board->OnObjectDestroyed.Add(&state, [this, &quest, &state](BoardObject& object) {
    // The type must be equal and the colour must pass Covers, where NeverUseStoneColorQuest asks
    // for Shares. The lost flag keeps the failure to one announcement.
    if (state.lost || object.type != stoneType || !Covers(ColorOf(object), Color)) return;
    state.lost = true;
    quest.Notify(false);
  });
}

std::string NeverUseStoneTypeQuest::Describe(const State&, bool) const {
  return Text("_desc", StoneTypeExt::ToIconString(stoneType, Color));
}

void WinInTurnsQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("Turns", Turns);
}

void WinInTurnsQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.board->OnCurrentTurnEnded.Add(&state, [this, &quest, &state] {
    // Stops counting after a failure, so turns does not run on and the failure is not announced
    // again.
    if (FailedIn(state)) return;
    // The limit itself is still allowed. With Turns 10, the tenth turn to end makes turns 10 and
    // passes; the eleventh makes it 11 and fails the quest.
    if (++state.turns > Turns) quest.Notify(false);
  });
  AttachLevelEnd(*this, quest, state, level);
}

std::string WinInTurnsQuest::Describe(const State& state, bool showProgress) const {
  return showProgress ? Text("_desc_prog", Turns, state.turns) : Text("_desc", Turns);
}

}  // namespace game
