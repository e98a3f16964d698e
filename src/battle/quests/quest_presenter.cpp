/*
 * Draws one quest either in its final look at once or in a plain look that an animation then
 * finishes. PresentQuest sets the star, the text, its colour and the cross anew on each call, so
 * the same line can serve quest after quest. The two animations expect it to have run first with
 * `animated` set.
 */
#include "battle/quests/quest_presenter.h"

#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "model/quest.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(QuestPresenter);

void QuestPresenter::Bind(Fields& fields) {
  fields("starIcon", starIcon);
  fields("questFailedIcon", questFailedIcon);
  fields("descriptionLabel", descriptionLabel);
  fields("starSprite", starSprite);
  fields("starEmptySprite", starEmptySprite);
}

void QuestPresenter::PresentQuest(const model::Quest& quest, bool showProgress, bool animated) {
  const bool complete = quest.Completed();
  const bool failed = quest.Failed();
  const std::string text = quest.GetDescription(showProgress && !complete && !failed);
  // Undoes what an earlier quest may have left on this line: a stamped cross or the faded colour.
  SetActive(questFailedIcon, false);
  descriptionLabel->SetColor(textColor);
  if (complete && !animated) {
    starIcon->SetSprite(starSprite);
    descriptionLabel->SetText(text);
    return;
  }
  // Reached by open and failed quests, and by a completed one that is to be animated, whose star
  // must start empty.
  starIcon->SetSprite(starEmptySprite);
  if (failed && !animated) {
    descriptionLabel->SetText(Format("<s>{0}</s>", text));
    descriptionLabel->SetColor(failedTextColor);
  } else {
    descriptionLabel->SetText(text);
  }
}

float QuestPresenter::PreferredWidth() const {
  return Rect().Size().x - descriptionLabel->Rect().Size().x + descriptionLabel->PreferredWidth();
}

Tween QuestPresenter::CompleteQuestAnimation() {
  constexpr float Punch = 0.5f;
  return tween::Sequence(this)
      .AppendCallback([this] { starIcon->SetSprite(starSprite); })
      .Append(tween::PunchScale(starIcon, {Punch, Punch}, 0.5f, 7, 0.25f));
}

// The cross is prepared in a callback, so it stays hidden until the sequence gets here. It shrinks
// from 3 to 1 in 0.5 s and is opaque halfway through.
Tween QuestPresenter::FailQuestAnimation() {
  constexpr float StampScale = 3;
  return tween::Sequence(this)
      .AppendCallback([this] {
        SetActive(questFailedIcon, true);
        questFailedIcon->SetColor(Color::White().WithAlpha(0));
        questFailedIcon->Host().SetLocalScale(StampScale);
      })
      .AppendInterval(0.1f)
      .Append(tween::Scale(questFailedIcon, 1, 0.5f))
      .Join(tween::Fade(questFailedIcon, 1, 0.25f))
      .AppendInterval(0.3f);
}

}  // namespace game
