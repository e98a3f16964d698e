#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "model/shared.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class HeroPresenter;
class ILocalText;
class ProgressBar;

namespace model {
class Item;
}

/// Draws an item card: in the hero menu, the chests, the rewards and the item popups. A template with a parent hero
/// card also shows the hero who wears the item.
class ItemPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// None shows the empty look.
  void PresentItem(model::Shared<model::Item> item) { PresentItemInternal(std::move(item), true); }
  /// Greyed, without level or cards.
  void PresentLockedItem(model::Shared<model::Item> item) { PresentItemInternal(std::move(item), false); }
  void HideNewBadge() const;
  void SetShadowObjectHidden(bool hidden) const;

  model::Shared<model::Item> Item() const { return item; }

  // All optional
  engine::Ref<engine::Object> containerSceneObject;
  engine::Ref<engine::Object> emptyContainerSceneObject;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> nameLabel;
  engine::Ref<ILocalText> nameLabelLocal;
  engine::Ref<engine::Label> fullLevelLabel;
  engine::Ref<engine::Image> levelIcon;
  engine::Ref<engine::Label> levelLabel;
  engine::Ref<ILocalText> descriptionLabelLocal;
  engine::Ref<engine::Object> newBadge;
  engine::Ref<HeroPresenter> parentHero;
  engine::Ref<engine::Label> nameLabel2;
  engine::Ref<engine::Label> fullLevelLabel2;
  engine::Ref<engine::Label> levelLabel2;
  engine::Ref<engine::Label> cardsDetailLabel2;
  engine::Ref<ILocalText> nameLabelLocal2;
  engine::Ref<ILocalText> descriptionLabelLocal2;
  engine::Ref<ILocalText> cardsDetailLabelLocal2;
  engine::Ref<engine::Object> nextLevelContainer;
  engine::Ref<engine::Label> cardsDetailLabel;
  engine::Ref<ILocalText> cardsDetailLabelLocal;
  engine::Ref<ProgressBar> levelUpBar;
  /// The icon's; the first card that has one makes the two looks that every item card shares.
  engine::Material material;
  engine::Ref<engine::Image> shadowObject;
  // An item not yet found looks as a hero not yet found does: a faded card under a lock, its picture greyed and dim
  engine::Ref<engine::Image> lockImage;
  std::vector<engine::Ref<engine::Image>> fadedWhileLocked;

 private:
  void Awake() override;

  void PresentItemInternal(model::Shared<model::Item> shown, bool isUnlocked);
  void PresentUnlocked(const model::Item& shown);
  void PresentLocked();
  /// The lock, and the faded card and picture, shown exactly while locked.
  void ShowLocked(bool locked) const;

  // Shared by all item cards, for the whole run
  static inline bool initialized = false;
  static inline engine::Material normalMaterial;
  static inline engine::Material tintedMaterial;

  model::Shared<model::Item> item;
  bool unlocked = true;
};

}  // namespace game
