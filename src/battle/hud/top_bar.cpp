/*
 * Animates the battle's bar with one tween handle for each effect: the combo's pulse, the combo's
 * jump, the quest reminder and the slide of the whole bar. Each effect first kills or completes
 * its previous run, so repeated calls don't stack. Awake finds the canvas group and the reminder's
 * image, which later calls use unchecked, and Start fills the quest list if the template has one.
 * Hearts are rebuilt only when their number changes, and otherwise just refilled.
 */
#include "battle/hud/top_bar.h"

#include <algorithm>
#include <array>

#include "battle/hud/boosters_menu.h"
#include "battle/hud/hero_switch_panel.h"
#include "battle/quests/quests_presenter.h"
#include "effects/anim/anim_util.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/game_camera.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/core/utils.h"
#include "model/level.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(TopBar);

namespace {

struct ComboTier {
  int from;
  float initialScale;
  float pulseSize;
  float pulseTime;
  float jumpHeight;
};

/// From the highest; a basic combo is the floor.
constexpr std::array ComboTiers{
    ComboTier{Config::ComboEpic, 0.9f, 1.0f, 0.2f, 15},
    ComboTier{Config::ComboAwesome, 0.7f, 0.8f, 0.3f, 10},
    ComboTier{Config::ComboBasic, 0.6f, 0.7f, 0.5f, 5},
};
constexpr float JumpTime = 0.25f;

// The reminder grows out of a square into a box with its text.
constexpr Vec2 ReminderClosed{24, 24};
constexpr Vec2 ReminderOpen{130, 24};
// Showing takes 0.5 + 0.25 + 0.2 seconds, then the text stays for 2; hiding runs the steps
// backwards in another 0.95.
constexpr float ReminderBoxFade = 0.5f;
constexpr float ReminderGrowth = 0.25f;
constexpr float ReminderTextFade = 0.2f;
constexpr float ReminderShown = 2;

/// How far the bar slides up out of sight.
constexpr float HiddenOffset = 50;
constexpr float SlideTime = 0.3f;

constexpr int HeartsPerRow = 3;

}  // namespace

void TopBar::Bind(Fields& fields) {
  fields("topContainer", topContainer);
  fields("closeButton", closeButton);
  fields("questButton", questButton);
  fields("boostersMenu", boostersMenu);
  fields("waveLabel", waveLabel);
  fields("gold", gold);
  fields("goldCount", goldCount);
  fields("comboLabel", comboLabel);
  fields.Optional("quests", quests);
  fields("uncompletedQuestCount", uncompletedQuestCount);
  fields("checkQuestSprite", checkQuestSprite);
  fields("xQuestSprite", xQuestSprite);
  fields("heroSwitchPanel", heroSwitchPanel);
  fields("heartTemplate", heartTemplate);
  fields("heartRowTemplate", heartRowTemplate);
  fields("heartLayout", heartLayout);
  fields("heartFull", heartFull);
  fields("heartEmpty", heartEmpty);
  fields("questReminderBox", questReminderBox);
  fields("questReminderText", questReminderText);
  fields.Optional("questReminderPointer", questReminderPointer);
}

void TopBar::Awake() {
  if (const auto camera = GameManager::MainCamera()) {
    if (const auto canvas = Host().GetInParents<Canvas>()) canvas->SetCamera(camera->mainCamera);
  }
  canvasGroup = Host().GetInParents<CanvasGroup>();
  questReminderBoxImage = questReminderBox->Get<Image>();
}

/// The held quest list has its lines from the start, so a press peeks at them at once.
void TopBar::Start() {
  if (const auto level = GameManager::CurrentLevel(); level && quests) quests->PresentQuests(level->Quests, true);
}

void TopBar::OnDestroy() { tweenQuestReminder.Complete(); }

void TopBar::SetCombo(int count) {
  // Comes before the early return because the pulse is endless and would otherwise go on scaling
  // the emptied label.
  tweenPulse.Kill();
  if (count < Config::ComboBasic) {
    comboLabel->SetText("");
    return;
  }
  comboLabel->SetText(Format(Utils::X_AMOUNT_FORMAT, count));
  // The tiers run from the highest down, so the first match is the best one. The check above
  // guarantees a match, since the last tier starts at ComboBasic; without it the end iterator
  // would be dereferenced.
  const ComboTier& tier = *std::ranges::find_if(ComboTiers, [count](const ComboTier& t) { return count >= t.from; });

  // A punch swings around the position it starts from. Finishing the old one puts the label back
  // at rest, so quick calls don't make it drift.
  tweenJump.Complete();
  comboLabel->Host().SetLocalScale(tier.initialScale);
  tweenPulse = AnimUtil::Pulse(comboLabel, tier.pulseSize, tier.pulseTime, Endless);
  tweenJump = tween::PunchPosition(comboLabel, {0, tier.jumpHeight}, JumpTime, 1, 1);
}

void TopBar::ShowQuestReminder(bool visible) {
  tweenQuestReminder.Complete();
  tweenQuestReminder = PlayQuestReminder(visible);
}

Tween TopBar::PlayQuestReminder(bool visible) {
  RectTransform& box = questReminderBox->Rect();
  // Sets the opposite of the goal first: showing starts closed and transparent, hiding starts open
  // and opaque, whatever the last run left.
  box.SetSize(visible ? ReminderClosed : ReminderOpen);
  questReminderBoxImage->SetColor(Color::White().WithAlpha(visible ? 0 : 1));
  questReminderText->SetColor(Color::Black().WithAlpha(visible ? 0 : 1));
  if (questReminderPointer) questReminderPointer->SetColor(Color::White().WithAlpha(visible ? 0 : 1));

  const Tween sequence = tween::Sequence(this);
  if (visible) {
    sequence.Append(tween::Fade(questReminderBoxImage, 1, ReminderBoxFade));
    if (questReminderPointer) sequence.Join(tween::Fade(questReminderPointer, 1, ReminderBoxFade));
    // The size delta equals the size only when the anchors coincide, so the target is the current
    // delta plus the difference: 130 - 24 = 106 wider, the height unchanged.
    return sequence
        .Append(tween::SizeDelta(questReminderBox, box.SizeDelta() + ReminderOpen - ReminderClosed, ReminderGrowth))
        .Append(tween::Fade(questReminderText, 1, ReminderTextFade))
        .AppendInterval(ReminderShown)
        .AppendCallback(this, [this] { ShowQuestReminder(false); });
  }
  sequence.Append(tween::Fade(questReminderText, 0, ReminderTextFade))
      .Append(tween::SizeDelta(questReminderBox, box.SizeDelta() - ReminderOpen + ReminderClosed, ReminderGrowth))
      .Append(tween::Fade(questReminderBoxImage, 0, ReminderBoxFade));
  if (questReminderPointer) sequence.Join(tween::Fade(questReminderPointer, 0, ReminderBoxFade));
  return sequence;
}

void TopBar::SetVisible(bool visible) {
  // The group's interactable flag doubles as the record of what was last asked, so other code that
  // sets it would make this skip or repeat a slide.
  if (canvasGroup->Interactable() == visible) return;
  // Touches change at once, not when the slide ends: a leaving bar already lets them through.
  canvasGroup->SetInteractable(visible);
  canvasGroup->SetBlocksRaycasts(visible);
  // Killed, not completed, so a slide turned round midway goes on from where the bar is.
  tweenVisible.Kill();
  tweenVisible = tween::Sequence(this)
                     .Append(tween::MoveAnchoredY(topContainer, visible ? 0 : HiddenOffset, SlideTime))
                     .Join(tween::Fade(canvasGroup, visible ? 1 : 0, SlideTime));
}

void TopBar::ResetHearts(int heartCount) {
  if (std::ssize(hearts) != heartCount) {
    if (!hearts.empty()) {
      for (const auto& heart : hearts) Destroy(heart);
      hearts.clear();
      for (const Ref<Object>& row : heartLayout->Children()) Destroy(row);
    }

    Ref<Object> row;
    for (int i = 0; i < heartCount; ++i) {
      // Starts a row at 0, 3, 6 and so on: seven hearts make rows of 3, 3 and 1.
      if (i % HeartsPerRow == 0) row = heartRowTemplate.Instantiate(heartLayout);
      const Ref<Image> heart = hearts.emplace_back(heartTemplate.Instantiate(row));
      heart->Host().SetLocalScale(1);
    }
  }
  for (const auto& heart : hearts) {
    heart->SetSprite(heartFull);
    heart->SetColor(Color::White());
  }
}

}  // namespace game
