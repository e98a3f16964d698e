#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "foundation/content/definitions.h"
#include "foundation/content/object_hash.h"
#include "model/fwd.h"
#include "model/save/save_files.h"
#include "platform/files.h"

namespace game {
class GameProductProvider;
class Store;
}  // namespace game

namespace game::model {

/// Owns the player and what is built on it. It loads when it wakes, which must be after `GameManager` has, and ends
/// with a usable player whatever the files hold. docs/save-format.md describes them.
class Model : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  // Null only until the first load has ended
  Shared<model::Player> Player() const { return player; }
  Shared<model::PlayerManager> PlayerManager() const { return playerManager; }
  Shared<game::Store> Store() const { return store; }
  Shared<GameProductProvider> ProductProvider() const { return productProvider; }
  /// Raised whenever the manager and the store have been made anew, for listeners that last the whole run.
  engine::Event<> OnRebuilt;

  // Loading and saving
  void LoadPlayer();
  void CreatePlayer();
  /// Refuses any record but the current one.
  void SavePlayer(model::Player& playerToSave);
  /// Why saves fail, as a text key ("save_fault_full", "save_fault_denied", "save_fault_other"), from a save that fails
  /// to the first that succeeds.
  const std::optional<std::string>& SaveFault() const { return saveFault; }
  /// The same, only until `ToldOfSaveFault`.
  std::optional<std::string> UntoldSaveFault() const { return saveFaultTold ? std::nullopt : saveFault; }
  void ToldOfSaveFault() { saveFaultTold = true; }
  /// Starts over with a new player, a new manager and a new store.
  void ResetPlayer();
  void SetNewPlayerOfferStats();

  // The cloud
  /// Installs a downloaded record, and reloads the scene when `refresh`. Throws, and changes nothing, when the record
  /// cannot be played.
  void SetPlayer(Shared<model::Player> restored, bool refresh);
  /// Gives `newPlayer` the timers of this device.
  static void MergePlayer(const model::Player& oldPlayer, model::Player& newPlayer);
  /// Takes over the answers that were given during this start.
  void MergePlayerPreloadData(const Shared<model::Player>& playerFrom, bool mergeBirthdate, bool mergeGdpr);
  /// Uploads shortly, once for a burst of calls.
  void ScheduleSync();

  // The player file's bytes. These log a failure and give nothing; none runs a post-load step.
  static std::optional<platform::Bytes> BytesFromPlayer(const model::Player& player);
  static Shared<model::Player> PlayerFromBytes(platform::ByteView data, std::string_view context = {});
  /// Reads a file that may carry the library name of the first versions.
  static Shared<model::Player> TryLoadingCorrupted(const platform::Path& path);

  // In debug builds only
  void UnlockAllHeroes();
  void UnlockAllItems();

  // Content
  static const Definitions& GetDefinitions() { return Definitions::Get(); }
  engine::Sprite SpriteForName(std::string_view spriteName) const;

 private:
  void Awake() override;

  // The ways to a player; each tells whether it has installed one
  bool LookForCorruptedPlayer();
  bool LoadCurrentOrFallBack();
  bool TryLoadLocalBackupPlayer();
  bool TryInstall(Shared<model::Player> candidate);
  /// Makes a decoded record the current one. When its post-load steps throw, the one before it stays.
  void Install(Shared<model::Player> candidate);

  void FinalizeLoadPlayer();
  void BuildServices();
  /// Gives an installed record what the game's later rules would have given it, with no change to its format.
  void CatchUpWithTheGame();
  engine::Routine Sync();

  SpriteHash sprites;
  SaveFiles files;
  std::optional<std::string> saveFault;
  bool saveFaultTold = false;
  engine::RoutineHandle syncRoutine;
  Shared<model::Player> player;
  Shared<model::PlayerManager> playerManager;
  Shared<GameProductProvider> productProvider;
  Shared<game::Store> store;
};

}  // namespace game::model
