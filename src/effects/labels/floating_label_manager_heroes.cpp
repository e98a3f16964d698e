/*
 * Joins a hero's critical hit and vulnerability bonus into one text of up to two lines and passes
 * it, with the label colour that goes with the hero, to a FloatingLabel through ShowLabel. With
 * neither bonus no label is asked for.
 */
#include "battle/actors/hero.h"
#include "effects/labels/floating_label.h"
#include "effects/labels/floating_label_manager.h"
#include "flow/game_manager.h"
#include "foundation/config/config.h"
#include "foundation/config/general_settings.h"
#include "foundation/text/string_extensions.h"
#include "model/hero_equip.h"

namespace game {

using namespace engine;

using StringExtensions::LocalizedString;

FloatingLabelManager::HeroFacts::HeroFacts(const Hero& hero)
    : color(hero.color), stoneKey(hero.Model->Hero()->Definition()->name + "_s") {}

void FloatingLabelManager::PlayCrit(const Hero& hero, bool crit, bool vuln) {
  std::string text;
  if (crit) {
    const auto damage = static_cast<float>(hero.CurrentAttackPower * hero.Charge);
    // The 1 taken off leaves just the bonus, and the cast drops its fraction: a factor of 1.5 on
    // damage 41 gives 20.5, shown as +20.
    text =
        Format("{0} +{1}", LocalizedString("critical"), static_cast<int>((GameManager::Cfg().CritFactor - 1) * damage));
  }
  if (vuln) {
    const int extra = hero.AttackPower * hero.Charge * (Config::VulnerabilityDamageMultiplier - 1);
    text += Format("{0}{1} +{2}", crit ? "\n" : "", LocalizedString("monster_vulnerability"), extra);
  }
  if (text.empty()) return;
  const Color color = StoneColorExt::ToLabelColor(hero.color);
  ShowLabel([=](FloatingLabel& label) { return label.PlayCritAnimation(color, text); });
}

}  // namespace game
