/*
 * Switches a tab between two fixed looks. SetSelected acts only when the flag flips;
 * UpdateImageAndTextPosition then picks the look from that flag and sets its four values, at once
 * or through tweens that all belong to this button.
 */
#include "ui/tab_bar/tab_bar_button.h"

#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "foundation/content/content_manager.h"
#include "foundation/text/local_text.h"

namespace game {

using namespace engine;

namespace {

struct Look {
  float iconY;
  float textY;
  float textAlpha;
  float iconSize;
};
constexpr Look SelectedLook{7, 12, 1, 50};
constexpr Look RestingLook{-10, -12, 0, 40};

}  // namespace

ENGINE_COMPONENT(TabBarButton);

void TabBarButton::Bind(Fields& fields) {
  Button::Bind(fields);
  fields("icon", icon);
  fields("highlight", highlight);
  fields("text", text);
  fields("textLocal", textLocal);
  fields("badge", badge);
  fields("badgeLabel", badgeLabel);
}

void TabBarButton::Present(const std::string& nameKey, Sprite picture) {
  textLocal->SetKey(nameKey);
  icon->SetSprite(std::move(picture));
}

void TabBarButton::SetSelected(bool value) {
  if (std::exchange(selected, value) != value) UpdateImageAndTextPosition(true);
}

void TabBarButton::UpdateImageAndTextPosition(bool animated) {
  highlight->SetEnabled(false);
  // Tweens of an earlier change would otherwise go on writing the same values against the new
  // ones.
  tween::Kill(this);
  const auto change = [&](void (TabBarButton::*set)(float), float from, float to) {
    if (!animated) return (this->*set)(to);
    tween::Value(this, from, to, 0.25f, std::bind_front(set, this)).SetEase(Ease::OutQuint);
  };
  const Look& look = selected ? SelectedLook : RestingLook;
  change(&TabBarButton::SetIconAnchoredYPosition, icon->Rect().AnchoredPosition().y, look.iconY);
  change(&TabBarButton::SetTextAnchoredYPosition, text->Rect().AnchoredPosition().y, look.textY);
  // Alpha starts from 0, not from its present value, so the caption fades in on selection but
  // vanishes at once on deselection, where the tween runs from 0 to 0.
  change(&TabBarButton::SetTextAlpha, 0, look.textAlpha);
  change(&TabBarButton::SetIconSize, icon->Rect().Width(), look.iconSize);
}

void TabBarButton::SetBadgeCount(int count, bool hasNew) {
  SetActive(badge, count != 0);
  // A hidden badge keeps its old sprite and number; both are set again before a later count is
  // seen.
  if (count == 0) return;
  badge->SetSprite(ContentManager::GetSprite(hasNew ? "menu-update-bubble" : "menu-update-bubble-green"));
  badgeLabel->SetText(ToText(count));
}

void TabBarButton::SetHightlight() {
  if (!selected) highlight->SetEnabled(true);
}

}  // namespace game
