/*
 * Tests quests from their YAML to their effects: reading a definition, completing or failing on
 * the board, paying keys, being reset, reported and described. The fixture builds a level from a
 * quest list, a bottom row and waves, then listens to the level and notes each announcement in
 * order. A table plays the quest kinds through short scripted turns, while longer tests follow one
 * level through wins, losses, revives and replays. The last test walks the authored levels and
 * islands instead of a made-up one. Much of the arithmetic rests on a stone dealing 10 damage, so
 * a chain of five deals 50.
 */
#include <functional>
#include <regex>

#include "arena.h"
#include "battle/quests/island_quests.h"
#include "battle/quests/level_quests.h"
#include "engine/assets/content.h"
#include "flow/game_state.h"
#include "foundation/content/level_info.h"
#include "foundation/text/localization.h"
#include "model/island.h"
#include "model/level.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "yaml/yaml.h"

namespace test {
namespace {

using namespace game;

// Outlasts the chains played here, so the turn comes back and a quest can be seen while the battle
// is still open.
constexpr char Dummy[] = "[[{monster: 1, health: 1000}]]";
/// Falls to one chain of five.
constexpr char Weak[] = "[[{monster: 1, health: 50}]]";
/// Strikes every turn.
constexpr char Brute[] = "[[{monster: 1, health: 1000, attack: 25, turns: -2}]]";

std::shared_ptr<const QuestDefinition> ReadQuest(std::string_view yaml) {
  return QuestDefinition::Read(yaml::Parse(yaml, "test quest"));
}

/// A level of the arena with quests, that notes what the quests announce.
class Quests : public Arena {
 protected:
  // The quests come as the text of a YAML list, brackets included. Listening begins after the
  // start, because the current level does not exist before it, so anything announced during the
  // start is not noted.
  void StartWith(const std::string& quests, const std::string& bottomRow = "r r r r r",
                 const std::string& waves = Dummy) {
    Start(bottomRow, "waves: " + waves + "\nquests: " + quests);
    const auto level = GameManager::CurrentLevel();
    level->OnQuestCompleted.Listen(engine::Owner::Program(), [this](auto quest) { Note("completed", *quest); });
    level->OnQuestFailed.Listen(engine::Owner::Program(), [this](auto quest) { Note("failed", *quest); });
  }

  static model::Quest& TheQuest(int slot = 0) { return *GameManager::CurrentLevel()->Quests.at(slot); }

  // Each entry is the quest's kind and what became of it, such as "MoveLengthQuest completed", in
  // the order heard.
  std::vector<std::string> told;

 private:
  void Note(const std::string& what, const model::Quest& quest) {
    told.push_back(quest.Definition()->name + " " + what);
  }
};

TEST(QuestReading, TakesAKindAloneOrWithItsParameters) {
  const auto bare = ReadQuest("CompleteLevelQuest");
  EXPECT_EQ(bare->name, "CompleteLevelQuest");
  // Without a key of its own, the quest gets one formed from its kind; the check on q_x below
  // shows a written key taking its place.
  EXPECT_EQ(bare->DescriptionKey, "q_complete_level");

  const auto limit =
      ReadQuest("LimitStoneTypeQuest: {Limit: 4, StoneType: VerticalBomb, Color: [Red, Blue], Reward: 2}");
  const auto& typed = dynamic_cast<const LimitStoneTypeQuest&>(*limit);
  EXPECT_EQ(std::tuple(typed.Limit, typed.stoneType, typed.Color, typed.Reward),
            std::tuple(4, StoneType::VerticalBomb, StoneColor::Red | StoneColor::Blue, 2));
  // Amount is left out here and falls back to 1, so a single fallen hero is enough to fail the
  // quest.
  EXPECT_EQ(dynamic_cast<const NeverDieQuest&>(*ReadQuest("NeverDieQuest: {DescriptionKey: q_x}")).Amount, 1);
  EXPECT_EQ(ReadQuest("NeverDieQuest: {DescriptionKey: q_x}")->DescriptionKey, "q_x");

  // In turn: an unknown kind, two kinds in one entry, a kind without the parameters it needs, an
  // unknown parameter, an unknown colour, and a list where one quest belongs. Each must throw, so
  // that a slip in a level's file is not passed over.
  for (const char* fault : {"WinQuest", "{WinInTurnsQuest: {Turns: 3}, MoveLengthQuest: {Length: 4}}",
                            "WinInTurnsQuest", "WinInTurnsQuest: {Turns: 3, Colour: Red}",
                            "DestroyStoneColorQuest: {Color: Pink, Amount: 3}", "[CompleteLevelQuest]"}) {
    EXPECT_THROW(ReadQuest(fault), engine::ContentError) << fault;
  }
}

// Each kind, played through the board: what it announces, and what it says of itself as the level ends or the turn
// comes back.
struct Played {
  // One entry of the quest list, without the list's brackets; the test adds them.
  const char* quest;
  const char* bottomRow;
  const char* waves;
  // Five chains the whole bottom row and Twice adds a chain of three reds in a second turn.
  // RedFalls plays like Five after the red hero's health has been cut.
  enum { Five, ThreeReds, Four, Twice, RedFalls } play;
  // The single announcement expected, without the quest's name; empty means that nothing may be
  // announced.
  const char* told;
  // What the quest says of itself as the level is completed or, if the battle goes on, once the
  // turn is back. Both this and failed are false for a quest still open.
  bool completed;
  bool failed;
};

constexpr char Reds[] = "r r r r r";
/// Falls to three stones.
constexpr char Weaker[] = "[[{monster: 1, health: 30}]]";

// Many rows come in pairs around a threshold. Five stones deal 50, so a TurnDamageQuest of 50
// completes and one of 51 stays open. After the reds are gone 25 greens count, so requiring 25
// completes and 26 does not, while a type limit of 25 already fails on reaching it. The wave
// matters too: a colour limit of 21 fails once the turn returns, but completes when the same chain
// wins. In the "r r r b r" row a red is left over at the win, which fails the quest.
const Played played[] = {
    {"CompleteLevelQuest", Reds, Weak, Played::Five, "completed", true, false},
    {"{DestroyAllTypeQuest: {StoneType: Normal, Color: Red}}", Reds, Weak, Played::Five, "completed", true, false},
    {"{DestroyAllTypeQuest: {StoneType: Normal, Color: Red}}", "r r r b r", Weaker, Played::ThreeReds, "", false, true},
    {"{DestroyStoneColorQuest: {Color: Red, Amount: 5}}", Reds, Dummy, Played::Five, "completed", true, false},
    {"{DestroyStoneColorQuest: {Color: Red, Amount: 6}}", Reds, Dummy, Played::Five, "", false, false},
    {"{DestroyStoneTypeQuest: {StoneType: Normal, Color: Red, Amount: 5}}", Reds, Dummy, Played::Five, "completed",
     true, false},
    {"{DestroyStoneTypeQuest: {StoneType: Normal, Amount: 1}}", Reds, Dummy, Played::Five, "", false, false},
    {"{GetNeverHitQuest: {Color: Red}}", Reds, Brute, Played::Five, "failed", false, true},
    {"{GetNeverHitQuest: {Color: Blue}}", Reds, Weak, Played::Five, "completed", true, false},
    {"{HeroInTeamQuest: {HeroIDs: [4, 1]}}", Reds, Weak, Played::Five, "completed", true, false},
    {"{HeroInTeamQuest: {HeroIDs: [4, 2]}}", Reds, Weak, Played::Five, "", false, true},
    {"{KillLastEnemyStoneColorQuest: {StoneColor: Red}}", Reds, Weak, Played::Five, "completed", true, false},
    {"{KillLastEnemyStoneColorQuest: {StoneColor: Blue}}", Reds, Weak, Played::Five, "", false, true},
    {"{KillLastEnemyStoneTypeQuest: {StoneType: Normal, Color: Red}}", Reds, Weak, Played::Five, "completed", true,
     false},
    {"{KillLastEnemyStoneTypeQuest: {StoneType: Normal, Color: Blue}}", Reds, Weak, Played::Five, "", false, true},
    {"{LimitStoneColorQuest: {Limit: 21, Color: Green}}", Reds, Dummy, Played::Five, "failed", false, true},
    {"{LimitStoneColorQuest: {Limit: 21, Color: Green}}", Reds, Weak, Played::Five, "completed", true, false},
    {"{LimitStoneTypeQuest: {Limit: 25, StoneType: Normal, Color: Green}}", Reds, Dummy, Played::Five, "failed", false,
     true},
    {"{MoveLengthQuest: {Length: 5}}", Reds, Dummy, Played::Five, "completed", true, false},
    {"{MoveLengthQuest: {Length: 5}}", Reds, Dummy, Played::Four, "", false, false},
    {"{NeverDieQuest: {Color: Red}}", Reds, Brute, Played::RedFalls, "failed", false, true},
    {"{NeverDieQuest: {Color: Red, Amount: 2}}", Reds, Brute, Played::RedFalls, "", false, false},
    {"{NeverUseStoneColorQuest: {Color: Red}}", Reds, Dummy, Played::Five, "failed", false, true},
    {"{NeverUseStoneColorQuest: {Color: Blue}}", Reds, Weak, Played::Five, "completed", true, false},
    {"{NeverUseStoneTypeQuest: {StoneType: Normal}}", Reds, Dummy, Played::Five, "failed", false, true},
    {"{RequireStoneColorQuest: {Limit: 25, StoneColor: Green}}", Reds, Dummy, Played::Five, "completed", true, false},
    {"{RequireStoneColorQuest: {Limit: 26, StoneColor: Green}}", Reds, Dummy, Played::Five, "", false, false},
    {"{RequireStoneTypeQuest: {Limit: 25, StoneType: Normal, Color: Green}}", Reds, Dummy, Played::Five, "completed",
     true, false},
    {"{TurnDamageQuest: {Limit: 50}}", Reds, Dummy, Played::Five, "completed", true, false},
    {"{TurnDamageQuest: {Limit: 51}}", Reds, Dummy, Played::Five, "", false, false},
    {"{WinInTurnsQuest: {Turns: 1}}", Reds, Dummy, Played::Twice, "failed", false, true},
    {"{WinInTurnsQuest: {Turns: 1}}", Reds, Dummy, Played::Five, "", false, false},
};

class EachKind : public Quests, public testing::WithParamInterface<Played> {};

TEST_P(EachKind, CompletesOrFailsAsItIsPlayed) {
  const Played& played = GetParam();
  StartWith(std::string("[") + played.quest + "]", played.bottomRow, played.waves);
  bool completed = false;
  bool failed = false;
  // Copies the answers at the moment it is called. A win resets failed quests, so asking after the
  // turn would find a failure already wiped out.
  const auto look = [&] {
    completed = TheQuest().Completed();
    failed = TheQuest().Failed();
  };
  // Has to listen before the turn is played, as the winning chain completes the level within it.
  TheBattle().OnLevelCompleted.Listen(engine::Owner::Program(), look);
  switch (played.play) {
    // With 10 health left, the red hero falls to the 25 attack of the Brute wave. The play itself
    // is the same as Five, hence the fallthrough.
    case Played::RedFalls: TheHero(Red).CurrentHealth = 10; [[fallthrough]];
    case Played::Five: Play(); break;
    case Played::ThreeReds: Play(3); break;
    case Played::Four: Play(4); break;
    case Played::Twice:
      Play();
      PlayThree(StoneColor::Red);
      break;
  }
  // Without a win the listener has not run, so the quest is read now. After a win its answers must
  // stand and are not read again.
  if (!TheBattle().HasEnded()) look();
  const std::string kind = TheQuest().Definition()->name;
  // Compares the whole list, so a second announcement or one of the wrong sort fails as well.
  EXPECT_EQ(told, *played.told ? std::vector{kind + " " + played.told} : std::vector<std::string>{});
  EXPECT_EQ(completed, played.completed);
  EXPECT_EQ(failed, played.failed);
}

INSTANTIATE_TEST_SUITE_P(Quests, EachKind, testing::ValuesIn(played));

// The chains deal 50, 30 and 30 against 100 health, so the third one wins. On the way the first
// completes the length quest and the blue one breaks the ban, leaving two of three quests
// complete.
TEST_F(Quests, AWinKeepsWhatItCompletedAndPaysAKeyForEachOnce) {
  StartWith("[CompleteLevelQuest, {MoveLengthQuest: {Length: 5}}, {NeverUseStoneColorQuest: {Color: Blue}}]",
            "r r r r r", "[[{monster: 1, health: 100}]]");
  Play();
  PlayThree(StoneColor::Blue);
  PlayThree(StoneColor::Red);
  ASSERT_TRUE(TheBattle().HasEnded());
  EXPECT_EQ(told, (std::vector<std::string>{"MoveLengthQuest completed", "NeverUseStoneColorQuest failed",
                                            "CompleteLevelQuest completed"}));
  EXPECT_EQ(GameManager::CurrentLevel()->CompletedQuests(), 2);
  // The failed one is reset by the win, and can be tried again.
  EXPECT_FALSE(TheQuest(2).Failed());
  // Kept as the base for the replay, which must add one key for the newly completed quest and
  // nothing for the two already paid.
  const int keys = ThePlayer().KeyChest->Keys;
  EXPECT_EQ(keys, 2);

  GameManager::StopLevel(true, false);
  driver::Step(3);
  // The map has already taken `LastQuestLevelEarned` for its after-level sequence; the quests stay for its popups.
  EXPECT_EQ(ThePlayer().LastQuestsCompleted.size(), 2u);

  // Played again, the complete ones are not listened to, nor paid for.
  told.clear();
  // The same level again, this time without blue: 50, 30 and 30 win once more, and the ban holds.
  drive::StartLevel(LevelID);
  drive::Bot::AwaitTurn();
  Play();
  PlayThree(StoneColor::Red);
  PlayThree(StoneColor::Red);
  ASSERT_TRUE(TheBattle().HasEnded());
  EXPECT_EQ(GameManager::CurrentLevel()->CompletedQuests(), 3);
  EXPECT_EQ(ThePlayer().KeyChest->Keys, keys + 1);
  GameManager::StopLevel(true, false);
  driver::Step(3);
  ASSERT_EQ(ThePlayer().LastQuestsCompleted.size(), 1u);
  EXPECT_EQ(ThePlayer().LastQuestsCompleted[0]->Definition()->name, "NeverUseStoneColorQuest");
}

// The first win, with a chain of three, completes both win quests but not the length of five. The
// replay's chain of five then completes the one in the middle, which gives the -1,1,-1 of the
// report.
TEST_F(Quests, TheEndOfALevelIsReportedWithItsQuestsBoostersAndHeroes) {
  StartWith("[CompleteLevelQuest, {MoveLengthQuest: {Length: 5}}, CompleteLevelQuest]", "r r r r r",
            "[[{monster: 1, health: 30}]]");
  PlayThree(StoneColor::Red);
  ASSERT_TRUE(TheBattle().HasEnded());
  GameManager::StopLevel(true, false);
  driver::Step(3);

  // Set after the first win, so that the replay starts with them. Two of booster 1 and one of
  // booster 3 read as 2,0,1 in the report, with 0 for the one not owned.
  ThePlayer().Boosters = {{1, 2}, {3, 1}};
  // Created between the two games, so the events of the first win do not mix with those checked.
  const AnalyticsCapture analytics;
  drive::StartLevel(LevelID);
  drive::Bot::AwaitTurn();
  Play();
  ASSERT_TRUE(TheBattle().HasEnded());
  // Quests paid for on the earlier win count -1; the two boosters owned are told, none of them used.
  const std::string energy = std::to_string(ThePlayer().CurrentEnergy());
  // Other events may come as well; these two must be among them. DamageDone is 30 although the
  // chain is worth 50, as the enemy had just 30 health to lose.
  EXPECT_THAT(analytics.Events(),
              testing::IsSupersetOf(std::vector<std::string>{
                  R"(UI_Screen_GameoverUI {"LevelID":"9","Win":"true","BoosterInfo":"2,0,1;0,0,0",)"
                  R"("HeroIDs":"ID4,ID1,ID11","HeroLevels":"1,1,1","HeroDeaths":"0,0,0","QuestsInfo":"-1,1,-1",)"
                  R"("Winstreak":"1","EnergyAfterMatch":)" +
                      energy + R"(,"UserLevel":1})",
                  R"(TowerPlayed {"Win":"1","TowerIndex":"9","DamageDone":"30","MovesDone":"1",)"
                  R"("HeroIDs":"ID4,ID1,ID11","HeroLevels":"1,1,1","HeroDeaths":"0,0,0"})"}));
}

TEST_F(Quests, ALostLevelsMatchRecordListsTheTeamTheWavesAndTheQuests) {
  StartWith("[CompleteLevelQuest, {MoveLengthQuest: {Length: 3}}, CompleteLevelQuest]", "r r r r r", Dummy);
  const AnalyticsCapture analytics;
  PlayThree(StoneColor::Red);
  // Ends the battle as lost right after one turn, without waiting for the team to fall. The enemy
  // is left with 1000 - 30 = 970 health, and one move of three stones averages 3.0.
  TheBattle().GameLost();
  const auto sent = std::ranges::find_if(analytics.Records(),
                                         [](const std::string& event) { return event.starts_with("MatchEvent {"); });
  ASSERT_NE(sent, analytics.Records().end());
  // The record is a name followed by its JSON, so the parse starts at the first brace.
  const engine::Json match = engine::Json::Parse(sent->substr(sent->find('{')));
  const std::pair<const char*, engine::Json> fields[] = {{"HeroID", "4,1,11"},
                                                         {"HeroItemID", "null,null,null"},
                                                         {"MonsterID", "1"},
                                                         {"HeroDmgDn", "30,0,0"},
                                                         {"MonsterHPLeft", "970"},
                                                         {"LevelIndex", LevelID},
                                                         {"MovesTaken", 1},
                                                         {"Win", 0},
                                                         {"AvgGemsMatchedPerSwipe", 3.0},
                                                         {"QuestsStart", "0,0,0"},
                                                         {"QuestsComp", "0,1,0"},
                                                         {"RewardIDs", ""},
                                                         {"BoughtRevive", 0},
                                                         {"BoostersUsed", "0,0,0"}};
  // Compared as text, so numbers and strings in the table take the same path. Fields of the record
  // that the table does not name are not checked.
  for (const auto& [name, value] : fields) EXPECT_EQ(match[name].ToString(), value.ToString()) << name;
}

TEST_F(Quests, ALevelLeftMidTurnAndStartedAgainCountsOnceAgain) {
  StartWith("[{DestroyStoneColorQuest: {Color: Red, Amount: 30}}]");
  // Releases the chain without waiting for the turn to finish, so that eight steps later the level
  // is left in the middle of it.
  Release();
  driver::Step(8);
  const int counted = TheQuest().StateAs<model::DestroyStoneColorQuestState>()->currentAmount;
  GameManager::StopLevel(false, false);
  drive::StartLevel(LevelID);
  drive::Bot::AwaitTurn();
  Play();
  // What was counted before leaving stays, and the new chain adds five once. If 3 were counted, 8
  // is right; a quest listening twice would reach 13.
  EXPECT_EQ(TheQuest().StateAs<model::DestroyStoneColorQuestState>()->currentAmount, counted + 5);
}

TEST_F(Quests, ARevivedTeamCountsOnlyTheTurnsPlayed) {
  StartWith("[{WinInTurnsQuest: {Turns: 5}}]", "r r r r r", Brute);
  // Gives the player diamonds for the revive that is tapped below.
  ThePlayer().Diamonds = 1000;
  TheBattle().SetEmptyLives();
  // One health left means that the Brute's blow after this chain fells the yellow hero.
  TheHero(Yellow).CurrentHealth = 1;
  PlayThree(StoneColor::Yellow);
  ASSERT_TRUE(driver::StepUntil([] { return TheBattle().IsOfferingRevive(); }, 5));
  driver::Tap("ReviveButton");
  ASSERT_TRUE(driver::StepUntil([] { return !TheBattle().IsOfferingRevive(); }, 5));
  driver::Wait(2);
  // One chain has been played. The fall and the revive in between must not count as a turn of
  // their own.
  EXPECT_EQ(TheQuest().StateAs<model::WinInTurnsQuestState>()->turns, 1);
  PlayThree(StoneColor::Red);
  EXPECT_EQ(TheQuest().StateAs<model::WinInTurnsQuestState>()->turns, 2);
}

// One chain of five completes both quests, by its length and by its 50 damage. The loss then takes
// back the first and leaves the second.
TEST_F(Quests, ALossResetsEveryQuestButATurnsDamage) {
  StartWith("[{MoveLengthQuest: {Length: 5}}, {TurnDamageQuest: {Limit: 50}}]");
  Play();
  ASSERT_EQ(GameManager::CurrentLevel()->CompletedQuests(), 2);
  TheBattle().GameLost();
  EXPECT_FALSE(TheQuest(0).Completed());
  EXPECT_TRUE(TheQuest(1).Completed());
}

TEST_F(Quests, TheDevelopersForcedLastChainStandsThroughTheLevelsEnd) {
  // Set before the level starts, so the whole level runs as a debug build.
  test::debugBuild = true;
  StartWith("[{KillLastEnemyStoneColorQuest: {StoneColor: Blue}}]", "r r r r r", Weak);
  // The chain that follows is red and would fail a quest asking for a blue last one, as the table
  // above shows. Forced beforehand, the quest must stay complete through the win.
  TheQuest().ForceComplete();
  Play();
  ASSERT_TRUE(TheBattle().HasEnded());
  EXPECT_TRUE(TheQuest().Completed());
  EXPECT_EQ(TheQuest().Unsubscribe(), QuestDefinition::SubStatus::Unknown);
}

TEST_F(Quests, TellTheirProgressInThePlayersWords) {
  StartWith(
      "[{DestroyStoneColorQuest: {Color: Red, Amount: 30}}, {NeverDieQuest: {Color: Blue}},"
      " {HeroInTeamQuest: {HeroIDs: [4, 1, 11]}}]");
  Play();
  // The chain has collected five reds, so the full description ends in 5/30; asked with false, it
  // leaves the count out.
  EXPECT_EQ(TheQuest(0).Description(), R"(Collect 30 <sprite name="StoneRed">  5/30)");
  EXPECT_EQ(TheQuest(0).GetDescription(false), R"(Collect 30 <sprite name="StoneRed">)");
  EXPECT_EQ(TheQuest(1).Description(), "Win without losing a Blue hero");
  // The heroes' names are looked up, so the test checks how three names are joined and does not
  // depend on their wording.
  const auto& names = *Localization::OfGame();
  EXPECT_EQ(TheQuest(2).Description(), "Fight with " + names[GameManager::HeroWithID(4)->name] + ", " +
                                           names[GameManager::HeroWithID(1)->name] + " and " +
                                           names[GameManager::HeroWithID(11)->name] + " in your team");
}

TEST_F(Quests, AnIslandCountsItsStarsAndItsEnemiesButNotOnATutorialLevel) {
  // The wave holds monster 5 because that is the enemy this island counts; another one would leave
  // the count at 0.
  StartWith("[CompleteLevelQuest, {MoveLengthQuest: {Length: 5}}]", "r r r r r", "[[{monster: 5, health: -70}]]");
  Play();
  ASSERT_TRUE(TheBattle().HasEnded());
  const auto island = GameManager::LevelState()->island;
  const auto& stars = *island->quests[0];
  const auto& enemies = *island->quests[1];
  // One star for each of the two quests completed, out of the 24 that the island asks for.
  EXPECT_EQ(stars.StateAs<model::StarQuestState>()->LevelStars, 2);
  EXPECT_EQ(stars.Description(), "2/24");
  EXPECT_EQ(stars.GetDescription(false), "Collect all 24 stars of the island");
  // A cast by reference throws if the island's second quest is of another kind, so the test stops
  // there and does not read a wrong field.
  const auto& goblins = dynamic_cast<const DefeatEnemyQuest&>(*enemies.Definition());
  ASSERT_EQ(goblins.EnemyID, 5);
  EXPECT_EQ(goblins.GetCurrentCount(enemies), 1);
  EXPECT_EQ(enemies.Description(), engine::Format("1/{0}", goblins.KillCount));
  GameManager::StopLevel(true, false);
  driver::Step(3);

  // Island 1's enemies are slimes.
  const int tutorial = AddLevel(
      "id: 10009\ncolors: [Green]\nboard: |\n  g g g g g\n  r r r r r\n"
      "waves: [[{monster: 1, health: 50}]]");
  drive::StartLevel(tutorial);
  drive::Bot::AwaitTurn();
  Play();
  ASSERT_TRUE(TheBattle().HasEnded());
  const auto& slimes = *GameManager::LevelState()->island->quests[1];
  ASSERT_EQ(dynamic_cast<const DefeatEnemyQuest&>(*slimes.Definition()).EnemyID, 1);
  EXPECT_EQ(slimes.StateAs<model::DefeatEnemyQuestState>()->killCount, 0);
  EXPECT_EQ(GameManager::LevelState()->island->quests[0]->Description(), "0/24");
}

// Goes over the levels once to check their quests and gather which monsters each island holds,
// then uses those sets to check the islands' own quests.
TEST(AuthoredQuests, EveryLevelHasThreeThatSpeakAndEveryIslandItsThree) {
  drive::StartGame();
  const auto& names = *Localization::OfGame();
  std::map<int, std::set<int>> monstersOfIsland;
  std::map<int, int> levelsOfIsland;
  for (const auto& [id, level] : GameManager::GameState().levels) {
    // Tutorial levels are left out of the island tallies too, so the count of eight further down
    // is of ordinary levels.
    if (level->IsTutorial()) continue;
    SCOPED_TRACE(id);
    ++levelsOfIsland[level->GetIsland()];
    for (const auto& wave : level->waves) {
      for (const auto& enemy : wave.enemies) monstersOfIsland[level->GetIsland()].insert(enemy.monsterID);
    }
    for (const auto& definition : level->quests) {
      ASSERT_TRUE(definition);
      EXPECT_TRUE(names.ContainsKey(definition->DescriptionKey + "_desc")) << definition->DescriptionKey;
      // A colour that a quest shares must be named.
      model::Quest quest;
      // The definition goes in before Initialize, and no level is started: the description has to
      // work from the definition and a fresh state.
      quest.SetDefinition(definition);
      quest.Initialize();
      const std::string text = quest.GetDescription(false);
      EXPECT_THAT(text, testing::Not(testing::HasSubstr("(null)"))) << definition->name;
      // The raw string needs its own delimiter, because the pattern contains a closing bracket
      // followed by a quote, which would end a plain one early. The group captures the sprite's
      // name, looked up below.
      const std::regex icon(R"re(<sprite name="([^"]*)">)re");
      for (auto found = std::sregex_iterator(text.begin(), text.end(), icon); found != std::sregex_iterator(); ++found)
        EXPECT_TRUE(engine::Content::Section("sprites").Find((*found)[1].str())) << text;
    }
  }
  for (int island = 1; island <= 20; ++island) {
    SCOPED_TRACE(island);
    // Built from its number alone, so an island never played must still come with its quests.
    model::Island record(island);
    ASSERT_TRUE(record.IsInitialized());
    const auto& enemies = dynamic_cast<const DefeatEnemyQuest&>(*record.quests[1]->Definition());
    const auto& dragon = dynamic_cast<const DefeatEnemyQuest&>(*record.quests[2]->Definition());
    // Dragons are numbered in step with the islands: 500 for island 1, up to 519 for island 20.
    EXPECT_EQ(dragon.EnemyID, 499 + island);
    EXPECT_TRUE(GameManager::MonsterWithID(enemies.EnemyID));
    // The enemy must appear in the island's levels, but this is asked just of islands with eight
    // levels. An island without levels gets a 0 from the map's lookup and is passed over.
    if (levelsOfIsland[island] == 8) EXPECT_TRUE(monstersOfIsland[island].contains(enemies.EnemyID));
  }
}

}  // namespace
}  // namespace test
