#include "ui/popups/results/result_layout.h"

#include "engine/scene/rect_transform.h"

namespace game {

using namespace engine;

namespace {

/// Between the foot of the sheet and the top of the buttons under it, in the frame's units.
constexpr float ButtonGap = 44;

}  // namespace

float SeatButtonsUnderSheet(const Object& sheet, Object& row, float buttonHeight, bool lowerUnderATallSheet) {
  const Ref<Object> frame = row.Parent();
  if (!frame) return 0;
  const Box area = frame->Rect().WorldBox();
  if (area.Size().y <= 0) return 0;
  const float unit = area.Size().y / frame->Rect().Size().y;
  const float sheetFoot = (sheet.Rect().WorldBox().min.y - area.Center().y) / unit;
  const float seat = sheetFoot - ButtonGap - buttonHeight / 2;
  RectTransform& rect = row.Rect();
  const float rise = seat - rect.AnchoredPosition().y;
  if (rise == 0 || (rise < 0 && !lowerUnderATallSheet)) return 0;
  rect.SetAnchoredY(seat);
  return rise;
}

}  // namespace game
