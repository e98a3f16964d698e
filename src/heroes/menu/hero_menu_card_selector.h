#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "model/shared.h"

namespace engine {
class CanvasGroup;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class HeroMenu;

namespace model {
class Hero;
class Item;
}  // namespace model

/// A card picked on the heroes page: it floats out of its grid while the rest of the page fades, and waits for a tap
/// on a team card.
class HeroMenuCardSelector : public engine::Component {
 public:
  /// Where the floating card rests, in the scroll content: over the faded cards, below the team.
  static constexpr engine::Vec2 selectedCardAnchoredPosition{270, -650};
  /// The spacer beside each owned grid that opens while one of its cards is picked.
  static constexpr std::string_view RoomName = "PickedCardRoom";

  // Picking; `presenter` is the tapped card
  void SelectHero(model::Shared<model::Hero> hero, engine::Ref<engine::Object> presenter);
  void SelectItem(model::Shared<model::Item> item, engine::Ref<engine::Object> presenter);
  /// Safe with nothing picked.
  void CancelSelection(bool animated);
  /// The floating card flies onto `receiver`, which can fly to the floating card's place at the same time.
  void MoveSelectedCardToReceiver(engine::Ref<engine::Object> receiver, bool moveReceiver,
                                  engine::Callback<> onCompletion);

  // The rest of the page: the segmented control and the two owned grids, but not the team
  void FadeFadeableCanvasGroups(float fromAlpha, float toAlpha);
  void SetFadeableCanvasGroupsAlpha(float alpha) const;

  bool HasSelection() const { return selectedCardSceneObject != nullptr; }

  model::Shared<model::Hero> selectedHero;
  model::Shared<model::Item> selectedItem;

 private:
  void Bind(engine::Fields& fields) override;
  void Start() override;

  void SelectCard(engine::Ref<engine::Object> card, engine::Vec2 size, const engine::Ref<engine::Object>& presenter);
  void SetupSelectedCardObject(engine::Vec2 size);
  void MoveSelectedCardObject(engine::Vec2 from, engine::Vec2 to, engine::Callback<> onCompletion);
  engine::Tween MoveTransform(engine::Ref<engine::Object> target, engine::Vec2 from, engine::Vec2 to) const;
  void SelectedCardDidMove();
  /// Room under the picked card's faded grid, so that what the page shows below it lies clear of the card at rest.
  void OpenRoomUnder(engine::Object& grid);
  /// What a tap on the team does now, said in the room that the faded cards leave under the team.
  void ShowHint(std::string text);
  void HideHint() const;

  engine::Ref<HeroMenu> heroMenu;
  engine::Ref<engine::ScrollView> scrollRect;
  std::vector<engine::Ref<engine::CanvasGroup>> fadeableCanvasGroups;
  engine::Ref<engine::Object> selectedCardSceneObject;
  engine::Callback<> onAnimationFinished;
  engine::Ref<engine::Object> openRoom;
  engine::Ref<engine::Object> pickHint;
  engine::Ref<engine::Label> pickHintLabel;
  engine::Ref<engine::CanvasGroup> pickHintGroup;
};

}  // namespace game
