#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "foundation/content/quality.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class ILocalText;
struct MonsterDefinition;

namespace model {
class Monster;
}

/// A dragon's card in the monster log, its details and the card-discovered popup: its look, the rewards of its lair,
/// its name and quality, when it fell and where it lives. A template wires only the parts it has.
class MonsterPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// None, or a dragon whose lair is missing, hides the card.
  void PresentMonster(const model::Monster* monster) const;
  void HideNewBadge() const;

  /// Coloured; empty for the qualities that have no text.
  static std::string TextForQuality(Quality quality);

  engine::Ref<engine::Object> containerSceneObject;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> rewardImage;
  engine::Ref<engine::Image> itemRewardImage;
  engine::Ref<engine::Label> nameLabel;
  engine::Ref<engine::Label> nameLabel2;
  engine::Ref<ILocalText> nameLabelLocal;
  engine::Ref<ILocalText> nameLocal2;
  engine::Ref<engine::Label> descriptionLabel;
  engine::Ref<engine::Label> descriptionLabel2;
  engine::Ref<engine::Label> rarenessLabel;
  engine::Ref<engine::Label> rarenessLabel2;
  engine::Ref<engine::Label> defeatedLabel;
  engine::Ref<engine::Label> defeatedLabel2;
  engine::Ref<engine::Label> discoveredLabel;
  engine::Ref<engine::Label> discoveredLabel2;
  engine::Ref<ILocalText> discoveredLabel2Local;
  engine::Ref<engine::Object> newBadge;
  /// The card shows the whole dragon, head to tail, where others show its head.
  bool wholeFigure = false;

 private:
  /// The head, or the whole figure where the card asks for it.
  engine::Sprite Picture(const MonsterDefinition& definition) const;
  /// Shows the chest and the item of the dragon's lair. False when the lair is missing.
  bool PresentRewards(const model::Monster& monster) const;
};

}  // namespace game
