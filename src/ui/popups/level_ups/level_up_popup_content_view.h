#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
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
class ProgressBar;

/// A hero or an item after its upgrade: the cards it took run out, the card grows into its new level, its stats rise
/// and the team's experience counts up. A tap during the show plays it ten times faster; the first one after it
/// closes the popup. Its tap-to-continue line shows once a tap counts.
class LevelUpPopupContentView : public TapThroughContentView {
 public:
  /// The parts of one kind of card that the show changes.
  struct CardParts {
    void Bind(engine::Fields& fields);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> levelLabel;
    engine::Ref<engine::Image> overlayIcon;
  };

  void Bind(engine::Fields& fields) override;

  /// The card has reached its new level already.
  void PresentHero(model::Shared<model::Hero> hero, int experience, engine::Callback<> dismiss);
  void PresentItem(model::Shared<model::Item> item, int experience, engine::Callback<> dismiss);

  /// "cards_remaining" with both numbers.
  static std::string ProgressString(int collected, int required);
  /// Counts the team's experience up, in at most ten steps.
  engine::Tween XPAnimation(int xp);

 private:
  void Awake() override;

  /// Health, crit, attack and healing.
  using Stats = std::array<float, 4>;
  void Begin(const CardParts& parts, int cards, int experience, engine::Callback<> dismiss);
  engine::Routine Animate(int cards, int experience, Stats before, Stats deltas);
  engine::Tween SpendCards(int cards, float duration);
  void ShowStats(const Stats& values, const Stats& deltas, bool animated, engine::RoutineHandle* running = nullptr);

  engine::Ref<engine::Label> levelUpLabel;
  engine::Ref<engine::Label> xpLabel;
  engine::Ref<engine::Object> xpContainer;
  engine::Ref<ItemPresenter> itemPresenter;
  engine::Ref<HeroPresenter> heroPresenter;
  CardParts heroCard;
  CardParts itemCard;
  engine::Ref<AttributePresenter> attrPresenter;
  engine::Ref<engine::Object> cardContainer;
  engine::Ref<engine::Object> nextLevelContainer;
  engine::Ref<engine::Label> cardsDetailLabel;
  engine::Ref<ProgressBar> levelUpBar;
  engine::Ref<engine::ParticleSystem> levelUpPS;
  engine::Ref<engine::ParticleSystem> lightEffect;
  /// The "Tap to continue" line, shown from the moment a tap counts.
  engine::Ref<engine::Object> tapToContinue;
  /// The peak of the picture's flash.
  engine::Vec4 shaderValue{0, 1, 0.5f, 0.5f};

  int maxCards = 0;
  model::Shared<model::Hero> selectedHero;
  model::Shared<model::Item> selectedItem;
  CardParts shown;
  engine::Material cardMaterial;
};

}  // namespace game
