/*
 * Keeps one record of the features, specials and boosters that the player has seen. Single
 * features are bits of `Progress`: the named getters and setters pass their flag to the private
 * `Has` and `Set`, which do the work. Specials and boosters are lists of IDs instead, where being
 * listed means having been shown. The setters only add; `InitializeSpecials` is the one method
 * that takes entries away, and it leaves the flags and the boosters alone.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/saved_collections.h"

namespace game::model {

/// Which features the player has been shown. Nothing here saves.
class TutorialProgress {
 public:
  // Each flag is its own power of two, so any mix fits in one number: 1 for the key chest and 4
  // for the items make 5. A new flag takes the next free bit, 32768. Renumbering an old one would
  // give another meaning to a `Progress` value kept from before.
  enum class ProgressFlags {
    Null = 0,
    KeyChestIntroduced = 1,
    FirstItemAwarded = 2,
    ItemsIntroduced = 4,
    SpinWheelIntroduced = 8,
    Island2Introduced = 16,
    FusingIntroduced = 32,
    DailyLoginIntroduced = 64,
    FreeRefillShown = 128,
    MultipleEnemies = 256,
    HeroSwitcher = 512,
    DailyCardPacks = 1024,
    ItemsRemoved = 2048,
    RateUsIntroduced = 4096,
    HeroSpecialOffer = 8192,
    BoostersMenuIntroduced = 16384,
  };

  // Features
  bool KeyChestIntroduced() const { return Has(ProgressFlags::KeyChestIntroduced); }
  // Setting a bit that is already on changes nothing, so this and the other flag setters may be
  // called repeatedly.
  void SetKeyChestIntroduced() { Set(ProgressFlags::KeyChestIntroduced); }
  bool FirstItemAwarded() const { return Has(ProgressFlags::FirstItemAwarded); }
  void SetFirstItemAwarded() { Set(ProgressFlags::FirstItemAwarded); }
  bool ItemsIntroduced() const { return Has(ProgressFlags::ItemsIntroduced); }
  void SetItemsIntroduced() { Set(ProgressFlags::ItemsIntroduced); }
  bool SpinWheelIntroduced() const { return Has(ProgressFlags::SpinWheelIntroduced); }
  void SetSpinWheelIntroduced() { Set(ProgressFlags::SpinWheelIntroduced); }
  bool Island2Introduced() const { return Has(ProgressFlags::Island2Introduced); }
  void SetIsland2Introduced() { Set(ProgressFlags::Island2Introduced); }
  bool FusingIntroduced() const { return Has(ProgressFlags::FusingIntroduced); }
  void SetFusingIntroduced() { Set(ProgressFlags::FusingIntroduced); }
  bool DailyLoginIntroduced() const { return Has(ProgressFlags::DailyLoginIntroduced); }
  void SetDailyLoginIntroduced() { Set(ProgressFlags::DailyLoginIntroduced); }
  bool FreeRefillShown() const { return Has(ProgressFlags::FreeRefillShown); }
  void SetFreeRefillShown() { Set(ProgressFlags::FreeRefillShown); }
  bool MultipleEnemies() const { return Has(ProgressFlags::MultipleEnemies); }
  void SetMultipleEnemiesIntroduced() { Set(ProgressFlags::MultipleEnemies); }
  bool HeroSwitcherIntroduced() const { return Has(ProgressFlags::HeroSwitcher); }
  void SetHeroSwitcherIntroduced() { Set(ProgressFlags::HeroSwitcher); }
  bool DailyCardPacksIntroduced() const { return Has(ProgressFlags::DailyCardPacks); }
  void SetDailyCardPacksIntroduced() { Set(ProgressFlags::DailyCardPacks); }
  bool ItemsRemoved() const { return Has(ProgressFlags::ItemsRemoved); }
  void SetItemsRemoved() { Set(ProgressFlags::ItemsRemoved); }
  bool RateUsIntroduced() const { return Has(ProgressFlags::RateUsIntroduced); }
  void SetRateUsIntroduced() { Set(ProgressFlags::RateUsIntroduced); }
  bool HeroSpecialOffer() const { return Has(ProgressFlags::HeroSpecialOffer); }
  void SetHeroSpecialOfferIntroduced() { Set(ProgressFlags::HeroSpecialOffer); }
  bool BoostersMenuIntroduced() const { return Has(ProgressFlags::BoostersMenuIntroduced); }
  void SetBoostersMenuIntroduced() { Set(ProgressFlags::BoostersMenuIntroduced); }

  // Specials and boosters; one explanation covers every dragon
  void InitializeSpecials();
  bool IsHeroSpecialIntroduced(int heroID) const;
  void SetHeroSpecialIntroduced(int heroID);
  bool IsEnemySpecialIntroduced(int enemyID) const;
  void SetEnemySpecialIntroduced(int enemyID);
  bool IsBoosterIntroduced(int boosterID) const;
  void SetBoosterIntroduced(int boosterID);

  // For the current player
  /// True from the end of the tutorial's levels until the end of its tour of the menu, and false again after.
  bool HasFinishedOnboarding() const;
  // Either the flag or the completed level is enough, so the wheel can show before its flag is
  // set.
  bool ShowSpinWheel() const;

  ProgressFlags Progress = ProgressFlags::Null;
  // The query compares the length with `Config::NumberOfHeroes`, so a duplicate added here
  // directly could make the list look complete too early.
  engine::List<int> HeroSpecials;
  // Entries made through the setter are never above `Config::FirstDragonID`, which stands for all
  // dragons.
  engine::List<int> EnemySpecials;
  /// Old files lack it.
  std::optional<engine::List<int>> BoosterIdentifiers{std::in_place};

 private:
  bool Has(ProgressFlags flag) const;
  void Set(ProgressFlags flag);
};

// `Set` relies on `|=`, which a scoped enum lacks by itself; this line marks the type as a set of
// flags.
ENGINE_FLAGS(TutorialProgress::ProgressFlags)

}  // namespace game::model
