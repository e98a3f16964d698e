/*
 * Writes the amount with a plus sign and switches its own object on only for counts above zero.
 */
#include "meta/quests/quest_reward_presenter.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(QuestRewardPresenter);

void QuestRewardPresenter::Bind(Fields& fields) { fields("countLabel", countLabel); }

void QuestRewardPresenter::Present(int count) const {
  Host().SetActive(count > 0);
  countLabel->SetText("+" + std::to_string(count));
}

}  // namespace game
