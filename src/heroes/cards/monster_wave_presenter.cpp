/*
 * Shows a wave of one or two monsters through a single container, which is switched on or off
 * before anything else is filled. It reads the monsters during the call and keeps no pointer to
 * them.
 */
#include "heroes/cards/monster_wave_presenter.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/content/definition_records.h"
#include "foundation/text/string_extensions.h"
#include "model/monster.h"

namespace game {

using namespace engine;
using namespace StringExtensions;

ENGINE_COMPONENT(MonsterWavePresenter);

namespace {

std::string NameOf(const model::Monster& monster) { return LocalizedString(monster.Definition()->name); }

}  // namespace

// The container is bound without Optional, and both present calls use it untested; the icons and
// the name may be missing.
void MonsterWavePresenter::Bind(Fields& fields) {
  fields("containerSceneObject", containerSceneObject);
  fields.Optional("enemy1Icon", enemy1Icon);
  fields.Optional("enemy2Icon", enemy2Icon);
  fields.Optional("nameLabel", nameLabel);
}

void MonsterWavePresenter::PresentMonster(const model::Monster* monster) {
  containerSceneObject->SetActive(monster != nullptr);
  if (!monster) return;
  if (enemy1Icon) enemy1Icon->SetSprite(monster->Definition()->Icon());
  if (nameLabel) nameLabel->SetText(NameOf(*monster));
}

// One missing monster is enough to hide the wave, so a caller with a single monster must use
// PresentMonster.
void MonsterWavePresenter::PresentMonsters(const model::Monster* monster1, const model::Monster* monster2) {
  containerSceneObject->SetActive(monster1 && monster2);
  if (!monster1 || !monster2) return;
  if (enemy1Icon) enemy1Icon->SetSprite(monster1->Definition()->Icon());
  if (enemy2Icon) enemy2Icon->SetSprite(monster2->Definition()->Icon());
  // The joining words come from the localized text, which takes the two names in order.
  if (nameLabel) nameLabel->SetText(LocalizedFormat("m1andm2", NameOf(*monster1), NameOf(*monster2)));
}

}  // namespace game
