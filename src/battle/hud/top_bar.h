#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class HeroSwitchPanel;

// SEAM
class TopBar : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void SetCombo(int) {}
  void ShowQuestReminder(bool) {}
  void SetVisible(bool) {}
  void ResetHearts(int heartCount);

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> questButton;
  engine::Ref<engine::Label> waveLabel;
  engine::Ref<engine::Image> gold;
  engine::Ref<engine::Label> goldCount;
  engine::Ref<engine::Label> uncompletedQuestCount;
  engine::Ref<engine::Image> checkQuestSprite;
  engine::Ref<engine::Image> xQuestSprite;
  engine::Ref<HeroSwitchPanel> heroSwitchPanel;
  std::vector<engine::Ref<engine::Image>> hearts;
  engine::Sprite heartFull;
  engine::Sprite heartEmpty;
  engine::Ref<engine::Image> heartTemplate;
};

}  // namespace game
