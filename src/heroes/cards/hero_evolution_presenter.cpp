/*
 * Shows the hero's avatar for one configured evolution level with a localized level label. The
 * locked avatar is used while the hero is below that level; a hero exactly at it already gets the
 * normal one.
 */
#include "heroes/cards/hero_evolution_presenter.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/text/string_extensions.h"
#include "model/hero.h"

namespace game {

ENGINE_COMPONENT(HeroEvolutionPresenter);

void HeroEvolutionPresenter::Bind(engine::Fields& fields) {
  fields("heroIcon", heroIcon);
  fields("levelLabel", levelLabel);
  fields("level", level);
}

void HeroEvolutionPresenter::PresentHeroEvolution(const model::Hero& hero) const {
  heroIcon->SetSprite(hero.Level < level ? hero.GetLockedAvatar(level) : hero.GetAvatar(level));
  levelLabel->SetText(StringExtensions::LocalizedFormat("lvl_x", level));
}

}  // namespace game
