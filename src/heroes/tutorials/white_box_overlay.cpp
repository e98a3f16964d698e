#include "heroes/tutorials/white_box_overlay.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "flow/game_manager.h"
#include "foundation/core/pool_system.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/local_text.h"

namespace game {

using namespace engine;

namespace {

using Orientation = WhiteBoxOverlay::Orientation;

/// From a side of the box to a pointer in that column.
constexpr float PointerInset = 50;
constexpr float DefaultMaxWidth = 200;
constexpr Color Clear{0, 0, 0, 0};
constexpr Color Opaque{1, 1, 1, 1};

bool IsTop(Orientation orientation) { return orientation >= Orientation::TopLeft; }

/// -1 on the left, 0 in the middle and 1 on the right.
float SideOf(Orientation orientation) { return static_cast<float>(static_cast<int>(orientation) % 10 - 1); }

}  // namespace

ENGINE_COMPONENT(WhiteBoxOverlay);

void WhiteBoxOverlay::Bind(Fields& fields) {
  fields("textLabel", textLabel);
  fields("background", background);
  fields("pointer", pointer);
  fields("textLayout", textLayout);
  fields("maxWidth", maxWidth);
  fields("visible", visible);
  fields("canAnimateOut", canAnimateOut);
  fields("pooled", pooled);
  fields("DestroyObjectAfterAnimOut", DestroyObjectAfterAnimOut);
}

void WhiteBoxOverlay::Awake() {
  restingPivot = Rect().Pivot();
  restingPointerSize = pointer->Rect().Size();
  restingPointerPivot = pointer->Rect().Pivot();
  if (visible) {
    RebuildLayout(Host());
  } else {
    Host().SetActive(false);
  }
}

void WhiteBoxOverlay::OnEnable() {
  textLayout->SetPreferredWidth(maxWidth);
  RebuildLayout(Host());
}

// Also on the way back into the pool, so that the next user finds the box as new: dismissed, on its own pivot and with
// its pointer upright, as well as at the width and place that a box starts with.
void WhiteBoxOverlay::OnDisable() {
  canBeDismissed = false;
  maxWidth = DefaultMaxWidth;
  Rect().SetPivot(restingPivot);
  pointer->Rect().SetSize(restingPointerSize);
  pointer->Rect().SetPivot(restingPointerPivot);
  Rect().SetAnchoredPosition({});
  PlacePointer(Orientation::TopRight);
}

void WhiteBoxOverlay::OnGui() {
  if (Utils::GetTouchUp()) AnimateOut();
}

Tween WhiteBoxOverlay::AnimateIn() {
  // The last box counts while it exists, hidden or not: a box after it still waits for it a moment.
  const bool followsAnother = lastWhiteBox && lastWhiteBox.Get() != this;
  if (followsAnother) {
    lastWhiteBox->canBeDismissed = true;
    lastWhiteBox->AnimateOut();
  }
  lastWhiteBox = this;
  Host().SetLocalScale(0);
  background->SetColor(Clear);
  pointer->SetColor(Clear);
  tween::Kill(this);
  Host().SetActive(true);
  RebuildLayout(Host());

  tween::Sequence(this).AppendInterval(0.2f).AppendCallback([this] { canBeDismissed = true; });
  return tween::Sequence(this)
      .AppendInterval(followsAnother ? 0.1f : 0)
      .Append(tween::Scale(this, 1.1f, 0.15f).SetEase(Ease::OutQuad))
      .Join(tween::Tint(background, Opaque, 0.15f).SetEase(Ease::OutQuad))
      .Join(tween::Tint(pointer, Opaque, 0.15f).SetEase(Ease::OutQuad))
      .Append(tween::Scale(this, 1, 0.05f))
      .AppendCallback([this] {
        if (canBeDismissed) RebuildLayout(Host());
      });
}

void WhiteBoxOverlay::AnimateOut() {
  if (!canBeDismissed || !canAnimateOut) return;
  tween::Kill(this);
  canBeDismissed = false;
  tween::Sequence(this)
      .Append(tween::Scale(this, 1.1f, 0.05f))
      .Append(tween::Scale(this, 0, 0.125f).SetEase(Ease::InQuad))
      .Join(tween::Tint(background, Opaque, 0.125f).SetEase(Ease::InQuad))
      .Join(tween::Tint(pointer, Opaque, 0.125f).SetEase(Ease::InQuad))
      .AppendCallback([this] { Hide(); });
}

void WhiteBoxOverlay::ClearWhiteBox() {
  if (!lastWhiteBox || !lastWhiteBox->IsActiveAndEnabled()) return;
  lastWhiteBox->canBeDismissed = true;
  lastWhiteBox->AnimateOut();
}

void WhiteBoxOverlay::Hide() {
  if (!IsActiveAndEnabled()) return;
  onAnimateOut();
  tween::Kill(this);
  if (pooled) {
    GameManager::WhiteBoxPool()->Recycle(this);
  } else if (DestroyObjectAfterAnimOut) {
    Host().Destroy();
  } else {
    Host().SetActive(false);
  }
}

void WhiteBoxOverlay::SetMaxWidth(float width) {
  maxWidth = width;
  textLayout->SetPreferredWidth(width);
}

void WhiteBoxOverlay::KeepInsideScreen() {
  // Between the box and the screen's edge, in the box's own units.
  constexpr float Margin = 8;
  const Canvas* canvas = Canvas::Of(Host());
  if (!canvas || !Host().TryParent()) return;
  RebuildLayout(Host());
  const Box screen = canvas->View().WorldBox();
  const float scale = Host().TryParent()->WorldScale().x;
  const float x = Host().Position().x;
  const float pivot = Rect().Pivot().x;
  const float right = (screen.max.x - x) / scale - Margin;
  const float left = (x - screen.min.x) / scale - Margin;
  // Each side of the box shrinks by its share of what the text gives up.
  float over = 0;
  if (pivot < 1) over = std::max(over, (Rect().Width() * (1 - pivot) - right) / (1 - pivot));
  if (pivot > 0) over = std::max(over, (Rect().Width() * pivot - left) / pivot);
  if (over > 0) SetMaxWidth(textLayout->PreferredWidth().value_or(maxWidth) - over);
  RebuildLayout(Host());
}

void WhiteBoxOverlay::KeepRightOf(float x) {
  constexpr float Margin = 8;
  if (!Host().TryParent()) return;
  RebuildLayout(Host());
  const float pivot = Rect().Pivot().x;
  const float left = (Host().Position().x - x) / Host().TryParent()->WorldScale().x - Margin;
  if (pivot <= 0) return;
  if (const float over = (Rect().Width() * pivot - left) / pivot; over > 0)
    SetMaxWidth(textLayout->PreferredWidth().value_or(maxWidth) - over);
  RebuildLayout(Host());
}

void WhiteBoxOverlay::HangLower(float drop) {
  if (drop <= 0) return;
  RebuildLayout(Host());
  const float height = Rect().Height();
  if (height <= 0) return;
  Rect().SetPivot({Rect().Pivot().x, Rect().Pivot().y + drop / height});
  // The part of the pointer inside the box stays as it was; the rest reaches up to the point.
  const Vec2 size = pointer->Rect().Size();
  const float inside = size.y * pointer->Rect().Pivot().y;
  pointer->Rect().SetSize({size.x, size.y + drop});
  pointer->Rect().SetPivot({pointer->Rect().Pivot().x, inside / (size.y + drop)});
}

void WhiteBoxOverlay::PlacePointer(Orientation orientation) {
  const Vec2 anchor((SideOf(orientation) + 1) / 2, IsTop(orientation) ? 1 : 0);
  pointer->Rect().SetAnchors(anchor, anchor);
  pointer->Rect().SetAnchoredPosition({-PointerInset * SideOf(orientation), 0});
  // Set, not turned over from what it was: a box from the pool may still point the way its last use did.
  pointer->Host().SetLocalScale({1, IsTop(orientation) ? 1 : -1});
}

void WhiteBoxOverlay::SetPosition(Orientation orientation, Vec2 point) {
  constexpr float Gap = 0.75f;
  constexpr float PivotShift = 0.27f;
  PlacePointer(orientation);
  Rect().SetPivot({0.5f + PivotShift * SideOf(orientation), IsTop(orientation) ? 1 : 0});
  Host().SetPosition(point + Vec2(0, IsTop(orientation) ? -Gap : Gap));
}

void WhiteBoxOverlay::SetPointerPosition(Orientation orientation) {
  constexpr Vec2 Shift{60, 110};
  RebuildLayout(Host());
  Rect().SetAnchoredPosition(Rect().AnchoredPosition() +
                             Shift * Vec2(1 - SideOf(orientation), IsTop(orientation) ? 0 : 1));
  PlacePointer(orientation);
  RebuildLayout(Host());
}

void WhiteBoxOverlay::MovePointer(Orientation orientation) {
  constexpr float Height = 425;
  constexpr float CornersWidth = 70;
  RebuildLayout(Host());
  if (!IsTop(orientation)) return;
  const float offset = SideOf(orientation) * (Rect().Width() - CornersWidth) / 2;
  pointer->Rect().SetAnchoredPosition({offset, 1});
  Rect().SetAnchoredPosition({-offset, Height});
}

}  // namespace game
