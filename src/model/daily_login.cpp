/*
 * Draws a series of gifts, hands them out one by one and starts over after the last one or a
 * missed deadline. Reset closes the boxes and draws the rewards, and OpenNextGift grants the next
 * one, whose number is not stored but counted from the open boxes. Amounts are worked out when the
 * series is drawn, so they follow the island of that moment even if the player moves on before
 * opening them. Each successful opening ends in a save, after any reset, so that both are written
 * together.
 */
#include "model/daily_login.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "flow/game_manager.h"
#include "foundation/core/list_extensions.h"
#include "foundation/core/log.h"
#include "foundation/core/mersenne_twister.h"
#include "model/booster_prizes.h"
#include "model/countdown.h"
#include "model/model.h"
#include "model/player_manager.h"
#include "model/screens.h"
#include "services/analytics/events/progress_events.h"

namespace game::model {

namespace {

using RewardID = DailyLogin::RewardID;

// Goes by the gift's number, not its kind. Three entries are true, so a full series yields 3
// teeth.
constexpr std::array<bool, DailyLogin::NumGifts> GiftHasTooth{true, false, true, false, false, true};
constexpr int LastGift = DailyLogin::NumGifts - 1;

/// From 0. The first series is made before there is a manager.
int IslandIndex() {
  const auto manager = GameManager::PlayerManager();
  return manager ? manager->LastUnlockedIsland() - 1 : 0;
}

std::vector<Shared<DailyLogin::Reward>> DrawGifts() {
  // Once boosters can be won, a booster takes the place of the double cards in about half of the
  // series.
  const bool withBooster = CanWinBoosters() && MersenneTwister::generate_real() > 0.5;
  std::vector kinds{RewardID::Coins, RewardID::Pouch, RewardID::Cards, RewardID::Chest,
                    withBooster ? RewardID::Booster : RewardID::Cards2x};
  // Shuffled before the gems are added, so that the gems are always the sixth and last gift.
  ListExtensions::Shuffle(kinds);
  kinds.push_back(RewardID::Gems);

  std::vector<Shared<DailyLogin::Reward>> gifts;
  // The size is read before the new gift goes in, so it is that gift's own number.
  for (const RewardID kind : kinds) gifts.push_back(Make<DailyLogin::Reward>(kind, GiftHasTooth.at(gifts.size())));
  return gifts;
}

}  // namespace

// CalculateAmount reads the member `reward`, which therefore has to stay declared before `amount`:
// members are initialized in the order of their declaration.
DailyLogin::Reward::Reward(RewardID reward, bool hasTeeth)
    : reward(reward), amount(CalculateAmount()), hasTeeth(hasTeeth) {
  if (reward == RewardID::Booster) boosterID = DrawBooster();
}

int DailyLogin::Reward::CalculateAmount() const {
  switch (reward) {
    case RewardID::Coins: return Config::DailyCoinRewardFunction(IslandIndex());
    // The pouch, card and chest kinds store a chest identifier, taken from a run with one entry
    // per island. If the run starts at 10, the third island, with index 2, gets 12.
    case RewardID::Pouch: return Config::FirstPouchChestID + IslandIndex();
    case RewardID::Cards: return Config::FirstSpinwheelChestID + IslandIndex();
    case RewardID::Keys: return Config::DailyKeysReward;
    case RewardID::Gems: return Config::DailyDiamondReward;
    case RewardID::Chest: return Config::FirstSkullChestID + IslandIndex();
    case RewardID::Cards2x: return Config::FirstSpinwheel2xChestID + IslandIndex();
    case RewardID::Booster: return Config::DailyBoosterReward;
  }
  return 0;
}

// Where the stored amount is really a chest identifier it must not be shown. A pouch or chest
// counts as 1, and cards show the lower end of their chest's common cards, or 0 if that chest is
// not found.
int DailyLogin::Reward::Amount() const {
  if (reward == RewardID::Pouch || reward == RewardID::Chest) return 1;
  if (reward != RewardID::Cards && reward != RewardID::Cards2x) return amount;
  const auto chest = Model::GetDefinitions().ChestWithID(amount);
  return chest ? chest->commonCards.from : 0;
}

std::string DailyLogin::Reward::GetSpriteID() const {
  switch (reward) {
    case RewardID::Coins: return "coin-icon-large";
    case RewardID::Pouch: return "store-pouch";
    case RewardID::Cards:
    case RewardID::Cards2x: return "menu-heroes-icon";
    case RewardID::Keys: return "quest-star-win";
    case RewardID::Gems: return "gem-icon-large";
    case RewardID::Chest: return "store-chest-2";
    // Its icon depends on which booster was drawn, so it is looked up below, with the default icon
    // when the booster is not found.
    case RewardID::Booster: break;
  }
  const auto booster = Model::GetDefinitions().BoosterWithID(boosterID);
  return booster ? booster->iconName : DEFAULT_BOOSTER_ICON;
}

void DailyLogin::Reset(bool allRewardsCollected) {
  TeethCollected = 0;
  NextGiftDate = allRewardsCollected ? engine::Clock::UtcNow().AddSeconds(Config::DailyUnlockTimeInSeconds)
                                     : DateTimeExtensions::GetInvalid();
  // No deadline runs until the first gift of the new series is opened.
  DeadlineDate = DateTimeExtensions::GetInvalid();
  Slots.assign(NumGifts, Closed);
  Rewards = DrawGifts();
}

bool DailyLogin::CanBeOpened() const { return DateTimeExtensions::IsExpired(NextGiftDate); }

std::int64_t DailyLogin::SecondsTillOpening() { return CountDown(NextGiftDate, Config::DailyUnlockTimeInSeconds); }

std::int64_t DailyLogin::SecondsTillDeadline() { return CountDown(DeadlineDate, Config::DailyDeadlineInSeconds); }

// Boxes can be opened in any order, so only their count matters: with 2 of 6 open the result is 2,
// the number of the third gift.
int DailyLogin::GetNextIndex() const { return static_cast<int>(std::ssize(Slots) - std::ranges::count(Slots, Closed)); }

DailyLogin::Opening DailyLogin::OpenNextGift(int slot, engine::Callback<> dismiss) {
  const int number = GetNextIndex();
  // Nothing has changed yet when this returns, and the empty opening has a null reward. IsGiftOpen
  // comes last and throws on a slot out of range.
  if (!CanBeOpened() || number >= NumGifts || IsGiftOpen(slot)) return {};

  // The opening holds on to the reward, because Reset may replace Rewards further down while
  // `gift` is still read for tracking.
  Opening opening{Rewards.at(number)};
  const Reward& gift = *opening.reward;
  const engine::DateTime now = engine::Clock::UtcNow();
  if (number == 0) {
    DeadlineDate = now.AddSeconds(Config::DailyDeadlineInSeconds);
    Log::d("Daily Login count started: %@", DeadlineDate);
  }
  // Comes after `number` was taken, since filling the slot raises GetNextIndex. TrackReset thus
  // counts this gift as claimed.
  Slots[slot] = static_cast<std::int8_t>(number);
  NextGiftDate = now.AddSeconds(Config::DailyUnlockTimeInSeconds);
  if (gift.hasTeeth) ++TeethCollected;
  const auto manager = GameManager::PlayerManager();
  manager->GiveReward(opening.reward);

  const bool completed = number == LastGift || !DateTimeExtensions::IsValid(DeadlineDate);
  const MainRewardID mainReward = completed ? GiveMainReward(std::move(dismiss)) : MainRewardID::None;
  // A gift opened too late is still granted, but the series then starts over without the main
  // reward.
  opening.deadlineExpired = !completed && DateTimeExtensions::IsExpired(DeadlineDate);
  if (completed || opening.deadlineExpired) {
    // Has to come before Reset, which clears the slots and teeth that it reports.
    TrackReset();
    Reset(true);
  }

  GameManager::LogAnalyticsEvent("DailyGiftReward");
  if (number == LastGift) {
    GameManager::LogAnalyticsEvent("DailyGiftMasterReward");
    GameManager::LogAnalyticsEvent("SpecialPriceObtained", {{"Product", GetTrackingName(mainReward)}});
  }
  // The last value is the number of gifts that were still to come: 5 after the first, 0 after the
  // last.
  events::OpenDailyChestEvent::Track(engine::EnumName(gift.reward), gift.amount, LastGift - number);
  ++manager->Player()->Analytics->TotalDailyGiftClaimed;
  manager->Save();
  return opening;
}

// Gives one card of the master hero, or opens an epic chest for the island when the player already
// has that hero. Only the hero's popup receives `dismiss`; with the chest, or without popups, it
// is not run here.
DailyLogin::MainRewardID DailyLogin::GiveMainReward(engine::Callback<> dismiss) {
  const auto manager = GameManager::PlayerManager();
  if (manager->HasHero(Config::DailyLoginHeroID)) {
    manager->OpenChest(Model::GetDefinitions().ChestWithID(Config::FirstEpicChestID + IslandIndex()));
    return MainRewardID::Chest;
  }
  const auto hero = manager->AddHeroCard(Model::GetDefinitions().HeroWithID(Config::DailyLoginHeroID), 1);
  if (Screens::popups) Screens::popups->ShowHeroDiscovered(hero, std::move(dismiss));
  return MainRewardID::Hero;
}

void DailyLogin::TrackReset() const {
  // A series in which nothing was opened is not reported.
  if (const int claimed = GetNextIndex(); claimed > 0) {
    GameManager::LogAnalyticsEvent("DailyGiftReset", {{"GiftsClaimed", claimed}, {"TeethObtained", TeethCollected}});
  }
}

std::string GetTrackingName(DailyLogin::MainRewardID reward) {
  if (reward == DailyLogin::MainRewardID::None) return {};
  return reward == DailyLogin::MainRewardID::Hero ? "Hero" : "Chest";
}

}  // namespace game::model
