#include <cstdlib>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "battle/battle.h"
#include "drive/autoplay.h"
#include "engine/scene/scenes.h"
#include "game_support/game_support.h"
#include "heroes/tutorials/story_frame.h"
#include "model/model.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/save/player_file.h"
#include "platform/folders.h"

namespace game {
namespace {

using namespace testing;
using platform::Path;

Path DataFile(const std::string& name) { return platform::DataFolder() / name; }

/// A way for the disk to refuse the game's saves, from `Begin` until `End`.
class Fault {
 public:
  virtual ~Fault() = default;
  /// Before the game starts; false when this machine cannot stage it.
  virtual bool Prepare() { return true; }
  virtual void Begin() = 0;
  virtual void End() = 0;
};

/// The data folder on a small disk of its own, filled to the last byte.
class FullDisk : public Fault {
 public:
  bool Prepare() override {
    if (!disk.IsMounted()) return false;
    // Every start of the game, the next one too, finds its data folder there.
    setenv("XDG_DATA_HOME", disk.Path().c_str(), 1);
    platform::UseDefaultFolders();
    return true;
  }
  void Begin() override { disk.FillUp(); }
  void End() override { disk.MakeRoom(); }

 private:
  const test::SmallDisk disk{"small", "8m"};
};

/// A record that the system will not let anyone replace.
class UnreplaceableRecord : public Fault {
 public:
  ~UnreplaceableRecord() override { End(); }
  bool Prepare() override {
    // Whether the data folder's disk keeps the flag at all.
    platform::CreateFolder(platform::DataFolder());
    platform::WriteText(DataFile("probe"), "");
    const bool kept = SetImmutable(DataFile("probe"), true);
    SetImmutable(DataFile("probe"), false);
    platform::DeleteFile(DataFile("probe"));
    return kept;
  }
  void Begin() override { SetImmutable(DataFile("player.sav"), true); }
  void End() override { SetImmutable(DataFile("player.sav"), false); }

 private:
  static bool SetImmutable(const Path& file, bool immutable) {
    const int descriptor = open(file.c_str(), O_RDONLY);
    int flags = 0;
    const bool set = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                      ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
    if (descriptor >= 0) close(descriptor);
    return set;
  }
};

struct Case {
  std::string name;
  std::function<std::unique_ptr<Fault>()> make;
  std::string reason;
  friend void PrintTo(const Case& fault, std::ostream* out) { *out << fault.name; }
};

class SaveFaults : public TestWithParam<Case> {};

int GoldOnDisk() { return model::PlayerFile::Decode(platform::ReadBytes(DataFile("player.sav")))->Gold; }

/// Whether the popup that tells of a failed save is open, saying why.
bool Told(const std::string& reason) {
  return driver::Find("Not saved") &&
         driver::Find("Your progress cannot be saved: " + reason +
                      ". The game tries again at every change, and saves all of it as soon as it can.");
}

TEST_P(SaveFaults, AreToldOnceUntilASaveSucceedsAndLoseNothingOnceTheDiskTakesThemAgain) {
  const auto fault = GetParam().make();
  if (!fault->Prepare()) GTEST_SKIP() << "this machine cannot stage " << GetParam().name;
  test::StartGame();
  const test::LogCapture log;
  const int gold = GameManager::Player()->Gold;

  fault->Begin();
  GameManager::PlayerManager()->AddGold(100);
  test::Step(2);
  const std::string& reason = GetParam().reason;
  EXPECT_TRUE(Told(reason));
  driver::Tap("OK");
  driver::UntilGone("Not saved");
  GameManager::PlayerManager()->AddGold(10);
  test::Wait(1);
  EXPECT_FALSE(driver::Find("Not saved")) << "told once only";
  EXPECT_EQ(GoldOnDisk(), gold);

  fault->End();
  GameManager::PlayerManager()->AddGold(1);
  test::Wait(1);
  EXPECT_FALSE(driver::Find("Not saved"));
  test::Reopen();
  EXPECT_EQ(GameManager::Player()->Gold, gold + 111);

  // Once a save has succeeded, the next that fails is told again.
  fault->Begin();
  GameManager::PlayerManager()->AddGold(1);
  test::Step(2);
  EXPECT_TRUE(Told(reason));
  fault->End();
}

TEST_P(SaveFaults, AWinThatCannotBeSavedIsToldOverItsPopupsAndKeptOnceThereIsRoom) {
  const auto fault = GetParam().make();
  if (!fault->Prepare()) GTEST_SKIP() << "this machine cannot stage " << GetParam().name;
  test::StartGame();
  const test::LogCapture log;
  driver::Tap("Play");
  ASSERT_TRUE(test::StepUntil([] { return GameManager::Battle() != nullptr; }));
  // The disk refuses the very saves of the win: its claim, its rewards and the chest that opens with them.
  const auto won = GameManager::Battle()->OnLevelCompleted.Add(engine::Owner::Program(), [&](bool) { fault->Begin(); });
  ASSERT_TRUE(drive::Bot().Fight());
  driver::Until("Victory!");
  test::Wait(1);
  EXPECT_TRUE(Told(GetParam().reason));
  const auto ok = driver::Find("OkButton");
  ASSERT_TRUE(ok && driver::IsReachable(*ok)) << "covered by the win";
  driver::Tap("OkButton");
  driver::UntilGone("Not saved");
  ASSERT_TRUE(test::TapThroughWonLevel([] { return !GameManager::LevelState() && !driver::Find("ContinueButton"); }));
  test::Wait(2);
  EXPECT_FALSE(driver::Find("Not saved")) << "told once only";
  EXPECT_LT(GoldOnDisk(), GameManager::Player()->Gold) << "the win's gold is not on the disk";

  fault->End();
  GameManager::PlayerManager()->AddGold(1);
  const int gold = GameManager::Player()->Gold;
  test::Reopen();
  EXPECT_TRUE(GameManager::PlayerManager()->IsLevelCompleted(1));
  EXPECT_EQ(GameManager::Player()->Gold, gold);
}

TEST(SaveFault, DuringTheIntroStoryIsToldOnceTheStoryHasEnded) {
  Boot();
  test::AnswerTheFirstQuestions();
  ASSERT_TRUE(test::StepUntil([] { return bool(engine::Scenes::FindFirst<StoryFrame>()); }));
  // A folder where the record is renamed to: the disk refuses every save.
  platform::DeleteFile(DataFile("player.sav"));
  platform::CreateFolder(DataFile("player.sav") / "in-the-way");
  const test::LogCapture log;
  GameManager::PlayerManager()->AddGold(1);
  test::Wait(2);
  EXPECT_FALSE(driver::Find("Not saved")) << "under the story, where nobody would see it";
  driver::Until("Not saved", 60);
  EXPECT_TRUE(Told("the disk refused to write it"));
}

INSTANTIATE_TEST_SUITE_P(, SaveFaults,
                         Values(Case{"AFullDisk", [] { return std::make_unique<FullDisk>(); }, "the disk is full"},
                                Case{"AnUnreplaceableRecord", [] { return std::make_unique<UnreplaceableRecord>(); },
                                     "the game may not write to its data folder"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
