/*
 * Plays level 8 with three quests and checks what is kept: completed quests across wins and a
 * loss, and saved quests when the level's definition loses one. AnyChain gives the quests a simple
 * rule for completion; LevelTest puts the same definition in all three slots, so the quests differ
 * only in the state each holds.
 */
#include "model/quest_states.h"
#include "model_fixture.h"

namespace game::model {

namespace {

/// Completed by a chain of any length.
struct AnyChain : QuestDefinition {
  static int& Length(const Quest& quest) { return quest.StateAs<MoveLengthQuestState>()->maxLength; }

  void Initialize(Quest& quest, LevelState*) const override {
    // A quest that already has a state, such as one from a save, keeps its length.
    if (!quest.CurrentState) quest.CurrentState = Make<MoveLengthQuestState>();
  }
  SubStatus Subscribe(Quest&, LevelState*) const override { return SubStatus::Success; }
  SubStatus Unsubscribe(Quest& quest, LevelState*) const override {
    return IsComplete(quest) ? SubStatus::Complete : SubStatus::Unknown;
  }
  void Reset(Quest& quest) const override { Length(quest) = 0; }
  void ForceComplete(Quest& quest) const override { Length(quest) = 3; }
  bool IsComplete(const Quest& quest) const override { return Length(quest) > 0; }
  bool IsFailed(const Quest&) const override { return false; }
  std::string GetDescription(const Quest&, bool) const override { return {}; }
};

class LevelTest : public ModelTest {
 protected:
  Shared<const QuestDefinition> chain = Make<AnyChain>();
  LevelInfo info{.levelID = 8, .quests = {chain, chain, chain}};
};

TEST_F(LevelTest, StarsAreKeptAndOnlyNewOnesAreShown) {
  const auto level = manager->GetLevelOrNew(info, false);
  const auto play = [&](bool won, int completedQuest) {
    level->LevelStart();
    level->Quests[completedQuest]->ForceComplete();
    if (!won) level->ResetQuests(true);
    level->LevelCompleted(won, won);
    level->LevelQuit();
    return std::pair(level->CompletedQuests(), player->LastQuestLevelEarned);
  };
  EXPECT_EQ(play(true, 0), std::pair(1, 8));
  // ResetQuests drops quest 1, completed just before the loss, so the count stays 1 and no level
  // is noted as earning a star.
  EXPECT_EQ(play(false, 1), std::pair(1, -1));
  EXPECT_TRUE(Saved()->Progress.at(8)->Won);
  EXPECT_EQ(play(true, 2), std::pair(2, 8));
  EXPECT_THAT(player->LastQuestsCompleted, ElementsAre(level->Quests[2]));
  EXPECT_EQ(manager->StarsNeeded(), 10);
  EXPECT_FALSE(manager->CanUnlockIsland());
}

TEST_F(LevelTest, SavedQuestsFollowALevelThatHasFewerNow) {
  for (const auto& quest : manager->GetLevelOrNew(info, false)->Quests) quest->ForceComplete();
  manager->Save();
  const auto level = Saved()->Progress.at(8);
  // Three completed quests were saved; a null definition in the middle must leave two, both still
  // completed.
  info.quests[1] = nullptr;
  level->Initialize(info);
  EXPECT_EQ(level->Quests.size(), 2);
  EXPECT_EQ(level->CompletedQuests(), 2);
}

}  // namespace

}  // namespace game::model
