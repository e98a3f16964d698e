/*
 * Fills one line of the win streak popup from config tables that are indexed by the level less
 * one. `Present` shows the badge and the gold bonus, then hands the level's booster ids to
 * `PresentFreeBoosters`. A line with an authored index presents itself in `Awake`, without the
 * halo.
 */
#include "meta/win_streak/win_streak_bonus_line_presenter.h"

#include <algorithm>

#include "battle/boosters/booster_manager.h"
#include "battle/hud/booster_presenter.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/core/utils.h"
#include "meta/win_streak/win_streak_level_presenter.h"
#include "model/booster.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(WinStreakBonusLinePresenter);

void WinStreakBonusLinePresenter::Bind(Fields& fields) {
  fields("index", index);
  fields.Optional("icon", icon);
  fields.Optional("goldLabel", goldLabel);
  fields.Optional("boosters", boosters);
}

void WinStreakBonusLinePresenter::Awake() {
  if (index >= 0) Present(index, false);
}

void WinStreakBonusLinePresenter::Present(int winStreakIndex, bool active) {
  // Forces the index onto a real level: with 5 levels, -2 becomes 0 and 9 becomes 4.
  index = std::clamp(winStreakIndex, 0, Config::WinStreakMaxLevel - 1);
  if (icon) icon->Present(index + 1, active);
  const auto at = static_cast<std::size_t>(index);
  // The tables may be shorter than the number of levels: the multiplier then falls back to 1 and
  // the boosters to none.
  const float multiplier = at < Config::WinStreakGoldMultiplier.size() ? Config::WinStreakGoldMultiplier[at] : 1;
  if (goldLabel) goldLabel->SetText(Format("+{0}%", Utils::BonusMultiplierToPercent(multiplier)));
  PresentFreeBoosters(at < Config::WinStreakFreeBoosters.size() ? Config::WinStreakFreeBoosters[at]
                                                                : std::vector<int>{});
}

void WinStreakBonusLinePresenter::PresentFreeBoosters(const std::vector<int>& boosterIDs) const {
  const auto manager = GameManager::BoosterManager();
  for (std::size_t i = 0; i < boosters.size(); ++i) {
    if (!boosters[i]) continue;
    // With 2 ids and 3 slots, the third slot gets no definition and is switched off.
    const auto definition = i < boosterIDs.size() && manager ? manager->GetBoosterDefinition(boosterIDs[i]) : nullptr;
    SetActive(boosters[i], definition != nullptr);
    if (definition) boosters[i]->PresentBooster(std::make_shared<model::Booster>(definition), 0, false, false);
  }
}

}  // namespace game
