#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "model/fwd.h"
#include "model/shared.h"

namespace engine {
class Label;
}

namespace game {

class CardPackPresenter;

/// The store's section of daily packs. It counts down to midnight, and then brings in the new ones.
class CardPacksView : public engine::Component {
 public:
  static constexpr int PooledCards = 3;

  void Bind(engine::Fields& fields) override;

  void SetVisible(bool visible);
  void ReloadData() const;
  /// The cells that are shown pop up one after another.
  void AnimateCardsIntroduction() const;

  engine::Ref<engine::Object> dailyCardsTitle;
  engine::Callback<CardPackPresenter&> OnCardPackSelected;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void UpdateHeroProgess(const model::Shared<model::Hero>& hero) const;

  engine::Template<CardPackPresenter> heroDailyCardPresenterTemplate;
  engine::Ref<engine::Object> dailyCardsContainer;
  engine::Ref<engine::Label> counterLabel;

  std::array<engine::Ref<CardPackPresenter>, PooledCards> cells;
  int currentSecond = -1;
};

}  // namespace game
