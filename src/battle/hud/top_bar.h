#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace game {

class BoostersMenu;
class HeroSwitchPanel;
class QuestsPresenter;

/// The battle's head-up bar: hearts, the wave, the gold found, the combo of the chain being drawn, the quests, the
/// booster drawer and the hero switcher. The battle writes most of it; the bar animates the combo, the reminder of the
/// quests and its own coming and going. It is made outside the tutorial only.
class TopBar : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The length of the chain being drawn; below a basic combo the label is empty.
  void SetCombo(int count);
  /// Runs by itself once shown: about three seconds, then it hides again.
  void ShowQuestReminder(bool visible);
  /// While the reminder comes, stays or goes.
  bool QuestReminderPlaying() const { return tweenQuestReminder.IsPlaying(); }
  /// Slides in or out; asking for what it already is does nothing.
  void SetVisible(bool visible);
  /// Rows of three, every heart full.
  void ResetHearts(int heartCount);

  // Set in the template
  engine::Ref<engine::Object> topContainer;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> questButton;
  engine::Ref<BoostersMenu> boostersMenu;
  /// "wave_count", written by the battle.
  engine::Ref<engine::Label> waveLabel;
  engine::Ref<engine::Image> gold;
  engine::Ref<engine::Label> goldCount;
  engine::Ref<engine::Label> comboLabel;
  /// The level's quests, shown while the quest button is held.
  engine::Ref<QuestsPresenter> quests;
  /// The quest button's state, written by the battle: the open quests while there are any, else a tick or a cross.
  engine::Ref<engine::Label> uncompletedQuestCount;
  engine::Ref<engine::Image> checkQuestSprite;
  engine::Ref<engine::Image> xQuestSprite;
  engine::Ref<HeroSwitchPanel> heroSwitchPanel;
  engine::Template<engine::Image> heartTemplate;
  engine::Template<> heartRowTemplate;
  engine::Ref<engine::Object> heartLayout;
  /// One for each life, in order; the battle empties and refills them.
  std::vector<engine::Ref<engine::Image>> hearts;
  engine::Sprite heartFull;
  engine::Sprite heartEmpty;
  engine::Ref<engine::Object> questReminderBox;
  engine::Ref<engine::Label> questReminderText;
  /// Optional: the tip that points the reminder at the quest button; it comes and goes with the box.
  engine::Ref<engine::Image> questReminderPointer;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  engine::Tween PlayQuestReminder(bool visible);

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> questReminderBoxImage;
  engine::Tween tweenPulse;
  engine::Tween tweenJump;
  engine::Tween tweenQuestReminder;
  engine::Tween tweenVisible;
};

}  // namespace game
