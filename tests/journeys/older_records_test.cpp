#include "drive/autoplay.h"
#include "engine/scene/scenes.h"
#include "flow/debug/cheats.h"
#include "game_support/game_support.h"
#include "heroes/tutorials/tutorial_overlay2.h"
#include "model/hero.h"
#include "model/hero_equip.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/save/player_file.h"
#include "model/save/save_files.h"
#include "model/team.h"
#include "model/tutorial_progress.h"
#include "platform/files.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

namespace PlayerFile = model::PlayerFile;
using model::SaveFiles;
using Flags = model::TutorialProgress::ProgressFlags;

constexpr int Vesper = 14;

/// The veteran's record as the game saved it before a first item won led to the equip lesson: it owns and equips
/// items, and neither the item won nor the lesson is noted.
model::Shared<model::Player> VeteranWhoEquippedByHimself() {
  const auto record = PlayerFile::Decode(platform::ReadBytes(platform::Path(FIXTURES) / "veteran.sav"));
  record->TutorialProgress->Progress &= ~(Flags::FirstItemAwarded | Flags::ItemsIntroduced);
  return record;
}

/// Starts the game on that record, as it would find it on the disk.
void ReopenOn(const model::Player& record) {
  test::StartGame();
  platform::WriteBytes(SaveFiles::Current(), PlayerFile::Encode(record));
  test::Reopen();
}

model::Shared<model::Player> OnDisk() { return PlayerFile::Decode(platform::ReadBytes(SaveFiles::Current())); }

/// Whether the veteran equips his items.
class OlderRecordEquipping : public testing::TestWithParam<bool> {};

TEST_P(OlderRecordEquipping, CountsTheEquipLessonAsDoneOnlyWhenItEquipsAnItem) {
  const bool equipped = GetParam();
  const auto record = VeteranWhoEquippedByHimself();
  if (!equipped) {
    for (const auto& slot : record->Team->MemberHeroes) slot->EquippedItemIdentifier = 0;
  }
  ReopenOn(*record);
  EXPECT_EQ(GameManager::Tutorial()->ItemsIntroduced(), equipped);
  EXPECT_EQ(OnDisk()->TutorialProgress->ItemsIntroduced(), equipped);
  EXPECT_FALSE(GameManager::Tutorial()->FirstItemAwarded());
}

INSTANTIATE_TEST_SUITE_P(OlderRecords, OlderRecordEquipping, testing::Bool());

TEST(OlderRecords, AVeteranWhoEquipsItemsIsNotWalkedThroughEquippingAtHisNextItem) {
  ReopenOn(*VeteranWhoEquippedByHimself());
  // The veteran's next level, made short, with an item to win.
  test::StartLevel(test::AddLevel(R"(
id: 11
colors: [Blue, Red, Yellow]
board: |
  b y b y b
  y b y b y
  b y b y b
  y b y b y
  r r r y b
waves: [[{monster: 1, health: 10, turns: 90}]]
rewards: {item: 2}
)"));
  const auto wonItem = GameManager::ItemWithID(2);
  ASSERT_TRUE(drive::Bot().Fight());
  ASSERT_TRUE(test::TapThroughWonLevel([] { return !GameManager::LevelState(); }));
  test::Wait(3);
  EXPECT_FALSE(engine::Scenes::FindFirst<TutorialOverlay2>());
  EXPECT_FALSE(GameManager::Tutorial()->FirstItemAwarded());
  EXPECT_TRUE(GameManager::Player()->OwnedItemWithIdentifier(wonItem->identifier));
}

struct VesperCase {
  int lastWon;
  int cardsBefore;
  int cardsAfter;
};

void PrintTo(const VesperCase& record, std::ostream* out) {
  *out << "won to " << record.lastWon << " with " << record.cardsBefore << " of her cards";
}

class OlderRecordWinning : public testing::TestWithParam<VesperCase> {};

TEST_P(OlderRecordWinning, Level21ReceivesVesperAsThatLevelGivesHer) {
  const VesperCase& record = GetParam();
  // Won as the game went before level 21 gave her.
  test::StartGame([&](model::Player&) {
    cheats::UnlockToLevel(record.lastWon);
    if (record.cardsBefore > 0)
      GameManager::PlayerManager()->AddHeroCard(GameManager::HeroWithID(Vesper), record.cardsBefore);
  });
  GameManager::PlayerManager()->Save();
  // A second start gives her no second time.
  for (int start = 0; start < 2; ++start) test::Reopen();

  const auto vesper = GameManager::PlayerManager()->HeroWithID(Vesper);
  const auto saved = OnDisk()->OwnedHeroWithIdentifier(Vesper);
  EXPECT_EQ(vesper ? vesper->CollectedCards : 0, record.cardsAfter);
  EXPECT_EQ(saved ? saved->CollectedCards : 0, record.cardsAfter);
  EXPECT_EQ(GameManager::Player()->starterPackPurchased, record.cardsAfter > 0) << "her pack is not offered";
}

INSTANTIATE_TEST_SUITE_P(OlderRecords, OlderRecordWinning,
                         testing::Values(VesperCase{20, 0, 0}, VesperCase{21, 0, 1}, VesperCase{21, 5, 5}));

}  // namespace
}  // namespace game
