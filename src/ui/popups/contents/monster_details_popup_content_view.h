#pragma once

#include "engine/scene/component.h"

namespace game {

class AttributePresenter;
class MonsterPresenter;

namespace model {
class Monster;
}

/// A dragon, alive in its idle loop, over its card and stats. The first touch after a moment closes it.
class MonsterDetailsPopupContentView : public engine::Component {
 public:
  using Action = engine::Callback<>;

  void Bind(engine::Fields& fields) override;

  void PresentAnimation(const model::Monster& monster);
  void SetDismissAction(Action action) { dismissAction = std::move(action); }

  engine::Ref<engine::Object> enemyObject;
  engine::Ref<MonsterPresenter> monsterPresenter;
  engine::Ref<AttributePresenter> monsterAttributePresenter;

 private:
  void Update() override;

  bool touchEnabled = false;
  Action dismissAction;
};

}  // namespace game
