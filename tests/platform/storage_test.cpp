/*
 * Exercises files, preferences, sealed secrets and local settings on the real file system. Tests
 * plant files, folders, pipes or links under the names that the storage code uses, to imitate
 * damage or interrupted work, and then check both the answers and what is left in the folder.
 * Preferences and local settings are told to reload after their files change, which also plays the
 * part of a new run of the program.
 */
#include <functional>

#include <sys/stat.h>

#include "platform/crypto.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/key_store.h"
#include "platform/local_settings.h"
#include "platform/preferences.h"
#include "platform/uri.h"
#include "support/support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Storage : public testing::Test {
 protected:
  // The test framework builds a new fixture for every test, so each one begins with a data folder
  // of its own name and sees no files of another.
  Storage() { SetDataFolder(test::Scratch() / NewGuid()); }

  // The reload has to follow the write, or the settings read earlier could still be in use.
  static void SetLocalSettings(std::string_view json) {
    WriteText(DataFolder() / "local-settings.json", json);
    LocalSettings::Reload();
  }
};

TEST_F(Storage, FilesAreReplacedListedAndDated) {
  const Path folder = CacheFolder();
  const std::string large(100'000, '\0');
  // The brackets would be a character class in a shell pattern and match "b1.sav"; the listing
  // below expects them to be taken literally.
  WriteText(folder / "b[1].sav", large);
  // The copy is made before the original is replaced, so a.sav must keep the 100,000 zero bytes
  // while b[1].sav changes.
  CopyFile(folder / "b[1].sav", folder / "a.sav");
  WriteText(folder / "b[1].sav", "new");
  AppendText(folder / "b[1].sav", "er");
  // A folder whose name fits the pattern must stay out of the list of files.
  CreateFolder(folder / "c.sav");
  EXPECT_EQ(ReadText(folder / "a.sav"), large);
  EXPECT_EQ(ReadText(folder / "b[1].sav"), "newer");
  EXPECT_THAT(ListFiles(folder, "*.sav"), ElementsAre(folder / "a.sav", folder / "b[1].sav"));
  EXPECT_THAT(ListFiles(folder, "b[1]*"), ElementsAre(folder / "b[1].sav"));

  // The 7 extra ticks make the comparison fail if the time is rounded to a coarser unit on its way
  // to the file or back.
  const engine::DateTime time = engine::DateTime(2020, 5, 6) + engine::TimeSpan::FromTicks(7);
  SetModifiedTime(folder / "a.sav", time);
  EXPECT_EQ(ModifiedTime(folder / "a.sav"), time);
}

TEST_F(Storage, AMissingFileDiffersFromOtherFailuresAndAFailedWriteLeavesNothing) {
  EXPECT_THROW(ReadBytes(DataFolder() / "missing"), FileNotFoundError);
  EXPECT_NO_THROW(DeleteFile(DataFolder() / "missing"));
  CreateFolder(DataFolder() / "folder");
  EXPECT_THROW(ReadBytes(DataFolder() / "folder"), IoError);
  // EXPECT_THROW also accepts types derived from IoError, so the not-found error has to be ruled
  // out separately.
  EXPECT_THAT([] { ReadBytes(DataFolder() / "folder"); }, testing::Not(testing::Throws<FileNotFoundError>()));
  EXPECT_THROW(WriteText(DataFolder() / "folder", "text"), IoError);
  // The one entry is the folder itself; a temporary file left by the refused write would make it
  // two.
  EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), {}), 1);
}

TEST_F(Storage, WhatStandsInPlaceOfAFileIsRefusedAtOnceAndReplacedByAWrite) {
  const Path file = DataFolder() / "player.sav";
  for (const auto& [what, standIn] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"a folder", [&] { CreateFolder(file); }},
           {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
           {"a link to nothing", [&] { fs::create_symlink("nowhere", file); }},
       }) {
    SCOPED_TRACE(what);
    fs::remove_all(file);
    standIn();
    // A pipe would block each of these until another process opened it.
    EXPECT_THROW(ReadBytes(file), IoError);
    // is_symlink looks at the link itself, so the link to nothing skips the two append checks.
    if (!fs::is_symlink(file)) {
      EXPECT_THROW(AppendText(file, "line"), IoError);
      EXPECT_THROW(AppendingFile{file}, IoError);
    }
    EXPECT_FALSE(FileExists(file));
    // A write does not replace a folder, so the pipe and the link alone go on to be overwritten.
    if (!fs::is_directory(file)) {
      WriteText(file, "record");
      EXPECT_EQ(ReadText(file), "record");
    }
  }
}

TEST_F(Storage, WhatAKilledWriteLeftIsDeletedAndNothingElse) {
  WriteText(DataFolder() / "player.sav", "kept");
  WriteText(DataFolder() / ".writing-0123456789abcdef", "half");
  CreateFolder(DataFolder() / ".writing-fedcba9876543210" / "inside");
  DeleteUnfinishedWrites(DataFolder());
  EXPECT_THAT(ListFiles(DataFolder()), ElementsAre(DataFolder() / "player.sav"));
  // ListFiles leaves out folders, hence this second count: player.sav and the folder with the
  // .writing- name, which stays because it is not a file.
  EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), {}), 2);
}

TEST_F(Storage, PreferencesOutlastTheRunWithoutAFlush) {
  Preferences::SetInt("count", -3);
  // A whole number may look like an integer in the file and must still be read as a float, while
  // 0.1f has to come back exactly equal.
  Preferences::SetFloat("whole", 2);
  Preferences::SetFloat("tenth", 0.1f);
  Preferences::SetString("name", "Zoë \"Z\"\n");
  Preferences::SetString("gone", "");
  EXPECT_TRUE(Preferences::HasKey("gone"));
  Preferences::DeleteKey("gone");
  const std::string identifier = Device::Identifier();

  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetFloat("whole"), 2);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"\n");
  // The key holds a string, so reading it as an integer gives the caller's default.
  EXPECT_EQ(Preferences::GetInt("name", 7), 7);
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_EQ(Device::Identifier(), identifier);
}

TEST_F(Storage, CorruptPreferencesAreSetAside) {
  // An object without its end, valid JSON that is not an object, and an empty file.
  for (const char* corrupt : {"{\"sound\": 0", "[1]", ""}) {
    const test::LogCapture log;
    WriteText(DataFolder() / "preferences.json", corrupt);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("sound", 1), 1);
    Preferences::SetInt("sound", 2);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("sound"), 2);
    // The set-aside file holds the text of the current case, so a later case has to replace the
    // one before it.
    EXPECT_EQ(ReadText(DataFolder() / "preferences.json.corrupt"), corrupt);
    // Two reloads but one message: the second reads the file that SetInt wrote.
    EXPECT_EQ(log.Count("set aside"), 1);
  }
}

TEST_F(Storage, PreferencesThatCannotBeWrittenAreKeptForTheRunAndSaidOnce) {
  // A folder in the file's place makes every write fail. Two sets and a flush then run into it,
  // yet one message is expected.
  CreateFolder(DataFolder() / "preferences.json");
  const test::LogCapture log;
  Preferences::SetInt("sound", 2);
  Preferences::SetInt("music", 3);
  Preferences::Flush();
  EXPECT_EQ(Preferences::GetInt("sound"), 2);
  EXPECT_EQ(log.Count("The preferences cannot be written"), 1);
  EXPECT_EQ(std::ranges::count(log.entries, engine::LogType::Exception, &engine::LogEntry::type), 0);
}

TEST_F(Storage, ASealedSecretOpensOnlyUnalteredAndWithItsOwnKey) {
  const std::string sealed = KeyStore::Seal("token");
  // Sealing the same text twice gives different results, so sealed texts cannot be compared to
  // find equal secrets.
  EXPECT_NE(KeyStore::Seal("token"), sealed);
  EXPECT_EQ(KeyStore::Unseal(sealed), "token");
  EXPECT_EQ(KeyStore::Unseal(KeyStore::Seal("")), "");
  EXPECT_EQ(fs::status(DataFolder() / "keystore.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  Bytes altered = *engine::ParseBase64(sealed);
  // One flipped bit must be enough for a refusal. The other bad inputs are cut to 8 characters or
  // are not base64.
  altered[13] ^= 1;
  for (const std::string& bad : {engine::ToBase64(altered), sealed.substr(0, 8), std::string("?")}) {
    EXPECT_EQ(KeyStore::Unseal(bad), std::nullopt);
  }
  // With a key file of three bytes, sealing goes on under another key, and what was sealed before
  // can no longer be opened.
  WriteText(DataFolder() / "keystore.key", "cut");
  EXPECT_EQ(KeyStore::Unseal(KeyStore::Seal("anew")), "anew");
  EXPECT_EQ(KeyStore::Unseal(sealed), std::nullopt);
}

TEST_F(Storage, LocalSettingsOverrideTheDefaults) {
  SetLocalSettings(R"({"network": {"reachable": false}, "deployment": {"settings": "https://localhost:1/v"}})");
  EXPECT_FALSE(Device::IsNetworkReachable());
  // The address gains a final slash. The notifications address is not in the settings, so it keeps
  // its placeholder.
  EXPECT_EQ(Deployment::SettingsUrl(), "https://localhost:1/v/");
  EXPECT_TRUE(Uri(Deployment::NotificationsUrl()).IsPlaceholder());
}

TEST_F(Storage, BrokenLocalSettingsAreReportedOnceAndIgnored) {
  // Unfinished JSON, an array instead of an object, a value of the wrong type, and an address with
  // a scheme other than the web's.
  for (const char* broken :
       {"{", "[]", R"({"network": {"reachable": []}})", R"({"deployment": {"settings": "file:///etc"}})"}) {
    const test::LogCapture log;
    SetLocalSettings(broken);
    // Reading both values twice shows that the report is not repeated with each read.
    for (int read = 0; read < 2; ++read) {
      EXPECT_TRUE(Device::IsNetworkReachable());
      EXPECT_TRUE(Uri(Deployment::SettingsUrl()).IsPlaceholder());
    }
    EXPECT_EQ(log.Count("is ignored"), 1) << broken;
  }
}

}  // namespace
}  // namespace platform
