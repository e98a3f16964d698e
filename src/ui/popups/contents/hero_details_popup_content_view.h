#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace game {

class AttributePresenter;
class HeroPresenter;
class ItemPresenter;

/// A hero's details, or a team slot's with the item it holds; the hero menu fills it.
class HeroDetailsPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  engine::Ref<HeroPresenter> heroPresenter;
  engine::Ref<AttributePresenter> heroAttributePresenter;
  engine::Ref<ItemPresenter> equippedItemPresenter;
  engine::Ref<AttributePresenter> equippedItemAttributePresenter;
  // For the slot's item
  engine::Ref<engine::Button> infoButton;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Button> unequipButton;
  /// Stands for a special stone that is not yet unlocked.
  engine::Sprite lockSprite;

  /// Makes the content as tall as what it holds: without the item row while no item is shown, and, for a hero at the
  /// top level, without the room of the buttons and of the cards bar, which it then has neither of. Its box reaches
  /// below it by the same amount in every case. It may be called again as what it holds changes.
  void FitToWhatItHolds(bool hasNextLevel);

  /// The row of the held item, standing on the bottom edge.
  engine::Ref<engine::Object> itemRow;
  /// What the content gives up without buttons: the rows above then take the room that the buttons had.
  float buttonRoom = 0;
  /// The rows under the cards bar, which rise by `cardsRoom` into its place while it is hidden.
  std::vector<engine::Ref<engine::Object>> underCards;
  float cardsRoom = 0;

 private:
  /// As authored.
  std::optional<float> fullHeight;
  /// How far the rows under the cards bar stand raised.
  float raised = 0;
};

}  // namespace game
