/*
 * Binds the on-screen parts of an enemy to named fields and maps a stone colour to a row of the
 * hit particles' texture.
 */
#include "battle/actors/enemy_base.h"

#include "battle/actors/deflect_system.h"
#include "effects/rewards/animate_color_fix.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_COMPONENT(EnemyBase);

// Enemy::ShowHit passes the result to SetTextureRow, so these numbers have to match the order of
// the rows in the texture. Any colour not listed, Null included, falls to row 5.
int EnemyBase::PickColorIndex(StoneColor color) {
  switch (color) {
    case StoneColor::Blue: return 0;
    case StoneColor::Green: return 1;
    case StoneColor::Purple: return 2;
    case StoneColor::Red: return 3;
    case StoneColor::Orange: return 4;
    default: return 5;
  }
}

// Each string is a key of its own, so renaming a member doesn't rename its key. Enemy uses parts
// such as textHP and maskHPBar with no null check, so they must be bound before it first draws.
void EnemyBase::Bind(engine::Fields& fields) {
  fields("holderObj", holderObj);
  fields("skeletonObj", skeletonObj);
  fields("enemyRenderer", enemyRenderer);
  fields("animator", animator);
  fields("particle0", particle0);
  fields("particle1", particle1);
  fields("particle2", particle2);
  fields("particle3", particle3);
  fields("leachParticle", leachParticle);
  fields("poisonParticle", poisonParticle);
  fields("immunityParticle", immunityParticle);
  fields("canvasObj", canvasObj);
  fields("nameLabel", nameLabel);
  fields("textHP", textHP);
  fields("healthBarCG", healthBarCG);
  fields("maskHPBar", maskHPBar);
  fields("maskDMGBar", maskDMGBar);
  fields("armyLevelIcon", armyLevelIcon);
  fields("shield", shield);
  fields("shieldStone", shieldStone);
  fields("shieldFrame", shieldFrame);
  fields("shieldBrokenFrame", shieldBrokenFrame);
  fields("textTurnBG", textTurnBG);
  fields("textTurn", textTurn);
  fields("textTurnColor", textTurnColor);
  fields("animTurn", animTurn);
}

}  // namespace game
