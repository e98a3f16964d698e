/*
 * Builds a list of quest lines and, when progress is wanted, redraws it on a repeating timer.
 * PresentQuests keeps the lines and their quests in two lists matched by index, which
 * RefreshQuests walks together. Where a hold button is bound, holding it opens the panel and turns
 * input off, and letting go reverses both.
 */
#include "battle/quests/quests_presenter.h"

#include "battle/quests/quest_presenter.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "flow/sound_names.h"
#include "foundation/core/utils_input.h"
#include "heroes/tutorials/white_box_overlay.h"
#include "model/quest.h"
#include "ui/interface_sound.h"
#include "ui/widgets/hold_button.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(QuestsPresenter);

namespace {

/// The held panel's height while it is closed.
constexpr float ClosedHeight = 100;
constexpr float RefreshSeconds = 1;

}  // namespace

void QuestsPresenter::Bind(Fields& fields) {
  fields("lineTemplate", lineTemplate);
  fields("questSeparatorTemplate", questSeparatorTemplate);
  fields.Optional("contentView", contentView);
  fields.Optional("holdButton", holdButton);
  fields.Optional("container", container);
  fields.Optional("scroll", scroll);
  fields.Optional("infoButton", infoButton);
  fields.Optional("questInfoOverlay", questInfoOverlay);
}

void QuestsPresenter::Awake() {
  if (!contentView) contentView = &Host();
  if (holdButton) {
    // The open size comes from the scene, so it must be read before OnHoldChange first shrinks the
    // view. A hold button needs `scroll` and `container` bound too.
    sizeOriginal = scroll->Rect().SizeDelta();
    sizeSmall = {sizeOriginal.x, ClosedHeight};
    holdButton->OnHoldChange.Listen(this, &QuestsPresenter::OnHoldChange);
    container->SetAlpha(0);
    container->SetBlocksRaycasts(false);
  }
  if (infoButton) infoButton->OnClick.Listen(this, &QuestsPresenter::ShowInfo);
}

void QuestsPresenter::OnDestroy() {
  // If the panel goes away while it is held, no release may follow to turn input on again.
  Utils::SetInputEnabled(true);
  questRefresher.Kill();
}

void QuestsPresenter::PresentQuests(const std::vector<model::Shared<model::Quest>>& quests, bool showProgress) {
  cachedQuests = quests;
  cachedPresenter.clear();
  cachedShowProgress = showProgress;
  // The timer loops without end, so a second call must not start another beside it. It reads the
  // cached lists on each round and so picks up the new quests by itself.
  if (showProgress && !questRefresher.IsAlive()) {
    questRefresher = tween::Sequence(this)
                         .AppendInterval(RefreshSeconds)
                         .AppendCallback([this] { RefreshQuests(); })
                         .SetLoops(Endless);
  }

  for (const auto& quest : quests) {
    // A separator goes before each line but the first: three quests get two.
    if (!cachedPresenter.empty()) questSeparatorTemplate.Instantiate(contentView);
    const Ref<QuestPresenter> line = lineTemplate.Instantiate(contentView);
    line->PresentQuest(*quest, showProgress, false);
    cachedPresenter.push_back(line);
  }
}

void QuestsPresenter::RefreshQuests() {
  for (std::size_t i = 0; i < cachedPresenter.size() && i < cachedQuests.size(); ++i) {
    if (cachedPresenter[i]) cachedPresenter[i]->PresentQuest(*cachedQuests[i], cachedShowProgress, false);
  }
}

void QuestsPresenter::OnHoldChange(bool hold) {
  // A quick press and release would otherwise leave two tweens pulling the same size and alpha in
  // opposite directions.
  backgroundAnimation.Kill();
  Utils::SetInputEnabled(!hold);
  if (hold) {
    // Brings the lines up to date at once, instead of showing values up to a second old.
    RefreshQuests();
    // Opening starts from the closed height even when the last closing was cut short.
    scroll->Rect().SetSizeDelta(sizeSmall);
    container->SetBlocksRaycasts(true);
    backgroundAnimation = tween::Sequence(this)
                              .Append(tween::SizeDelta(scroll, sizeOriginal, 0.2f).SetEase(Ease::OutQuart))
                              .Join(tween::Fade(container, 1, 0.1f));
  } else {
    // Taps pass through from the moment of release, while the panel is still fading.
    container->SetBlocksRaycasts(false);
    backgroundAnimation =
        tween::Sequence(this).Append(tween::SizeDelta(scroll, sizeSmall, 0.2f)).Join(tween::Fade(container, 0, 0.15f));
  }
}

void QuestsPresenter::ShowInfo() {
  PlayInterfaceSound(SoundNames::UI_ButtonDown);
  if (questInfoOverlay) questInfoOverlay->AnimateIn();
}

}  // namespace game
