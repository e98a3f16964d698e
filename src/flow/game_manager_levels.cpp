/*
 * Starts, builds and stops levels, and leads the player through the first tutorial steps. A start
 * is refused while another level is under way; otherwise its routine may wait for a transition and
 * then fills a fresh `LevelState`, which the static accessors expose. A stop takes the same record
 * apart, brings the menu back and reports the quests. `levelStarting` covers the wait before a
 * record exists, and the record's root object marks the level as live after that.
 */
#include "battle/battle.h"
#include "battle/combat_log.h"
#include "board/board.h"
#include "board/objects/stone.h"
#include "effects/screen/background.h"
#include "effects/screen/transition_effects.h"
#include "engine/ui/event_system.h"
#include "flow/debug/debug_log.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "flow/game_root.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/island_assets.h"
#include "foundation/content/level_info.h"
#include "foundation/core/log.h"
#include "heroes/tutorials/story_frame.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/events/progress_events.h"
#include "services/social/achievement.h"
#include "services/social/social_manager.h"

namespace game {

using engine::Object;
using model::Shared;

namespace {

constexpr char DefaultBackground[] = "BGDefault5";
/// Step 0 is the story; the steps up to this one are levels.
constexpr int LastLevelStep = 3;

// A level on island 2 gets "BGDefault2" if the content has it. Tutorial levels, and islands
// without a background of their own, get the default.
std::string BackgroundName(const LevelInfo& level) {
  const std::string own = engine::Format("BGDefault{0}", level.GetIsland());
  return !level.IsTutorial() && ContentManager::ItemExists(own) ? own : DefaultBackground;
}

// The battle is wound up first, while the board and the other objects are still there. The root
// goes last because the others were created under it or for it.
void DestroyObjects(const LevelState& level) {
  if (level.battle) level.battle->DestroyBattle();
  engine::Destroy(level.board);
  engine::Destroy(level.battle);
  engine::Destroy(level.assets);
  engine::Destroy(level.background);
  engine::Destroy(level.root);
}

}  // namespace

void GameManager::StartLevel(int id, bool animated) {
  // A second level built beside a live one would leave the first one's board and heroes playing with no level of
  // theirs, and a stop would take away only the second.
  if (LevelUnderWay()) {
    Log::w("Level %d not started: another level is under way", id);
    return;
  }
  Log::d("Load Level %d", id);
  CombatLog::StartGame(id);
  if (scene.debugLog) scene.debugLog->StartLevel(id);
  Player()->LastLevelPlayedInSession = id;

  const auto levelInfo = GetLevel(id);
  // Thrown before the routine begins, so an unknown level leaves the UI events enabled and no
  // start pending.
  if (!levelInfo) throw std::out_of_range(engine::Format("there is no level {0}", id));
  instance->StartRoutine(instance->StartLevelRoutine(levelInfo, animated));
}

// UI events stay off from here until the level is built, so that no tap reaches the menu during
// the transition or a half-built level.
engine::Routine GameManager::StartLevelRoutine(Shared<const LevelInfo> levelInfo, bool animated) {
  if (levelState) Log::d("Reloaded SaveGame while playing!");
  Sound()->Play(Sound::Game_Start);
  EventSystem()->SetEnabled(false);
  // Set before the wait: during the transition there is no new record yet, and without this flag a
  // second start would be let through.
  levelStarting = true;
  if (animated) co_await MainCamera()->UseTransitionEffects()->PlayTransition();

  SetUIEnabled(false);
  Sound()->Play(Sound::BG_Ingame);
  // The level's root object takes over as the sign of a level under way. No wait lies between this
  // line and the build, so other routines do not run in between.
  levelStarting = false;
  BuildLevel(*levelInfo);
  EventSystem()->SetEnabled(true);
}

bool GameManager::LevelUnderWay() {
  if (!instance) return false;
  // After a reload of the game scene the record stays with its objects gone; a start then replaces it.
  const auto& state = instance->levelState;
  return instance->levelStarting || (state && state->root);
}

/// The board and the battle look the level's state up as they are built, so each part is entered before it is filled.
void GameManager::BuildLevel(const LevelInfo& levelInfo) {
  // Both names refer to the same record, so whatever is entered through `state` is visible at once
  // through `LevelState()`. A record left over from an earlier scene is replaced here.
  const auto state = levelState = model::Make<game::LevelState>();
  state->levelID = levelInfo.levelID;
  state->level = PlayerManager()->GetLevelOrNew(levelInfo, true);
  state->island = PlayerManager()->GetIslandOrNew(levelInfo);

  // Tutorial levels share look 0, whatever island they would belong to.
  const int look = levelInfo.IsTutorial() ? 0 : levelInfo.GetIsland();
  state->assets = ContentManager::GetItem<IslandAssets>(Config::AssetStringForIsland(look));
  state->root = Object::Create("GameRoot").Add<GameRoot>();
  state->root->SetPosition();

  state->background = ContentManager::GetItem<Background>(BackgroundName(levelInfo), state->root);
  state->background->SetAssets(state->assets);
  state->background->SetInWorld(levelInfo.levelID);

  Stone::LoadStoneMaterials();
  state->board = Object::Create("Board", state->root).Add<game::Board>();
  state->board->SetAssets(state->assets);
  state->board->CreateLevel(levelInfo);

  // Comes after the board has created its level, because the battle is handed that board.
  state->battle = Object::Create("Battle", state->root).Add<game::Battle>();
  state->battle->CreateBattle(GetLevel(levelInfo.levelID), state->board);
}

void GameManager::StopLevel(bool /*success*/, bool animated) {
  if (!LevelState()) return;
  if (scene.debugLog) scene.debugLog->StopLevel();
  PlayerManager()->StopLevel();
  // The routine gets the record itself, so after the transition it can tell whether that level is
  // still the current one.
  instance->StartRoutine(instance->StopLevelRoutine(LevelState(), animated));
}

engine::Routine GameManager::StopLevelRoutine(Shared<game::LevelState> stopped, bool animated) {
  if (animated) co_await MainCamera()->UseTransitionEffects()->PlayTransition();
  // Another stop may have got there during the transition.
  if (levelState != stopped) co_return;

  // The level and the island let go before the objects are destroyed. The quest states are kept
  // for the reports further down.
  stopped->level->LevelQuit();
  const auto islandQuests = stopped->island->UnsubscribeAll();
  DestroyObjects(*stopped);
  // From here another level may start; the local reference still keeps the record for the reports
  // below.
  levelState = nullptr;
  StartupMenu = MapTab;
  SetUIEnabled(true);

  // Level numbers count from 1, hence the shift by one: with 10 levels to an island, level 10
  // would give island 1 and level 11 island 2.
  const int island = (stopped->levelID - 1) / Config::NumLevelPerIsland + 1;
  TrackQuestStatus(island);
  for (std::size_t slot = 0; slot < islandQuests.size(); ++slot) {
    if (islandQuests[slot] != QuestDefinition::SubStatus::Complete) continue;
    // Slots count from 0 and reported quests from 1, so slot 2 is sent as quest 3.
    events::QuestCompleteEvent record(island, static_cast<int>(slot) + 1);
    record.Init();
    events::LogRecord("LogQuestCompleteEvent", record);
  }
  if (!PlayerManager()->IsInTutorial()) CreateOfferServiceProfile();
}

// Acts on steps 0 to 3 and does nothing for later ones. When the story of step 0 ends, its action
// moves to step 1 and calls this again, so the first level follows directly.
void GameManager::StartTutorialStep() {
  const int step = Player()->TutsPlayed;
  Log::d("StartTutorialStep | step = %d", step);
  if (step == 0) {
    const auto story = ContentManager::GetItem<StoryFrame>("StoryFrames");
    story->doneAction = {instance, [] {
                           IncrementTutorialStep();
                           StartTutorialStep();
                         }};
    story->StartAtFrame(0);
  } else if (step > 0 && step <= LastLevelStep) {
    // Step 1 plays the first tutorial level and step 3 the one two after it.
    StartLevel(Config::TutorialMinLevel + step - 1, false);
  }
}

// Raises the stored step and saves it before anything is reported. The final step sends its own
// event and achievement in addition to the ones sent for each step.
int GameManager::IncrementTutorialStep() {
  const int step = ++Player()->TutsPlayed;
  PlayerManager()->Save();
  Log::d("Tutorial | Step %@", step);
  if (step == Config::MaxTutorialStep) {
    LogAnalyticsEvent("TutorialCompleted");
    Social()->UpdateAchievement(Achievement::FAST_LEARNER, Achievement::Complete);
  }
  LogAnalyticsEvent("CompletedTutorial", {{"Step", std::to_string(step)}});
  AnalyticsEvents::CompletedTutorialStep(step);
  return step;
}

}  // namespace game
