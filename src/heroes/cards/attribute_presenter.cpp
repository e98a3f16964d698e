/*
 * Shows the health, crit, attack and healing values of an item or hero in labelled cells. The
 * public methods first show or hide the container, then pass a base value, a bonus and a colour to
 * the two cell writers, which apply the display flags. For an animated change, a routine instead
 * counts attack and then health up in ticks. The cells and bump targets are optional, and addPlus
 * carries the sign choice from the public methods to the writers.
 */
#include "heroes/cards/attribute_presenter.h"

#include <algorithm>
#include <memory>

#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "foundation/config/colors.h"
#include "foundation/text/string_extensions.h"
#include "heroes/cards/labeled_image.h"
#include "model/hero_equip.h"
#include "model/item.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;
using StringExtensions::Colorize;

namespace {

// Caps the number of ticks, so a large gain takes no longer to count than a gain of 10.
constexpr int MaxTicks = 10;
constexpr auto EmDash = "\xE2\x80\x94";
/// Chances to a hundredth of a percent.
constexpr auto Percent = "0.##%";
constexpr auto SignedPercent = "+0.##%;-0.##%";

// A cell may have two labels, and both receive the same text.
void Write(const LabeledImage& cell, const std::string& text) {
  if (cell.label) cell.label->SetText(text);
  if (cell.label2) cell.label2->SetText(text);
}

}  // namespace

ENGINE_COMPONENT(AttributePresenter);

// The object references are bound as optional, so the code that uses them tests for null first.
void AttributePresenter::Bind(Fields& fields) {
  fields.Optional("containerSceneObject", containerSceneObject);
  fields.Optional("healthLabeledImage", healthLabeledImage);
  fields.Optional("energyLabeledImage", energyLabeledImage);
  fields.Optional("attackPowerLabeledImage", attackPowerLabeledImage);
  fields.Optional("healingPowerLabeledImage", healingPowerLabeledImage);
  fields("colorizeBaseValues", colorizeBaseValues);
  fields("colorizeBonusValues", colorizeBonusValues);
  fields("showZeros", showZeros);
  fields("collapseValues", collapseValues);
  fields.Optional("healthContainer", healthContainer);
  fields.Optional("energyContainer", energyContainer);
  fields.Optional("attackContainer", attackContainer);
  fields.Optional("healingContainer", healingContainer);
}

void AttributePresenter::SetShown(bool shown) const {
  if (containerSceneObject) containerSceneObject->SetActive(shown);
}

void AttributePresenter::PresentAttributeContainer(const model::IAttributeContainer* container) {
  // With no container the whole panel is hidden and the cells keep their former contents.
  SetShown(container != nullptr);
  if (!container) return;
  // Set before any cell is written, because the writers read it. An item's values are additions to
  // a hero, hence the plus.
  addPlus = dynamic_cast<const model::Item*>(container) != nullptr;
  PresentAttributeAmount(healthLabeledImage, container->HealthBase(), container->HealthBonus(), Colors::Green);
  PresentAttributePercentage(energyLabeledImage, container->CritBase(), container->CritBonus(), Colors::BlueEnergy);
  PresentAttributeAmount(attackPowerLabeledImage, container->AttackPowerBase(), container->AttackPowerBonus(),
                         Colors::YellowAttackPower);
  PresentAttributeAmount(healingPowerLabeledImage, container->HealingPowerBase(), container->HealingPowerBonus(),
                         Colors::VioletHealingPower);
}

// Writes one cell and leaves the other three as they are. Base and bonus are passed as one sum
// with a bonus of 0, so 100 and 20 appear as 120 with no separate bonus part.
void AttributePresenter::PresentAttribute(Attribute attr, const model::HeroEquip* container) {
  SetShown(container != nullptr);
  if (!container) return;
  switch (attr) {
    case Attribute::Health:
      return PresentAttributeAmount(healthLabeledImage, container->HealthBase() + container->HealthBonus(), 0,
                                    Colors::Green);
    case Attribute::Crit:
      return PresentAttributePercentage(energyLabeledImage, container->CritBase() + container->CritBonus(), 0,
                                        Colors::BlueEnergy);
    case Attribute::Attack:
      return PresentAttributeAmount(attackPowerLabeledImage,
                                    container->AttackPowerBase() + container->AttackPowerBonus(), 0,
                                    Colors::YellowAttackPower);
    case Attribute::Healing:
      return PresentAttributeAmount(healingPowerLabeledImage,
                                    container->HealingPowerBase() + container->HealingPowerBonus(), 0,
                                    Colors::VioletHealingPower);
  }
}

// The container decides just whether the panel shows and whether values get a plus; the numbers
// come from the arguments. The animated path returns the handle of its routine, the direct one an
// empty handle.
RoutineHandle AttributePresenter::PresentAttributeDelta(const model::IAttributeContainer* container, int health,
                                                        float crit, int attack, int healing, int healthDelta,
                                                        float critDelta, int attackDelta, int healingDelta,
                                                        bool animated) {
  SetShown(container != nullptr);
  if (!container) return {};
  addPlus = dynamic_cast<const model::Item*>(container) != nullptr;
  // The routine receives health and attack alone; crit and healing cells are not touched on this
  // path.
  if (animated) return StartRoutine(DeltaAnimationRoutine(health, attack, healthDelta, attackDelta));
  PresentAttributeAmount(healthLabeledImage, health, healthDelta, Colors::UpgradeGreen);
  PresentAttributePercentage(energyLabeledImage, crit, critDelta, Colors::UpgradeGreen);
  PresentAttributeAmount(attackPowerLabeledImage, attack, attackDelta, Colors::UpgradeGreen);
  PresentAttributeAmount(healingPowerLabeledImage, healing, healingDelta, Colors::UpgradeGreen);
  return {};
}

// One tick per point up to the cap: a gain of 3 gives 3 ticks, a gain of 25 gives 10. TickCell
// divides by the result, so the gain must be above 0.
int AttributePresenter::CalculateLoops(int /*baseVal*/, int deltaVal) { return std::min(deltaVal, MaxTicks); }

// For a base of 50 and a bonus of 10, separate display gives "50 +10" and collapsed display gives
// "60" in the colour. The flags for colouring base and bonus apply to separate display alone.
void AttributePresenter::PresentAttributeAmount(const Ref<LabeledImage>& cell, int amount, int bonusAmount,
                                                Color color) const {
  if (!cell) return;
  const bool shown = amount != 0 || showZeros;
  cell->Host().SetActive(shown);
  // The text is not refreshed while the cell is hidden.
  if (!shown) return;
  // A bonus brings its own sign, so the base gets a plus only when there is none: an item's 50
  // reads "+50".
  const std::string plus = addPlus && bonusAmount == 0 ? "+" : "";
  std::string text;
  if (collapseValues) {
    text = plus + std::to_string(amount + bonusAmount);
    if (bonusAmount != 0) text = Colorize(text, color);
  } else {
    // Reached with a zero amount only when showZeros is set, and the dash then takes the place of
    // the number.
    text = amount == 0 ? EmDash : plus + std::to_string(amount);
    if (colorizeBaseValues) text = Colorize(text, color);
    if (bonusAmount != 0) {
      // The format has one part for gains and one for losses, so 12 reads "+12" and -3 reads "-3".
      const std::string bonus = ToText(bonusAmount, "+#;-#");
      text += " " + (colorizeBonusValues ? Colorize(bonus, color) : bonus);
    }
  }
  Write(*cell, text);
}

// Follows the same rules as PresentAttributeAmount with percent formats, so a change to the
// display rules belongs in both.
void AttributePresenter::PresentAttributePercentage(const Ref<LabeledImage>& cell, float amount, float bonusAmount,
                                                    Color color) const {
  if (!cell) return;
  // Compares with exactly zero, so even a tiny chance keeps its cell visible.
  const bool shown = amount != 0.0f || showZeros;
  cell->Host().SetActive(shown);
  if (!shown) return;
  const std::string plus = addPlus && bonusAmount == 0.0f ? "+" : "";
  std::string text;
  if (collapseValues) {
    text = plus + ToText(amount + bonusAmount, Percent);
    if (bonusAmount != 0.0f) text = Colorize(text, color);
  } else {
    text = amount == 0.0f ? EmDash : plus + ToText(amount, Percent);
    if (colorizeBaseValues) text = Colorize(text, color);
    if (bonusAmount != 0.0f) {
      const std::string bonus = ToText(bonusAmount, SignedPercent);
      text += " " + (colorizeBonusValues ? Colorize(bonus, color) : bonus);
    }
  }
  Write(*cell, text);
}

// The awaits put the cells in sequence: health starts after the attack ticks have finished and the
// pause has passed.
Routine AttributePresenter::DeltaAnimationRoutine(int health, int attack, int healthDelta, int attackDelta) {
  // A gain of zero or less skips the cell, which also keeps TickCell from dividing by zero.
  if (attackDelta > 0) co_await TickCell(attackPowerLabeledImage, attackContainer, attack, attackDelta);
  // The pause is also kept when attack did not tick.
  co_await Seconds{delayBetween};
  if (healthDelta > 0) co_await TickCell(healthLabeledImage, healthContainer, health, healthDelta);
}

// Builds a sequence that is repeated once per tick: write the next value, play the sound, then
// squash and stretch the bumped object. The references are taken by value because the callbacks
// run after this function has returned.
Tween AttributePresenter::TickCell(Ref<LabeledImage> cell, Ref<Object> bumped, int base, int delta) {
  const int loops = CalculateLoops(base, delta);
  // Integer division drops the remainder: 25 over 10 ticks gives steps of 2.
  const int step = delta / loops;
  // Shared ownership keeps the counter alive for the callback after this function returns, and one
  // count runs through all the loops.
  const auto count = std::make_shared<int>(0);
  const auto show = [this, cell](int value, int bonus) {
    PresentAttributeAmount(cell, value, bonus, Colors::UpgradeGreen);
  };
  Tween loop = tween::Sequence(this).AppendCallback(this, [show, count, loops, step, base, delta] {
    ++*count;
    // From a base of 100 with a gain of 25, the first nine ticks show 102 to 118. The tenth goes
    // straight to 125, which makes up the lost remainder.
    if (*count < loops) {
      show(base + *count * step, 0);
    } else {
      show(base + delta, delta);
    }
    PlayInterfaceSound(SoundNames::Stat_Tick);
  });
  if (bumped) {
    loop.Append(tween::Scale(bumped, Vec2(1.05f, 0.95f), scaleDuration))
        .Append(tween::Scale(bumped, Vec2(0.95f, 1.05f), scaleDuration));
  } else {
    // Waits as long as the two scale steps would, so the tick rate is the same without an object
    // to bump.
    loop.AppendInterval(2 * scaleDuration);
  }
  return loop.SetLoops(loops).OnComplete(this, [show, bumped, base, delta] {
    // The last loop ends at the stretched scale of 0.95 by 1.05, so the normal size has to be
    // restored.
    if (bumped) bumped->SetLocalScale(1);
    // Writes the final value again, so the cell ends on the full total.
    show(base + delta, delta);
  });
}

}  // namespace game
