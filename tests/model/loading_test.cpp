/*
 * Starts the game over folders of good, damaged, old and missing saves, and checks which record is
 * played and what becomes of the files. SetUp keeps a new player's save as a template and clears
 * the saves; a test then lays out files, calls Restart and compares the player in memory with the
 * files on disk. Other tests cover writes that fail and replacing the player while the game runs.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "model_fixture.h"

namespace game::model {

namespace {

using platform::FileExists;
using platform::ReadBytes;

class LoadingTest : public ModelTest {
 protected:
  void SetUp() override {
    // The base starts a game on the empty folder, and that game's save is read next. Deleting the
    // saves afterwards leaves the game running with its 200 gold, but without a file or a backup.
    ModelTest::SetUp();
    firstRun = ReadBytes(DataFile("player.sav"));
    for (const auto& file : platform::ListFiles(platform::DataFolder(), "*.sav")) platform::DeleteFile(file);
  }

  /// Writes a new player's record, told apart by its gold.
  void Put(const char* name, int gold, int savedInMinute = 0, const std::function<void(Player&)>& change = {}) {
    const auto record = PlayerFile::Decode(firstRun);
    record->Gold = gold;
    record->LastUpdated = engine::DateTime(2026, 1, 1, 0, savedInMinute);
    if (change) change(*record);
    platform::WriteBytes(DataFile(name), PlayerFile::Encode(*record));
  }
  static void Spoil(const char* name) { platform::WriteText(DataFile(name), "spoilt"); }
  // Such a record decodes but cannot be played, a different failure from Spoil, whose bytes do not
  // decode at all.
  static void AddUnknownLevel(Player& record) { record.Progress[9999] = Make<Level>(); }

  platform::Bytes firstRun;
  test::LogCapture log;
};

TEST_F(LoadingTest, AFirstRunMakesANewPlayer) {
  const auto saved = PlayerFile::Decode(firstRun);
  EXPECT_EQ(std::tuple(saved->Version, saved->Gold, saved->Diamonds, saved->Island, saved->RandomFreeGold),
            std::tuple(15, 200, 50, 1, 1));
  EXPECT_EQ(std::ssize(saved->Islands), GameManager::GetLastIsland());
  EXPECT_EQ(saved->Team->MemberHeroes.at(0)->HeroIdentifier, 4);
  EXPECT_EQ(saved->TutorialProgress->Progress, TutorialProgress::ProgressFlags::ItemsRemoved);
  EXPECT_TRUE(saved->IsUnderage());
  EXPECT_TRUE(saved->DailyLogin->CanBeOpened());
  EXPECT_FALSE(saved->CurrentMinings);
  // The collections are new ones: the dictionaries that nothing filled have no table yet.
  for (const int hashSize : {saved->Boosters.HashSize(), saved->Offers.HashSize(), saved->Progress.HashSize()})
    EXPECT_EQ(hashSize, 0);
  // One hero was added: the first addition makes room for four, as in a .NET list, and counts as
  // one change.
  EXPECT_EQ(std::tuple(saved->Heroes.Capacity(), saved->Heroes.Version()), std::tuple(4u, 1));
  EXPECT_EQ(saved->Notifications.Capacity(), 0u);
  EXPECT_EQ(saved->MissingEnergyStamp.Capacity(), 20u);
}

TEST_F(LoadingTest, TheVeteranLoadsUnderEitherLibraryName) {
  for (const auto& [sample, isClean] : {std::pair{"legacy-assembly.sav", false}, {"veteran.sav", true}}) {
    platform::WriteBytes(DataFile("player.sav"), Sample(sample));
    Restart();
    EXPECT_EQ(player->Gold, 43210);
    EXPECT_EQ(player->Team->MemberHeroes.at(0)->EquippedItem(), player->OwnedItemWithIdentifier(3));
    // Only a record that loads without repair is copied to player-000.sav. The sample that needs
    // repair goes first, while no such copy exists yet.
    EXPECT_EQ(FileExists(DataFile("player-000.sav")), isClean);
  }
  EXPECT_EQ(ReadBytes(DataFile("player-000.sav")), Sample("veteran.sav"));
}

TEST_F(LoadingTest, TheRingHoldsTheTenSavesBefore) {
  // The saves hold 201 to 215 in turn. Each puts the record it replaces into the ring, so 215 is
  // in player.sav and the ring ends with 214 down to 205.
  for (int i = 0; i < 15; ++i) manager->AddGold(1);
  std::vector<int> gold;
  for (const auto& backup : SaveFiles::ReadBackups()) gold.push_back(backup.player->Gold);
  EXPECT_THAT(gold, ElementsAre(214, 213, 212, 211, 210, 209, 208, 207, 206, 205));
}

TEST_F(LoadingTest, TheLatestBackupThatCanBePlayedIsRestoredAndSpared) {
  Spoil("player.sav");
  // Slot 8 is the newest but cannot be played, and slot 9 does not decode. Slots 2 and 7 share
  // minute 5 and the tie goes to slot 2, hence gold 2.
  Put("player-000.sav", 1, 1);
  Put("player-002.sav", 2, 5);
  Put("player-007.sav", 3, 5);
  Put("player-008.sav", 4, 9, AddUnknownLevel);
  Spoil("player-009.sav");
  Restart();
  EXPECT_EQ(player->Gold, 2);
  EXPECT_EQ(platform::ReadText(DataFile("new_corrupt20260302120000.sav")), "spoilt");
  EXPECT_FALSE(FileExists(DataFile("player-003.sav")));

  platform::DeleteFile(DataFile("player.sav"));
  Restart();
  EXPECT_EQ(player->Gold, 2);
}

TEST_F(LoadingTest, ARecordThatCannotBePlayedLeavesTheCleanCopyAlone) {
  Put("player-000.sav", 1);
  // This newer record decodes, yet it must not replace the clean copy before it has proved
  // playable, or the only good backup would be lost.
  Put("player.sav", 2, 5, AddUnknownLevel);
  Restart();
  EXPECT_EQ(player->Gold, 1);
  EXPECT_EQ(Saved("player-000.sav")->Gold, 1);
}

TEST_F(LoadingTest, AnUnreadableSaveIsMovedAside) {
  Spoil("player.sav");
  Restart();
  EXPECT_EQ(Saved()->Gold, Config::StartGold);
  EXPECT_EQ(platform::ReadText(DataFile("new_corrupt20260302120000.sav")), "spoilt");
}

TEST_F(LoadingTest, WhatStandsInPlaceOfAFileNeitherStopsTheStartNorSetsTheRecordAside) {
  namespace fs = std::filesystem;
  const auto folder = [](const char* name) { return [=] { fs::create_directory(DataFile(name)); }; };
  // Opening a pipe for reading waits for a writer, so a start that simply opened the file would
  // hang here.
  const auto pipe = [](const char* name) { return [=] { mkfifo(DataFile(name).c_str(), 0600); }; };
  struct Case {
    const char* name;
    std::function<void()> standIn;
    int gold;
  };
  for (const auto& [name, standIn, gold] : {
           Case{"game.log", folder("game.log"), 7},
           Case{"game.log", pipe("game.log"), 7},
           Case{"CombatLog.txt", pipe("CombatLog.txt"), 7},
           Case{"Quenmark.Analytics.eventCount.data", folder("Quenmark.Analytics.eventCount.data"), 7},
           Case{"preferences.json", folder("preferences.json"), 7},
           // No record at all: the backup is restored.
           Case{"player.sav", pipe("player.sav"), 3},
           Case{"player.sav", folder("player.sav"), 3},
       }) {
    SCOPED_TRACE(name);
    for (const auto& file : platform::ListFiles(platform::DataFolder(), "*.sav")) platform::DeleteFile(file);
    Put("player.sav", 7, 5);
    Put("player-004.sav", 3, 1);
    // The name may be taken by the record just written, and neither a folder nor a pipe can be
    // made over an existing file.
    fs::remove_all(DataFile(name));
    standIn();
    Restart();
    EXPECT_EQ(player->Gold, gold);
    EXPECT_THAT(platform::ListFiles(platform::DataFolder(), "new_corrupt*"), IsEmpty());
    manager->AddGold(1);
    // Only a folder cannot be replaced.
    if (!fs::is_directory(DataFile("player.sav"))) EXPECT_EQ(Saved()->Gold, gold + 1);
    // A new run begins with the folder as it found it.
    GameManager::Get()->Host().DestroyImmediately();
    fs::remove_all(DataFile(name));
  }
  Restart();
}

TEST_F(LoadingTest, AStartOnAFullDiskKeepsTheRecordAndSavesOnceThereIsRoom) {
  const test::SmallDisk disk("small");
  if (!disk.IsMounted()) GTEST_SKIP() << "no disk could be mounted";
  // The old run ends before the folder changes, and the record is written before the disk fills
  // up, since Put needs room too.
  GameManager::Get()->Host().DestroyImmediately();
  platform::SetDataFolder(disk.Path());
  Put("player.sav", 7);
  disk.FillUp();
  Restart();
  EXPECT_EQ(player->Gold, 7);
  EXPECT_THAT(platform::ListFiles(disk.Path(), "new_corrupt*"), IsEmpty());

  disk.MakeRoom();
  manager->AddGold(1);
  EXPECT_EQ(Saved()->Gold, 8);
  // The game has to end before `disk` goes out of scope.
  GameManager::Get()->Host().DestroyImmediately();
}

/// Every file of the ring decodes.
void ExpectOnlyRecordsInTheRing() {
  for (const auto& file : platform::ListFiles(platform::DataFolder(), "player-0*.sav")) {
    EXPECT_NO_THROW(PlayerFile::Decode(ReadBytes(file))) << file;
  }
}

TEST_F(LoadingTest, AnUnreadableRecordIsKeptAsideOnceAndNeverCopiedOverABackup) {
  platform::Bytes noise(3 << 20);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
  const std::vector<std::pair<const char*, platform::Bytes>> unreadable{{"empty", {}}, {"noise", noise}};
  std::vector<std::string> setAside;
  for (const auto& [name, bytes] : unreadable) {
    SCOPED_TRACE(name);
    // The first round can leave a clean copy here, which is a backup too and could be restored in
    // place of slot 10.
    platform::DeleteFile(DataFile("player-000.sav"));
    for (int slot = 1; slot <= SaveFiles::RingSize; ++slot) {
      // Slot 1 holds 11 gold and slot 10 holds 20 with the latest minute, so 20 is restored. The
      // 20 additions below go round the ring of ten twice and end at 40.
      Put(engine::Format("player-{0:D3}.sav", slot).c_str(), 10 + slot, slot);
    }
    platform::WriteBytes(DataFile("player.sav"), bytes);
    Restart();
    EXPECT_EQ(player->Gold, 20);
    for (int i = 0; i < 2 * SaveFiles::RingSize; ++i) manager->AddGold(1);
    ExpectOnlyRecordsInTheRing();
    EXPECT_EQ(SaveFiles::ReadBackups().size(), SaveFiles::RingSize);
    Restart();
    EXPECT_EQ(player->Gold, 40);
    // Both were set aside in the same second, and neither replaced the other.
    setAside.clear();
    for (const auto& file : platform::ListFiles(platform::DataFolder(), "new_corrupt*")) setAside.push_back(file);
  }
  // The names are in sorted order and '-' comes before '.', so the file set aside second, the
  // noise, stands first.
  ASSERT_THAT(setAside,
              ElementsAre(DataFile("new_corrupt20260302120000-2.sav"), DataFile("new_corrupt20260302120000.sav")));
  EXPECT_EQ(ReadBytes(setAside[0]), noise);
  EXPECT_THAT(ReadBytes(setAside[1]), IsEmpty());
}

TEST_F(LoadingTest, ARecordSpoiltWhileTheGameRunsIsNotCopiedIntoTheRing) {
  manager->AddGold(1);
  Spoil("player.sav");
  // The first of these saves finds the spoilt file in place. It must write the record from memory
  // without taking that file for a backup: 201 + 3 = 204.
  for (int i = 0; i < 3; ++i) manager->AddGold(1);
  ExpectOnlyRecordsInTheRing();
  EXPECT_EQ(Saved()->Gold, 204);
}

TEST_F(LoadingTest, TheLastRecoveryFileWins) {
  Put("player.sav", 1);
  // Both recovery files carry the same time, and the one whose name sorts last wins.
  Put("corrupt_a.sav", 2);
  Put("corrupt_b.sav", 3);
  Restart();
  for (const char* name : {"player.sav", "new_corrupt_player.sav", "old_corrupt_player.sav"})
    EXPECT_EQ(Saved(name)->Gold, 3);
  EXPECT_THAT(SaveFiles::RecoverySources(), IsEmpty());
}

TEST_F(LoadingTest, ARecoveryKeepsACurrentSaveThatDoesNotDecodeAside) {
  // This takes the name that the spoilt save would get, so that one has to be given the suffix -2.
  platform::WriteText(DataFile("new_corrupt20260302120000.sav"), "older");
  Spoil("player.sav");
  Put("corrupt_a.sav", 3);
  Restart();
  EXPECT_EQ(Saved()->Gold, 3);
  EXPECT_EQ(platform::ReadText(DataFile("new_corrupt20260302120000.sav")), "older");
  EXPECT_EQ(platform::ReadText(DataFile("new_corrupt20260302120000-2.sav")), "spoilt");
  ExpectOnlyRecordsInTheRing();
}

TEST_F(LoadingTest, AFullDiskDestroysNoFile) {
  for (int i = 0; i < 12; ++i) manager->AddGold(1);
  // Writing past the limit raises SIGXFSZ, which would kill the process; when it is ignored, the
  // write fails instead, much as on a full disk. Only the soft limit is lowered, so it can be
  // raised again.
  const auto disposition = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{1000, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
  for (int i = 0; i < 12; ++i) manager->AddGold(1);
  limit.rlim_cur = RLIM_INFINITY;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, disposition);

  // The first 12 additions reached the disk, 200 to 212. The next 12 stayed in memory until Save
  // writes 224.
  EXPECT_EQ(Saved()->Gold, 212);
  EXPECT_EQ(SaveFiles::ReadBackups().size(), SaveFiles::RingSize);
  manager->Save();
  EXPECT_EQ(Saved()->Gold, 224);
}

TEST_F(LoadingTest, DyingInTheMiddleOfASaveLosesOnlyThatChange) {
  manager->AddGold(1);
  const auto dieWhileWriting = [&] {
    // The ring's copy fits under the limit, and the longer record does not.
    const rlimit limit{platform::FileSize(DataFile("player.sav")), RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    player->Name = "A longer name";
    manager->AddGold(1);
  };
  // EXPECT_EXIT runs the lambda in a child process, so the limit, the longer name and the 202 gold
  // die with it. This process then reads the 201 saved before.
  EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");
  Restart();
  EXPECT_EQ(player->Gold, 201);
}

TEST_F(LoadingTest, ACloudRestoreKeepsTheTimersAndTheListeners) {
  manager->SubtractEnergy(3);
  Hear(manager->OnGoldAmountChanged, "gold");
  const auto restored = PlayerFile::Decode(firstRun);
  restored->Gold = 5;
  restored->TutorialProgress->SetDailyCardPacksIntroduced();
  GameManager::Model()->SetPlayer(restored, false);
  manager->AddGold(1);
  EXPECT_EQ(Saved()->Gold, 6);
  // The restored record dates from before the energy was spent, so 7 shows that the missing energy
  // is carried over from the running player. `player` still points to that one, as only Restart
  // renews it.
  EXPECT_EQ(restored->CurrentEnergy(), 7);
  EXPECT_EQ(restored->DailyLogin, player->DailyLogin);
  EXPECT_TRUE(manager->CardPacksExpired(engine::Clock::UtcNow()));
  EXPECT_THAT(heard, ElementsAre("gold"));

  const auto newer = PlayerFile::Decode(firstRun);
  AddUnknownLevel(*newer);
  // A record that cannot be played is refused, and both the current player and the file stay as
  // they were.
  EXPECT_ANY_THROW(GameManager::Model()->SetPlayer(newer, false));
  EXPECT_EQ(GameManager::Model()->Player(), restored);
  EXPECT_EQ(Saved()->Gold, 6);
}

TEST_F(LoadingTest, AResetOwesNothingToThePlayerBefore) {
  Win(1);
  player->Island = 5;
  Hear(GameManager::Model()->OnRebuilt, "rebuilt");
  GameManager::Model()->ResetPlayer();
  EXPECT_EQ(Saved()->Starts, 1);
  EXPECT_THAT(heard, ElementsAre("rebuilt"));
  // Read through GameManager, as `player` still holds the record from before the reset, with
  // island 5.
  for (const auto& gift : GameManager::Player()->DailyLogin->Rewards) {
    if (gift->reward == DailyLogin::RewardID::Coins) EXPECT_EQ(gift->amount, 10);
  }
}

TEST_F(LoadingTest, MissingEnergyIsSpacedAnewFromTheLoad) {
  manager->SubtractEnergy(4);
  // The four stamps lie 600 seconds apart. After 1099.5 seconds the first has passed and the
  // second is 100.5 away, which rounds to 100; the others are set to 1200 and 1800 from the load
  // instead of keeping 700.5 and 1300.5.
  Pass(1099.5);
  Restart();
  std::vector<int> due;
  for (const auto& stamp : player->MissingEnergyStamp)
    due.push_back(engine::RoundToInt((stamp->date - engine::Clock::UtcNow()).TotalSeconds()));
  EXPECT_THAT(due, ElementsAre(100, 1200, 1800));
}

TEST_F(LoadingTest, EachOldVersionIsBroughtUpToDate) {
  // The same sample is marked with each version in turn. Version 12, for instance, keeps its 3
  // items and 2 boosters, gets its birth date moved to the first of that month a year later, and
  // ends up with the special offer.
  for (int version = 0; version <= Player::CurrentVersion; ++version) {
    SCOPED_TRACE(version);
    const auto old = PlayerFile::Decode(Sample("veteran.sav"));
    old->Version = version;
    old->Birthdate = engine::DateTime(2005, 3, 17);
    old->Offer = Make<StoreOffer>(100);
    old->Tuts2Played = 2;
    platform::WriteBytes(DataFile("player.sav"), PlayerFile::Encode(*old));
    Restart();

    const auto saved = Saved();
    EXPECT_EQ(std::tuple(saved->Version, saved->Gold, saved->Island), std::tuple(15, 43210, 2));
    EXPECT_EQ(saved->TutorialProgress->ItemsIntroduced(), version >= 6);
    EXPECT_TRUE(saved->TutorialProgress->SpinWheelIntroduced());
    EXPECT_EQ(saved->Items.size(), version < 8 ? 0 : 3);
    EXPECT_EQ(saved->Boosters.size(), version < 10 ? 0 : 2);
    EXPECT_EQ(saved->Birthdate, version < 9    ? DateTimeExtensions::GetInvalid()
                                : version < 14 ? engine::DateTime(2006, 3, 1)
                                               : old->Birthdate);
    EXPECT_EQ(saved->Offers.contains(Config::InAppSpecial1), version > 0 && version < 15);
    // A step that makes a collection anew leaves it without room, and a dictionary without a table.
    EXPECT_EQ(std::tuple(saved->Notifications.Capacity(), saved->TutorialProgress->HeroSpecials.Capacity(),
                         saved->Boosters.HashSize()),
              std::tuple(version < 3 ? 0u : 4u, version < 7 ? 0u : 4u, version < 10 ? 0 : 3));
  }
}

}  // namespace

}  // namespace game::model
