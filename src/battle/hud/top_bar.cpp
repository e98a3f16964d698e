#include "battle/hud/top_bar.h"

#include "battle/hud/hero_switch_panel.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

// SEAM
ENGINE_COMPONENT(TopBar);
ENGINE_COMPONENT(HeroSwitchPanel);

void TopBar::Bind(engine::Fields& fields) {
  fields("closeButton", closeButton);
  fields("questButton", questButton);
  fields("waveLabel", waveLabel);
  fields("gold", gold);
  fields("goldCount", goldCount);
  fields("uncompletedQuestCount", uncompletedQuestCount);
  fields("checkQuestSprite", checkQuestSprite);
  fields("xQuestSprite", xQuestSprite);
  fields("heroSwitchPanel", heroSwitchPanel);
  fields("heartFull", heartFull);
  fields("heartEmpty", heartEmpty);
  fields("heartTemplate", heartTemplate);
}

void TopBar::ResetHearts(int heartCount) {
  while (std::ssize(hearts) < heartCount) {
    engine::SetActive(hearts.emplace_back(Instantiate(heartTemplate, heartTemplate->Host().Parent())), true);
  }
}

}  // namespace game
