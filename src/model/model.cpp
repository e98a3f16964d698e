/*
 * Creates, saves, merges and replaces the player's record, along with the manager, product
 * provider and store built on it. CreatePlayer makes a new record and new services, while
 * SetPlayer puts a downloaded record under the manager that exists. Both save through SavePlayer,
 * which stamps the record, writes it to disk and, for a signed-in player who may sync, schedules
 * an upload.
 */
#include "model/model.h"

#include <cerrno>
#include <functional>
#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/player_manager.h"
#include "model/save/player_file.h"
#include "platform/build_info.h"
#include "services/social/social_manager.h"
#include "store/game_product_provider.h"
#include "store/store.h"

namespace game::model {

namespace {

constexpr int FirstHeroID = 4;
constexpr int TutorialHeroes = 3;
constexpr int DebugCards = 1000;
constexpr float SyncDelay = 0.25f;
constexpr char CloudSaveName[] = "player";

/// Tells two records apart in the log.
std::string Describe(const Player* player) {
  if (!player) return "0/0/(null)";
  // The hash is of the address, so two records with equal contents still look different.
  return engine::Format("{0}/{1}/{2}", std::hash<const Player*>()(player), player->Starts,
                        DateTimeExtensions::ToTimeStampString(player->LastUpdated));
}

/// The reason that the player is told, in plain words.
std::string SaveFaultKey(const std::exception& error) {
  const auto* const io = dynamic_cast<const platform::IoError*>(&error);
  // An error of another kind gets an empty code, which matches neither group below and ends as
  // "save_fault_other".
  const std::error_code code = io ? io->Code() : std::error_code();
  // std::errc has no name for an exhausted quota, so its raw value is compared.
  if (code == std::errc::no_space_on_device || code == std::errc::file_too_large || code.value() == EDQUOT) {
    return "save_fault_full";
  }
  if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
      code == std::errc::read_only_file_system) {
    return "save_fault_denied";
  }
  return "save_fault_other";
}

}  // namespace

ENGINE_COMPONENT(Model);

void Model::Bind(engine::Fields& fields) { fields("SpriteHash", sprites); }

engine::Sprite Model::SpriteForName(std::string_view spriteName) const {
  // The sprites listed on this component win over the engine's search by name.
  const engine::Sprite listed = sprites[spriteName];
  return listed ? listed : engine::Sprite::Find(spriteName);
}

void Model::BuildServices() {
  playerManager = Make<model::PlayerManager>(player);
  productProvider = Make<GameProductProvider>(GetDefinitions());
  // Built from the other two, so it comes last.
  store = Make<game::Store>(productProvider, playerManager);
}

void Model::CreatePlayer() {
  // The first gifts go by the manager's island, which must not be that of the player before.
  const auto formerManager = std::exchange(playerManager, nullptr);
  player = model::Player::Create(*this, 0);
  // AddHeroCard below needs the manager that this makes for the new record.
  BuildServices();

  player->Gold = Config::StartGold;
  player->Diamonds = Config::StartDiamonds;
  player->Analytics->InstallDate = engine::Clock::LocalNow();
  playerManager->AddHeroCard(GetDefinitions().HeroWithID(FirstHeroID), 1);
  player->isNewPlayerToNewOffers = true;
  SetNewPlayerOfferStats();
  SavePlayer(*player);
  Log::d("Player successfully created!");
  // The former manager is still held by the local above, so it outlives the listeners' move to the
  // new one.
  OnRebuilt.Raise();
}

void Model::ResetPlayer() {
  Log::d("Reset Player ...");
  engine::Guarded([] { platform::DeleteFile(SaveFiles::Current()); });
  CreatePlayer();
  // CreatePlayer has saved already, so the raised count needs a save of its own.
  ++player->Starts;
  SavePlayer(*player);
}

void Model::SetNewPlayerOfferStats() {
  model::Player& p = *player;
  p.timeForStarterPack = p.timeForFirstHunterPack = p.timeForOpenAppPopup = p.timeForLastTryPopup = {};
  p.cooldownForNextOpenAppPopup = p.cooldownForNextLastTryPopup = {};
  p.starterPackTimeGoing = p.canShowStarterPack = p.starterPackShowed = p.starterPackPurchased = false;
  p.firstHunterPackTimeGoing = p.canShowFirstHunterPack = p.firstHunterPackShowed = false;
  p.openAppTimeGoing = p.openAppPopupFirstTrigger = p.canUseLastTryRevive = false;
  p.numberOfUnlockedHunters = TutorialHeroes;
  p.lastTryTimeEnded = true;
  p.timesShowedLastTryPopup = p.levelFailedToShowOffer = 0;
  SavePlayer(p);
}

void Model::SavePlayer(model::Player& playerToSave) {
  // Addresses are compared, not contents. Even an equal copy is refused, so a caller that kept a
  // replaced record cannot write it over the current one.
  if (&playerToSave != player.get()) {
    Log::e("*** Model.SavePlayer() - Invalid playerToSave= %@ (Model.player= %@)", Describe(&playerToSave),
           Describe(player.get()));
    return;
  }

  files.AdvanceRing();
  // Set before encoding, so that the file carries it. Install also compares this stamp to learn
  // whether a candidate was saved during its post-load steps.
  player->LastUpdated = engine::Clock::UtcNow();
  Log::d("Save Player ... (Starts = %@; LastUpdated = %@)", player->Starts,
         DateTimeExtensions::ToTimeStampString(player->LastUpdated));
  // The upload takes the record from memory after a delay, so it does not depend on the write
  // below succeeding.
  if (player->MaySync && GameManager::Social() && GameManager::Social()->IsSignedIn()) ScheduleSync();
  try {
    files.WriteCurrent(PlayerFile::Encode(*player));
    if (std::exchange(saveFault, std::nullopt)) Log::i("Saving works again");
    // Cleared on success and left alone on failure: a run of failing saves is told once, and a
    // fault after a recovery is told anew.
    saveFaultTold = false;
  } catch (const std::exception& error) {
    Log::LogException("SavePlayer", error);
    // The record stays in memory, whole, and the next save writes all of it.
    saveFault = SaveFaultKey(error);
  }
}

void Model::ScheduleSync() {
  Log::d("Schedule Sync ...");
  // Each call restarts the wait of 0.25 seconds. Calls at 0, 0.1 and 0.2 seconds lead to one
  // upload, at about 0.45.
  syncRoutine.Stop();
  syncRoutine = StartRoutine(Sync());
}

engine::Routine Model::Sync() {
  co_await engine::Seconds(SyncDelay);
  // The wait is over, so the handle is let go; it stands only for an upload that is still waiting.
  syncRoutine = {};
  // A cloud check began meanwhile: what it decides comes first, and this save may be the very game it asks about.
  if (!player->MaySync) co_return;
  Log::d("Syncing ...");
  GameManager::Social()->WriteSaveGame(
      CloudSaveName, player,
      {this, [](bool uploaded) { Log::d(uploaded ? "Success: Uploading SaveGame" : "Error: Uploading SaveGame"); }});
}

void Model::SetPlayer(Shared<model::Player> restored, bool refresh) {
  // The merge reads the record that Install is about to replace, so it goes first. Install may
  // throw, so the manager is switched only after it, yet before CatchUpWithTheGame, which works
  // through the manager.
  MergePlayer(*player, *restored);
  Install(restored);
  playerManager->SetPlayer(player);
  CatchUpWithTheGame();
  SavePlayer(*player);
  if (refresh) engine::Scenes::Load(engine::Scenes::ActiveName());
}

void Model::MergePlayer(const model::Player& oldPlayer, model::Player& newPlayer) {
  Log::d("Model.MergePlayer(%@, %@)", Describe(&oldPlayer), Describe(&newPlayer));
  newPlayer.Starts = oldPlayer.Starts;
  newPlayer.TimeChests = oldPlayer.TimeChests;
  newPlayer.SpinWheel = oldPlayer.SpinWheel;
  newPlayer.DailyEvent = oldPlayer.DailyEvent;
  newPlayer.FreePouch = oldPlayer.FreePouch;
  newPlayer.InfiniteEnergyDone = oldPlayer.InfiniteEnergyDone;
  newPlayer.MissingEnergyStamp = oldPlayer.MissingEnergyStamp;
  newPlayer.DailyLogin = oldPlayer.DailyLogin;
  // Made invalid instead of copied, so neither record's expiry time carries over.
  newPlayer.DailyCardsExpireTime = DateTimeExtensions::GetInvalid();
}

void Model::MergePlayerPreloadData(const Shared<model::Player>& playerFrom, bool mergeBirthdate, bool mergeGdpr) {
  if (!playerFrom) return;
  bool changed = false;
  if (mergeBirthdate && DateTimeExtensions::IsValid(playerFrom->Birthdate)) {
    Log::d("Merge Player birthdate: %@", playerFrom->Birthdate);
    Log::d("Merge Player legal age: %@", playerFrom->LegalAge);
    player->Birthdate = playerFrom->Birthdate;
    player->LegalAge = playerFrom->LegalAge;
    changed = true;
  }

  constexpr std::array Consents{std::pair{"Ads", &model::Player::GdprConsentAds},
                                std::pair{"Offers", &model::Player::GdprConsentOffers},
                                std::pair{"OutsideAds", &model::Player::GdprConsentOutsideAds}};
  for (const auto& [name, consent] : Consents) {
    const auto answer = *playerFrom.*consent;
    // NotAsked is no answer, and must not wipe one that the current player has already given.
    if (!mergeGdpr || answer == model::Player::GdprConsentStatus::NotAsked) continue;
    Log::d("Merge Player GDPR-%@: %@", name, answer);
    *player.*consent = answer;
    changed = true;
  }
  // One save covers the birthdate and the consents together, and none happens when nothing was
  // taken over.
  if (changed) SavePlayer(*player);
}

void Model::UnlockAllHeroes() {
  if (!platform::IsDebugBuild()) return;
  for (const auto& hero : GetDefinitions().database.heroList) playerManager->AddHeroCard(hero, DebugCards);
  Log::d("Added set of hero cards");
}

void Model::UnlockAllItems() {
  if (!platform::IsDebugBuild()) return;
  for (const auto& item : GetDefinitions().database.itemList) playerManager->AddItemCard(item, DebugCards);
  Log::d("Added set of item cards");
}

}  // namespace game::model
