/*
 * Plays a monster's idle animation and closes the popup on a touch. PresentAnimation finds the
 * skeleton through the monster's definition and its enemy template, then starts the delay after
 * which Update accepts touches. The card and stats presenters are bound here but not filled.
 */
#include "ui/popups/contents/monster_details_popup_content_view.h"

#include "battle/actors/enemy.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/fields.h"
#include "flow/game_manager.h"
#include "foundation/content/content_manager.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "heroes/cards/attribute_presenter.h"
#include "heroes/cards/monster_presenter.h"
#include "model/monster.h"

namespace game {

using namespace engine;

namespace {

/// A touch as soon as it opens is the one that opened it.
constexpr float TouchDelay = 0.3f;
constexpr int SkeletonOrder = 100;

}  // namespace

ENGINE_COMPONENT(MonsterDetailsPopupContentView);

void MonsterDetailsPopupContentView::Bind(Fields& fields) {
  fields("enemyObject", enemyObject);
  fields("monsterPresenter", monsterPresenter);
  fields("monsterAttributePresenter", monsterAttributePresenter);
}

void MonsterDetailsPopupContentView::PresentAnimation(const model::Monster& monster) {
  const auto definition = GameManager::MonsterWithID(monster.MonsterIdentifier);
  // A monster without a definition gives no enemy, and the popup then opens without the animation.
  const Ref<Enemy> enemy = definition ? ContentManager::GetTemplate<Enemy>(definition->templateName) : nullptr;
  if (enemy && enemy->skeletonAnimation) {
    Skeleton& skeleton = enemyObject->Add<Skeleton>();
    skeleton.SetData(enemy->skeletonAnimation);
    skeleton.SetTimeScale(1);
    if (skeleton.HasAnimation("idle")) skeleton.SetAnimation("idle", true);
    skeleton.SetSortingOrder(SkeletonOrder);
  }
  // Stands outside the condition above, so that the popup can be closed even when there is no
  // skeleton to show.
  Utils::DispatchAfter0(*this, [this] { touchEnabled = true; }, TouchDelay);
}

void MonsterDetailsPopupContentView::Update() {
  if (!touchEnabled || !Utils::GetTouchUp()) return;
  // Cleared before the action runs, so that a further touch while the popup closes can't dismiss
  // it twice.
  touchEnabled = false;
  dismissAction();
}

}  // namespace game
