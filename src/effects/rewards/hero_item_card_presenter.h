#pragma once

#include "engine/scene/component.h"
#include "model/fwd.h"

namespace engine {
class Label;
}

namespace game {

class HeroPresenter;
class ItemPresenter;

/// One card of a chest's summary: a hero or an item, and how many of it there were.
class HeroItemCardPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void PresentHero(model::Shared<model::Hero> hero, int amount) const { Present(std::move(hero), nullptr, amount); }
  void PresentItem(model::Shared<model::Item> item, int amount) const { Present(nullptr, std::move(item), amount); }

 private:
  void Present(model::Shared<model::Hero> hero, model::Shared<model::Item> item, int amount) const;

  engine::Ref<HeroPresenter> heroPresenter;
  engine::Ref<ItemPresenter> itemPresenter;
  engine::Ref<engine::Label> amountLabel;
};

}  // namespace game
