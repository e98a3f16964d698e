#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "flow/level_state.h"
#include "model/fwd.h"

namespace engine {
class Canvas;
class EventSystem;
}  // namespace engine

namespace platform {
struct Notification;
}

namespace game {

namespace events {
class SessionEvent;
}
namespace settings {
struct Config;
struct GeneralSettings;
}  // namespace settings

class AdManager;
class BoosterManager;
class DebugLog;
class FloatingLabelManager;
class FPSDisplay;
class GameCamera;
class Localization;
class MainMenu;
class PopupManager;
class SocialManager;
class Sound;
class Store;
class StoryMode;
class WhiteBoxOverlay;
class ZoVOziviva;
struct BoosterDefinition;
struct BoosterProductPackDefinition;
struct ChestDefinition;
struct GameState;
struct HeroDefinition;
struct ItemDefinition;
struct LevelInfo;
struct MonsterDefinition;
template <class T>
class PoolSystem;

/// The centre of the game, through which its parts find each other. There is one for the whole run, so it is used
/// through the class: `GameManager::Sound()->Play(...)`. What does not exist at the moment reads as null.
class GameManager : public engine::Component {
 public:
  using AnalyticsParameters = engine::Json::Object;
  static constexpr char ObjectName[] = "GameManager";
  static constexpr int StoreTab = 0;
  static constexpr int MapTab = 1;

  static engine::Ref<GameManager> Get() { return instance; }
  /// Makes it from its template, unless it is there. That also loads the player.
  static void EnsureExists();

  // The player
  static engine::Ref<model::Model> Model();
  static model::Shared<model::Player> Player();
  static model::Shared<model::PlayerManager> PlayerManager();
  static model::Shared<game::Store> Store();
  static model::Shared<model::Team> Team();
  static model::Shared<model::TutorialProgress> Tutorial();
  static float ScreenScale();
  static void SetScreenScale(float value);

  // Services of the whole run
  static engine::Ref<game::Localization> Localization();
  static engine::Ref<game::FloatingLabelManager> FloatingLabelManager();
  static engine::Ref<game::AdManager> AdManager();
  static engine::Ref<SocialManager> Social();
  static engine::Ref<FPSDisplay> FPS();

  // Services of the game scene
  /// Finds them anew.
  static void InitInScene();
  static engine::Ref<game::Sound> Sound();
  static engine::Ref<game::PopupManager> PopupManager();
  static engine::Ref<game::BoosterManager> BoosterManager();
  static engine::Ref<game::StoryMode> StoryMode();
  static engine::Ref<game::MainMenu> MainMenu();
  static model::Shared<PoolSystem<WhiteBoxOverlay>> WhiteBoxPool();
  static engine::Ref<engine::Canvas> MainCanvas();
  static engine::Ref<engine::Canvas> PopupCanvas();
  static engine::Ref<GameCamera> MainCamera();
  static engine::Ref<engine::EventSystem> EventSystem();
  /// In debug builds only.
  static engine::Ref<game::DebugLog> DebugLog();
  static std::vector<std::string> LoadedScenes();

  // The screen and its input
  /// Shows or hides the main menu and its background.
  static void SetUIEnabled(bool enabled);
  /// Both the polled input and the UI events.
  static void SetAllInputEnabled(bool enabled);
  /// The main menu's tab that opens next.
  static inline int StartupMenu = MapTab;

  // Content; an unknown identifier gives null
  static game::GameState& GameState();
  static model::Shared<const LevelInfo> GetLevel(int id);
  /// One past the last island that has levels.
  static int GetLastIsland();
  static model::Shared<const HeroDefinition> HeroWithID(int id);
  static model::Shared<const ItemDefinition> ItemWithID(int id);
  static model::Shared<const MonsterDefinition> MonsterWithID(int id);
  static model::Shared<const ChestDefinition> ChestWithID(int id);
  static model::Shared<const BoosterDefinition> BoosterWithID(int id);
  static const std::vector<std::shared_ptr<const BoosterProductPackDefinition>>& AllBoosterProductPackDefinitions();

  // The running level. Unless it is animated, a start or a stop is complete when the call returns.
  /// The level must exist.
  static void StartLevel(int id, bool animated);
  static void StopLevel(bool success, bool animated);
  /// From a start until its level stops: a level is on its way in or in the scene. Another start is refused meanwhile.
  static bool LevelUnderWay();
  static model::Shared<game::LevelState> LevelState();
  static model::Shared<model::Level> CurrentLevel();
  static engine::Ref<game::Board> Board();
  static engine::Ref<game::Battle> Battle();

  // The tutorial
  /// Plays the story or the level that is due; the later steps run in the menus.
  static void StartTutorialStep();
  /// Gives the new step.
  static int IncrementTutorialStep();

  // Time
  static engine::DateTime CurrentUTCTime();
  static void UpdateTime(const engine::Callback<engine::DateTime>& callback);
  /// -1 while the clock shows the invalid date.
  static int SecondsTillUTCMidnight();

  // Tunables
  /// The built-in document.
  static const settings::GeneralSettings& Settings();
  /// The downloaded numbers, or else the built-in ones. The next download replaces them.
  static const settings::Config& Cfg();
  static bool SettingsValid();
  static void InitOnlineSettings();
  static void UpdateOnlineSettings();
  /// They end with the manager that listens to them.
  static void EndOnlineSettings();
  /// With whether the download succeeded.
  static inline engine::Event<bool> OnOnlineSettingsUpdated;

  // Analytics
  /// Never throws: an event that the services refuse is logged and lost.
  static void LogAnalyticsEvent(const std::string& id, const AnalyticsParameters& parameters = {});
  /// The stars, kills and dragon of an island, which counts from 1.
  static void TrackQuestStatus(int island);
  static engine::Ref<ZoVOziviva> OfferService();
  static void CreateOfferServiceProfile();
  /// "App", or the type of the notification that was tapped last.
  static std::string OpenByType();
  /// Null while the application is paused.
  static model::Shared<events::SessionEvent> CurrentSession();

  // Leaving and coming back
  /// Runs the loading sequence again over the live game. With `force` the player is asked about a cloud save.
  static engine::Routine StartResyncing(bool force);
  /// While it is suspended behind the loading screen, the game scene shows no popups and polls no input.
  static void SetSuspended(bool suspended);
  /// The game itself causes the next pause, so no resync follows it. Every resume clears it.
  static inline bool pausedMinimize = false;
  static inline engine::Event<> OnAppResumed;

  // Notifications
  static void RegisterForLocalNotifications(bool enabled);
  static void SubscribeToPush(engine::Callback<bool> callback);

 private:
  static constexpr char OpenedDirectly[] = "App";

  struct RunServices {
    engine::Ref<model::Model> model;
    engine::Ref<game::Localization> local;
    engine::Ref<game::FloatingLabelManager> floatingLabelManager;
    engine::Ref<game::AdManager> adManager;
    engine::Ref<SocialManager> social;
    engine::Ref<FPSDisplay> fpsDisplay;
  };
  struct SceneServices {
    engine::Ref<game::Sound> sound;
    engine::Ref<game::PopupManager> popupManager;
    engine::Ref<game::BoosterManager> boosterManager;
    engine::Ref<game::StoryMode> storyMode;
    engine::Ref<game::MainMenu> mainMenu;
    engine::Ref<engine::Object> mainBG;
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<engine::Canvas> nonBlurCanvas;
    engine::Ref<GameCamera> mainCamera;
    engine::Ref<engine::EventSystem> eventSystem;
    engine::Ref<game::DebugLog> debugLog;
    model::Shared<PoolSystem<WhiteBoxOverlay>> whiteBoxPool;
  };

  // Life
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void FindRunServices();
  static void LoadLevels();
  void SceneLoaded(const std::string& name);
  void SceneUnloaded(const std::string& name);

  // Achievements and shop analytics
  void ListenToPlayer();
  void ListenToStore();

  // Levels
  engine::Routine StartLevelRoutine(model::Shared<const LevelInfo> levelInfo, bool animated);
  engine::Routine StopLevelRoutine(model::Shared<game::LevelState> stopped, bool animated);
  void BuildLevel(const LevelInfo& levelInfo);

  // Leaving and coming back
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnPause();
  void OnResume();
  void ResyncAfterLongPause();
  void OpenSession();
  void CloseSession();

  // Notifications
  void InitLocalNotifications();
  void OnNotificationClicked(const platform::Notification& notification);
  static void CreateNotifications();
  static void ClearNotifications();
  engine::Routine SubscribeToPushRoutine(engine::Callback<bool> callback);

  static inline engine::Ref<GameManager> instance;
  static inline RunServices run;
  static inline SceneServices scene;

  model::Shared<game::LevelState> levelState;
  /// A start waits for its transition before it builds the level.
  bool levelStarting = false;
  std::vector<std::string> loadedScenes;
  std::string openedByNotification = OpenedDirectly;
  model::Shared<events::SessionEvent> currentSession;

  // In seconds of the system's uptime
  std::optional<std::int64_t> pauseUptime;
  std::optional<std::int64_t> resumeUptime;
};

}  // namespace game
