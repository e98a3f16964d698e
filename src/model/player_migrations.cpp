/*
 * Brings a new or loaded player to the current version and makes it ready for play. Loading first
 * fills in missing parts, then binds records and levels to the game's data, resets the session,
 * runs the outstanding migrations and at last rebuilds the energy queue. Creating a player runs
 * the same migrations, so they also give a new record its starting values. Each migration may rely
 * on what the earlier ones set up, so their order matters.
 */
#include <array>
#include <limits>
#include <stdexcept>

#include "backend/native/native.h"
#include "engine/core/clock.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "foundation/text/string_extensions.h"
#include "model/model.h"
#include "model/player_manager.h"

namespace game::model {

namespace {

using DateTimeExtensions::GetInvalid;

// Must not be 0, because PostDeserializeNew takes a queue without capacity for one that the file
// lacked.
constexpr std::size_t EnergyQueueCapacity = 20;

engine::Queue<Shared<TimeStamp>> NewEnergyQueue() { return engine::Queue<Shared<TimeStamp>>(EnergyQueueCapacity); }

// Gives each saved level its definition. A saved id that the game does not know throws, which ends
// the loading.
void InitializeLevels(Player& player) {
  for (const auto& [id, level] : player.Progress) {
    const auto levelInfo = GameManager::GetLevel(id);
    if (!levelInfo) throw std::out_of_range(engine::Format("the game has no level {0}", id));
    level->Initialize(*levelInfo);
  }
}

void MigrateToV1(Player& player) {
  player.UUID = zarvo::common::Native::DeviceUUID();
  Log::d("UUID: %@", player.UUID);
  player.Offer = nullptr;
}

void MigrateToV2(Player& player) {
  player.Achievements = {};
  player.LastUpdated = engine::Clock::UtcNow();
  player.WasSignedIn = false;
}

void MigrateToV3(Player& player) {
  for (const auto& [id, level] : player.Progress) {
    for (const auto& quest : level->Quests) quest->ForceComplete();
  }
  // The sum is worked out from the keys: 4 keys with island 3 as the last unlocked give 12. A
  // player without a key chest gets a new one.
  if (player.KeyChest) {
    player.KeyChest->Sum = player.KeyChest->Keys * PlayerManager(player.shared_from_this()).LastUnlockedIsland();
  } else {
    player.KeyChest = Make<KeyChest>();
  }
  player.NotificationId = 0;
  player.Notifications = {};
  player.NotificationsEnabled = player.PushEnabled = player.Analytics->EnabledPush = false;
  player.Analytics->KeyChestsOpened = player.Analytics->TimeChestsOpened = 0;
}

void MigrateToV4(Player& player) {
  player.Dragons = player.Island = player.GetLastIsland();
  player.Islands = {};
  // Islands below the player's own count as done: with Island at 3 and five islands in the game, 1
  // and 2 are completed while 3, 4 and 5 stay open.
  for (int id = 1; id <= GameManager::GetLastIsland(); ++id) {
    player.Islands.push_back(Make<Island>(id));
    if (id < player.Island) player.Islands.back()->ForceCompleteAll();
  }
  player.Booleans = Player::BoolFlags::None;
}

void MigrateToV5(Player& player) {
  // One counter, starting at 0, for each island up to the player's last.
  player.Analytics->EnemiesKilledOnIsland = engine::List<int>(std::vector<int>(player.GetLastIsland(), 0));
}

void MigrateToV6(Player& player) {
  player.DailyLogin = Make<DailyLogin>();
  player.DailyLogin->Reset(false);

  Log::d("Tuts2Played: %d", player.Tuts2Played);
  Log::d("Tuts3Played: %d", player.Tuts3Played);
  // The reference lets the lines below work on the object just stored in the player.
  TutorialProgress& tutorial = *(player.TutorialProgress = Make<TutorialProgress>());
  const auto& team = player.Team->MemberHeroes;
  // True when the player's only item is not yet worn by the first member of the team.
  const bool firstItemWaits = player.Items.size() == 1 && !team.empty() && !team.front()->EquippedItem();
  // The counters become separate flags, and the thresholds add up: Tuts2Played at 3 marks key
  // chest, spin wheel and items as introduced. The first-item flag is the exception, as it is set
  // only at exactly 2.
  if (player.Tuts2Played >= 1) tutorial.SetKeyChestIntroduced();
  if (player.Tuts2Played >= 2) tutorial.SetSpinWheelIntroduced();
  if (player.Tuts2Played == 2 && firstItemWaits) tutorial.SetFirstItemAwarded();
  if (player.Tuts2Played >= 3) tutorial.SetItemsIntroduced();
  if (player.Tuts3Played >= 1) tutorial.SetIsland2Introduced();
  if (player.Tuts3Played >= 2) tutorial.SetFusingIntroduced();
}

void MigrateToV7(Player& player) {
  player.TimeChests.clear();
  player.MissingEnergyStamp = NewEnergyQueue();
  player.Analytics->RanOutOfEnergy = 0;
  // Needs the TutorialProgress that MigrateToV6 made.
  player.TutorialProgress->InitializeSpecials();
}

void MigrateToV8(Player& player) {
  // The slots let go of their items before the list is cleared, so none keeps an item that the
  // player no longer has.
  for (const auto& slot : player.Team->MemberHeroes) slot->SetEquippedItem(nullptr);
  // Whoever loses items here is told so, and compensated, on the map.
  if (player.Items.empty()) player.TutorialProgress->SetItemsRemoved();
  player.Items.clear();
  player.SetDirty();

  player.BoughtCardPacks = {-1, -1, -1};
  player.DailyCardIDs = {0, 0, 0};
  player.DailyCardsViewed = false;
  player.DailyCardsExpireTime = GetInvalid();
  player.FreePouch = Make<FreePouch>();
}

void MigrateToV9(Player& player) {
  player.RandomFreeGold = 0;
  PlayerManager(player.shared_from_this()).ResetCardPacks();
  // GetInvalid stands for a date that is not set; MigrateToV14 tests for it before it touches the
  // birthdate.
  player.Birthdate = player.InfiniteEnergyDone = GetInvalid();
  player.LegalAge = std::numeric_limits<int>::max();
  player.DamageModifier = 1;
}

void MigrateToV10(Player& player) { player.Boosters = {}; }

void MigrateToV11(Player& player) { player.WinStreakStartTime = player.WinStreakExpireTime = GetInvalid(); }

void MigrateToV12(Player& player) {
  Analytics& counters = *player.Analytics;
  counters.TotalDailyGiftClaimed = counters.TotalCountGemPurchases = counters.TotalCountGoldPurchases = 0;
}

void MigrateToV13(Player& player) {
  if (player.Offer) player.Offer->Reason = StoreOfferReason::TeamExperience;
}

void MigrateToV14(Player& player) {
  player.GdprConsentAds = player.GdprConsentOffers = player.GdprConsentOutsideAds = Player::GdprConsentStatus::NotAsked;
  // Moves a known birthdate to the first of its month, one year later: 17 May 2000 becomes 1 May
  // 2001. Day 1 exists in each month, so the new date is valid even for 29 February.
  if (DateTimeExtensions::IsValid(player.Birthdate))
    player.Birthdate = engine::DateTime(player.Birthdate.Year() + 1, player.Birthdate.Month(), 1);
}

void MigrateToV15(Player& player) {
  player.ExtraMaxEnergy = player.ExtraHearts = 0;
  player.Offers = {};
  // Moves the single offer into the dictionary and leaves Offer null, so it is held in one place
  // only. Offers has to be emptied before this.
  if (player.Offer) player.Offers[Config::InAppSpecial1] = std::exchange(player.Offer, nullptr);
  player.CurrentMinings.reset();
}

/// By the version that each starts from.
constexpr std::array Migrations{MigrateToV1,  MigrateToV2,  MigrateToV3,  MigrateToV4,  MigrateToV5,
                                MigrateToV6,  MigrateToV7,  MigrateToV8,  MigrateToV9,  MigrateToV10,
                                MigrateToV11, MigrateToV12, MigrateToV13, MigrateToV14, MigrateToV15};
// Entry n leads from version n to n + 1, so a new migration goes at the end and CurrentVersion
// rises with it.
static_assert(Migrations.size() == Player::CurrentVersion);

}  // namespace

Shared<Player> Player::Create(Model& model, int identifier) {
  Log::d("Create Player");
  const auto player = Make<Player>();
  player->Identifier = identifier;
  // Runs before the migrations, which use Team and Analytics without testing them for null.
  player->AddMissingParts();
  player->RunAllMigrations(model);
  return player;
}

void Player::PostDeserialize(Model& model) {
  Log::d("Player::PostDeserialize()");
  Log::d("Version: %d", Version);
  SetDirty();
  AddMissingParts();

  const auto bindAll = [&](const auto& records) {
    for (const auto& record : records) record->PostDeserialize(model);
  };
  // Items and heroes are bound before the team, whose slots are saved as identifiers of both.
  bindAll(Items);
  bindAll(Heroes);
  bindAll(Monsters);
  bindAll(TimeChests);
  Team->PostDeserialize(model);
  DailyEvent->PostDeserialize(model);
  // Has to come before the migrations, since MigrateToV3 completes the quests of these levels.
  InitializeLevels(*this);
  // A damaged file can hold an empty slot, which would stop the energy queue at its first look.
  MissingEnergyStamp.RemoveAll([](const auto& stamp) { return !stamp; });

  ResetSession();
  RunAllMigrations(model);
  PostDeserializeNew();
}

// Fills only what is null and leaves loaded parts alone. The `model::` prefix is needed because
// the members hide the types of the same names.
void Player::AddMissingParts() {
  if (!Team) Team = Make<model::Team>(StringExtensions::LocalizedString("my_team"));
  if (!DailyEvent) DailyEvent = Make<model::DailyEvent>();
  // Every record is made with a wheel; one that a damaged file lacks would stop the map at its first look at it.
  if (!SpinWheel) SpinWheel = Make<model::SpinWheel>();
  if (!Analytics) Analytics = Make<model::Analytics>();
}

// None of these members is declared in the player file's schema, so they are set here after each
// load.
void Player::ResetSession() {
  IsInTutorial = IsInSpinWheel = MaySync = EnteredAge = false;
  LastNewLevelWonInSession = LastRewardedLevelInSession = LastKeyEarnedInSession = LastLevelPlayedInSession = -1;
  LastQuestLevelEarned = -1;
  LastQuestsCompleted.clear();
}

void Player::RunAllMigrations(Model& model) {
  // Version rises only after its step has returned, so a step that throws leaves it at the version
  // before. A player at 13 runs entries 13 and 14 and ends at 15; a negative or current version
  // runs none.
  for (; Version >= 0 && Version < CurrentVersion; ++Version) {
    Log::i("Migrate from v%@ to v%@", Version, Version + 1);
    Migrations[Version](*this);
  }
  // Saves even when no migration was due.
  model.SavePlayer(*this);
}

// Rebuilds the queue of missing energy while keeping its count and the wait for the next point.
// With 3 missing and 120 seconds to go, the queue is cleared, 3 are subtracted again, and the
// first stamp is dated 120 seconds from now.
void Player::PostDeserializeNew() {
  // A queue that the file lacks is read as one without room, which a saved queue never is.
  if (MissingEnergyStamp.Capacity() == 0) MissingEnergyStamp = NewEnergyQueue();
  PlayerManager manager(shared_from_this());
  manager.GetTimeStampOfLast();
  // Both values are read from the old stamps, so this has to happen before the clear.
  const int secondsToFirst = manager.GetTimeTillNextEnergy();
  const int missing = static_cast<int>(MissingEnergyStamp.size());
  MissingEnergyStamp.clear();
  manager.SubtractEnergy(missing);
  // The test keeps front() from being called on an empty queue.
  if (missing > 0) MissingEnergyStamp.front()->date = engine::Clock::UtcNow().AddSeconds(secondsToFirst);
}

}  // namespace game::model
