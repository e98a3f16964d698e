/*
 * Holds no logic of its own: it hands the parts of a hero's view to the engine by name, and the
 * methods of Hero then reach them through hBase.
 */
#include "battle/actors/hero_base.h"

#include "battle/actors/progress_stone.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "heroes/cards/attribute_presenter.h"

namespace game {

ENGINE_COMPONENT(HeroBase);

// Pairs a name with the member it belongs to. The names are plain strings, so the compiler doesn't
// notice when one no longer matches its member, and a member left out here isn't offered to fields
// at all.
void HeroBase::Bind(engine::Fields& fields) {
  fields("holderObj", holderObj);
  fields("skeletonObj", skeletonObj);
  fields("ammoHolderObj", ammoHolderObj);
  fields("heartHolder", heartHolder);
  fields("spriteObj", spriteObj);
  fields("platformObj", platformObj);
  fields("animator", animator);
  fields("particle0", particle0);
  fields("particle1", particle1);
  fields("particleHeal", particleHeal);
  fields("canvasObj", canvasObj);
  fields("textHP", textHP);
  fields("textIn", textIn);
  fields("textDMG", textDMG);
  fields("textHeal", textHeal);
  fields("textDeath", textDeath);
  fields("hpbar", hpbar);
  fields("hpBarCG", hpBarCG);
  fields("maskHPBar", maskHPBar);
  fields("maskHPBarWhite", maskHPBarWhite);
  fields("backgroundHPArmor", backgroundHPArmor);
  fields("maskHPArmor", maskHPArmor);
  fields("maskHPArmorWhite", maskHPArmorWhite);
  fields("progressStone", progressStone);
  fields("statBox", statBox);
  fields("statBoxCG", statBoxCG);
  fields("statBoxBG", statBoxBG);
  fields("lockStone", lockStone);
  fields("progressStoneStatBox", progressStoneStatBox);
}

}  // namespace game
