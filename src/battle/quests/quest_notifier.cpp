/*
 * Turns the running level's quest events into a queue of banners that play one after another. Each
 * event queues its quest and calls PopQueue, which does nothing while a banner plays and otherwise
 * hands the oldest quest to Notify. Notify fills the line, sizes the banner and starts one
 * sequence of slide in, result and slide out. The end of that sequence calls PopQueue again, which
 * keeps the queue moving without polling.
 */
#include "battle/quests/quest_notifier.h"

#include "battle/quests/level_quests.h"
#include "battle/quests/quest_presenter.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "flow/game_manager.h"
#include "foundation/core/log.h"
#include "model/level.h"
#include "model/quest.h"
#include "ui/popups/popup_manager.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(QuestNotifier);

namespace {

constexpr float SlideSeconds = 0.5f;

}  // namespace

void QuestNotifier::Bind(Fields& fields) {
  fields("questPresenter", questPresenter);
  fields("canvasGroup", canvasGroup);
  fields.Optional("overPopupsDrop", overPopupsDrop);
}

void QuestNotifier::Awake() {
  // Read before FitToQuest first writes a narrower width into the same size delta; later the
  // template's width could no longer be told from it.
  sizeDelta = Rect().SizeDelta();
  battleDrop = Host().Parent();
  canvasGroup->SetAlpha(0);
  // The banner stays over the battle when it is out of sight, so it takes taps only while it shows.
  canvasGroup->SetBlocksRaycasts(false);
}

// The banner keeps its place within the drop, so that one that is coming down or going up moves on unbroken.
void QuestNotifier::Update() {
  if (!overPopupsDrop || !battleDrop) return;
  const Ref<PopupManager> popups = GameManager::PopupManager();
  const Ref<Object> drop = popups && popups->IsPopupOpen() ? overPopupsDrop : battleDrop;
  if (Host().Parent() != drop) Host().SetParent(drop, Keep::Local);
}

void QuestNotifier::Subscribe() {
  // Dropping the old listeners first means that a repeated call, or one for a new level, leaves a
  // single set. Otherwise a quest could be queued twice.
  listening.Reset();
  const auto level = GameManager::CurrentLevel();
  if (!level) return;
  listening += level->OnQuestCompleted.Add(this, &QuestNotifier::QuestCompleted);
  listening += level->OnQuestFailed.Add(this, &QuestNotifier::QuestFailed);
}

// Only the listening ends: quests already queued are kept and still get their banner.
void QuestNotifier::Unsubscribe() { listening.Reset(); }

void QuestNotifier::QuestCompleted(model::Shared<model::Quest> quest) {
  queuedQuests.push_back(std::move(quest));
  PopQueue();
}

// Queued just like a completed one. Notify asks the quest itself which result to show, so its
// state when its turn comes decides, not the event that brought it.
void QuestNotifier::QuestFailed(model::Shared<model::Quest> quest) {
  queuedQuests.push_back(std::move(quest));
  PopQueue();
}

void QuestNotifier::PopQueue() {
  if (IsPlaying() || queuedQuests.empty()) return;
  const auto quest = std::move(queuedQuests.front());
  queuedQuests.pop_front();
  Notify(quest);
}

void QuestNotifier::Notify(const model::Shared<model::Quest>& quest) {
  if (IsPlaying()) return;
  // Winning is told by the win itself.
  if (dynamic_cast<const CompleteLevelQuest*>(quest->Definition().get())) return PopQueue();
  const bool failed = quest->Failed();
  if (!failed && !quest->Completed()) {
    Log::e("Trying to notify a quest which is neither completed nor failed: %@", quest->Definition()->name);
    // A quest that gets no banner starts no sequence, so nothing would call PopQueue later; the
    // next one must be taken here.
    return PopQueue();
  }

  questPresenter->PresentQuest(*quest, false, true);
  // Must follow PresentQuest, because it measures the text that was just set.
  FitToQuest();
  canvasGroup->SetBlocksRaycasts(true);
  const Tween middle = failed ? questPresenter->FailQuestAnimation()
                              : tween::Sequence(this)
                                    .Append(tween::PunchScale(this, {0, -0.15f}, 0.7f, 5, 0.25f))
                                    .Join(questPresenter->CompleteQuestAnimation());
  currentAnimation = tween::Sequence(this).Append(SlideIn()).Append(middle).Append(SlideOut()).OnComplete(this, [this] {
    // Comes before PopQueue, which may start the next banner and turn taps on again; in the other
    // order that banner would ignore them.
    canvasGroup->SetBlocksRaycasts(false);
    PopQueue();
  });
}

void QuestNotifier::FitToQuest() {
  // As wide as its text, up to the banner's own width, where a long text wraps.
  const float around = Rect().Size().x - questPresenter->Rect().Size().x;
  // With sizeDelta.x at 600 and 100 around the line, a line that prefers 300 makes the banner 400
  // wide, and one that prefers 700 is held at 600.
  Rect().SetSizeDelta({std::min(sizeDelta.x, around + questPresenter->PreferredWidth()), sizeDelta.y});
}

Tween QuestNotifier::SlideIn() {
  return tween::Sequence(this)
      .Append(tween::MoveAnchoredY(this, 0, SlideSeconds).SetEase(Ease::OutQuart))
      .Join(tween::Fade(canvasGroup, 1, SlideSeconds))
      .SetEase(Ease::OutQuart);
}

Tween QuestNotifier::SlideOut() {
  return tween::Sequence(this)
      .Append(tween::MoveAnchoredY(this, sizeDelta.y, SlideSeconds).SetEase(Ease::InQuart))
      .Join(tween::Fade(canvasGroup, 0, SlideSeconds).SetEase(Ease::InQuart));
}

void QuestNotifier::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsPlaying()) currentAnimation.Complete();
}

}  // namespace game
