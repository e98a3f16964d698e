#include <numeric>

#include "battle/battle.h"
#include "drive/autoplay.h"
#include "flow/level_state.h"
#include "foundation/content/definition_records.h"
#include "foundation/content/level_info.h"
#include "game_support/game_support.h"
#include "model/hero.h"
#include "model/item.h"
#include "model/key_chest.h"
#include "model/level.h"
#include "model/player.h"
#include "model/player_manager.h"
#include "model/save/player_file.h"
#include "model/save/save_files.h"
#include "platform/files.h"
#include "platform/services/local/local_gameplay_metrics.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

constexpr int Brogan = 4;

/// The gold that the game reported as coming from there, such as "Battle" or "Chest".
int GoldFrom(std::string_view source) {
  int sum = 0;
  const std::string tail = " " + std::string(source) + " gold";
  for (const std::string& record : platform::LocalGameplayMetrics::Records()) {
    constexpr std::string_view Head = "resource Source Gold ";
    if (!record.starts_with(Head) || !record.ends_with(tail)) continue;
    sum += std::stoi(record.substr(Head.size()));
  }
  return sum;
}

int Cards(const model::Player& player) {
  int cards = 0;
  for (const auto& hero : player.Heroes) cards += hero->CollectedCards;
  for (const auto& item : player.Items) cards += item->CollectedCards;
  return cards;
}

int CardsOf(const model::Player& player, int hero) {
  const auto owned = player.OwnedHeroWithIdentifier(hero);
  return owned ? owned->CollectedCards : 0;
}

/// What the record held before the level, and the gold that the win and its chest were reported to give.
struct Win {
  int gold = 0;
  int cards = 0;
  int brogan = 0;
  int battleGold = 0;
  int chestGold = 0;
};

/// Wins the level that runs, and closes the game on the win's popup before its button is pressed.
Win WinAndCloseOnThePopup() {
  const model::Player& player = *GameManager::Player();
  Win win{player.Gold, Cards(player), CardsOf(player, Brogan)};
  EXPECT_TRUE(drive::Bot().Fight());
  driver::Until("ContinueButton");
  win.battleGold = GoldFrom("Battle");
  win.chestGold = GoldFrom("Chest");
  test::Reopen();
  return win;
}

TEST(ClosedOnTheWin, ALevelsChestIsThePlayersAlready) {
  test::StartGame();
  test::StartLevel(1);
  const auto chest = GameManager::ChestWithID(GameManager::GetLevel(1)->chestRewardID);
  ASSERT_TRUE(chest);
  const Win win = WinAndCloseOnThePopup();

  const model::Player& player = *GameManager::Player();
  EXPECT_GE(win.chestGold, chest->gold.from);
  EXPECT_LT(win.chestGold, chest->gold.to);
  EXPECT_EQ(player.Gold, win.gold + win.battleGold + win.chestGold);
  EXPECT_GE(Cards(player) - win.cards, chest->commonCards.from);
  EXPECT_LT(Cards(player) - win.cards, chest->commonCards.to);
  const auto level = GameManager::PlayerManager()->GetProgressLevel(1);
  ASSERT_TRUE(level);
  EXPECT_TRUE(level->Won && level->ClaimedReward);
  EXPECT_FALSE(GameManager::PopupManager()->IsPopupOpen()) << "the game starts on the map";
}

/// What one save of the player file held of a won level: its claim, the tutorial's step, and what the win gives.
struct OnDisk {
  bool claimed = false;
  int step = 0;
  int gold = 0;
  int cards = 0;
  int keys = 0;

  OnDisk(const model::Player& record, int level)
      : step(record.TutsPlayed),
        gold(record.Gold),
        cards(Cards(record)),
        keys(record.KeyChest ? record.KeyChest->Keys : 0) {
    const auto* progress = record.Progress.Find(level);
    claimed = progress && (*progress)->ClaimedReward;
  }
  bool operator==(const OnDisk&) const = default;
};

std::ostream& operator<<(std::ostream& out, const OnDisk& save) {
  return out << (save.claimed ? "claimed, " : "not claimed, ") << "step " << save.step << ", " << save.gold << " gold, "
             << save.cards << " cards, " << save.keys << " keys";
}

/// Wins the level that runs. Gives each save of the win but the last, from the ring of backups, which keeps each
/// save that the current one replaced; and then the last.
std::pair<std::vector<OnDisk>, OnDisk> WinAndReadEachSave(int level) {
  const auto won = GameManager::Battle()->OnLevelCompleted.Add(engine::Owner::Program(), [](bool) {
    for (const auto& backup : model::SaveFiles::ReadBackups()) platform::DeleteFile(backup.path);
  });
  EXPECT_TRUE(drive::Bot().Fight());
  std::vector<OnDisk> saves;
  for (const auto& backup : model::SaveFiles::ReadBackups()) saves.emplace_back(*backup.player, level);
  EXPECT_LT(saves.size(), model::SaveFiles::RingSize) << "the ring may have lost some of the win's saves";
  const OnDisk last(*model::PlayerFile::Decode(platform::ReadBytes(model::SaveFiles::Current())), level);
  EXPECT_EQ(last, OnDisk(*GameManager::Player(), level));
  return {saves, last};
}

TEST(ClosedOnTheWin, NoSaveOfTheWinHoldsTheClaimWithoutItsKeysAndItsChest) {
  test::StartGame();
  test::StartLevel(1);
  const auto [saves, last] = WinAndReadEachSave(1);
  ASSERT_TRUE(last.claimed);
  EXPECT_GT(last.keys, 0);
  for (const OnDisk& save : saves) {
    if (save.claimed) EXPECT_EQ(save, last);
  }
}

/// A new player, from the loading screen through the tutorial's levels as far as the last of them.
void PlayTheTutorialUpToItsLastLevel() {
  constexpr int LastTutorialLevel = Config::TutorialMinLevel + 2;
  Boot();
  test::AnswerTheFirstQuestions();
  // The story's panels, the levels, and the hero cards that they give, each with a tap.
  for (int moves = 0; moves < 60; ++moves) {
    const auto level = GameManager::LevelState();
    if (level && level->levelID == LastTutorialLevel && !GameManager::Battle()->HasEnded()) return;
    if (level && !GameManager::Battle()->HasEnded()) {
      ASSERT_TRUE(drive::Bot().Fight());
    } else {
      driver::Wait(1.5f);
      driver::TapAt({270, 200});
    }
  }
  FAIL() << "the tutorial's last level never came";
}

TEST(ClosedOnTheWin, NoSaveOfTheTutorialsLastWinHoldsItsStepWithoutItsChest) {
  PlayTheTutorialUpToItsLastLevel();
  const auto [saves, last] = WinAndReadEachSave(Config::TutorialMinLevel + 2);
  ASSERT_EQ(last.step, 7);
  for (const OnDisk& save : saves) {
    if (save.step > 3) EXPECT_EQ(save, last);
  }
}

TEST(ClosedOnTheWin, TheTutorialsChestBringsItsHeroCards) {
  PlayTheTutorialUpToItsLastLevel();
  const auto chest = GameManager::ChestWithID(GameManager::GetLevel(Config::TutorialMinLevel + 2)->chestRewardID);
  ASSERT_TRUE(chest);
  const Win win = WinAndCloseOnThePopup();

  const model::Player& player = *GameManager::Player();
  EXPECT_EQ(player.TutsPlayed, 7);
  EXPECT_GE(win.chestGold, chest->gold.from);
  EXPECT_LT(win.chestGold, chest->gold.to);
  EXPECT_EQ(player.Gold, win.gold + win.battleGold + win.chestGold);
  EXPECT_GT(CardsOf(player, Brogan), win.brogan) << "the chest always holds the starting hero's cards";
  EXPECT_GE(Cards(player) - win.cards, chest->commonCards.from);
}

}  // namespace
}  // namespace game
