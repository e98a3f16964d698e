#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "model/fwd.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class QuestPresenter;

/// The banner that drops in to announce each quest that completes or fails in a battle, one at a time, in the order
/// they were reported. A tap finishes the one showing. It lives as long as the popups.
class QuestNotifier : public engine::Component, public engine::IClickHandler {
 public:
  void Bind(engine::Fields& fields) override;

  /// Listens to the running level's quests; the battle calls these outside the tutorial.
  void Subscribe();
  void Unsubscribe();

  // Each is queued, and shown when its turn comes
  void QuestCompleted(model::Shared<model::Quest> quest);
  void QuestFailed(model::Shared<model::Quest> quest);

  /// Whether a banner is showing.
  bool IsPlaying() const { return currentAnimation.IsPlaying(); }

 private:
  void Awake() override;
  void Update() override;
  void OnPointerClick(const engine::PointerEvent& event) override;
  void PopQueue();
  void Notify(const model::Shared<model::Quest>& quest);
  void FitToQuest();
  engine::Tween SlideIn();
  engine::Tween SlideOut();

  engine::Ref<QuestPresenter> questPresenter;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  /// Where the banner comes down while a popup covers the battle: over the popup's own heading and card it would hide
  /// what the player has just won. Without one it keeps its place over the battle.
  engine::Ref<engine::Object> overPopupsDrop;
  engine::Ref<engine::Object> battleDrop;

  /// Its size in the template: out of sight one height above its place, and at most this wide.
  engine::Vec2 sizeDelta;
  engine::Tween currentAnimation;
  std::deque<model::Shared<model::Quest>> queuedQuests;
  engine::Subscriptions listening;
};

}  // namespace game
