/*
 * Lays the buttons side by side as shares of the bar's width, the selected one wider, with the
 * active background behind it. Clicks and outside calls both go through SetSelectedButtonIndex,
 * which raises its event last, so listeners find looks and layout already under way to the new
 * state.
 */
#include "ui/tab_bar/tab_bar_menu.h"

#include "engine/tween/tweens.h"
#include "ui/interface_sound.h"
#include "ui/object_name.h"

namespace game {

using namespace engine;

namespace {

/// Against an even share of the bar.
constexpr float SelectedWidth = 1.25f;

void UpdateRectTransformXMinXMax(RectTransform& rect, float xMin, float xMax, bool animated) {
  const auto span = [&rect](Vec2 ends) { rect.SetAnchors({ends.x, rect.AnchorMin().y}, {ends.y, rect.AnchorMax().y}); };
  // Ends an earlier slide of this rect, which would otherwise overwrite the new ends, even when
  // those are set at once.
  tween::Kill(rect.Host());
  if (!animated) return span({xMin, xMax});
  tween::Value(rect.Host(), Vec2(rect.AnchorMin().x, rect.AnchorMax().x), {xMin, xMax}, 0.25f, span)
      .SetEase(Ease::OutQuint);
}

}  // namespace

ENGINE_COMPONENT(TabBarMenu);

void TabBarMenu::Bind(Fields& fields) {
  fields("activeBackgroundImage", activeBackgroundImage);
  fields("buttonTemplate", buttonTemplate);
}

void TabBarMenu::Awake() { model::Screens::tabBar = {this, *this}; }

void TabBarMenu::AddMenuButton(const std::string& menuName, Sprite icon) {
  const Ref<TabBarButton> button = buttonTemplate.Instantiate(this);
  button->Host().SetName(ObjectNameFor(menuName, "Tab"));
  button->Present(menuName, std::move(icon));
  // The index is taken before the button is stored, so the first gets 0. It stays right only while
  // buttons keep their places in the list.
  button->OnClick.Listen(this, [this, index = static_cast<int>(buttons.size())] { TabBarButtonWasClicked(index); });
  buttons.push_back(button);
  UpdateLayout(false);
}

Ref<TabBarButton> TabBarMenu::GetTabBarButton(int index) const {
  // Store, at 0, gives null just like an index out of range.
  return index > Tab::Store && Has(index) ? buttons[index] : nullptr;
}

void TabBarMenu::TabBarButtonWasClicked(int index) {
  SetSelectedButtonIndex(index, true);
  PlayInterfaceSound(SoundNames::UI_TabSelected);
}

void TabBarMenu::SetSelectedButtonIndex(int index, bool animated) {
  // A bad index throws here, before any state has changed.
  TabBarButton& chosen = *buttons.at(index);
  const int previous = std::exchange(selectedButtonIndex, index);
  // Deselecting comes first so that choosing the same tab again leaves it selected; no event is
  // raised then.
  buttons[previous]->SetSelected(false);
  chosen.SetSelected(true);
  UpdateLayout(animated);
  if (index != previous) OnSelectedButtonIndexChange.Raise(*this);
}

void TabBarMenu::UpdateLayout(bool animated) {
  const auto count = static_cast<float>(buttons.size());
  const float wide = SelectedWidth / count;
  float left = 0;
  for (int index = 0; Has(index); ++index) {
    const bool selected = index == selectedButtonIndex;
    // With four tabs the selected one takes 1.25 / 4 = 0.3125 and the others 0.6875 / 3, about
    // 0.229 each, so the row still adds up to 1.
    const float right = left + (selected ? wide : (1 - wide) / (count - 1));
    UpdateRectTransformXMinXMax(buttons[index]->Rect(), left, right, animated);
    if (selected) UpdateRectTransformXMinXMax(activeBackgroundImage->Rect(), left, right, animated);
    left = right;
  }
  UpdateTabNotifications();
}

}  // namespace game
