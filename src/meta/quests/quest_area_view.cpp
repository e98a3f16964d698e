/*
 * Fills one quest slot from a quest and its definition, and switches it between three looks: in
 * progress with a bar, complete with a claim button, and claimed. Present picks the look from the
 * quest's state and can be called again on the same slot. A tap on the claim button runs the
 * caller's callback and then ClaimPressed, which turns the slot to its claimed look without
 * another Present. AnimateOut fades the slot as a whole.
 */
#include "meta/quests/quest_area_view.h"

#include "battle/quests/island_quests.h"
#include "battle/quests/quest_global_definition.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "foundation/text/local_text.h"
#include "heroes/cards/monster_wave_presenter.h"
#include "meta/quests/quest_reward_presenter.h"
#include "model/monster.h"
#include "model/quest.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;

namespace {

constexpr float ClaimedGrowth = 1.25f;
constexpr float ClaimedGrowSeconds = 0.35f;
constexpr float ClaimedSettleSeconds = 0.1f;
constexpr float FadeOutSeconds = 0.5f;

// Switches input along with alpha, so that controls in the group do not stay usable while it is
// invisible.
void Show(const Ref<CanvasGroup>& group, bool shown) {
  group->SetAlpha(shown ? 1 : 0);
  group->SetInteractable(shown);
}

}  // namespace

ENGINE_COMPONENT(QuestAreaView);

void QuestAreaView::Bind(Fields& fields) {
  fields("canvasGroup", canvasGroup);
  fields("descriptionLabelLocal", descriptionLabelLocal);
  fields("newBadge", newBadge);
  fields("contentContainer", contentContainer);
  fields("claimedContainer", claimedContainer);
  fields("barCG", barCG);
  fields("barFill", barFill);
  fields("countLabel", countLabel);
  fields("monsterPresenter", monsterPresenter);
  fields("barIconImage", barIconImage);
  fields("claimButton", claimButton);
  fields("experience", experience);
  fields("gold", gold);
  fields("gems", gems);
}

void QuestAreaView::Present(model::Shared<model::Quest> shown, model::Shared<model::Island> /*island*/, bool showNew,
                            Callback<> claim) {
  quest = std::move(shown);
  const auto definition = std::dynamic_pointer_cast<const QuestGlobalDefinition>(quest->Definition());
  const auto* state = quest->StateAs<model::Quest::StateGlobal>();
  // The slot turns invisible when either is missing, and its other widgets keep what they showed
  // before.
  if (!definition || !state) {
    canvasGroup->SetAlpha(0);
    Log::d("Error with quest definition or definition state: %@",
           quest->Definition() ? quest->Definition()->GetDescription(*quest, false) : std::string());
    return;
  }
  canvasGroup->SetAlpha(1);
  // The key is a stand-in: the text is the quest's own, written again in a new language
  const model::Shared<model::Quest> described = quest;
  // The formatter holds its own shared pointers, so it can run long after this call and still
  // describe the quest it was made for.
  descriptionLabelLocal->textFormatter = [definition, described](const std::string&) {
    return definition->GetDescription(*described, false);
  };
  descriptionLabelLocal->SetKey("on");

  // A claimed quest needs no progress or rewards, so nothing below is refreshed for it.
  if (state->claimed) {
    Show(contentContainer, false);
    claimedContainer->SetAlpha(1);
    newBadge->SetAlpha(0);
    return;
  }
  claimedContainer->SetAlpha(0);
  Show(contentContainer, true);
  countLabel->SetText(definition->GetDescription(*quest, true));
  const int total = definition->GetTotalCount();
  // With 3 of 12 done the bar is filled to 0.25; a total of 0 would divide by zero and counts as
  // full.
  barFill->SetFillAmount(total > 0 ? static_cast<float>(definition->GetCurrentCount(*quest)) / static_cast<float>(total)
                                   : 1);
  newBadge->SetAlpha(showNew ? 1 : 0);

  if (definition->IsComplete(*quest)) {
    barCG->SetAlpha(0);
    // Without clearing, each new Present would add another pair of listeners, and one tap would
    // also claim for quests shown earlier.
    claimButton->OnClick.Clear();
    claimButton->OnClick.Listen(std::move(claim));
    claimButton->OnClick.Listen(this, &QuestAreaView::ClaimPressed);
    SetActive(claimButton, true);
  } else {
    barCG->SetAlpha(1);
    SetActive(claimButton, false);
  }

  if (const auto enemy = std::dynamic_pointer_cast<const DefeatEnemyQuest>(definition)) {
    // The monster lives only to the end of this branch, so the pointer is valid just for the call.
    const model::Monster monster(GameManager::MonsterWithID(enemy->EnemyID));
    monsterPresenter->PresentMonster(&monster);
    barIconImage->SetEnabled(false);
  } else {
    barIconImage->SetEnabled(true);
    monsterPresenter->PresentMonster(nullptr);
  }

  experience->Present(definition->RewardExperience);
  gold->Present(definition->RewardGold);
  gems->Present(definition->RewardGems);
}

// Repeats the switch to the claimed look that Present makes, then makes the claimed mark grow to
// 1.25 and settle at 1, 0.45 seconds in all.
void QuestAreaView::ClaimPressed() const {
  Show(contentContainer, false);
  claimedContainer->SetAlpha(1);
  PlayInterfaceSound(SoundNames::UI_ChestOpened);
  tween::Sequence(claimedContainer)
      .Append(tween::Scale(claimedContainer, ClaimedGrowth, ClaimedGrowSeconds))
      .Append(tween::Scale(claimedContainer, 1, ClaimedSettleSeconds).SetEase(Ease::OutBack));
}

// Only alpha changes, and Present sets it back to 1, so a faded slot can be filled again.
Tween QuestAreaView::AnimateOut() const { return tween::Fade(canvasGroup, 0, FadeOutSeconds); }

}  // namespace game
