/*
 * Fills a row of booster slots from the booster manager's list and lets one slot at a time be
 * used. Each slot raises an event when it is selected or released, and the row answers by
 * disabling or enabling the others. The slots keep their own stock, which HasAvailableBooster asks
 * for.
 */
#include "battle/hud/boosters_presenter.h"

#include <algorithm>

#include "battle/boosters/booster_manager.h"
#include "battle/hud/booster_presenter.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "model/booster.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(BoostersPresenter);

void BoostersPresenter::Bind(Fields& fields) { fields("BoosterForLevel", BoosterForLevel); }

void BoostersPresenter::CheckContent() {
  // A row may hold fewer slots than there are active boosters, but not more.
  if (BoosterForLevel.size() > Config::ActiveBoosters.size())
    throw ContentError("a booster row holds more slots than there are boosters");
}

void BoostersPresenter::Awake() {
  for (const auto& slot : BoosterForLevel) {
    slot->eventSelected.Listen(this, &BoostersPresenter::OnBoosterSelected);
    slot->eventUnselected.Listen(this, &BoostersPresenter::OnBoosterUnselected);
  }
}

void BoostersPresenter::PresentBoosters() {
  const BoosterManager& manager = *GameManager::BoosterManager();
  const auto& available = manager.AvailableBoosters;
  // Stops at the shorter of the two: with 4 slots and 3 boosters the fourth slot is left
  // untouched.
  for (std::size_t i = 0; i < BoosterForLevel.size() && i < available.size(); ++i) {
    const int id = available[i]->BoosterIdentifier;
    BoosterForLevel[i]->PresentBooster(available[i], manager.PlayerBoosterCount(id),
                                       manager.PlayerFreeBoosterForCurrentGameLevel(id));
  }
}

bool BoostersPresenter::HasAvailableBooster() const {
  // A slot that has not been presented has no stock and is not free, so it does not count. An
  // empty row gives false.
  return std::ranges::any_of(BoosterForLevel, [](const auto& slot) { return slot->IsAvailable(); });
}

void BoostersPresenter::OnBoosterSelected(BoosterPresenter& slot) {
  for (const auto& other : BoosterForLevel) {
    // Compared by address, so the slot in use is left as it is and can still be tapped.
    if (other.Get() != &slot) other->Disable();
  }
}

void BoostersPresenter::OnBoosterUnselected(BoosterPresenter& slot) {
  for (const auto& other : BoosterForLevel) {
    if (other.Get() != &slot) other->Enable();
  }
}

}  // namespace game
