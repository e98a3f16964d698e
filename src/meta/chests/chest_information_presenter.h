#pragma once

#include "engine/scene/component.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/range.h"
#include "model/fwd.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class ChestProduct;

/// What a chest holds, as the store shows it before a purchase: its name, its picture, its gold and its cards. A deal's
/// bonus shows as larger ranges in the offer's colour, over the chest's own struck out. Also shows a time chest's
/// state.
class ChestInformationPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  // A chest of the store
  void PresentChestDefinition(const ChestProduct& product);
  void UpdateChestDefinitionPresentation(const ChestProduct& product);

  // A chest that unlocks in time
  void PresentTimeChest(model::Shared<model::TimeChest> timeChest);
  void UpdateTime();

  /// "x{0}" for a single amount, else "{0} - {1}".
  static void SetRangeTextInLabel(engine::Label& label, IntRange range);

 private:
  void Awake() override;
  void OnInfoButtonClick();

  engine::Ref<engine::Label> headlineLabel;
  engine::Ref<engine::Image> chestImage;
  engine::Ref<engine::Label> goldHeadlineLabel;
  engine::Ref<engine::Label> cardHeadlineLabel;
  engine::Ref<engine::Label> goldAmountLabel;
  engine::Ref<engine::Label> cardAmountLabel;
  engine::Ref<engine::Label> goldOriginalAmountLabel;
  engine::Ref<engine::Label> cardOriginalAmountLabel;
  engine::Ref<engine::Label> readyToUnlockLabel;
  engine::Ref<engine::Label> unlockingLabel;
  engine::Ref<engine::Label> cantUnlockLabel;
  engine::Ref<engine::Label> storeChestDescription;
  engine::Ref<engine::Button> infoButton;
  engine::Ref<engine::Object> crossedOldRewards;

  model::Shared<model::TimeChest> currentChest;
  model::Shared<const ChestDefinition> chestDefinition;
};

}  // namespace game
