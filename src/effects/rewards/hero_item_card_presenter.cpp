/*
 * Fills one card from a hero or an item through a shared Present, which gets null for the other of
 * the two.
 */
#include "effects/rewards/hero_item_card_presenter.h"

#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/cards/hero_presenter.h"
#include "heroes/cards/item_presenter.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(HeroItemCardPresenter);

void HeroItemCardPresenter::Bind(Fields& fields) {
  fields("heroPresenter", heroPresenter);
  fields("itemPresenter", itemPresenter);
  fields("amountLabel", amountLabel);
}

void HeroItemCardPresenter::Present(model::Shared<model::Hero> hero, model::Shared<model::Item> item,
                                    int amount) const {
  // Both presenters are called each time and one of them gets null, so both must accept it. An
  // amount of 3 reads 3x.
  heroPresenter->PresentHero(std::move(hero), true, false);
  itemPresenter->PresentItem(std::move(item));
  amountLabel->SetText(Format("{0}x", amount));
}

}  // namespace game
