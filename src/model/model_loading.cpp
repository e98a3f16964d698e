#include <algorithm>

#include "flow/game_manager.h"
#include "foundation/content/definition_records.h"
#include "foundation/content/level_info.h"
#include "foundation/core/log.h"
#include "model/hero_equip.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "model/save/player_file.h"
#include "model/team.h"
#include "model/tutorial_progress.h"

namespace game::model {

namespace {

void CheckDefinitions(const Definitions& definitions) {
  const Database& database = definitions.database;
  if (database.heroList.empty()) Log::e("Heroes Database is NULL");
  if (database.itemList.empty()) Log::e("Items Database is NULL");
  if (database.monsterList.empty()) Log::e("Monsters Database is NULL");
  if (database.chestList.empty()) Log::e("Chests Database is NULL");
  if (definitions.boosterDatabase.boosterList.empty()) Log::e("Booster Database is NULL");
}

/// Its reward has been the one free way to a hero with the leech stone; it once gave no hero.
constexpr int LeechHeroLevel = 21;

bool HasAnItemEquipped(const Player& player) {
  return player.Team &&
         std::ranges::any_of(player.Team->MemberHeroes, [](const auto& slot) { return slot && slot->EquippedItem(); });
}

void ClearOfferCounters(Player& player) {
  player.timesShowedStarterPackPopup = player.timesShowedFirstHunterPackPopup = player.timesShowedLastTryPopup = 0;
  player.levelFailedToShowOffer = 0;
  player.canShowFirstHunterPack = player.canShowStarterPack = player.openAppPopupFirstTrigger = false;
}

}  // namespace

void Model::Awake() {
  CheckDefinitions(GetDefinitions());
  if (platform::FileExists(SaveFiles::Current())) {
    LoadPlayer();
  } else if (TryLoadLocalBackupPlayer()) {
    FinalizeLoadPlayer();
  } else {
    CreatePlayer();
  }
}

void Model::LoadPlayer() {
  Log::d("Load Player ...");
  if (!LookForCorruptedPlayer() && !LoadCurrentOrFallBack()) return CreatePlayer();
  FinalizeLoadPlayer();

  if (!player->isNewPlayerToNewOffers) {
    player->isNewPlayerToNewOffers = true;
    SetNewPlayerOfferStats();
  }
  // After the reset above, so that the owner of the starter pack's hero is never offered it again.
  if (playerManager->HasHero(Config::SpecialOfferHeroID)) player->starterPackPurchased = true;
  ClearOfferCounters(*player);
}

bool Model::LoadCurrentOrFallBack() {
  const platform::Path path = SaveFiles::Current();
  Log::d("PersistentDataPath: %@", path.parent_path().string());
  Log::d("SavePath: %@", path.string());
  Log::d("File.Exists(SavePath): %@", platform::FileExists(path));
  platform::Bytes bytes;
  try {
    bytes = platform::ReadBytes(path);
  } catch (const platform::IoError& error) {
    // The disk or the folder failed, not the record, which is left where it is: nothing would read it again aside.
    Log::e("Failed to read save file: %@", path.string());
    Log::e("%@", error.what());
    return TryLoadLocalBackupPlayer();
  }
  // A record that does not decode is set aside at once, before anything saves over it, and kept there whatever stands
  // in for it: a backup, its repair or a new player.
  std::optional<platform::Path> setAside;
  try {
    Shared<model::Player> decoded;
    try {
      decoded = PlayerFile::Decode(bytes);
    } catch (const std::exception&) {
      engine::Guarded([&] { setAside = SaveFiles::MoveCurrentAside(); });
      throw;
    }
    files.TrustCurrent();
    Install(decoded);
    SaveFiles::KeepCleanCopy(bytes);
    return true;
  } catch (const std::exception& error) {
    Log::e("Failed to deserialize save file: %@", path.string());
    Log::e("%@", error.what());
    if (setAside) Log::e("Moving to file: %@", setAside->string());
    if (TryLoadLocalBackupPlayer() || TryInstall(TryLoadingCorrupted(setAside.value_or(path)))) return true;

    Log::e("Save file could not be serialized");
    if (!setAside) engine::Guarded([] { Log::e("Moving to file: %@", SaveFiles::MoveCurrentAside().string()); });
    Log::e("%@", error.what());
    return false;
  }
}

bool Model::TryLoadLocalBackupPlayer() {
  Log::d("Try to restore savegame from backups...");
  for (const SaveFiles::Backup& backup : SaveFiles::ReadBackups()) {
    Log::d("Restore save from: %@", backup.path.string());
    files.Spare(backup);
    if (TryInstall(backup.player)) return true;
  }
  return false;
}

bool Model::LookForCorruptedPlayer() {
  std::vector<platform::Path> sources;
  engine::Guarded([&] { sources = SaveFiles::RecoverySources(); });
  if (sources.empty()) return false;
  Shared<model::Player> repaired = TryLoadingCorrupted(sources.back());
  if (!repaired) return false;
  // The repaired record is saved over the current one; one that does not decode would be gone, and is kept aside.
  engine::Guarded([] {
    if (const auto setAside = SaveFiles::MoveCurrentAsideUnlessItDecodes()) {
      Log::e("Moving to file: %@", setAside->string());
    }
  });
  if (!TryInstall(std::move(repaired))) return false;
  engine::Guarded([&] { SaveFiles::FinishRecovery(sources); });
  SavePlayer(*player);
  return true;
}

void Model::Install(Shared<model::Player> candidate) {
  const auto previous = std::exchange(player, candidate);
  const engine::DateTime stamp = candidate->LastUpdated;
  try {
    candidate->PostDeserialize(*this);
  } catch (...) {
    player = previous;
    // A migration may have saved the candidate before it failed.
    if (player && candidate->LastUpdated != stamp) SavePlayer(*player);
    throw;
  }
}

bool Model::TryInstall(Shared<model::Player> candidate) {
  if (!candidate) return false;
  try {
    Install(std::move(candidate));
    return true;
  } catch (const std::exception& error) {
    Log::LogException("PostDeserialize", error);
    return false;
  }
}

void Model::FinalizeLoadPlayer() {
  Log::d("Player successfully loaded!");
  BuildServices();
  playerManager->AddKeyChest();
  CatchUpWithTheGame();
  OnRebuilt.Raise();
}

void Model::CatchUpWithTheGame() {
  const PlayerManager::SaveTogether saved(*playerManager);
  // A player who equipped items before the first item won led to the equip lesson has nothing left to learn there.
  TutorialProgress& tutorial = *player->TutorialProgress;
  if (!tutorial.ItemsIntroduced() && HasAnItemEquipped(*player)) {
    tutorial.SetItemsIntroduced();
    playerManager->Save();
  }
  // A grant once raised the team one level however much it gave, and left the rest past the bar.
  if (player->Team->CanBeLeveledUp()) playerManager->GiveTeamExperienceLevelByLevel(0);
  if (!playerManager->IsLevelCompleted(LeechHeroLevel)) return;
  const auto level = GameManager::GetLevel(LeechHeroLevel);
  const auto hero = level ? GameManager::HeroWithID(level->heroRewardID) : nullptr;
  if (hero && !playerManager->HasHero(hero->identifier)) playerManager->AddHeroCard(hero, 1);
}

std::optional<platform::Bytes> Model::BytesFromPlayer(const model::Player& player) {
  try {
    return PlayerFile::Encode(player);
  } catch (const std::exception& error) {
    Log::LogException("Serialize Player", error);
    return std::nullopt;
  }
}

Shared<Player> Model::PlayerFromBytes(platform::ByteView data, std::string_view context) {
  if (data.empty()) return nullptr;
  try {
    return PlayerFile::Decode(data);
  } catch (const std::exception& error) {
    Log::LogException(context.empty() ? "Deserialize Player" : engine::Format("Deserialize Player ({0})", context),
                      error);
    return nullptr;
  }
}

Shared<Player> Model::TryLoadingCorrupted(const platform::Path& path) {
  try {
    platform::Bytes bytes = platform::ReadBytes(path);
    PlayerFile::RepairLibraryName(bytes);
    return PlayerFromBytes(bytes);
  } catch (const std::exception& error) {
    Log::LogException("TryLoadingCorrupted", error);
    return nullptr;
  }
}

}  // namespace game::model
