#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class BoosterPresenter;

/// The drawer's row of slots, one for each booster in play. While one is in use the others cannot be tapped.
class BoostersPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// With the player's stock, and whether the level gives each free.
  void PresentBoosters();
  bool HasAvailableBooster() const;
  void OnBoosterSelected(BoosterPresenter& slot);
  void OnBoosterUnselected(BoosterPresenter& slot);
  void OnHoldChange(bool /*hold*/) {}

  /// In slot order; no more than there are boosters.
  std::vector<engine::Ref<BoosterPresenter>> BoosterForLevel;

 private:
  void Awake() override;
  void CheckContent() override;
};

}  // namespace game
