#pragma once

#include "ui/widgets/grid_view.h"

namespace game {

/// The team's cards, which shake while a card is being placed.
class TeamView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void SetTeamCardsShaking(bool shaking) const;
  void SetTeamCardShakingAtIndex(bool shaking, int index) const;
  engine::Ref<engine::Object> GetCardAtIndex(int index) const {
    return heroTeamGridView->ChildGridObjectForIndex(index);
  }

  engine::Ref<GridView> heroTeamGridView;
};

}  // namespace game
