/*
 * Turns a player into the bytes of the save file and back, by means of one schema that names each
 * saved class, enum and member. The schema is built on first use, from cards through timers, quest
 * states and progress to the player, and is then shared by encoding, decoding and resaving. A
 * member that is not declared here is not saved. Decoding only restores the data;
 * Player::PostDeserialize has to follow before the player is used. Replacing the former library
 * name is a separate step on the raw bytes, which none of the other functions takes by itself.
 */
#include "model/save/player_file.h"

#include <algorithm>

#include "model/player.h"
#include "model/quest_states.h"
#include "platform/object_graph/schema.h"

namespace game::model::PlayerFile {

namespace {

using platform::object_graph::Schema;

// The schema's library string begins with this name, and RepairLibraryName writes it over the
// former one.
constexpr std::string_view LibraryName = "VarnothAssembly";
constexpr std::string_view FormerLibraryName = "Assembly-Quilex";
// Both names have 15 characters, so one can overwrite the other without moving a byte.
static_assert(LibraryName.size() == FormerLibraryName.size(), "the lengths in a repaired stream must stay right");

// The names and orders below are those of existing files, so none may change.

void DeclareCards(Schema& schema) {
  // These names, like WaveEnemy below, have no "Game.Model." in front, while Hero and Item do.
  // Each has to stay as the files spell it, so the difference must not be evened out.
  schema.Enum<StoneColor>("StoneColor");
  schema.Enum<Quality>("Quality");
  // Only the identifier and the player's own progress are saved, not the definition.
  // Player::PostDeserialize calls each hero after loading to bind it to the model.
  schema.Class<Hero>("Game.Model.Hero")
      .Property("HeroIdentifier", &Hero::HeroIdentifier)
      .Property("Level", &Hero::Level)
      .Property("CollectedCards", &Hero::CollectedCards)
      .Property("New", &Hero::New);
  // Declared like Hero, but as a class with an identifier name of its own.
  schema.Class<Item>("Game.Model.Item")
      .Property("ItemIdentifier", &Item::ItemIdentifier)
      .Property("Level", &Item::Level)
      .Property("CollectedCards", &Item::CollectedCards)
      .Property("New", &Item::New);
  schema.Class<WaveEnemy>("WaveEnemy")
      .Field("monsterID", &WaveEnemy::monsterID)
      .Field("healthOverride", &WaveEnemy::healthOverride)
      .Field("attackPowerOverride", &WaveEnemy::attackPowerOverride)
      .Field("turnsOverride", &WaveEnemy::turnsOverride)
      .Field("vulnerability", &WaveEnemy::vulnerability);
  // The string is the name in the file and the pointer is the member in the code: `waveEnemy` is
  // saved as "_waveEnemy". The member can be renamed as long as the string stays.
  schema.Class<Monster>("Game.Model.Monster")
      .Property("MonsterIdentifier", &Monster::MonsterIdentifier)
      .Property("DefeatedInLevel", &Monster::DefeatedInLevel)
      .Property("DefeatedDateTicks", &Monster::DefeatedDateTicks)
      .Property("New", &Monster::New)
      .Field("_waveEnemy", &Monster::waveEnemy);
  // A slot is saved as two identifiers rather than as the hero and the item themselves. That is
  // why the team is bound after the player's items and heroes when a file is loaded.
  schema.Class<HeroEquip>("Game.Model.HeroEquip")
      .Property("HeroIdentifier", &HeroEquip::HeroIdentifier)
      .Property("EquippedItemIdentifier", &HeroEquip::EquippedItemIdentifier);
  // MemberHeroes is declared with ArrayProperty, whereas the player's Items and Heroes use
  // Property. The choice belongs to the file's format just as the name does.
  schema.Class<Team>("Game.Model.Team")
      .Property("TeamName", &Team::TeamName)
      .ArrayProperty("MemberHeroes", &Team::MemberHeroes)
      .Property("Level", &Team::Level)
      .Property("ExperiencePoints", &Team::ExperiencePoints);
}

void DeclareTimers(Schema& schema) {
  // RenewOffer combines reasons bit by bit, so a saved value can be a union of several.
  schema.Enum<StoreOfferReason>("Game.Model.StoreOfferReason");
  // The plus sign is how .NET writes the name of a nested type; here RewardID belongs to
  // DailyLogin.
  schema.Enum<DailyLogin::RewardID>("Game.Model.DailyLogin+RewardID");
  // Sum is saved in its own right and not worked out from Keys on loading; only MigrateToV3
  // derives it from them.
  schema.Class<KeyChest>("Game.Model.KeyChest")
      .Property("ChestIdentifier", &KeyChest::ChestIdentifier)
      .Property("Keys", &KeyChest::Keys)
      .Property("Sum", &KeyChest::Sum);
  // Three styles of name meet in this class: "notificationKey", "_startedUnlockUptime" and
  // "m_OpenTime". Copying the style of one to another would change the format.
  schema.Class<TimeChest>("Game.Model.TimeChest")
      .Property("ChestIdentifier", &TimeChest::ChestIdentifier)
      .Property("notificationKey", &TimeChest::notificationKey)
      .Field("_startedUnlockUptime", &TimeChest::startedUnlockUptime)
      .Field("m_OpenTime", &TimeChest::openTime);
  schema.Class<GameEvent>("Game.Model.GameEvent")
      .Property("EventId", &GameEvent::EventId)
      .Property("RewardChestId", &GameEvent::RewardChestId)
      .ArrayProperty("MonsterIds", &GameEvent::MonsterIds);
  // A file without this record is still usable, since AddMissingParts makes a new one.
  schema.Class<DailyEvent>("Game.Model.DailyEvent")
      .Property("LastCompletedEventId", &DailyEvent::LastCompletedEventId)
      .Property("LastCompletedUptime", &DailyEvent::LastCompletedUptime)
      .Property("EventInProgress", &DailyEvent::EventInProgress)
      .Property("LastCompletedDate", &DailyEvent::LastCompletedDate);
  // The start and ready times have names with a bare underscore, unlike the same two members of
  // FreePouch, which are saved with "m_" and a capital.
  schema.Class<SpinWheel>("Game.Model.SpinWheel")
      .Field("_startedUnlockUptime", &SpinWheel::startedUnlockUptime)
      .Field("_readyToOpenUptime", &SpinWheel::readyToOpenUptime)
      .Field("m_OpenTime", &SpinWheel::openTime);
  // The member `isNew` is saved as "m_New", so searching the code for the saved name does not lead
  // to the member.
  schema.Class<FreePouch>("Game.Model.FreePouch")
      .Field("m_StartedUnlockUptime", &FreePouch::startedUnlockUptime)
      .Field("m_ReadyToOpenUptime", &FreePouch::readyToOpenUptime)
      .Field("m_New", &FreePouch::isNew)
      .Field("m_OpenTime", &FreePouch::openTime);
  // Serves both the player's single Offer and the entries of Offers, so a change here affects
  // both. MigrateToV13 fills in Reason for a single offer from an earlier version.
  schema.Class<StoreOffer>("Game.Model.StoreOffer")
      .Property("UntilUptime", &StoreOffer::UntilUptime)
      .Property("PricingTier", &StoreOffer::PricingTier)
      .Property("ReducedBy", &StoreOffer::ReducedBy)
      .Property("RewardChestID", &StoreOffer::RewardChestID)
      .Property("RewardGems", &StoreOffer::RewardGems)
      .Property("RewardGold", &StoreOffer::RewardGold)
      .Property("Seen", &StoreOffer::Seen)
      .Property("UntilDate", &StoreOffer::UntilDate)
      .Property("DurationInSec", &StoreOffer::DurationInSec)
      .Property("Reason", &StoreOffer::Reason);
  // The elements of the player's MissingEnergyStamp queue. After loading, PostDeserializeNew
  // builds new stamps, and takes from the saved ones their number and the time left to the next
  // energy.
  schema.Class<TimeStamp>("Game.Model.TimeStamp")
      .Field("uptime", &TimeStamp::uptime)
      .Field("utctime", &TimeStamp::utctime)
      .Field("date", &TimeStamp::date);
  schema.Class<Mining>("Game.Model.Mining").Field("startTime", &Mining::startTime).Field("endTime", &Mining::endTime);
  // This is the reward nested in DailyLogin. The Reward class of the spin wheel is a different
  // type and is not declared here, so it is not saved.
  schema.Class<DailyLogin::Reward>("Game.Model.DailyLogin+Reward")
      .Field("reward", &DailyLogin::Reward::reward)
      .Field("amount", &DailyLogin::Reward::amount)
      .Field("hasTeeth", &DailyLogin::Reward::hasTeeth)
      .Field("boosterID", &DailyLogin::Reward::boosterID);
  // Slots and Rewards are declared as arrays and the other members as single fields. MigrateToV6
  // makes the first record for players below that version.
  schema.Class<DailyLogin>("Game.Model.DailyLogin")
      .Field("TeethCollected", &DailyLogin::TeethCollected)
      .Field("NextGiftUptime", &DailyLogin::NextGiftUptime)
      .Field("NextGiftDate", &DailyLogin::NextGiftDate)
      .ArrayField("Slots", &DailyLogin::Slots)
      .ArrayField("Rewards", &DailyLogin::Rewards)
      .Field("DeadlineUptime", &DailyLogin::DeadlineUptime)
      .Field("DeadlineDate", &DailyLogin::DeadlineDate);
}

void DeclareQuestStates(Schema& schema) {
  // Declared without fields: the handlers and hasHandlers belong to the running level and are left
  // out of the file. The class itself is needed as the base of the states below.
  schema.Class<Quest::State>("Game.Model.Quest+State");
  // The second template argument names the base class. The two flags are declared once here, and
  // the island quests below name this class as their base instead of repeating them.
  schema.Class<Quest::StateGlobal, Quest::State>("Game.Model.Quest+StateGlobal")
      .Field("dismissed", &Quest::StateGlobal::dismissed)
      .Field("claimed", &Quest::StateGlobal::claimed);
  // Its name has no "Game.Model." in front, although that of its base has; this holds for all the
  // concrete states below.
  schema.Class<DefeatEnemyQuestState, Quest::StateGlobal>("DefeatEnemyQuest+State")
      .Field("killCount", &DefeatEnemyQuestState::killCount);
  // The stars of a whole island are packed into this one number, so changing how the bits are laid
  // out would change the meaning of existing files without an error.
  schema.Class<StarQuestState, Quest::StateGlobal>("StarQuest+State").Field("LevelStars", &StarQuestState::LevelStars);
  // This and the states below derive from Quest::State directly, and so have no dismissed or
  // claimed flag.
  schema.Class<CompleteLevelQuestState, Quest::State>("CompleteLevelQuest+State")
      .Field("progress", &CompleteLevelQuestState::progress)
      .Field("completed", &CompleteLevelQuestState::completed);
  schema.Class<DestroyAllTypeQuestState, Quest::State>("DestroyAllTypeQuest+State")
      .Field("goalCompleted", &DestroyAllTypeQuestState::goalCompleted)
      .Field("gameWon", &DestroyAllTypeQuestState::gameWon);
  // The colour and type variants hold the same field but need a declaration each. A state restored
  // as the wrong class would make Quest::StateAs return null.
  schema.Class<DestroyStoneColorQuestState, Quest::State>("DestroyStoneColorQuest+State")
      .Field("currentAmount", &DestroyStoneColorQuestState::currentAmount);
  schema.Class<DestroyStoneTypeQuestState, Quest::State>("DestroyStoneTypeQuest+State")
      .Field("currentAmount", &DestroyStoneTypeQuestState::currentAmount);
  schema.Class<GetNeverHitQuestState, Quest::State>("GetNeverHitQuest+State")
      .Field("gotHit", &GetNeverHitQuestState::gotHit)
      .Field("gameWon", &GetNeverHitQuestState::gameWon);
  schema.Class<HeroInTeamQuestState, Quest::State>("HeroInTeamQuest+State")
      .Field("attempted", &HeroInTeamQuestState::attempted)
      .Field("completed", &HeroInTeamQuestState::completed);
  schema.Class<KillLastEnemyStoneColorQuestState, Quest::State>("KillLastEnemyStoneColorQuest+State")
      .Field("completed", &KillLastEnemyStoneColorQuestState::completed)
      .Field("gameWon", &KillLastEnemyStoneColorQuestState::gameWon);
  schema.Class<KillLastEnemyStoneTypeQuestState, Quest::State>("KillLastEnemyStoneTypeQuest+State")
      .Field("completed", &KillLastEnemyStoneTypeQuestState::completed)
      .Field("gameWon", &KillLastEnemyStoneTypeQuestState::gameWon);
  // The flag comes before the amount, in the order of the struct; in existing files the order is
  // fixed as well.
  schema.Class<LimitStoneColorQuestState, Quest::State>("LimitStoneColorQuest+State")
      .Field("gameWon", &LimitStoneColorQuestState::gameWon)
      .Field("currentAmount", &LimitStoneColorQuestState::currentAmount);
  schema.Class<LimitStoneTypeQuestState, Quest::State>("LimitStoneTypeQuest+State")
      .Field("gameWon", &LimitStoneTypeQuestState::gameWon)
      .Field("currentAmount", &LimitStoneTypeQuestState::currentAmount);
  schema.Class<MoveLengthQuestState, Quest::State>("MoveLengthQuest+State")
      .Field("maxLength", &MoveLengthQuestState::maxLength);
  // `died` is saved as an int and gameWon as a bool, so turning the former into a flag would
  // change the type in the file.
  schema.Class<NeverDieQuestState, Quest::State>("NeverDieQuest+State")
      .Field("died", &NeverDieQuestState::died)
      .Field("gameWon", &NeverDieQuestState::gameWon);
  schema.Class<NeverUseStoneColorQuestState, Quest::State>("NeverUseStoneColorQuest+State")
      .Field("lost", &NeverUseStoneColorQuestState::lost)
      .Field("gameWon", &NeverUseStoneColorQuestState::gameWon);
  schema.Class<NeverUseStoneTypeQuestState, Quest::State>("NeverUseStoneTypeQuest+State")
      .Field("lost", &NeverUseStoneTypeQuestState::lost)
      .Field("gameWon", &NeverUseStoneTypeQuestState::gameWon);
  schema.Class<RequireStoneColorQuestState, Quest::State>("RequireStoneColorQuest+State")
      .Field("maxCount", &RequireStoneColorQuestState::maxCount);
  schema.Class<RequireStoneTypeQuestState, Quest::State>("RequireStoneTypeQuest+State")
      .Field("maxCount", &RequireStoneTypeQuestState::maxCount);
  schema.Class<TurnDamageQuestState, Quest::State>("TurnDamageQuest+State")
      .Field("completed", &TurnDamageQuestState::completed)
      .Field("currentAmount", &TurnDamageQuestState::currentAmount);
  // Each struct of quest_states.h has its entry in this function. A new kind of quest needs one
  // too, or the schema has no declaration for its state.
  schema.Class<WinInTurnsQuestState, Quest::State>("WinInTurnsQuest+State")
      .Field("turns", &WinInTurnsQuestState::turns)
      .Field("gameWon", &WinInTurnsQuestState::gameWon);
}

void DeclareProgress(Schema& schema) {
  schema.Enum<Acm::Flags>("Game.Model.Acm+Flags");
  schema.Enum<TutorialProgress::ProgressFlags>("TutorialProgress+ProgressFlags");
  // The definition and the subscription flag are not saved. A loaded quest therefore has no
  // definition, and counts as not completed, until it is given one. CurrentState is declared as
  // the base state but can hold any of the classes above.
  schema.Class<Quest>("Game.Model.Quest")
      .Field("CurrentState", &Quest::CurrentState)
      .Field("RewardClaimed", &Quest::RewardClaimed);
  // The level's definition is not in the file; InitializeLevels looks it up by ID after loading
  // and throws if there is none.
  schema.Class<Level>("Game.Model.Level")
      .Property("ID", &Level::ID)
      .Property("Won", &Level::Won)
      .Property("ClaimedReward", &Level::ClaimedReward)
      .ArrayProperty("Quests", &Level::Quests);
  // Both members are saved as fields with small initial letters, unlike ID and Quests of Level.
  schema.Class<Island>("Game.Model.Island").Field("id", &Island::id).ArrayField("quests", &Island::quests);
  schema.Class<Acm>("Game.Model.Acm")
      .Field("id", &Acm::id)
      .Field("flags", &Acm::flags)
      .Field("progress", &Acm::progress);
  // From KeyChestsOpened on, the counters stand in the order in which the migrations set them:
  // MigrateToV3 the first three, V5 the enemies, V7 the energy and V12 the last three.
  schema.Class<Analytics>("Game.Model.Analytics")
      .Field("InstallDate", &Analytics::InstallDate)
      .Field("AppSessions", &Analytics::AppSessions)
      .Field("TotalGoldEarned", &Analytics::TotalGoldEarned)
      .Field("TotalDiamondsEarned", &Analytics::TotalDiamondsEarned)
      .Field("TotalKeysEarned", &Analytics::TotalKeysEarned)
      .Field("TotalBattlesPlayed", &Analytics::TotalBattlesPlayed)
      .Field("TotalBattlesWon", &Analytics::TotalBattlesWon)
      .Field("TotalDollarAmountIAP", &Analytics::TotalDollarAmountIAP)
      .Field("TotalTimesRvGoldGet", &Analytics::TotalTimesRvGoldGet)
      .Field("TotalTimesRvDiamondsGet", &Analytics::TotalTimesRvDiamondsGet)
      .Field("TotalGemsSpentChestUnlock", &Analytics::TotalGemsSpentChestUnlock)
      .Field("KeyChestsOpened", &Analytics::KeyChestsOpened)
      .Field("TimeChestsOpened", &Analytics::TimeChestsOpened)
      .Field("EnabledPush", &Analytics::EnabledPush)
      .Field("EnemiesKilledOnIsland", &Analytics::EnemiesKilledOnIsland)
      .Field("RanOutOfEnergy", &Analytics::RanOutOfEnergy)
      .Field("TotalDailyGiftClaimed", &Analytics::TotalDailyGiftClaimed)
      .Field("TotalCountGemPurchases", &Analytics::TotalCountGemPurchases)
      .Field("TotalCountGoldPurchases", &Analytics::TotalCountGoldPurchases);
  // MigrateToV6 makes this object and sets its first flags, and MigrateToV7 calls
  // InitializeSpecials on it.
  schema.Class<TutorialProgress>("TutorialProgress")
      .Field("Progress", &TutorialProgress::Progress)
      .Field("HeroSpecials", &TutorialProgress::HeroSpecials)
      .Field("EnemySpecials", &TutorialProgress::EnemySpecials)
      .Field("BoosterIdentifiers", &TutorialProgress::BoosterIdentifiers);
  // These two are declared as dictionaries and so list no members of their own.
  schema.Dictionary<ProgressDict>("Game.Model.ProgressDict");
  schema.Dictionary<AchievementDict>("Game.Model.AchievementDict");
}

void DeclarePlayer(Schema& schema) {
  schema.Enum<Player::BoolFlags>("Game.Model.Player+BoolFlags");
  // Used by the three consent members of the player, which MigrateToV14 sets to NotAsked.
  schema.Enum<Player::GdprConsentStatus>("Game.Model.Player+GdprConsentStatus");
  // The root of the file. Version tells RunAllMigrations where to begin, so it has to be restored
  // along with the rest. Offer stays declared although MigrateToV15 empties it, because files
  // below that version still carry their offer there. Session members such as IsInTutorial are
  // missing on purpose, as ResetSession sets them. WinStreakLevel, ExtraHearts, ExtraMaxEnergy,
  // Offers and CurrentMinings are fields among properties, and must stay so.
  schema.Class<Player>("Game.Model.Player")
      .Property("Version", &Player::Version)
      .Property("Identifier", &Player::Identifier)
      .Property("Starts", &Player::Starts)
      .Property("TutsPlayed", &Player::TutsPlayed)
      .Property("Tuts2Played", &Player::Tuts2Played)
      .Property("Tuts3Played", &Player::Tuts3Played)
      .Property("TutsQuest", &Player::TutsQuest)
      .Property("Gold", &Player::Gold)
      .Property("Diamonds", &Player::Diamonds)
      .Property("Dragons", &Player::Dragons)
      .Property("Items", &Player::Items)
      .Property("Heroes", &Player::Heroes)
      .Property("Monsters", &Player::Monsters)
      .Property("TimeChests", &Player::TimeChests)
      .Property("KeyChest", &Player::KeyChest)
      .Property("Team", &Player::Team)
      .Property("DailyEvent", &Player::DailyEvent)
      .Property("SpinWheel", &Player::SpinWheel)
      .Property("Progress", &Player::Progress)
      .Property("Analytics", &Player::Analytics)
      .Property("Name", &Player::Name)
      .Property("Scale", &Player::Scale)
      .Property("UUID", &Player::UUID)
      .Property("Offer", &Player::Offer)
      .Property("Achievements", &Player::Achievements)
      .Property("LastUpdated", &Player::LastUpdated)
      .Property("WasSignedIn", &Player::WasSignedIn)
      .Property("NotificationId", &Player::NotificationId)
      .Property("Notifications", &Player::Notifications)
      .Property("NotificationsEnabled", &Player::NotificationsEnabled)
      .Property("PushEnabled", &Player::PushEnabled)
      .Property("Island", &Player::Island)
      .Property("Islands", &Player::Islands)
      .Property("Booleans", &Player::Booleans)
      .Property("DailyLogin", &Player::DailyLogin)
      .Property("TutorialProgress", &Player::TutorialProgress)
      .Property("MaxEnergy", &Player::MaxEnergy)
      .Property("MissingEnergyStamp", &Player::MissingEnergyStamp)
      .Property("InfiniteEnergyStart", &Player::InfiniteEnergyStart)
      .ArrayProperty("BoughtCardPacks", &Player::BoughtCardPacks)
      .ArrayProperty("DailyCardIDs", &Player::DailyCardIDs)
      .Property("DailyCardsExpireTime", &Player::DailyCardsExpireTime)
      .Property("DailyCardsViewed", &Player::DailyCardsViewed)
      .Property("FreePouch", &Player::FreePouch)
      .Property("Birthdate", &Player::Birthdate)
      .Property("LegalAge", &Player::LegalAge)
      .Property("DamageModifier", &Player::DamageModifier)
      .Property("RandomFreeGold", &Player::RandomFreeGold)
      .Property("InfiniteEnergyDone", &Player::InfiniteEnergyDone)
      .Property("Boosters", &Player::Boosters)
      .Field("WinStreakLevel", &Player::WinStreakLevel)
      .Property("WinStreakStartTime", &Player::WinStreakStartTime)
      .Property("WinStreakExpireTime", &Player::WinStreakExpireTime)
      .Property("GdprConsentAds", &Player::GdprConsentAds)
      .Property("GdprConsentOffers", &Player::GdprConsentOffers)
      .Property("GdprConsentOutsideAds", &Player::GdprConsentOutsideAds)
      .Field("ExtraHearts", &Player::ExtraHearts)
      .Field("ExtraMaxEnergy", &Player::ExtraMaxEnergy)
      .Field("Offers", &Player::Offers)
      .Field("CurrentMinings", &Player::CurrentMinings)
      .Property("freeDiamondRvGotTime", &Player::freeDiamondRvGotTime)
      .Property("usesForFreeDiamond", &Player::usesForFreeDiamond)
      .Property("freeGoldRvGotTime", &Player::freeGoldRvGotTime)
      .Property("usesForFreeGold", &Player::usesForFreeGold)
      .Property("numberOfUnlockedHunters", &Player::numberOfUnlockedHunters)
      .Property("isNewPlayerToNewOffers", &Player::isNewPlayerToNewOffers)
      .Property("timeForStarterPack", &Player::timeForStarterPack)
      .Property("starterPackTimeGoing", &Player::starterPackTimeGoing)
      .Property("timesShowedStarterPackPopup", &Player::timesShowedStarterPackPopup)
      .Property("canShowStarterPack", &Player::canShowStarterPack)
      .Property("starterPackShowed", &Player::starterPackShowed)
      .Property("starterPackPurchased", &Player::starterPackPurchased)
      .Property("timeForFirstHunterPack", &Player::timeForFirstHunterPack)
      .Property("firstHunterPackTimeGoing", &Player::firstHunterPackTimeGoing)
      .Property("timesShowedFirstHunterPackPopup", &Player::timesShowedFirstHunterPackPopup)
      .Property("canShowFirstHunterPack", &Player::canShowFirstHunterPack)
      .Property("idOfHunterToShowOffer", &Player::idOfHunterToShowOffer)
      .Property("firstHunterPackShowed", &Player::firstHunterPackShowed)
      .Property("timeForLastTryPopup", &Player::timeForLastTryPopup)
      .Property("cooldownForNextLastTryPopup", &Player::cooldownForNextLastTryPopup)
      .Property("lastTryTimeEnded", &Player::lastTryTimeEnded)
      .Property("timesShowedLastTryPopup", &Player::timesShowedLastTryPopup)
      .Property("levelFailedToShowOffer", &Player::levelFailedToShowOffer)
      .Property("canUseLastTryRevive", &Player::canUseLastTryRevive)
      .Property("timeForOpenAppPopup", &Player::timeForOpenAppPopup)
      .Property("cooldownForNextOpenAppPopup", &Player::cooldownForNextOpenAppPopup)
      .Property("openAppTimeGoing", &Player::openAppTimeGoing)
      .Property("openAppPopupFirstTrigger", &Player::openAppPopupFirstTrigger);
}

struct PlayerSchema : Schema {
  // The result has the form of a .NET assembly's full name: the library name, then version,
  // culture and key token.
  PlayerSchema() : Schema(std::string(LibraryName) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") {
    // The parts come first and the player last, so the classes a declaration builds on are already
    // known, such as the quest states before Quest.
    DeclareCards(*this);
    DeclareTimers(*this);
    DeclareQuestStates(*this);
    DeclareProgress(*this);
    DeclarePlayer(*this);
  }
};

const Schema& Classes() {
  // Built once, on the first call; C++ guarantees that this happens only once even when threads
  // race for it. Being const, it can then be shared by all callers.
  static const PlayerSchema schema;
  return schema;
}

}  // namespace

platform::Bytes Encode(const Player& player) { return Classes().Encode(player); }

// The player returned has no definitions bound and keeps the version of its file. PostDeserialize
// binds it and runs the migrations.
Shared<Player> Decode(platform::ByteView bytes) { return Classes().Decode<Player>(bytes); }

// Reads and writes in one step by the same schema. PostDeserialize is not called here, so the data
// is not migrated on the way.
platform::Bytes Resave(platform::ByteView bytes) { return Classes().Recode<Player>(bytes); }

// Overwrites each occurrence of the former name in place, and leaves bytes without one as they
// are. Decode and Resave do not call it, so it is up to the caller to run it before them.
void RepairLibraryName(platform::Bytes& bytes) {
  // A view of the same bytes, not a copy. It stays valid during the loop because the buffer never
  // changes its size.
  const std::string_view text = platform::AsText(bytes);
  // The search goes on behind the name just written: after a match at 40 it resumes at 55. It ends
  // when find returns npos, which also covers empty input.
  for (std::size_t at = 0; (at = text.find(FormerLibraryName, at)) != text.npos; at += LibraryName.size()) {
    std::ranges::copy(LibraryName, bytes.begin() + at);
  }
}

}  // namespace game::model::PlayerFile
