/*
 * Carries one picked hero or item from its grid towards a team card. A pick makes a separate copy
 * of the card inside the scroll content, fades the grids out, stops scrolling and moves the copy
 * to a resting place. `HeroMenu` then either sends it on with `MoveSelectedCardToReceiver` or ends
 * the pick with `CancelSelection`. A pick is in progress exactly while `selectedCardSceneObject`
 * is set, and fades and moves share one tween id so that cancelling can stop them together.
 */
#include "heroes/menu/hero_menu_card_selector.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "foundation/core/ui_extensions.h"
#include "foundation/text/string_extensions.h"
#include "heroes/menu/hero_menu.h"
#include "model/hero.h"
#include "model/item.h"
#include "model/player_manager.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/team_view.h"

namespace game {

using namespace engine;

using StringExtensions::LocalizedFormat;
using StringExtensions::LocalizedString;

namespace {

constexpr Vec2 HeroCardSize{125, 130};
constexpr Vec2 ItemCardSize{100, 140};
constexpr float FadeSeconds = 0.2f;
constexpr float MoveSeconds = 0.5f;
// The y axis points up, so 1 is the top edge and positions below it are negative.
constexpr Vec2 TopLeft{0, 1};

}  // namespace

ENGINE_COMPONENT(HeroMenuCardSelector);

void HeroMenuCardSelector::Bind(Fields& fields) { fields.Optional("pickHint", pickHint); }

void HeroMenuCardSelector::Start() {
  if (pickHint) {
    pickHintGroup = pickHint->Get<CanvasGroup>();
    pickHintLabel = pickHint->GetInChildren<Label>(Search::All);
    HideHint();
  }
  heroMenu = Host().Get<HeroMenu>();
  scrollRect = heroMenu->scrollRect;
  for (const Object* faded : {&heroMenu->segmentedControl->Host(), &heroMenu->itemCardGridView->Host(),
                              &heroMenu->heroCardGridView->Host()}) {
    // A missing canvas group is stored as null and skipped when the alpha is set.
    fadeableCanvasGroups.push_back(faded->Get<CanvasGroup>());
  }
}

void HeroMenuCardSelector::SelectHero(model::Shared<model::Hero> hero, Ref<Object> presenter) {
  // Has to come before `OpenRoomUnder`, which measures the card created here.
  SelectCard(heroMenu->GetHeroCard(hero, nullptr, true), HeroCardSize, presenter);
  OpenRoomUnder(heroMenu->heroCardGridView->Host());
  selectedHero = hero;
  // Only the team member of the same colour is shaken. A negative index means there is none: the
  // card is still picked, but without shaking or hint.
  const int index = GameManager::PlayerManager()->IndexInTeamOfMemberHeroWithColor(hero->Definition()->color);
  if (index >= 0) heroMenu->teamView->SetTeamCardShakingAtIndex(true, index);
  if (index >= 0) ShowHint(LocalizedFormat("pick_hero_hint", LocalizedString(hero->Definition()->name)));
}

void HeroMenuCardSelector::SelectItem(model::Shared<model::Item> item, Ref<Object> presenter) {
  SelectCard(heroMenu->GetItemCard(item, nullptr, true), ItemCardSize, presenter);
  OpenRoomUnder(heroMenu->itemCardGridView->Host());
  ShowHint(LocalizedFormat("pick_item_hint", LocalizedString(item->Definition()->name)));
  // Moved last, because the hint above still reads the item's name.
  selectedItem = std::move(item);
  heroMenu->teamView->SetTeamCardsShaking(true);
}

void HeroMenuCardSelector::SelectCard(Ref<Object> card, Vec2 size, const Ref<Object>& presenter) {
  selectedCardSceneObject = std::move(card);
  MobileScrollRectExtensions::SetContentAnchoredYPosition(*scrollRect, 0, true);
  FadeFadeableCanvasGroups(1, 0);
  // Scrolling stays off until `CancelSelection` turns it on again.
  scrollRect->SetVertical(false);
  SetupSelectedCardObject(size);
  // Measured relative to the content, so the scrolling requested above does not falsify the start
  // point.
  const Vec2 from = heroMenu->CalculatePositionInContentViewForTransform(presenter->Rect());
  MoveSelectedCardObject(from, selectedCardAnchoredPosition, {});
}

void HeroMenuCardSelector::SetupSelectedCardObject(Vec2 size) {
  Object& card = *selectedCardSceneObject;
  // Takes the card out of automatic layout, which would otherwise set its position against the
  // move.
  if (const Ref<LayoutElement> element = card.Get<LayoutElement>()) {
    element->SetIgnoreLayout(true);
  } else {
    card.Add<LayoutElement>().SetIgnoreLayout(true);
  }
  card.SetParent(scrollRect->Content().Host(), Keep::Local);
  card.SetLocalScale(1);
  RectTransform& rect = card.Rect();
  rect.SetAnchors(TopLeft, TopLeft);
  rect.SetSizeDelta(size);
  if (const Ref<Button> button = card.Get<Button>()) {
    // Drops the handlers the card came with, so that a tap on the picked card does nothing but
    // cancel the pick.
    button->OnClick.Clear();
    button->OnClick.Listen(this, [this] { CancelSelection(true); });
  }
}

void HeroMenuCardSelector::MoveSelectedCardObject(Vec2 from, Vec2 to, Callback<> onCompletion) {
  // There is one slot for the callback, so a new move replaces that of the move before.
  onAnimationFinished = std::move(onCompletion);
  MoveTransform(selectedCardSceneObject, from, to).OnComplete(this, [this] { SelectedCardDidMove(); });
}

Tween HeroMenuCardSelector::MoveTransform(Ref<Object> target, Vec2 from, Vec2 to) const {
  target->Rect().SetAnchoredPosition(from);
  return tween::MoveAnchored(target, to, MoveSeconds).SetEase(Ease::OutCubic).SetId(Owner(this));
}

void HeroMenuCardSelector::SelectedCardDidMove() {
  // Emptied before the call, because the callback may itself run `CancelSelection`, which resets
  // this field. The local copy keeps the running callback alive.
  const Callback<> finished = std::exchange(onAnimationFinished, {});
  finished();
}

void HeroMenuCardSelector::MoveSelectedCardToReceiver(Ref<Object> receiver, bool moveReceiver,
                                                      Callback<> onCompletion) {
  // With no pick the callback is dropped and not called.
  if (!selectedCardSceneObject) return;
  const Vec2 from = selectedCardSceneObject->Rect().AnchoredPosition();
  const Vec2 to = heroMenu->CalculatePositionInContentViewForTransform(receiver->Rect());
  MoveSelectedCardObject(from, to, std::move(onCompletion));
  if (moveReceiver) MoveTransform(receiver, to, from);
}

void HeroMenuCardSelector::OpenRoomUnder(Object& grid) {
  // The section's room lies between the faded grid and what follows it: the cards still to find and the collection,
  // which stay shown and must lie clear of the card at rest, however few rows the faded grid has.
  const Ref<Object> room = grid.Parent()->Find(RoomName);
  const Ref<ColumnLayout> column = grid.Parent()->Get<ColumnLayout>();
  if (!room || !column) return;
  const Object& content = scrollRect->Content().Host();
  const RectTransform& rect = grid.Rect();
  const float gridBottom = content.ToLocal(grid.ToWorld(rect.LocalBox().min)).y;
  const RectTransform& card = selectedCardSceneObject->Rect();
  // Uses the resting place, not the present position, as the card has only begun to move.
  const float cardBottom = selectedCardAnchoredPosition.y + card.LocalBox().min.y;
  // What follows starts where the card ends; the room adds a second spacing of the column.
  const float height = gridBottom - 2 * column->Spacing() - cardBottom;
  const Ref<LayoutElement> element = room->Get<LayoutElement>();
  // With the grid's bottom at -300, a spacing of 20 and the card's bottom at -420, the height is
  // -300 - 40 + 420 = 80. If the card ends at -330 the result is -10: the card is already clear
  // and no room is opened.
  if (height <= 0 || !element) return;
  element->SetPreferredHeight(height);
  room->Rect().SetSizeDelta({room->Rect().SizeDelta().x, height});
  room->SetActive(true);
  openRoom = room;
}

void HeroMenuCardSelector::ShowHint(std::string text) {
  if (!pickHint || !pickHintLabel) return;
  pickHintLabel->SetText(std::move(text));
  pickHint->SetActive(true);
  if (pickHintGroup) pickHintGroup->SetAlpha(0);
}

void HeroMenuCardSelector::HideHint() const {
  if (pickHint) pickHint->SetActive(false);
}

void HeroMenuCardSelector::FadeFadeableCanvasGroups(float fromAlpha, float toAlpha) {
  // Applied at once, so the fade does not begin with a frame at the old alpha.
  SetFadeableCanvasGroupsAlpha(fromAlpha);
  tween::Value(this, fromAlpha, toAlpha, FadeSeconds, [this](float alpha) { SetFadeableCanvasGroupsAlpha(alpha); })
      .SetEase(Ease::InOutQuad)
      .SetId(Owner(this))
      .OnComplete(this, [this, toAlpha] { SetFadeableCanvasGroupsAlpha(toAlpha); });
}

void HeroMenuCardSelector::SetFadeableCanvasGroupsAlpha(float alpha) const {
  for (const Ref<CanvasGroup>& group : fadeableCanvasGroups) {
    if (!group) continue;
    group->SetAlpha(alpha);
    // Cards take touches only at full alpha; at 0.5 they already let them through. This is why the
    // fade sets its exact end value on completion.
    group->SetBlocksRaycasts(alpha >= 1);
  }
  // The hint comes in as the cards go
  if (pickHintGroup) pickHintGroup->SetAlpha(1 - alpha);
}

void HeroMenuCardSelector::CancelSelection(bool animated) {
  if (!selectedCardSceneObject) return;
  // Must precede the fade below, which uses the same id and would be stopped with the rest.
  tween::Kill(Owner(this));
  // Without animation the alpha is left as it is, so the caller must have brought the cards back
  // already.
  if (animated) FadeFadeableCanvasGroups(0, 1);
  heroMenu->teamView->SetTeamCardsShaking(false);
  selectedCardSceneObject->Destroy();
  scrollRect->SetVertical(true);
  if (openRoom) openRoom->SetActive(false);
  openRoom = nullptr;
  HideHint();
  selectedHero = nullptr;
  selectedItem = nullptr;
  selectedCardSceneObject = nullptr;
  onAnimationFinished = {};
}

}  // namespace game
