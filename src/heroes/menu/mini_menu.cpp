/*
 * Runs a small pop-up menu whose option buttons are created once and then reused. LoadButtons must
 * come before any option is added or hidden, because those methods use the four stored buttons
 * without checking them. Adding an option wakes its button with a fresh action. Visibility goes
 * through the canvas group, not the object's active state: PresentFrom shows the menu at once but
 * lets it take touches when the pop ends, and Hide undoes both.
 */
#include "heroes/menu/mini_menu.h"

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout.h"
#include "flow/game_manager.h"
#include "foundation/core/object_pool.h"
#include "heroes/cards/attribute_presenter.h"
#include "model/model.h"
#include "ui/buttons/amount_popup_button.h"

namespace game {

using namespace engine;

namespace {

// The pop: a little small, a little large, then at rest
constexpr float StartScale = 0.95f;
constexpr float OvershootScale = 1.05f;
// The length of each half, so the whole pop takes 0.1 seconds.
constexpr float PopSeconds = 0.05f;

}  // namespace

ENGINE_COMPONENT(MiniMenu);

void MiniMenu::Bind(Fields& fields) {
  fields("GreenMiniAmountButtonPrefab", GreenMiniAmountButtonPrefab);
  fields("GreenMiniButtonPrefab", GreenMiniButtonPrefab);
  fields("YellowMiniButtonPrefab", YellowMiniButtonPrefab);
  fields("StatsPrefab", StatsPrefab);
  fields("StatsItemPrefab", StatsItemPrefab);
}

void MiniMenu::Awake() {
  canvasGroup = Host().Get<CanvasGroup>();
  _verticalLayoutGroup = Host().Get<ColumnLayout>();
}

// Meant to run once per menu: another call would create four more buttons and lose hold of the
// first four, which would remain children.
void MiniMenu::LoadButtons() {
  greenAmountButton = ObjectPool::Instantiate(GreenMiniAmountButtonPrefab);
  yellowButton = ObjectPool::Instantiate(YellowMiniButtonPrefab);
  greenButton = ObjectPool::Instantiate(GreenMiniButtonPrefab);
  yellowButton2 = ObjectPool::Instantiate(YellowMiniButtonPrefab);
  for (Object* button :
       {&greenAmountButton->Host(), &yellowButton->Host(), &greenButton->Host(), &yellowButton2->Host()}) {
    AddCustomView(button);
    button->SetActive(false);
  }
}

void MiniMenu::AddCustomView(AnyObject customView) { customView->SetParent(this, Keep::Local); }

// Deactivates the buttons but leaves their actions attached; those are cleared when a button is
// next used.
void MiniMenu::HideButtons() const {
  for (Object* button :
       {&greenAmountButton->Host(), &yellowButton->Host(), &greenButton->Host(), &yellowButton2->Host()}) {
    button->SetActive(false);
  }
}

Ref<AmountPopupButton> MiniMenu::AddGreenAmountMenuOption(const std::string& optionName, int amount, bool canBeBought,
                                                          Action buttonAction) {
  const Ref<Button> button = greenAmountButton->button;
  // The button is reused, so without this an earlier option's action would run along with the new
  // one.
  button->OnClick.Clear();
  greenAmountButton->Host().SetActive(true);
  // Attached whatever `canBeBought` says; the flag itself goes to the button below.
  button->OnClick.Listen(std::move(buttonAction));
  greenAmountButton->titleLabel->SetText(optionName);
  greenAmountButton->amountLabel->SetText(std::to_string(amount));
  greenAmountButton->amountIconImage->SetSprite(GameManager::Model()->SpriteForName("menu-top-coin-icon"));
  greenAmountButton->SetCanBeBought(canBeBought);
  AddCustomView(greenAmountButton);
  return greenAmountButton;
}

Ref<Button> MiniMenu::AddYellowMenuOption(const std::string& optionName, Action buttonAction) {
  return AddMenuOption(optionName, ShowButton(yellowButton), std::move(buttonAction));
}

Ref<Button> MiniMenu::AddGreenMenuOption(const std::string& optionName, Action buttonAction) {
  return AddMenuOption(optionName, ShowButton(greenButton), std::move(buttonAction));
}

// Has a button of its own, so two yellow options can show at once; calling AddYellowMenuOption
// twice would replace the first.
Ref<Button> MiniMenu::AddYellowMenuOption2(const std::string& optionName, Action buttonAction) {
  return AddMenuOption(optionName, ShowButton(yellowButton2), std::move(buttonAction));
}

Ref<Button> MiniMenu::ShowButton(const Ref<Button>& button) const {
  button->OnClick.Clear();
  button->Host().SetActive(true);
  return button;
}

// Does not clear earlier actions: the callers above pass the button through ShowButton for that. A
// button without a label still works, just with no text set.
Ref<Button> MiniMenu::AddMenuOption(const std::string& optionName, Ref<Button> button, Action buttonAction) {
  button->OnClick.Listen(std::move(buttonAction));
  if (const Ref<Label> label = button->Host().GetInChildren<Label>()) label->SetText(optionName);
  return button;
}

// The object stays active, so its children and layout remain in place while it is invisible.
void MiniMenu::Hide() const {
  canvasGroup->SetAlpha(0);
  canvasGroup->SetBlocksRaycasts(false);
  canvasGroup->SetInteractable(false);
}

// Already true during the pop, since WillAppear sets this flag before touches are taken.
bool MiniMenu::IsShowing() const { return canvasGroup->Interactable(); }

void MiniMenu::WillAppear() const {
  canvasGroup->SetAlpha(1);
  canvasGroup->SetInteractable(true);
  canvasGroup->SetBlocksRaycasts(false);
}

void MiniMenu::DidAppear() const { canvasGroup->SetBlocksRaycasts(true); }

// WillAppear has to run first, because it switches off the raycasts that DidAppear switches on.
void MiniMenu::PresentFrom(Ref<Object> /*presentingTransform*/, Vec2 position, bool animated) {
  WillAppear();
  Rect().SetAnchoredPosition(position);
  if (!animated) {
    // An earlier animated showing may have left another scale behind.
    Host().SetLocalScale(1);
    DidAppear();
    return;
  }
  Host().SetLocalScale(StartScale);
  tween::Scale(this, OvershootScale, PopSeconds);
  // The delay equals the first tween's length, so growing to 1.05 ends as settling to 1 begins,
  // and the two do not pull at the scale together.
  tween::Scale(this, 1, PopSeconds).SetDelay(PopSeconds).OnComplete(this, [this] { DidAppear(); });
}

// Spacing is counted once per child, hidden ones included, while heights come from active children
// alone. With 6 children, spacing 10, padding 5 and 5, and two active children of 40 and 60, the
// result is 60 + 10 + 100 = 170.
float MiniMenu::GetApproximateHeight() const {
  const LayoutGroup::Padding& padding = _verticalLayoutGroup->GetPadding();
  float height =
      static_cast<float>(Host().ChildCount()) * _verticalLayoutGroup->Spacing() + padding.top + padding.bottom;
  for (const Ref<Object>& child : Host().Children()) {
    if (!child->IsActive()) continue;
    // An active child without a layout element, or without a preferred height, adds nothing beyond
    // its spacing.
    if (const Ref<LayoutElement> element = child->Get<LayoutElement>())
      height += element->PreferredHeight().value_or(0);
  }
  return height;
}

}  // namespace game
