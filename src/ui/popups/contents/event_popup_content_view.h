#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

class DailyEventPresenter;

/// The day's special fight: what it is, its dungeon and its rewards. The map has the presenter show the event.
class EventPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<DailyEventPresenter> Presenter;

 private:
  void Awake() override;

  engine::Ref<engine::Label> TitleLabel;
  engine::Ref<engine::Label> DescriptionLabel;
  engine::Ref<engine::Label> DungeonTitleLabel;
  engine::Ref<engine::Label> RewardsTitleLabel;
};

}  // namespace game
