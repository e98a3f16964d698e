// The kinds that settle when the level ends.

#include <algorithm>
#include <memory>

#include "battle/actors/hero.h"
#include "battle/battle.h"
#include "battle/quests/level_quests.h"
#include "battle/quests/quest_rules.h"
#include "board/board.h"
#include "board/tile.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/text/localization.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "platform/build_info.h"

namespace game {

using namespace QuestRules;

namespace {

/// Lets the forced result stand until the level ends.
template <class State>
void StopListeningWhileForced(State& state) {
  // If the handlers stayed attached, the one for the level's end would write its own findings over
  // the forced values. Outside a debug build, or with no level running, they are left in place.
  if (!platform::IsDebugBuild() || !GameManager::LevelState()) return;
  state.handlers.Reset();
  // Kept in step with the handlers just dropped, so the state does not claim subscriptions it no
  // longer has.
  state.hasHandlers = false;
}

}  // namespace

void CompleteLevelQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.battle->OnLevelCompleted.Add(&state, [this, &quest, &state](bool won) {
    // The result and the fact that the level has ended are stored separately, and both must be in
    // place before CompleteIn judges them.
    state.progress = won;
    state.completed = true;
    if (CompleteIn(state)) quest.Notify(true);
  });
}

std::string CompleteLevelQuest::Describe(const State&, bool) const { return Text("_desc"); }

void DestroyAllTypeQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("StoneType", stoneType);
  fields("Color", Color);
}

// Nothing is tracked during play. The handler waits for the level's end and leaves the counting of
// tiles to CompleteIn.
void DestroyAllTypeQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.battle->OnLevelCompleted.Add(&state, [this, &quest, &state](bool) {
    state.gameWon = true;
    if (CompleteIn(state)) quest.Notify(true);
  });
}

// This check also writes: a successful count is stored in goalCompleted. Later calls then succeed
// at the first line without needing the board, which may be gone by that time. A failed count is
// not final, and is taken again on the next call.
bool DestroyAllTypeQuest::CompleteIn(State& state) const {
  if (state.gameWon && state.goalCompleted) return true;
  if (!state.gameWon) return false;
  const auto level = GameManager::LevelState();
  // With no running level there is no board to count, so the goal stays open.
  if (!level || !level->board) return false;
  // Zero matching tiles meets the goal, which includes a board that never held one.
  state.goalCompleted =
      CountTiles(*level->board, [this](const Tile& tile) { return HoldsKind(tile, stoneType, Color); }) == 0;
  return state.goalCompleted;
}

std::string DestroyAllTypeQuest::Describe(const State&, bool) const {
  return Text("_desc", StoneTypeExt::ToIconString(stoneType, Color));
}

void HeroInTeamQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("HeroIDs", HeroIDs);
}

void HeroInTeamQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  state.handlers += level.battle->OnLevelCompleted.Add(&state, [this, &quest, &state, battle = level.battle](bool) {
    state.attempted = true;
    // Clears an earlier result first, because the early return below leaves completed as it stands
    // here.
    state.completed = false;
    std::size_t found = 0;
    for (const int id : HeroIDs) {
      for (const auto& hero : battle->heroes) {
        // A slot may be empty, and a hero may lack a model or a card; such entries match no
        // identifier.
        const auto card = hero && hero->Model ? hero->Model->Hero() : nullptr;
        if (card && card->HeroIdentifier == id) ++found;
      }
    }
    // found counts matching pairs of identifier and hero. For HeroIDs 12 and 40, a team of 12, 7
    // and 40 gives 2 and completes the quest, while a team with 12 alone gives 1 and returns.
    if (found != HeroIDs.size()) return;
    state.completed = true;
    quest.Notify(true);
  });
}

std::string HeroInTeamQuest::Describe(const State&, bool) const { return Text("_desc", HeroNames()); }

std::string HeroInTeamQuest::HeroNames() const {
  // Also guards the call to back() below, which is undefined on an empty list.
  if (HeroIDs.empty()) return "(null)";
  const auto nameOf = [](int id) -> std::string {
    const auto hero = GameManager::HeroWithID(id);
    if (!hero) return "";
    const auto localization = Localization::OfGame();
    return localization ? (*localization)[hero->name] : hero->name;
  };
  std::string names;
  // Joins all names but the last with commas; the last follows the localized "and". One name gives
  // "A", two give "A and B", three give "A, B and C". An identifier without a hero adds an empty
  // name.
  for (std::size_t i = 0; i + 1 < HeroIDs.size(); ++i) names += (i == 0 ? "" : ", ") + nameOf(HeroIDs[i]);
  if (HeroIDs.size() > 1) names += " " + StringExtensions::LocalizedString("and") + " ";
  return names + nameOf(HeroIDs.back());
}

void KillLastEnemyStoneColorQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("StoneColor", stoneColor);
}

void KillLastEnemyStoneColorQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  // Heard, not saved: the level's first chain is yet to come.
  const auto firstColor = std::make_shared<StoneColor>(StoneColor::Null);
  state.handlers +=
      level.board->OnStartedSelection.Add(&state, [firstColor](Tile& first) { *firstColor = first.GetColor(); });
  // Each new selection overwrites firstColor, so by now it tells how the latest chain began, and
  // earlier chains have no say. The shared pointer is copied into both handlers, which keeps the
  // value alive after Attach returns.
  state.handlers += level.battle->OnLevelCompleted.Add(&state, [this, &quest, &state, firstColor](bool won) {
    state.gameWon = won;
    state.completed = Shares(*firstColor, stoneColor);
    if (CompleteIn(state)) quest.Notify(true);
  });
}

void KillLastEnemyStoneColorQuest::CompleteState(State& state) const {
  StopListeningWhileForced(state);
  // Sets both facts that the level's end would otherwise supply. The handlers go first, so that
  // nothing can overwrite them.
  state.completed = state.gameWon = true;
}

std::string KillLastEnemyStoneColorQuest::Describe(const State&, bool) const {
  return Text("_desc", StoneTypeExt::ToIconString(StoneType::Normal, stoneColor));
}

void KillLastEnemyStoneTypeQuest::Bind(engine::Fields& fields) {
  QuestDefinition::Bind(fields);
  fields.Required("StoneType", stoneType);
  fields("Color", Color);
}

void KillLastEnemyStoneTypeQuest::Attach(model::Quest& quest, State& state, LevelState& level) const {
  const auto heldOne = std::make_shared<bool>(false);
  state.handlers +=
      level.board->OnStoppedSelection.Add(&state, [this, heldOne, board = level.board](int length, int /*clawed*/) {
        const auto tiles = board->SelectedTiles();
        // Clamps length to what the selection holds before taking the front part. A negative
        // length becomes 0 before the cast, which would otherwise turn it into a huge number: -1
        // gives an empty chain, and 5 with 3 selected tiles gives 3.
        const auto chain = tiles.first(std::min(static_cast<std::size_t>(std::max(length, 0)), tiles.size()));
        *heldOne =
            std::ranges::any_of(chain, [this](const auto& tile) { return tile && HoldsKind(*tile, stoneType, Color); });
      });
  state.handlers += level.battle->OnLevelCompleted.Add(&state, [this, &quest, &state, heldOne](bool won) {
    state.gameWon = won;
    // heldOne is assigned afresh at every stop, so a chain without the stone clears what an
    // earlier one had set. This reads the latest chain alone.
    state.completed = *heldOne;
    if (CompleteIn(state)) quest.Notify(true);
  });
}

void KillLastEnemyStoneTypeQuest::CompleteState(State& state) const {
  StopListeningWhileForced(state);
  state.completed = state.gameWon = true;
}

std::string KillLastEnemyStoneTypeQuest::Describe(const State&, bool) const {
  return Text("_desc", StoneTypeExt::ToIconString(stoneType, Color));
}

}  // namespace game
