#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "foundation/core/date_time_extensions.h"
#include "model/fwd.h"

namespace game::model {

/// A series of six gifts, one a day. The last one also releases a master reward.
class DailyLogin {
 public:
  enum class RewardID { Coins, Pouch, Cards, Keys, Gems, Chest, Cards2x, Booster };
  enum class MainRewardID { None, Hero, Chest };
  static constexpr int NumGifts = 6;
  static constexpr std::int8_t Closed = -1;
  static constexpr char DEFAULT_BOOSTER_ICON[] = "booster-mixed-pack-small";

  /// One gift.
  class Reward {
   public:
    Reward() = default;
    Reward(RewardID reward, bool hasTeeth);

    /// The amount to show: what opening the gift grants, as fixed when the series was drawn.
    int Amount() const;
    std::string GetSpriteID() const;

    RewardID reward = RewardID::Coins;
    /// For chests and cards, a chest's identifier.
    int amount = 0;
    bool hasTeeth = false;
    int boosterID = -1;

   private:
    int CalculateAmount() const;
  };

  struct Opening {
    /// Null when nothing could be opened.
    Shared<Reward> reward;
    /// The series took too long, and has started over.
    bool deadlineExpired = false;
  };

  /// Starts a new series, whose first gift waits a day when `allRewardsCollected`.
  void Reset(bool allRewardsCollected);

  bool CanBeOpened() const;
  std::int64_t SecondsTillOpening();
  std::int64_t SecondsTillDeadline();
  /// The number of open boxes, which is that of the next gift.
  int GetNextIndex() const;
  bool IsGiftOpen(int slot) const { return Slots.at(slot) != Closed; }

  /// Grants the next gift, whichever box is chosen. `dismiss` runs when the master hero's popup closes. Saves.
  Opening OpenNextGift(int slot, engine::Callback<> dismiss = {});
  MainRewardID GiveMainReward(engine::Callback<> dismiss = {});
  void TrackReset() const;

  int TeethCollected = 0;
  engine::DateTime NextGiftDate = DateTimeExtensions::GetInvalid();
  /// For each box, the number of the gift that was in it.
  std::vector<std::int8_t> Slots;
  /// In the order in which they are handed out.
  std::vector<Shared<Reward>> Rewards;
  engine::DateTime DeadlineDate = DateTimeExtensions::GetInvalid();

  // Kept for the file
  int NextGiftUptime = 0;
  int DeadlineUptime = 0;
};

ENGINE_ENUM(DailyLogin::RewardID, Coins, Pouch, Cards, Keys, Gems, Chest, Cards2x, Booster)

std::string GetTrackingName(DailyLogin::MainRewardID reward);

}  // namespace game::model
