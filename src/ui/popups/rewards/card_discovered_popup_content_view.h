#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"
#include "ui/popups/tap_through_content_view.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

class AttributePresenter;
class HeroPresenter;
class ItemPresenter;
class MonsterPresenter;

/// A card owned for the first time: it charges up face down, bursts open and shows what it is and where it went. A tap
/// during the reveal plays the rest ten times faster; the first tap after it closes the popup, as its tap-to-continue
/// line then says.
class CardDiscoveredPopupContentView : public TapThroughContentView {
 public:
  /// The parts of one kind of card that the reveal moves. The ribbon and the overlay may be missing.
  struct CardParts {
    void Bind(engine::Fields& fields);

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Object> newBadge;
    engine::Ref<engine::Object> ribbon;
    engine::Ref<engine::Image> overlayIcon;
    /// The name on the ribbon.
    engine::Ref<engine::Label> nameLabel;
  };

  void Bind(engine::Fields& fields) override;

  void PresentHero(model::Shared<model::Hero> hero, engine::Callback<> dismiss);
  /// `area` is the island where the card was won.
  void PresentItem(model::Shared<model::Item> item, int area, engine::Callback<> dismiss);
  void PresentMonster(model::Shared<model::Monster> monster, int area, engine::Callback<> dismiss);

 private:
  enum class Kind { Hero, Item, Monster };

  void Show(Kind kind, const CardParts& parts, engine::Callback<> dismiss);
  /// What the card's presenter leaves empty, the picture and the name: without them the reveal would end on a blank
  /// card.
  static void FillBlanks(const CardParts& parts, const std::string& name, const engine::Sprite& picture);
  void PresentIndicator(const char* key, const engine::Sprite& sprite);
  engine::Routine AnimateIn();
  engine::Tween ChargeUp(float duration);
  void Reveal();
  engine::Routine FinishReveal();

  // Texts
  engine::Ref<engine::Label> headlineLabel;
  engine::Ref<engine::Label> nameLabel;
  engine::Ref<engine::Label> discoveredLabel;
  engine::Ref<engine::Label> descriptionLabel;

  // The card
  engine::Ref<HeroPresenter> heroPresenter;
  engine::Ref<ItemPresenter> itemPresenter;
  engine::Ref<MonsterPresenter> monsterPresenter;
  CardParts heroCard;
  CardParts itemCard;
  CardParts monsterCard;
  engine::Ref<AttributePresenter> attrPresenter;
  engine::Ref<engine::CanvasGroup> attrPresenterCG;

  // Where it went
  engine::Ref<engine::Object> arrowDown;
  /// "Tap to continue", shown from the moment a tap counts.
  engine::Ref<engine::Object> tapToContinue;
  engine::Ref<engine::Image> indicatorImage;
  engine::Ref<engine::Label> indicatorLabel;
  engine::Sprite logBook;
  engine::Sprite heroes;

  // A hero's special stone
  engine::Ref<engine::CanvasGroup> specialStoneCG;
  engine::Ref<engine::Image> specialStoneImage;
  engine::Ref<engine::Label> specialStoneLabel;
  engine::Ref<engine::Label> specialStoneName;
  engine::Ref<engine::Label> specialStoneDescription;

  engine::Ref<engine::ParticleSystem> cardFoundPS;
  engine::Ref<engine::ParticleSystem> lightEffect;

  // The running reveal
  Kind kind = Kind::Hero;
  model::Shared<model::Hero> selectedHero;
  model::Shared<model::Item> selectedItem;
  model::Shared<model::Monster> selectedMonster;
  engine::Ref<engine::Object> cardContainer;
  engine::Ref<engine::Object> ribbon;
  engine::Ref<engine::Object> newBadge;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> overlayIcon;
  engine::Sprite iconSprite;
  engine::Material cardMaterial;
  /// The card's scale at rest.
  float restScale = 1;
};

}  // namespace game
