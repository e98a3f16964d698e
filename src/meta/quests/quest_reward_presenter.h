#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

/// One reward of an island quest: "+" and the amount. Hidden for none.
class QuestRewardPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Present(int count) const;

 private:
  engine::Ref<engine::Label> countLabel;
};

}  // namespace game
