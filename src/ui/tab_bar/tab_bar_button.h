#pragma once

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

class ILocalText;

/// One tab: an icon that rises over its caption when selected, and a badge.
class TabBarButton : public engine::Button {
 public:
  void Bind(engine::Fields& fields) override;

  void Present(const std::string& nameKey, engine::Sprite picture);

  bool Selected() const { return selected; }
  /// A change is always animated.
  void SetSelected(bool value);

  /// 0 hides the badge. It is red for something new, and else green.
  void SetBadgeCount(int count, bool hasNew);
  /// Lights it until its look next changes; the selected tab is never lit.
  void SetHightlight();

  engine::Ref<engine::Image> icon;

 private:
  void Awake() override { UpdateImageAndTextPosition(false); }
  void UpdateImageAndTextPosition(bool animated);

  void SetIconAnchoredYPosition(float y) { icon->Rect().SetAnchoredY(y); }
  void SetTextAnchoredYPosition(float y) { text->Rect().SetAnchoredY(y); }
  void SetTextAlpha(float alpha) { text->SetAlpha(alpha); }
  void SetIconSize(float size) { icon->Rect().SetSize(engine::Vec2(size)); }

  bool selected = false;
  engine::Ref<engine::Image> highlight;
  engine::Ref<engine::Label> text;
  engine::Ref<ILocalText> textLocal;
  engine::Ref<engine::Image> badge;
  engine::Ref<engine::Label> badgeLabel;
};

}  // namespace game
