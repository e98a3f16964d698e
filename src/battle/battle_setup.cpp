/*
 * Builds a battle from a level and a board, and keeps the team and the enemies' health in step
 * when its members change. CreateBattle runs the stages in a fixed order: the starting figures for
 * tracking, the board's listeners, markers and controls, then heroes, then waves. Heroes need
 * their canvas and the board, while the waves need the heroes, whose attack decides how much
 * health the enemies of early levels get. The top bar is missing in the tutorial, so code that
 * uses it after the controls stage checks for it first.
 */
#include <cmath>

#include "battle/actors/actor_effects.h"
#include "battle/actors/enemy.h"
#include "battle/actors/hero.h"
#include "battle/actors/hero_base.h"
#include "battle/actors/progress_stone.h"
#include "battle/actors/world.h"
#include "battle/battle.h"
#include "battle/boosters/booster_manager.h"
#include "battle/hud/hero_switch_panel.h"
#include "battle/hud/top_bar.h"
#include "battle/quests/quest_notifier.h"
#include "board/board.h"
#include "board/board_rim.h"
#include "effects/rewards/floating_gold.h"
#include "effects/rewards/loot_spawner.h"
#include "effects/screen/background.h"
#include "effects/screen/background_island.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/level_state.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/log.h"
#include "foundation/text/string_extensions.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/island.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/team.h"
#include "services/analytics/analytics_events.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen/screen_fit.h"

namespace game {

using namespace engine;

namespace {

constexpr int BaseHearts = 3;
constexpr int FloatingGoldPoolSize = 15;

/// The first, third and last level of an island.
bool RemindsOfQuests(int levelID) {
  // Identifiers count from 1 and an island holds eight levels, so levels 1, 3 and 8 give places 0,
  // 2 and 7, and level 9 starts over at 0.
  const int place = (levelID - 1) % 8;
  return place == 0 || place == 2 || place == 7;
}

/// Equal slots across the screen; a pair stands in the middle two of four.
float HeroX(int position, int teamSize) {
  // Heroes stand at the centres of their slots: three heroes at 1/6, 3/6 and 5/6 of the width. A
  // pair takes slots 1 and 2 of four, that is 3/8 and 5/8, where two plain slots would put them at
  // 1/4 and 3/4.
  const int slots = teamSize == 2 ? 4 : teamSize;
  const int slot = teamSize == 2 ? position + 1 : position;
  const Box view = CameraView().WorldBox();
  return Lerp(view.min.x, view.max.x, Share(2 * slot + 1, 2 * slots));
}

float HeroScale(int teamSize) {
  const bool crowded = teamSize > 5;
  return ScreenFit::ThinDevice() ? (crowded ? 0.7f : 0.9f) : (crowded ? 0.8f : 1);
}

/// A board of an even number of rows reaches half a row higher, up to the heroes' feet: there the health bar, and the
/// special stone's progress that shows in its place, rise just clear of the board's rim.
void KeepBarOffRim(const Hero& hero, const Board& board) {
  constexpr float Gap = 0.08f;
  const Ref<BoardRim> rim = board.Rim();
  if (!rim) return;
  const HeroBase& view = hero.View();
  const RectTransform& bar = view.hpbar->Rect();
  const float rise = rim->WorldBox().max.y + Gap - bar.WorldBox().min.y;
  if (rise <= 0) return;
  // The rise is measured in world units but anchors move in the bar's own units. A bar 20 units
  // high that covers 0.2 of the world has a unit of 0.01, so a rise of 0.05 moves both rects by 5.
  // The rise is taken before either rect moves, so both get the same shift.
  const float unit = bar.WorldBox().Size().y / bar.Size().y;
  for (RectTransform* rect : {&view.hpbar->Rect(), &view.progressStone->Host().Rect()})
    rect->SetAnchoredY(rect->AnchoredPosition().y + rise / unit);
}

}  // namespace

void Battle::CreateBattle(model::Shared<const LevelInfo> level, Ref<Board> levelBoard) {
  const auto manager = GameManager::PlayerManager();
  const auto player = manager->Player();
  levelInfo = std::move(level);
  board = std::move(levelBoard);
  WorldActor = Host().Add<World>();
  maxLives = currentLives = BaseHearts + player->ExtraHearts;

  // The quests listen first, so that they have counted a move before the battle acts on it.
  GameManager::CurrentLevel()->LevelStart();
  Log::d("DamageModifier: %@", player->DamageModifier);
  GameManager::LevelState()->island->SubscribeAll();
  // Must be taken while questStart is still empty: GetQuestTrackingString then marks claimed
  // quests with 1, and once questStart has text it marks them with -1. The booster counts are
  // likewise read before the battle can use one up.
  questStart = GetQuestTrackingString(false);
  startBoosters = GetBoosterCountTrackingString();
  startedAt = engine::Clock::UtcNow();
  BoosterManager& boosters = *GameManager::BoosterManager();
  // Kept for the match event, since the streak may have changed by the time that is sent. A level
  // without the active bonus counts as 0.
  winStreakAtStart = boosters.IsWSBonusActiveForGameLevel(levelInfo->levelID) ? boosters.WinStreakLevel() : 0;
  subscriptions += GameManager::BoosterManager()->eventBoosterSpawnedOnBoard.Add(this, &Battle::TrackBoosterUsed);
  CreateFloatingGold();
  ListenToBoard();
  subscriptions += manager->OnTeamMembersChanged.Add(this, &Battle::TeamMembersChanged);

  CreateMarkers();
  // In the tutorial topBar stays null, and with it go the loot spawner, the quest buttons and the
  // subscription to EnemyDefeated. Runs after maxLives is set, because the hearts are drawn from
  // it.
  if (!manager->IsInTutorial()) CreateControls();
  heroesCanvas = ContentManager::GetItem("HeroCanvas", this);
  // The event has not fired yet, so the first team is set up by a direct call. It has to follow
  // heroesCanvas, which SetupHero hands to the heroes, and precede SetupWaves, which weighs the
  // enemies against the team's attack.
  TeamMembersChanged(*player);
  SetupWaves();

  if (model::PlayerManager::IsInTutorialCharacter(levelInfo->levelID)) StartRoutine(DialogIntroduction());
  if (topBar) {
    const bool hasLesson = ContentManager::ItemExists(Format("Tutorial{0}", levelInfo->levelID));
    SetActive(topBar->heroSwitchPanel, !player->UnusedHeroes().empty() && !hasLesson);
  }
  OnBattleCreated.Raise();
  AnalyticsEvents::LevelStart(levelInfo->levelID, heroes);
}

void Battle::DestroyBattle() {
  subscriptions.Reset();
  // Mirrors CreateControls, which subscribes the notifier just when it makes the top bar.
  if (topBar) GameManager::PopupManager()->questNotifier->Unsubscribe();
}

void Battle::ListenToBoard() {
  board->OnStartedSelection.Listen(this, &Battle::SelectionStarted);
  board->OnStoppedSelection.Listen(this, &Battle::SelectionStopped);
  board->OnTileSelected.Listen(this, &Battle::TileSelected);
  board->OnTileDeselected.Listen(this, &Battle::TileDeselected);
  board->OnObjectDestroyed.Listen(this, &Battle::StoneWasDestroyed);
  board->OnStoneToBeDestroyed.Listen(this, &Battle::StoneToBeDestroyed);
}

// The labels are made up front and left inactive under one parent, to be switched on when gold is
// to be shown.
void Battle::CreateFloatingGold() {
  Object& golds = Object::Create("FloatingGold", this);
  for (int i = 0; i < FloatingGoldPoolSize; ++i) {
    SetActive(floatingGoldPool.emplace_back(ContentManager::GetItem<FloatingGold>("FloatingGold", golds)), false);
  }
}

void Battle::CreateMarkers() {
  shieldSprite = ContentManager::GetItem<SpriteRenderer>("Shield", this);
  brokenShieldSprite = ContentManager::GetItem<SpriteRenderer>("BrokenShield", this);
  heroDeadSprite = ContentManager::GetItem<SpriteRenderer>("HeroDead", this);
  heroDeadWarningSprite = ContentManager::GetItem<SpriteRenderer>("HeartDead", this);
  HideChainMarkers();
}

void Battle::CreateControls() {
  Object& bar = *ContentManager::GetItem("TopBar", this);
  if (ScreenFit::ThinDevice()) ScreenFit::SetMatchFactorOf(bar, ScreenFit::AspectRatio());
  topBar = bar.GetInChildren<TopBar>();
  topBar->goldCount->SetText("");

  lootSpawner = ContentManager::GetItem<LootSpawner>("LootSpawner", this);
  lootSpawner->destination = topBar->gold->Host();
  subscriptions += OnEnemyDefeated.Add(this, &Battle::EnemyDefeated);

  const auto level = GameManager::CurrentLevel();
  // Called once by hand for the state at the start; the two subscriptions below repeat it whenever
  // a quest is completed or failed.
  UpdateQuestButton();
  GameManager::PopupManager()->questNotifier->Subscribe();
  subscriptions += level->OnQuestCompleted.Add(this, &Battle::UpdateQuestButton);
  subscriptions += level->OnQuestFailed.Add(this, &Battle::UpdateQuestButton);
  topBar->closeButton->OnClick.Listen(this, &Battle::AskToQuit);
  topBar->questButton->OnClick.Listen(this, &Battle::ShowQuests);
  if (RemindsOfQuests(levelInfo->levelID) && level->CompletedQuests() <= 2) topBar->ShowQuestReminder(true);
  topBar->ResetHearts(maxLives);
}

// Serves both the first setup and later swaps. With no heroes yet it fills the team and returns
// without balancing, as the enemies do not exist then and SetupWaves balances them itself. Later
// it replaces just the positions whose identifier differs, so heroes that stay keep their state; a
// change of team size, or one after the end of the game, is ignored.
void Battle::TeamMembersChanged(const model::Player& player) {
  const auto& members = player.Team->MemberHeroes;
  const int teamSize = static_cast<int>(members.size());
  if (heroes.empty()) {
    for (int i = 0; i < teamSize; ++i) heroes.push_back(SetupHero(members[i], i, teamSize));
    return;
  }

  if (gameEnded || teamSize != GetHeroAmount()) return;
  for (int i = 0; i < teamSize; ++i) {
    if (members[i]->HeroIdentifier == heroes[i]->CurrentID) continue;
    heroes[i]->Host().DestroyImmediately();
    heroes[i] = SetupHero(members[i], i, teamSize);
    heroes[i]->View().hpBarCG->SetAlpha(0);
  }
  BalanceEnemyHealth();
}

Ref<Hero> Battle::SetupHero(const model::Shared<model::HeroEquip>& member, int position, int teamSize) {
  const Ref<Hero> hero = ContentManager::GetItem<Hero>(member->Hero()->Definition()->templateName);
  hero->Host().SetName(Format("Hero {0}", position));
  hero->Initialize(member, heroesCanvas, {HeroX(position, teamSize), HERO_OFFSET}, HeroScale(teamSize));
  // Comes after Initialize, because the bar's place in the world follows from where the hero
  // stands and how large it is.
  KeepBarOffRim(*hero, *board);
  return hero;
}

void Battle::SetupWaves() {
  // CheckWin and CheckLoss answer false for a wave of -1. The index must be valid before
  // CurrentEnemies and ShowWaveNumber use it below.
  currentWave = 0;
  // The enemies of later waves are created now too, so that balancing can add up the health of the
  // whole level. The level needs a wave entry, and the background an island, for each index below
  // num_waves; at() throws otherwise.
  enemies.resize(levelInfo->num_waves);
  for (int wave = 0; wave < levelInfo->num_waves; ++wave) {
    for (int slot = 0; slot < levelInfo->waves.at(wave).num_enemies; ++slot)
      enemies[wave].push_back(SetupEnemy(wave, slot));
  }
  BalanceEnemyHealth();

  auto& islands = GameManager::LevelState()->background->islands;
  islands.at(0).SetState(BackgroundIsland::States::MiddleGround);
  for (const auto& enemy : CurrentEnemies()) enemy->ShowFirstWaveAnimation();
  if (levelInfo->num_waves > 1) islands.at(1).SetState(BackgroundIsland::States::Background);
  if (levelInfo->levelID == Config::TutorialMinLevel + 2) HintAtTurnCounter("tutorial_enemy_turn");
  ShowWaveNumber();
}

Ref<Enemy> Battle::SetupEnemy(int wave, int slot) {
  constexpr float PairScale = 0.8f;
  const EnemyWave& authored = levelInfo->waves.at(wave);
  const WaveEnemy& entry = authored.enemies.at(slot);
  const BackgroundIsland& island = GameManager::LevelState()->background->islands.at(wave);
  const bool alone = authored.num_enemies == 1;
  // A wave of several has two anchors: slot 0 takes the first, and a slot of 1 or higher takes the
  // second.
  const Object& anchor = *(alone ? island.SingleEnemy : slot == 0 ? island.MultipleEnemy1 : island.MultipleEnemy2);
  // Dividing cancels the scales of the anchor and its island, which an enemy hanging beneath them
  // would inherit. With 0.5 and 0.8, a pair's 0.8 becomes 2, and 2 * 0.5 * 0.8 is 0.8 again.
  const float scale = (alone ? 1 : PairScale) / (anchor.LocalScale().x * island.Island->LocalScale().x);

  const Ref<Enemy> enemy = ContentManager::GetItem<Enemy>(GameManager::MonsterWithID(entry.monsterID)->templateName);
  enemy->Host().SetName(Format("Enemy {0}", slot));
  enemy->Initialize(entry, anchor.Get<Object>(), anchor.Position(), scale);
  return enemy;
}

void Battle::BalanceEnemyHealth() {
  // The first levels should last a set number of turns, however strong the team is.
  constexpr float StonesInAChain = 5.5f;
  constexpr float Log10OfGrowth = 0.0969100147f;
  if (levelInfo->levelID >= Config::TutorialLevels) return;
  // The quotient is a logarithm to base 1.25, rounded down, so the target grows ever more slowly
  // with the level: level 1 gives 7 turns, level 2 gives 8 and level 4 gives 9.
  const int targetTurns = FloorToInt(std::log10(static_cast<float>(levelInfo->levelID + 4)) / Log10OfGrowth);

  int attack = 0;
  int health = 0;
  for (const auto& hero : heroes) attack += hero->AttackPower;
  for (const Wave& wave : enemies) {
    for (const auto& enemy : wave) health += enemy->Model.healthOverride;
  }
  // A team without attack, or without heroes, would make the division below one by zero.
  if (attack == 0) return;
  // One turn is taken as a chain of 5.5 stones at the team's average attack. Three heroes with 300
  // attack in total deal 550 a turn, so 2200 health lasts 4 turns; on level 1, with a target of 7,
  // the factor becomes 1.75.
  const int turns = RoundToInt(static_cast<float>(health) / (Share(attack, GetHeroAmount()) * StonesInAChain));
  // Health is raised here and not lowered, since the factor exceeds 1 whenever turns is below the
  // target. An estimate that rounds to 0 turns is left alone, as it cannot be divided by.
  if (turns < 1 || turns >= targetTurns) return;

  const float factor = Share(targetTurns, turns);
  Log::d("Enemies balanced by %@", factor);
  for (const Wave& wave : enemies) {
    for (const auto& enemy : wave) enemy->UpdateHealth(factor);
  }
}

void Battle::ShowWaveNumber() {
  if (topBar)
    topBar->waveLabel->SetText(StringExtensions::LocalizedFormat("wave_count", currentWave + 1, levelInfo->num_waves));
}

}  // namespace game
