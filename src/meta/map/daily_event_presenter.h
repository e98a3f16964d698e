#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// A daily event on the map's button or in its popup: its monsters and reward, and the time until the next one. Every
/// part may be missing; a picture with nothing to show is hidden.
class DailyEventPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void PresentDailyEvent(model::Shared<model::DailyEvent> dailyEvent);

 private:
  void Awake() override;
  void Update() override;
  void ShowStatus();

  engine::Ref<engine::Object> DailyEventContainer;
  engine::Ref<engine::Object> EventAvailableContainer;
  engine::Ref<engine::Object> EventCooldownContainer;
  engine::Ref<engine::Label> EventAvailableTitleLabel;
  engine::Ref<engine::Label> EventAvailablePlayLabel;
  engine::Ref<engine::Label> EventCooldownTitleLabel;
  engine::Ref<engine::Label> EventCooldownPlayInLabel;
  engine::Ref<engine::Label> EventCooldownTimeLeftLabel;
  engine::Ref<engine::Object> EnemiesContainer;
  std::vector<engine::Ref<engine::Image>> EnemyImages;
  engine::Ref<engine::Object> RewardsContainer;
  std::vector<engine::Ref<engine::Image>> RewardImages;

  model::Shared<model::DailyEvent> _displayedDailyEvent;
  bool _continuouslyUpdating = false;
  float _secondCounter = 0;
};

}  // namespace game
