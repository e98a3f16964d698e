#pragma once

#include <functional>
#include <optional>
#include <queue>
#include <string>

#include "board/stone_color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

class FloatingLabel;
class Hero;

/// Puts short texts on screen: the battle's announcements strictly one after another, and notices at once. Its object
/// carries the text effects that the labels share.
class FloatingLabelManager : public engine::Component {
 public:
  /// Starts an animation on a fresh label. It may run after its level has ended, so it captures only values.
  using LabelEntry = std::function<engine::Tween(FloatingLabel&)>;

  /// What the labels need of a hero in battle, which is given in its place.
  struct HeroFacts {
    HeroFacts(const Hero& hero);
    HeroFacts(StoneColor color, std::string stoneKey) : color(color), stoneKey(std::move(stoneKey)) {}

    StoneColor color;
    /// The text key of the hero's special stone.
    std::string stoneKey;
  };

  // Notices
  /// Shows a final text, in place of the notice before it.
  void ShowMessage(std::string message, bool wrapText = true);
  /// The label of the notices, made by the first of them.
  engine::Ref<FloatingLabel> FloatingLabelUI();

  // Announcements
  void PlayHealthRestoreAnimation(std::string textKey);
  void PlayShuffleAnimation(std::string textKey);
  void PlayComboAnimation(std::string textKey);
  void PlayBlockAnimation(std::string textKey);
  void PlaySpecialStoneAnimation(std::string textKey);
  void PlayBonusWave();
  /// Names the extra damage, so call it while the hero still holds the chain's charge.
  void PlayCrit(const Hero& hero, bool crit, bool vuln);

  // The heroes' special stones
  void PlayAuraStone(HeroFacts hero);
  void PlayArmorStone(HeroFacts hero);
  void PlayPoisonStone(HeroFacts hero);
  void PlayAroundBomb(HeroFacts hero);
  void PlayVerticalBomb(HeroFacts hero);
  void PlayHorizontalBomb(HeroFacts hero);
  void PlayConverter(HeroFacts hero);
  void PlayImmuneStone(HeroFacts hero);
  void PlayLeachStone(HeroFacts hero);
  void PlaySplashStone(HeroFacts hero);
  void PlayStunStone(HeroFacts hero);

  // The queue
  /// With the queue idle, the label starts inside the call.
  void ShowLabel(LabelEntry entry);
  /// A label outside the queue.
  engine::Ref<FloatingLabel> NewLabel();

 private:
  void Awake() override;
  engine::Routine ExecuteLabels();

  engine::Ref<FloatingLabel> floatingLabelUI;
  /// Set by the first notice; until then, the notice label is made anew.
  std::optional<engine::Tween> labelUISequence;
  std::queue<LabelEntry> messageQueue;
  engine::RoutineHandle labelExecutioner;
};

}  // namespace game
