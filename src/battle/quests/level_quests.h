#pragma once

#include <vector>

#include "battle/quests/quest_kind.h"
#include "board/stone_type.h"

/// The kinds of quest that a level can carry in its three slots, the level's stars.
///
/// Colours are tested three ways. A colour *shares* when it has a bit of the quest's (a quest's Null matches nothing),
/// *covers* when it has every bit of it (a quest's Null matches any colour, Null too), and *equals*. An object is of
/// the kind when its `StoneType` is the quest's, blocks included. On the board a tile's colour is that of its stone,
/// and Null for an empty tile or a block.
///
/// Some kinds settle at the level's end only (winning, clearing a kind, the team, the winning chain); some count up
/// during play and cannot fail; the guards can fail during play and complete only when the level is won. Each
/// notifies completion at most once, and failure at most once, in a level.
namespace game {

class Board;
class BoardObject;

/// The shape of the quests that count destroyed things up to `Amount`, in `currentAmount`.
template <class StateT>
class DestroyQuestKind : public QuestKind<StateT> {
 public:
  int Amount = 0;

 protected:
  void ResetState(StateT& state) const override { state.currentAmount = 0; }
  void CompleteState(StateT& state) const override { state.currentAmount = Amount; }
  bool CompleteIn(StateT& state) const override { return state.currentAmount >= Amount; }
};

/// The shape of the quests won by the last chain: `completed` says whether the last chain counted, and the level must
/// be won.
template <class StateT>
class LastChainQuestKind : public QuestKind<StateT> {
 protected:
  void ResetState(StateT& state) const override { state.completed = state.gameWon = false; }
  bool CompleteIn(StateT& state) const override { return state.gameWon && state.completed; }
  /// Never announced.
  bool FailedIn(const StateT& state) const override { return state.gameWon && !state.completed; }
};

/// The shape of the quests that keep a count on the board under `Limit` after every turn, in `currentAmount`.
template <class StateT>
class LimitQuestKind : public QuestKind<StateT> {
 public:
  int Limit = 0;

 protected:
  void ResetState(StateT& state) const override {
    state.gameWon = false;
    state.currentAmount = 0;
  }
  /// One at its limit stays failed.
  void CompleteState(StateT& state) const override { state.gameWon = true; }
  bool CompleteIn(StateT& state) const override { return state.gameWon && !FailedIn(state); }
  bool FailedIn(const StateT& state) const override { return state.currentAmount >= Limit; }
};

/// The shape of the quests that want `Limit` things on the board at once; `maxCount` is the most seen.
template <class StateT>
class RequireQuestKind : public QuestKind<StateT> {
 public:
  int Limit = 0;

 protected:
  void ResetState(StateT& state) const override { state.maxCount = 0; }
  void CompleteState(StateT& state) const override { state.maxCount = Limit; }
  bool CompleteIn(StateT& state) const override { return state.maxCount >= Limit; }
};

/// The shape of the quests that forbid destroying something: `lost` once it has been, and the level must be won.
template <class StateT>
class NeverUseQuestKind : public QuestKind<StateT> {
 protected:
  void ResetState(StateT& state) const override { state.lost = state.gameWon = false; }
  void CompleteState(StateT& state) const override {
    state.lost = false;
    state.gameWon = true;
  }
  bool CompleteIn(StateT& state) const override { return !state.lost && state.gameWon; }
  bool FailedIn(const StateT& state) const override { return state.lost; }
};

/// Win the level.
class CompleteLevelQuest : public QuestKind<model::CompleteLevelQuestState> {
 public:
  CompleteLevelQuest() { DescriptionKey = "q_complete_level"; }

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  void ResetState(State& state) const override { state.progress = state.completed = false; }
  void CompleteState(State& state) const override { state.progress = state.completed = true; }
  bool CompleteIn(State& state) const override { return state.completed && state.progress; }
  /// Never announced.
  bool FailedIn(const State& state) const override { return state.completed && !state.progress; }
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Leave no object of the kind, covering the colour, on the board when the level ends, won or lost.
class DestroyAllTypeQuest : public QuestKind<model::DestroyAllTypeQuestState> {
 public:
  DestroyAllTypeQuest() { DescriptionKey = "q_destroy_all_type"; }
  void Bind(engine::Fields& fields) override;

  StoneType stoneType = StoneType::Normal;
  StoneColor Color = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  void ResetState(State& state) const override { state.goalCompleted = state.gameWon = false; }
  void CompleteState(State& state) const override { state.goalCompleted = state.gameWon = true; }
  /// Once the level has ended, looks at the running level's board, if there is one, and notes the answer.
  bool CompleteIn(State& state) const override;
  bool FailedIn(const State& state) const override { return state.gameWon && !state.goalCompleted; }
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Destroy so many stones sharing the colour; a multiplied stone counts once for each of its copies.
class DestroyStoneColorQuest : public DestroyQuestKind<model::DestroyStoneColorQuestState> {
 public:
  DestroyStoneColorQuest() { DescriptionKey = "q_destroy_color"; }
  void Bind(engine::Fields& fields) override;

  StoneColor Color = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Destroy so many objects of the kind covering the colour; with Null, only colourless ones count.
class DestroyStoneTypeQuest : public DestroyQuestKind<model::DestroyStoneTypeQuestState> {
 public:
  DestroyStoneTypeQuest() { DescriptionKey = "q_destroy_type"; }
  void Bind(engine::Fields& fields) override;

  StoneType stoneType = StoneType::Normal;
  StoneColor Color = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Win without a hero sharing the colour losing health.
class GetNeverHitQuest : public QuestKind<model::GetNeverHitQuestState> {
 public:
  GetNeverHitQuest() { DescriptionKey = "q_never_hit"; }
  void Bind(engine::Fields& fields) override;

  StoneColor Color = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  void ResetState(State& state) const override { state.gotHit = state.gameWon = false; }
  void CompleteState(State& state) const override {
    state.gotHit = false;
    state.gameWon = true;
  }
  bool CompleteIn(State& state) const override { return !state.gotHit && state.gameWon; }
  bool FailedIn(const State& state) const override { return state.gotHit; }
  std::string Describe(const State& state, bool showProgress) const override;
};

/// End the level, won or lost, with every listed hero in the team.
class HeroInTeamQuest : public QuestKind<model::HeroInTeamQuestState> {
 public:
  HeroInTeamQuest() { DescriptionKey = "q_hero_in_team"; }
  void Bind(engine::Fields& fields) override;

  std::vector<int> HeroIDs;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  void ResetState(State& state) const override { state.attempted = state.completed = false; }
  void CompleteState(State& state) const override { state.attempted = state.completed = true; }
  bool CompleteIn(State& state) const override { return state.attempted && state.completed; }
  /// Never announced.
  bool FailedIn(const State& state) const override { return state.attempted && !state.completed; }
  std::string Describe(const State& state, bool showProgress) const override;
  /// "A, B and C".
  std::string HeroNames() const;
};

/// Win with a chain that starts on a stone sharing the colour: the last chain started counts.
class KillLastEnemyStoneColorQuest : public LastChainQuestKind<model::KillLastEnemyStoneColorQuestState> {
 public:
  KillLastEnemyStoneColorQuest() { DescriptionKey = "q_last_chain_color"; }
  void Bind(engine::Fields& fields) override;

  StoneColor stoneColor = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  /// In the developer's build, during a level, it also stops listening, so that the level's end cannot undo it.
  void CompleteState(State& state) const override;
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Win with a chain that holds an object of the kind covering the colour: the last chain released counts.
class KillLastEnemyStoneTypeQuest : public LastChainQuestKind<model::KillLastEnemyStoneTypeQuestState> {
 public:
  KillLastEnemyStoneTypeQuest() { DescriptionKey = "q_last_chain_type"; }
  void Bind(engine::Fields& fields) override;

  StoneType stoneType = StoneType::Normal;
  StoneColor Color = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  /// As `KillLastEnemyStoneColorQuest`'s.
  void CompleteState(State& state) const override;
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Win with fewer than `Limit` stones sharing the colour on the board after every turn. The progress is the most seen.
class LimitStoneColorQuest : public LimitQuestKind<model::LimitStoneColorQuestState> {
 public:
  LimitStoneColorQuest() { DescriptionKey = "q_limit_color"; }
  void Bind(engine::Fields& fields) override;

  StoneColor Color = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  /// Empty, and logged, when the text cannot be made.
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Win with fewer than `Limit` objects of the kind covering the colour on the board after every turn. The progress is
/// the last count.
class LimitStoneTypeQuest : public LimitQuestKind<model::LimitStoneTypeQuestState> {
 public:
  LimitStoneTypeQuest() { DescriptionKey = "q_limit_type"; }
  void Bind(engine::Fields& fields) override;

  StoneType stoneType = StoneType::Normal;
  StoneColor Color = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Release one chain of `Length` stones, as the battle counts them; chains too short to play count too.
class MoveLengthQuest : public QuestKind<model::MoveLengthQuestState> {
 public:
  MoveLengthQuest() { DescriptionKey = "q_move_length"; }
  void Bind(engine::Fields& fields) override;

  int Length = 0;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  void ResetState(State& state) const override { state.maxLength = 0; }
  void CompleteState(State& state) const override { state.maxLength = Length; }
  bool CompleteIn(State& state) const override { return state.maxLength >= Length; }
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Win with heroes sharing the colour dying fewer than `Amount` times.
class NeverDieQuest : public QuestKind<model::NeverDieQuestState> {
 public:
  NeverDieQuest() { DescriptionKey = "q_never_die"; }
  void Bind(engine::Fields& fields) override;

  StoneColor Color = StoneColor::Null;
  int Amount = 1;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  void ResetState(State& state) const override {
    state.died = 0;
    state.gameWon = false;
  }
  void CompleteState(State& state) const override {
    state.died = 0;
    state.gameWon = true;
  }
  bool CompleteIn(State& state) const override { return state.gameWon && state.died < Amount; }
  bool FailedIn(const State& state) const override { return state.died >= Amount; }
  /// A single death has texts of its own, with "_once".
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Win without destroying a stone sharing the colour, by a chain or any other way.
class NeverUseStoneColorQuest : public NeverUseQuestKind<model::NeverUseStoneColorQuestState> {
 public:
  NeverUseStoneColorQuest() { DescriptionKey = "q_never_use_color"; }
  void Bind(engine::Fields& fields) override;

  StoneColor Color = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Win without destroying an object of the kind covering the colour.
class NeverUseStoneTypeQuest : public NeverUseQuestKind<model::NeverUseStoneTypeQuestState> {
 public:
  NeverUseStoneTypeQuest() { DescriptionKey = "q_never_use_type"; }
  void Bind(engine::Fields& fields) override;

  StoneType stoneType = StoneType::Normal;
  StoneColor Color = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Have `Limit` objects whose tile colour equals the colour on the board at once: at the start, or after a turn.
class RequireStoneColorQuest : public RequireQuestKind<model::RequireStoneColorQuestState> {
 public:
  RequireStoneColorQuest() { DescriptionKey = "q_require_color"; }
  void Bind(engine::Fields& fields) override;

  StoneColor stoneColor = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  std::string Describe(const State& state, bool showProgress) const override;
  void Count(model::Quest& quest, State& state, const Board& board) const;
};

/// Have `Limit` objects of the kind covering the colour on the board at once: after a turn, or when a special lands.
class RequireStoneTypeQuest : public RequireQuestKind<model::RequireStoneTypeQuestState> {
 public:
  RequireStoneTypeQuest() { DescriptionKey = "q_require_type"; }
  void Bind(engine::Fields& fields) override;

  StoneType stoneType = StoneType::Normal;
  StoneColor Color = StoneColor::Null;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  std::string Describe(const State& state, bool showProgress) const override;
  void Count(model::Quest& quest, State& state, const Board& board) const;
};

/// Deal `Limit` damage in one hero turn, by the heroes' plain shots. The winning turn ends no turn, so it never counts.
class TurnDamageQuest : public QuestKind<model::TurnDamageQuestState> {
 public:
  TurnDamageQuest() { DescriptionKey = "q_turn_damage"; }
  void Bind(engine::Fields& fields) override;

  int Limit = 0;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  /// Once reached, it stays complete, even through a lost level.
  void ResetState(State& state) const override { state.currentAmount = 0; }
  void CompleteState(State& state) const override {
    state.completed = true;
    state.currentAmount = Limit;
  }
  bool CompleteIn(State& state) const override { return state.completed; }
  std::string Describe(const State& state, bool showProgress) const override;
};

/// Win with at most `Turns` turn ends before the winning one.
class WinInTurnsQuest : public QuestKind<model::WinInTurnsQuestState> {
 public:
  WinInTurnsQuest() { DescriptionKey = "q_win_in_turns"; }
  void Bind(engine::Fields& fields) override;

  int Turns = 0;

 private:
  void Attach(model::Quest& quest, State& state, LevelState& level) const override;
  void ResetState(State& state) const override {
    state.turns = 0;
    state.gameWon = false;
  }
  void CompleteState(State& state) const override {
    state.turns = 0;
    state.gameWon = true;
  }
  bool CompleteIn(State& state) const override { return state.gameWon && state.turns <= Turns; }
  bool FailedIn(const State& state) const override { return state.turns > Turns; }
  std::string Describe(const State& state, bool showProgress) const override;
};

}  // namespace game
