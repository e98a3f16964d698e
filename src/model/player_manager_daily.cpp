/*
 * Handles what the player gets day by day: card packs, the daily game event, the login gift and
 * the spin wheel. ResetCardPacks draws new offers that last until the next midnight, and
 * CardPacksExpired tells when to draw again. The game event moves from waiting to received to
 * completed, and calls that don't fit the current status are ignored. Both GiveReward variants
 * hand a prize to the matching grant method and then report it to the offer service. DoubleReward
 * repeats a wheel prize and relies on the card that GiveReward stored in it.
 */
#include <algorithm>

#include "flow/game_manager.h"
#include "foundation/core/list_extensions.h"
#include "foundation/core/log.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "services/analytics/events/store_events.h"
#include "services/offers/zovoziviva.h"
#include "store/products/card_pack.h"

namespace game::model {

namespace {

using Prize = settings::SpinWheelReward::RewardType;

constexpr std::size_t NumCardPacks = 3;
constexpr int NoCard = 0;
constexpr int FreeGold = -1;
// Renewals count from 0.
constexpr int FirstGoldRenewal = 2;
constexpr int GoldRenewalEvery = 5;
/// Energy from the wheel arrives when its animation has ended.
constexpr int WheelEnergyDelay = 7;

void ReportSpin(bool secondSpin, const Reward& prize, const std::optional<ChestOpenResult>& chest) {
  const auto service = GameManager::OfferService();
  if (!service) return;
  const auto amountOf = [&](Prize kind) { return prize.reward.type == kind ? prize.amount : 0; };
  // Energy is reported for the first spin only, as the second gives none. Card amounts are
  // reported for the second only; on the first spin the cards are in the chest result.
  service->ClaimSpinWheel(secondSpin, amountOf(Prize::Diamonds), amountOf(Prize::Gold),
                          secondSpin ? 0 : amountOf(Prize::Energy), secondSpin ? amountOf(Prize::Cards) : 0,
                          amountOf(Prize::Booster), chest, OfferServicePlace::Map);
}

}  // namespace

void PlayerManager::ResetCardPacks() {
  events::DailyCardDiscardedEvent discarded;
  discarded.Fill(*player);
  // Must be logged before the purchases are cleared below, because the event is filled from the
  // player.
  events::LogRecord("DailyCardDiscarded", discarded);
  player->BoughtCardPacks.assign(NumCardPacks, 0);
  const int renewal = player->RandomFreeGold++;
  // Gold is due at renewals 2, 7, 12 and so on.
  const bool withGold = renewal >= FirstGoldRenewal && (renewal - FirstGoldRenewal) % GoldRenewalEvery == 0;

  std::vector<int> ids;
  for (const auto& hero : player->Heroes) ids.push_back(hero->HeroIdentifier);
  // The extra entry lets two heroes suffice for the three slots that free gold requires.
  if (withGold) ids.push_back(NoCard);
  ListExtensions::Shuffle(ids);
  // Replaces whatever the shuffle put first, so free gold takes the first slot. With fewer than
  // three entries it is left out.
  if (withGold && ids.size() >= NumCardPacks) ids.front() = FreeGold;
  player->DailyCardIDs = ids;
  // Cuts a long list to three and fills a short one: a single hero gives one card and two empty
  // slots.
  player->DailyCardIDs.resize(NumCardPacks, NoCard);
  // With neither heroes nor gold due, all slots are empty, and the expiry date and the viewed flag
  // keep their values.
  if (ids.empty()) return;

  player->DailyCardsViewed = false;
  player->DailyCardsExpireTime = DateTimeExtensions::GetNextDayMidnight(GameManager::CurrentUTCTime());
  Save();
  OnCardPacksReset.Raise(*player);
}

void PlayerManager::DidBuyCardPack(const CardPack& pack) {
  // Buying the pack marks its full amount as bought, whereas DidBuyCard counts single cards. The
  // pack's ID is the slot, so it must be below NumCardPacks.
  player->BoughtCardPacks.at(pack.ID) = pack.Amount;
  Save();
}

void PlayerManager::DidBuyCard(const CardPack& pack) {
  ++player->BoughtCardPacks.at(pack.ID);
  Save();
}

bool PlayerManager::CardPacksExpired(engine::DateTime date) const {
  // The packs expire at the very second of the date, not after it.
  if (DateTimeExtensions::IsValid(player->DailyCardsExpireTime)) return date >= player->DailyCardsExpireTime;
  // There is no date before the first packs, and after a restore from the cloud.
  return player->TutorialProgress->DailyCardPacksIntroduced();
}

void PlayerManager::ReceivedDailyGameEvent(Shared<GameEvent> event) {
  DailyEvent& daily = *player->DailyEvent;
  // The event completed last is refused, so being sent again does not restart it.
  if (daily.CurrentStatus() != DailyEvent::Status::WaitingForEvent || daily.LastCompletedEventId == event->EventId)
    return;
  daily.EventInProgress = event;
  daily.LastCompletedDate = DateTimeExtensions::GetInvalid();
  Save();
  OnGameEventReceived.Raise(*player, event);
}

void PlayerManager::CompletedDailyGameEvent() {
  DailyEvent& daily = *player->DailyEvent;
  if (daily.CurrentStatus() != DailyEvent::Status::Received) return;
  // Clears the running event but keeps a hold on it, as its identifier and the signal below still
  // need it.
  const auto event = std::exchange(daily.EventInProgress, nullptr);
  daily.LastCompletedDate = DateTimeExtensions::NowWithDelta();
  daily.LastCompletedEventId = event->EventId;
  Save();
  OnGameEventCompleted.Raise(*player, event);
}

void PlayerManager::GiveReward(Shared<DailyLogin::Reward> gift, engine::Callback<> dismiss) {
  using Kind = DailyLogin::RewardID;
  const Definitions& definitions = Model::GetDefinitions();
  const Kind kind = gift->reward;
  std::optional<ChestOpenResult> chest;
  switch (kind) {
    case Kind::Coins: GrantGold(gift->amount, "Chest"); break;
    case Kind::Gems: GrantDiamonds(gift->amount, "Rewards"); break;
    case Kind::Pouch:
    // For pouches, chests and cards the amount is not a quantity but the identifier of the chest
    // to open.
    case Kind::Chest: chest = OpenChest(definitions.ChestWithID(gift->amount), std::move(dismiss)); break;
    case Kind::Cards:
    case Kind::Cards2x: chest = OpenChest(definitions.ChestWithID(gift->amount), std::move(dismiss), true); break;
    case Kind::Booster: AddBooster(definitions.BoosterWithID(gift->boosterID), 1); break;
    case Kind::Keys: break;
  }
  if (const auto service = GameManager::OfferService()) {
    service->ClaimDailyGift(kind == Kind::Gems ? gift->amount : 0, kind == Kind::Coins ? gift->amount : 0,
                            kind == Kind::Booster, chest, OfferServicePlace::Map);
  }
  OnDailyLoginRewarded.Raise(*player, gift);
}

void PlayerManager::GiveReward(Reward& reward) {
  std::optional<ChestOpenResult> chest;
  switch (reward.reward.type) {
    case Prize::Gold: GrantGold(reward.amount, "Chest"); break;
    case Prize::Diamonds: GrantDiamonds(reward.amount, "Chest"); break;
    case Prize::Cards:
      chest = OpenChestNow(reward.chestDefinition);
      // Remembers the card that was won, so that DoubleReward can give the same one again. This is
      // why the reward is taken by non-const reference.
      if (chest && !chest->picks.empty()) reward.card = chest->picks.front().obj;
      break;
    case Prize::Chest: chest = OpenChestNow(reward.chestDefinition); break;
    case Prize::Energy: AddEnergyDelayed(reward.amount, WheelEnergyDelay); break;
    case Prize::Booster: AddBooster(reward.boosterDefinition, reward.amount); break;
    case Prize::Invalid: break;
  }
  ReportSpin(false, reward, chest);
}

void PlayerManager::DoubleReward(const Reward& reward) {
  std::optional<ChestOpenResult> chest;
  switch (reward.reward.type) {
    case Prize::Gold: GrantGold(reward.amount, "Chest"); break;
    case Prize::Diamonds: GrantDiamonds(reward.amount, "Chest"); break;
    case Prize::Cards:
      // Needs the card stored by GiveReward; without one nothing is given or reported.
      if (!reward.card) return;
      GrantCards(reward.card, reward.amount);
      break;
    // A chest is rolled anew, so its second content can differ from the first.
    case Prize::Chest: chest = OpenChestNow(reward.chestDefinition); break;
    case Prize::Booster:
      AddBooster(Model::GetDefinitions().BoosterWithID(Config::ActiveBoosters.front()), reward.amount);
      break;
    case Prize::Energy:
    case Prize::Invalid: break;
  }
  ReportSpin(true, reward, chest);
}

}  // namespace game::model
