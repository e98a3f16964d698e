#include "battle/battle.h"

#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/hud/top_bar.h"
#include "battle/quests/quest_notifier.h"
#include "drive/autoplay.h"
#include "drive/board_play.h"
#include "drive/gallery.h"
#include "drive/ready_game.h"
#include "driver/driver.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/level.h"
#include "model/monster.h"
#include "model/player_manager.h"
#include "model/quest.h"
#include "model/quest_states.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace game;

void StartWithFullTeam(int level) {
  drive::StartGame();
  for (const int id : {7, 13}) GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(id), 1);
  drive::StartLevel(level);
  drive::Bot::AwaitTurn();
  driver::Wait(3);
  drive::AwaitQuestReminder();
}

void HoldLongestChain() {
  const Board& board = *GameManager::Board();
  drive::HoldChain(board, std::ranges::max(drive::PossibleChains(board, engine::Random()), {}, &drive::Cells::size));
  driver::Wait(0.4f);
}

void SkipToLastWave() {
  Battle& battle = *GameManager::Battle();
  while (battle.currentWave + 1 < std::ssize(battle.enemies)) {
    const int wave = battle.currentWave;
    battle.ForceKillWave();
    driver::Wait(12);
    if (battle.currentWave == wave) throw driver::Stuck("the wave outlived its kill");
    drive::Bot::AwaitTurn();
  }
}

/// The banner of one of the level's quests, a moment after it has come down.
void AnnounceQuest(int level, int slot, bool failed) {
  StartWithFullTeam(level);
  const auto quest = GameManager::CurrentLevel()->Quests.at(slot);
  QuestNotifier& notifier = *GameManager::PopupManager()->questNotifier;
  if (failed) {
    quest->StateAs<model::WinInTurnsQuestState>()->turns = 99;
    notifier.QuestFailed(quest);
  } else {
    quest->ForceComplete();
    notifier.QuestCompleted(quest);
  }
  driver::Wait(0.9f);
}

const drive::Pictures pictures{
    {"battle-quest-completed", [] { AnnounceQuest(1, 1, false); }},
    {"battle-quest-failed", [] { AnnounceQuest(2, 2, true); }},
    // The boss's win: a quest told while the dragon's card is shown
    {"battle-quest-over-card",
     [] {
       StartWithFullTeam(8);
       const auto monster = std::make_shared<model::Monster>(GameManager::MonsterWithID(500));
       GameManager::PopupManager()->PresentCardDiscoveredPopup(monster, *GameManager::GetLevel(8), {});
       const auto quest = GameManager::CurrentLevel()->Quests.at(1);
       quest->ForceComplete();
       GameManager::PopupManager()->questNotifier->QuestCompleted(quest);
       driver::Wait(0.9f);
     }},
    {"battle-start", [] { StartWithFullTeam(2); }},
    {"battle-chain",
     [] {
       StartWithFullTeam(6);
       SkipToLastWave();
       HoldLongestChain();
     }},
    {"battle-shots",
     [] {
       StartWithFullTeam(5);
       drive::Bot().Move();
       const engine::Ref<Enemy> enemy = GameManager::Battle()->GetCurrentEnemy();
       if (!driver::StepUntil([&] { return enemy->CurrentHealth() < enemy->Health; }))
         throw driver::Stuck("no shot landed");
       driver::Step(5);
     }},
    {"battle-boss",
     [] {
       StartWithFullTeam(8);
       SkipToLastWave();
     }},
    // Unbreakable blocks inside the grid, which read as holes in it.
    {"battle-board-holes", [] { StartWithFullTeam(91); }},
    {"battle-final-boss",
     [] {
       StartWithFullTeam(Config::NumIslands * Config::NumLevelPerIsland);
       SkipToLastWave();
     }},
    {"battle-effects",
     [] {
       StartWithFullTeam(7);
       Battle& battle = *GameManager::Battle();
       Enemy& enemy = *battle.GetCurrentEnemy();
       battle.heroes[0]->MaxArmor = 200;
       battle.heroes[0]->AddArmor(120);
       battle.heroes[0]->AddImmunity(2, 1, Hero::ImmunityType::Shield);
       battle.heroes[1]->Stun(1);
       battle.heroes[2]->AddDamageAura(1, 1.5f);
       battle.heroes[4]->TakeDamage(enemy, battle.heroes[4]->Health);
       enemy.AddDot(90, 3);
       driver::Wait(0.9f);
     }},
    {"battle-help",
     [] {
       // The hoarder never attacks, and says so once its name has come in.
       StartWithFullTeam(7);
       Battle& battle = *GameManager::Battle();
       battle.ForceKillWave();
       const auto help = [&] {
         return battle.currentWave == 1 && battle.GetCurrentEnemy()->Host().GetInChildren<WhiteBoxOverlay>();
       };
       if (!driver::StepUntil(help)) throw driver::Stuck("no help came");
       driver::Wait(1);
     }},
    {"battle-stats",
     [] {
       StartWithFullTeam(4);
       drive::Bot().Move();
       drive::Bot::AwaitTurn();
       // The heroes' stats, not the banner of a quest that the move may have completed.
       const QuestNotifier& notifier = *GameManager::PopupManager()->questNotifier;
       if (!driver::StepUntil([&] { return !notifier.IsPlaying(); }, 5)) throw driver::Stuck("the banner stays");
       driver::Tap("Hero 1");
       driver::Wait(1);
     }},
    {"battle-tutorial",
     [] {
       // The game starts the tutorial's level by itself; starting it again would stack a second battle on the first.
       drive::StartGame([](model::Player& player) { player.TutsPlayed = 3; });
       driver::Wait(3);
     }},
    {"battle-tutorial-knight",
     [] {
       drive::StartGame([](model::Player& player) { player.TutsPlayed = 2; });
       driver::Until("Tap to continue");
       driver::Wait(0.5f);
     }},
};

/// The dragon of the running lair a moment into its attack, its breath at its fullest.
void Breathe() {
  Battle& battle = *GameManager::Battle();
  Enemy& dragon = *battle.GetCurrentEnemy();
  dragon.StartRoutine(dragon.Attack(battle.heroes[2]));
  driver::Wait(0.3f);
}

/// Each island's first level as it opens, its lair once the dragon has come, and the dragon breathing.
std::vector<std::pair<std::string, drive::Pose>> IslandBattles() {
  std::vector<std::pair<std::string, drive::Pose>> poses;
  for (int island = 1; island <= Config::NumIslands; ++island) {
    const int first = (island - 1) * Config::NumLevelPerIsland + 1;
    const int lair = island * Config::NumLevelPerIsland;
    poses.emplace_back("battle-island-" + drive::Numbered(island) + "-start", [=] { StartWithFullTeam(first); });
    poses.emplace_back("battle-island-" + drive::Numbered(island) + "-lair", [=] {
      StartWithFullTeam(lair);
      SkipToLastWave();
    });
    poses.emplace_back("battle-island-" + drive::Numbered(island) + "-breath", [=] {
      StartWithFullTeam(lair);
      SkipToLastWave();
      Breathe();
    });
  }
  return poses;
}

const drive::Pictures islandPictures(IslandBattles());

}  // namespace
