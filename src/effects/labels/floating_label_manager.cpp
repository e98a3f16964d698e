/*
 * Creates labels and decides when they play. Announcements are stored as functions in a queue, and
 * one coroutine makes a label for the front entry, plays it and waits for its sequence before
 * taking the next. Notices bypass the queue: they share one label, and a new notice cuts off the
 * one still showing. An entry has to see to the removal of its label, through the animation itself
 * or through a callback passed to it.
 */
#include "effects/labels/floating_label_manager.h"

#include "effects/labels/floating_label.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/log.h"

namespace game {

using namespace engine;

namespace {

// For animations that leave the label's removal to their callback; without it, such a label would
// stay in the scene after its sequence.
Callback<> RemovalOf(FloatingLabel& label) {
  return {label, [&label] { Destroy(label); }};
}

}  // namespace

ENGINE_COMPONENT(FloatingLabelManager);

void FloatingLabelManager::Awake() { Log::d("FloatingLabelManager Awake"); }

Ref<FloatingLabel> FloatingLabelManager::NewLabel() {
  // The manager is passed as the parent because labels look for their shared text effects among
  // their parents.
  return ContentManager::GetItem<FloatingLabel>(FloatingLabel::TemplateName, this);
}

Ref<FloatingLabel> FloatingLabelManager::FloatingLabelUI() {
  // Once a notice has played, the same label is handed out again, which works because the notice's
  // animation hides its label and does not destroy it.
  if (!labelUISequence) floatingLabelUI = NewLabel();
  return floatingLabelUI;
}

void FloatingLabelManager::ShowMessage(std::string message, bool wrapText) {
  // The old sequence has to end before the new one starts on the same label; left running, it
  // would go on moving and fading the text and finally hide the new notice.
  if (labelUISequence) labelUISequence->Kill();
  labelUISequence = FloatingLabelUI()->PlayFloatAnimation(std::move(message), wrapText);
}

void FloatingLabelManager::ShowLabel(LabelEntry entry) {
  messageQueue.push(std::move(entry));
  // A running routine finds the new entry when it next checks the queue, so a second routine is
  // not started; two of them would show announcements on top of each other.
  if (!labelExecutioner.IsRunning()) labelExecutioner = StartRoutine(ExecuteLabels());
}

Routine FloatingLabelManager::ExecuteLabels() {
  while (!messageQueue.empty()) {
    FloatingLabel& label = *NewLabel();
    // The entry is moved out and popped before the wait, so the queue holds just what is still to
    // come. The local copy keeps the captured values alive until the sequence has ended.
    const LabelEntry entry = std::move(messageQueue.front());
    messageQueue.pop();
    co_await entry(label);
  }
}

void FloatingLabelManager::PlayHealthRestoreAnimation(std::string textKey) {
  // The key is captured as a string of its own, because the entry may run long after this call has
  // returned; the animation itself takes just a view of it.
  ShowLabel([=](FloatingLabel& label) { return label.PlayHealthRestoreAnimation(textKey); });
}

void FloatingLabelManager::PlayShuffleAnimation(std::string textKey) {
  ShowLabel([=](FloatingLabel& label) { return label.PlayShuffleAnimation(textKey, RemovalOf(label)); });
}

void FloatingLabelManager::PlayComboAnimation(std::string textKey) {
  ShowLabel([=](FloatingLabel& label) { return label.PlayComboAnimation(textKey, RemovalOf(label)); });
}

void FloatingLabelManager::PlayBlockAnimation(std::string textKey) {
  ShowLabel([=](FloatingLabel& label) { return label.PlayBlockAnimation(textKey); });
}

void FloatingLabelManager::PlaySpecialStoneAnimation(std::string textKey) {
  ShowLabel([=](FloatingLabel& label) { return label.PlaySpecialStoneAnimation(textKey, 0); });
}

// A pointer to a member function fits `LabelEntry` as it is: `std::function` calls it on the label
// passed in.
void FloatingLabelManager::PlayBonusWave() { ShowLabel(&FloatingLabel::PlayBonusWaveAnimation); }

// A `Hero` passed here is converted during the call, so the queued entry holds the color and key
// of that moment and does not need the hero later.
void FloatingLabelManager::PlayAuraStone(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) {
    if (hero.color == StoneColor::Yellow) return label.PlayBattleCryAnimation(hero.stoneKey);
    return label.PlayArcanePowerAnimation(hero.stoneKey, hero.color);
  });
}

void FloatingLabelManager::PlayArmorStone(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) {
    if (hero.color == StoneColor::Yellow) return label.PlayArmorAnimation(hero.stoneKey);
    if (hero.color == StoneColor::Red) return label.PlayArcanePowerAnimation(hero.stoneKey, hero.color);
    // Colors without an animation of their own get the plain special stone text, with no extra
    // delay; the immune and splash stones fall back in the same way.
    return label.PlaySpecialStoneAnimation(hero.stoneKey, 0);
  });
}

void FloatingLabelManager::PlayPoisonStone(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) { return label.PlayPoisonAnimation(hero.stoneKey); });
}

void FloatingLabelManager::PlayAroundBomb(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) { return label.PlayDiamondBlastAnimation(hero.stoneKey); });
}

void FloatingLabelManager::PlayVerticalBomb(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) { return label.PlayVerticalBomb(hero.stoneKey, hero.color); });
}

void FloatingLabelManager::PlayHorizontalBomb(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) { return label.PlayHorizontalBomb(hero.stoneKey, hero.color); });
}

void FloatingLabelManager::PlayConverter(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) { return label.PlayBarrageAnimation(hero.stoneKey); });
}

void FloatingLabelManager::PlayImmuneStone(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) {
    if (hero.color == StoneColor::Purple) return label.PlayStealthAnimation(hero.stoneKey);
    if (hero.color == StoneColor::Red) return label.PlayDivineShield(hero.stoneKey);
    return label.PlaySpecialStoneAnimation(hero.stoneKey, 0);
  });
}

void FloatingLabelManager::PlayLeachStone(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) { return label.PlayDrainLifeAnimation(hero.stoneKey); });
}

void FloatingLabelManager::PlaySplashStone(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) {
    if (hero.color == StoneColor::Blue) return label.PlayLightningAnimation(hero.stoneKey);
    if (hero.color == StoneColor::Purple) return label.PlayRainThornsAnimation(hero.stoneKey);
    return label.PlaySpecialStoneAnimation(hero.stoneKey, 0);
  });
}

void FloatingLabelManager::PlayStunStone(HeroFacts hero) {
  ShowLabel([=](FloatingLabel& label) {
    // The stone's color is turned into a label color when the entry's turn comes, not when it is
    // queued.
    return label.PlayStunAnimation(StoneColorExt::ToLabelColor(hero.color), hero.stoneKey);
  });
}

}  // namespace game
