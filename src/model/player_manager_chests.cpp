/*
 * Opens chests, shows their content and manages the key chest. OpenChestNow rolls a chest and
 * grants the content at once; OpenChest and OpenStoreChest wrap it in PresentChest, which adds the
 * popup and the opening event. The content is therefore already the player's when the popup
 * appears, and closing the popup only raises OnChestOpeningDone and runs the caller's callback.
 * Keys collect in a key chest that is created on first need, and OpenKeyChest sends its chest down
 * the same path.
 */
#include <algorithm>

#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/chest_roll.h"
#include "model/player_manager.h"
#include "model/screens.h"
#include "services/analytics/events/match_event.h"
#include "services/analytics/events/progress_events.h"
#include "services/analytics/events/session_event.h"
#include "services/offers/zovoziviva.h"
#include "store/products/chest_product.h"

namespace game::model {

namespace {

void LogRoll(const ChestRoll& roll) {
  const auto& [common, rare, epic, legendary] = roll.groups;
  Log::d(
      "==== Chest Reward ====\nGold: %d\nDiamonds: %d\nCommon Cards: %d (x%d)\nRare Cards: %d (x%d)\nEpic Cards: %d "
      "(x%d)\nLegendary Cards: %d (x%d)",
      roll.currencies.gold, roll.currencies.gems, common.picks.size(), common.remainder, rare.picks.size(),
      rare.remainder, epic.picks.size(), epic.remainder, legendary.picks.size(), legendary.remainder);
}

void ReportKeyChest(const Player& player, const std::optional<ChestOpenResult>& result) {
  const auto last = PlayerManager::LastLevel(&player);
  events::StarChestEvent record;
  record.Init();
  record.MaxLevelCompleted = last ? last->ID : 0;
  // A negative value means that no level was played in this session, and the highest completed
  // level stands in.
  record.LastLevelCompleted =
      player.LastLevelPlayedInSession >= 0 ? player.LastLevelPlayedInSession : record.MaxLevelCompleted;
  std::tie(record.RewardIDs, record.RewardCount) = events::MatchEvent::CalculateRewards(result);
  record.StartChestNumber = player.Analytics->KeyChestsOpened;
  events::LogRecord("StarChest", record);
}

/// Holds the map's own popups back for as long as it exists.
struct PopupAnnouncement {
  PopupAnnouncement() { Announce(true); }
  ~PopupAnnouncement() { Announce(false); }

  static void Announce(bool willOpen) {
    if (Screens::popups) Screens::popups->SetWillOpenPopup(willOpen);
  }
};

}  // namespace

std::optional<ChestOpenResult> PlayerManager::OpenChestNow(Shared<const ChestDefinition> chest, float goldMultiplier,
                                                           IntRange bonusGold, IntRange bonusCommonCards) {
  if (!chest) return std::nullopt;
  // The whole chest is rolled against the player as he is before any of it is granted, so cards
  // given below do not influence later picks.
  const ChestRoll roll(*player, *chest, goldMultiplier, bonusGold, bonusCommonCards);
  LogRoll(roll);

  ChestOpenResult result = roll.currencies;
  GrantGold(result.gold, "Chest");
  GrantDiamonds(result.gems, "Chest");
  for (const ChestRoll::Group& group : roll.groups) {
    for (const CardPick& pick : group.picks) {
      if (!pick.obj) {
        Log::w("Can't reward card with type: %d", static_cast<int>(pick.type));
        continue;
      }
      GrantCards(pick.obj, pick.amount);
      // A card picked twice is granted twice but listed once, with the amount of its first pick.
      if (!PickContainedInList(result.picks, pick)) result.picks.push_back(pick);
    }
  }
  return result;
}

bool PlayerManager::PickContainedInList(std::span<const CardPick> list, const CardPick& pick) {
  // An amount of 0 counts as contained, which keeps empty picks out of the result.
  return pick.amount == 0 || std::ranges::find(list, pick.obj, &CardPick::obj) != list.end();
}

std::optional<ChestOpenResult> PlayerManager::OpenChest(Shared<const ChestDefinition> chest, engine::Callback<> dismiss,
                                                        bool onlyCards, float goldMultiplier, bool callFromWinScreen) {
  // The roll is passed as a function because PresentChest must announce the popup before the
  // grants raise their events. The lambda may capture by reference, since it runs before this call
  // returns.
  return PresentChest(
      chest, [&] { return OpenChestNow(chest, goldMultiplier); }, std::move(dismiss), onlyCards, callFromWinScreen);
}

std::optional<ChestOpenResult> PlayerManager::OpenStoreChest(const ChestProduct& product) {
  const auto roll = [&] { return OpenChestNow(product.Definition, 1, product.BonusGold, product.BonusCommonCards); };
  return PresentChest(product.Definition, roll, {}, false, false);
}

std::optional<ChestOpenResult> PlayerManager::PresentChest(Shared<const ChestDefinition> chest,
                                                           const std::function<std::optional<ChestOpenResult>()>& roll,
                                                           engine::Callback<> dismiss, bool onlyCards,
                                                           bool callFromWinScreen) {
  std::optional<ChestOpenResult> result;
  {
    const PopupAnnouncement announcement;
    result = roll();
    // Without a chest there is no popup, no event and no call of dismiss.
    if (!result) return result;
    ShowChestPopup(chest, *result, std::move(dismiss), onlyCards, callFromWinScreen);
  }
  // Raised outside the block, when the announcement has already been withdrawn.
  OnChestOpening.Raise(*player, chest);
  return result;
}

// Shows a chest that has been rolled before. Nothing is granted here, so the caller must already
// have done that, for example with OpenChestNow.
void PlayerManager::PresentOpenedChest(Shared<const ChestDefinition> chest, const ChestOpenResult& result,
                                       engine::Callback<> dismiss, bool onlyCards, bool callFromWinScreen) {
  {
    const PopupAnnouncement announcement;
    ShowChestPopup(chest, result, std::move(dismiss), onlyCards, callFromWinScreen);
  }
  OnChestOpening.Raise(*player, chest);
}

void PlayerManager::ShowChestPopup(Shared<const ChestDefinition> chest, const ChestOpenResult& result,
                                   engine::Callback<> dismiss, bool onlyCards, bool callFromWinScreen) {
  // Chest and callback are captured by value because the popup closes long after this call has
  // returned. Listeners hear of the closing before the caller's callback runs.
  const auto dismissed = [this, chest, dismiss] {
    OnChestOpeningDone.Raise(*player, chest);
    dismiss();
  };
  if (Screens::popups) Screens::popups->ShowOpenChest(chest, result, onlyCards, callFromWinScreen, {this, dismissed});
}

void PlayerManager::AddKeyChest() {
  // An existing chest keeps its keys, so the call can be repeated freely.
  if (player->KeyChest) return;
  player->KeyChest = Make<KeyChest>();
  Save();
  OnKeyChestChanged.Raise(*player);
}

void PlayerManager::AddKeys(int keyAmount) {
  if (keyAmount <= 0) return;
  // Guarantees the chest that the lines below dereference.
  AddKeyChest();
  player->LastKeyEarnedInSession = keyAmount;
  player->KeyChest->Keys += keyAmount;
  // Keys weigh more on later islands: 3 keys earned with island 4 unlocked add 12 to the sum, but
  // only 3 to the number of keys.
  player->KeyChest->Sum += keyAmount * LastUnlockedIsland();
  player->Analytics->TotalKeysEarned += keyAmount;
  Save();
  OnKeyChestChanged.Raise(*player);
  OnKeyAmountChanged.Raise(*player, keyAmount);
}

std::optional<ChestOpenResult> PlayerManager::OpenKeyChest() {
  // Needs an existing key chest, so AddKeyChest or AddKeys must have run before. A null result
  // means it can't be opened now, and nothing is counted.
  const auto chest = player->KeyChest->Open();
  if (!chest) return std::nullopt;
  // Counted before ReportKeyChest, so the record's number includes this opening.
  ++player->Analytics->KeyChestsOpened;
  if (const auto session = GameManager::CurrentSession()) ++session->KeyChestOpens;

  const auto result = OpenChest(chest);
  Save();
  ReportKeyChest(*player, result);
  if (const auto service = GameManager::OfferService())
    service->ClaimStarChest(KeyChest::KeysToOpen, result, OfferServicePlace::Shop);
  OnKeyChestChanged.Raise(*player);
  return result;
}

}  // namespace game::model
