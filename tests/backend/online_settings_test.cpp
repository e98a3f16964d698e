#include "backend/services/online_settings.h"

#include <sys/stat.h>

#include "backend/utility/file_util.h"
#include "engine/core/clock.h"
#include "loopback.h"
#include "platform/folders.h"
#include "platform/preferences.h"

namespace zarvo::common::backend {
namespace {

struct Document {
  struct Tuning {
    int lives = 5;
    int gems = 10;
    std::vector<int> levels;

    void BindJson(engine::JsonFields& fields) {
      fields("lives", lives);
      fields("gems", gems);
      fields("levels", levels);
    }
  } cfg;

  void BindJson(engine::JsonFields& fields) { fields("cfg", cfg); }
};
using Settings = OnlineSettings<Document>;

constexpr char SevenLives[] = R"({"result":{"cfg":{"lives":7,"gems":"many"}}})";

class OnlineSettingsTest : public testing::Test {
 protected:
  OnlineSettingsTest() {
    test::InitBackend();
    server.Trust();
  }

  static bool Download(Settings& settings) {
    std::vector<bool> raised;
    const auto listening = settings.downloaded.Add(settings, [&](bool success) { raised.push_back(success); });
    test::Await(settings.Download());
    EXPECT_EQ(raised.size(), 1u);
    return raised.at(0);
  }

  test::Loopback server{test::Loopback::Scheme::Https};
};

TEST_F(OnlineSettingsTest, KeepsADownloadForWhenTheServerIsGone) {
  Settings settings(server.Address(), "beta");
  EXPECT_FALSE(settings.DataValid());
  server.Answer(200, SevenLives, {{"Expires", http::Headers::ConvertValue(engine::Clock::UtcNow().AddHours(1))}});
  EXPECT_TRUE(Download(settings));
  EXPECT_EQ(server.Take().at(0).target, "/api/v2/settings?set=beta");
  EXPECT_EQ(settings.Data().cfg.lives, 7);
  EXPECT_EQ(settings.Data().cfg.gems, 10);

  server.Stop();
  Settings nextRun(server.Address());
  EXPECT_FALSE(nextRun.DownloadIfExpired().IsRunning());
  EXPECT_FALSE(Download(nextRun));
  EXPECT_TRUE(nextRun.DataValid());
  EXPECT_EQ(nextRun.Data().cfg.lives, 7);
}

TEST_F(OnlineSettingsTest, AnUnchangedBodyWritesNothingAndALostDigestLeavesTheCopyStale) {
  using platform::Preferences;
  Settings settings(server.Address());
  server.Answer(200, SevenLives, {{"Expires", http::Headers::ConvertValue(engine::Clock::UtcNow().AddHours(1))}});
  EXPECT_TRUE(Download(settings));

  Preferences::DeleteKey("onlinesettings_hash");
  Settings lost(server.Address());
  EXPECT_TRUE(lost.DataValid());
  int raised = 0;
  const auto listening = lost.downloaded.Add(lost, [&](bool success) { raised += success ? 1 : 100; });
  test::Await(lost.DownloadIfExpired());
  EXPECT_EQ(raised, 1);

  engine::Clock::Advance(TimeSpan::FromHours(2));
  const Path raw = platform::DataFolder() / "raw.json";
  platform::DeleteFile(raw);
  const std::string expires = Preferences::GetString("onlinesettings_expires");
  server.Answer(200, SevenLives, {{"Expires", http::Headers::ConvertValue(engine::Clock::UtcNow().AddHours(3))}});
  EXPECT_TRUE(Download(settings));
  EXPECT_FALSE(platform::FileExists(raw));
  EXPECT_EQ(Preferences::GetString("onlinesettings_expires"), expires);
  EXPECT_FALSE(Preferences::HasKey("onlinesettings_hash"));
}

TEST_F(OnlineSettingsTest, NoBadAnswerReplacesAGoodCopy) {
  Settings settings(server.Address());
  server.Answer(200, SevenLives);
  Download(settings);
  for (const char* body : {"", "null", "[]", "{}", R"({"result":null})", R"({"result":5})", R"({"result":{"cfg":{"li)",
                           R"({"result":{"cfg":{"lives":1,"levels":"none"}}})"}) {
    server.Answer(200, body);
    EXPECT_FALSE(Download(settings)) << body;
  }
  server.Answer(200, R"({"result":{}})", {}, "text/html");
  EXPECT_FALSE(Download(settings));

  const test::LogCapture log;
  server.Answer(500, R"({"error":{"category":"OnlineSettings","code":12,"message":"bad set"}})");
  EXPECT_FALSE(Download(settings));
  EXPECT_EQ(log.Count("[OnlineSettings] Download: Request failed: OnlineSettings error 12 - bad set"), 1);
  EXPECT_EQ(settings.Data().cfg.lives, 7);
  EXPECT_EQ(Settings(server.Address()).Data().cfg.lives, 7);
}

TEST_F(OnlineSettingsTest, AnUnusableFileGivesTheDefaultsUntilTheNextDownload) {
  const Path file = platform::DataFolder() / "settings";
  utility::FileUtil::Save(file, AsBytes(R"({"result":null})"));
  EXPECT_FALSE(Settings(server.Address()).DataValid());
  platform::WriteText(file, "damaged");
  Settings settings(server.Address());
  EXPECT_EQ(settings.Data().cfg.lives, 5);

  platform::CreateFolder(platform::DataFolder() / "raw.json" / "in the way");
  server.Answer(200, SevenLives);
  EXPECT_TRUE(Download(settings));
  EXPECT_EQ(settings.Data().cfg.lives, 7);
}

TEST_F(OnlineSettingsTest, APipeOrAFolderInPlaceOfTheCopyGivesTheDefaultsWithoutWaiting) {
  const Path file = platform::DataFolder() / "settings";
  for (const bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "a pipe" : "a folder");
    std::filesystem::remove_all(file);
    if (pipe) {
      mkfifo(file.c_str(), 0600);
    } else {
      platform::CreateFolder(file);
    }
    Settings settings(server.Address());
    EXPECT_FALSE(settings.DataValid());
    server.Answer(200, SevenLives);
    EXPECT_TRUE(Download(settings));
    // A download replaces a pipe; a folder stays in its way.
    EXPECT_EQ(settings.Data().cfg.lives, pipe ? 7 : 5);
  }
}

}  // namespace
}  // namespace zarvo::common::backend
