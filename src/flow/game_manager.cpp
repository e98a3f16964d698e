/*
 * Holds the game's shared services and tables, with one group for the whole run and one for the
 * current scene. Awake keeps the first instance across scenes, starts the logs, finds the run's
 * services and loads the levels; Start then connects the player's record. InitInScene gathers the
 * scene's objects anew, and the scene listeners maintain the list of loaded scenes. OnDestroy
 * closes the logs, but only for the instance that stayed.
 */
#include "flow/game_manager.h"

#include "battle/boosters/booster_manager.h"
#include "battle/combat_log.h"
#include "battle/quests/quest_definition.h"
#include "effects/labels/floating_label_manager.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "flow/debug/debug_log.h"
#include "flow/debug/fps_display.h"
#include "flow/game_camera.h"
#include "flow/game_state.h"
#include "flow/sound.h"
#include "flow/story_mode.h"
#include "foundation/content/content_manager.h"
#include "foundation/content/level_info.h"
#include "foundation/core/log.h"
#include "foundation/core/mersenne_twister.h"
#include "foundation/core/pool_system.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/localization.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "meta/main_menu.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "platform/build_info.h"
#include "services/ads/ad_manager.h"
#include "services/social/social_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {

using engine::Ref;
using engine::Scenes;

namespace {

constexpr int WhiteBoxesInAdvance = 5;

/// Null when the scene has no such object.
template <class T>
Ref<T> ComponentOn(std::string_view objectName) {
  const auto object = Scenes::Find(objectName);
  return object ? object->Get<T>() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(GameManager);

void GameManager::EnsureExists() {
  // Does nothing while an instance exists, so callers may repeat it.
  if (!instance) engine::Templates::Get(ObjectName).Instantiate();
}

void GameManager::Awake() {
  // A second copy leaves before it touches the log, the listeners or the level table, so the first
  // one's state is kept.
  if (instance) return Host().Destroy();
  instance = this;

  // Set up before the first message below; outside debug builds the threshold is warning.
  Log::init(platform::IsDebugBuild() ? log_verbosity::debug : log_verbosity::warning);
  Log::d("GameManager => Awake");
  Host().KeepAcrossScenes();
  Log::d("Screen Resolution: %@", engine::Format("{0} x {1}", engine::Screen::Width(), engine::Screen::Height()));
  // This build runs on desktops alone.
  GameState() = {.hasTouchScreen = false};
  CombatLog::Init();

  Scenes::Loaded().Listen(this, &GameManager::SceneLoaded);
  Scenes::Unloaded().Listen(this, &GameManager::SceneUnloaded);
  FindRunServices();
  LoadLevels();
  MersenneTwister::seed(engine::FreshSeed());
}

void GameManager::Start() {
  Log::d("GameManager => Start");
  ListenToPlayer();
  // A new or restored record comes with a player manager and a store of its own; without this, its achievements and
  // purchases would go unreported for the rest of the run.
  Model()->OnRebuilt.Listen(this, &GameManager::ListenToPlayer);
  InitLocalNotifications();
  OnResume();
}

void GameManager::OnDestroy() {
  // A second copy that removes itself must not close the logs of the one that stays.
  if (instance.Get() != this) return;
  Log::d("GameManager => OnDestroy");
  CombatLog::Destroy();
  EndOnlineSettings();
  // Closed last, so that the steps above can still log.
  Log::close();
}

void GameManager::FindRunServices() {
  // The model, the localization and the frame display are looked up on this object, while the ad
  // and social managers are added to it here.
  run.model = Host().Get<model::Model>();
  run.local = Host().Get<game::Localization>();
  run.adManager = Host().Add<game::AdManager>();
  run.social = Host().Add<SocialManager>();
  run.floatingLabelManager = Host().GetInChildren<game::FloatingLabelManager>();
  run.fpsDisplay = Host().Get<FPSDisplay>();
}

void GameManager::LoadLevels() {
  Log::d("Loading levels ...");
  const auto loaded = LevelInfo::LoadAll(&QuestDefinition::Read);
  game::GameState& state = GameState();
  // Stays -1 when there are no ordinary levels. With levels 3 and 7 and a tutorial numbered 100,
  // it ends at 7.
  state.lastLevel = -1;
  for (const auto& level : loaded) {
    // For a repeated ID, emplace keeps the level that came first, and the later one is dropped
    // with a warning.
    if (!state.levels.emplace(level->levelID, level).second) Log::w("Error: Duplicated level: %@", level->levelID);
    if (!level->IsTutorial()) state.lastLevel = std::max(state.lastLevel, level->levelID);
  }
  Log::d("Loaded %d levels", loaded.size());
}

void GameManager::InitInScene() {
  // Cleared first, so nothing from the last scene remains in fields that this one may leave unset,
  // such as the pool or the debug log.
  scene = {};
  scene.sound = Scenes::FindFirst<game::Sound>();
  scene.popupManager = Scenes::FindFirst<game::PopupManager>();
  scene.boosterManager = Scenes::FindFirst<game::BoosterManager>();
  scene.storyMode = Scenes::FindFirst<game::StoryMode>();
  scene.mainMenu = Scenes::FindFirst<game::MainMenu>();
  scene.mainBG = Scenes::Find("MainBackground");
  scene.mainCanvas = ComponentOn<engine::Canvas>("Canvas");
  scene.nonBlurCanvas = ComponentOn<engine::Canvas>("CanvasPopup");
  scene.mainCamera = ComponentOn<GameCamera>("Main Camera");
  scene.eventSystem = ComponentOn<engine::EventSystem>("EventSystem");

  // The pool is given the popup manager's container for its boxes, so a scene without that manager
  // gets no pool.
  if (scene.popupManager) {
    const auto box = ContentManager::GetTemplate<WhiteBoxOverlay>("WhiteBoxOverlay");
    const auto container = scene.popupManager->whiteBoxContainer;
    scene.whiteBoxPool = model::Make<PoolSystem<WhiteBoxOverlay>>(box, WhiteBoxesInAdvance, container);
  }
  if (platform::IsDebugBuild()) scene.debugLog = ContentManager::GetItem<game::DebugLog>("DebugLog");
  scene.mainCanvas->Fit();
}

void GameManager::SceneLoaded(const std::string& name) {
  // A scene that replaced the others is already the active one here, which tells it from a scene
  // added beside them.
  const bool replacedAll = Scenes::ActiveName() == name;
  Log::d("Scene loaded: %@ (%@)", name, replacedAll ? "Single" : "Additive");
  if (replacedAll) {
    // A replacement ends the earlier scenes, so the list restarts: loading A, adding B and then
    // loading C alone leaves just C. Input is switched on as well, in case it was off when the old
    // scene ended.
    loadedScenes.clear();
    SetAllInputEnabled(true);
  }
  loadedScenes.push_back(name);
}

void GameManager::SceneUnloaded(const std::string& name) {
  Log::d("Scene unloaded: %@", name);
  std::erase(loadedScenes, name);
}

void GameManager::SetUIEnabled(bool enabled) {
  engine::SetActive(scene.mainMenu, enabled);
  scene.mainBG->SetActive(enabled);
}

void GameManager::SetAllInputEnabled(bool enabled) {
  Log::d("SetAllInputEnabled(%@)", enabled);
  Utils::SetInputEnabled(enabled);
  // The event system is looked up by name in InitInScene and may be absent, so the general input
  // switch above works without it.
  if (scene.eventSystem) scene.eventSystem->SetEnabled(enabled);
}

void GameManager::SetScreenScale(float value) {
  // Kept in the player's record and saved at once, so the choice outlasts this run.
  Player()->Scale = value;
  PlayerManager()->Save();
}

}  // namespace game
