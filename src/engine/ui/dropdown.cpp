/*
 * Builds the open list afresh from the options and takes it down again on closing. Open copies the
 * inactive row once for each option, and a click on a copy closes the list and then goes through
 * SetValue, which updates the caption and raises OnValueChanged. The blocker's click and OnDisable
 * lead to the same Close.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace engine {

ENGINE_COMPONENT(Dropdown);

void Dropdown::Bind(Fields& fields) {
  Selectable::Bind(fields);
  fields("options", options);
  fields("value", value);
  fields("caption", caption);
  fields("list", list);
  fields("blocker", blocker);
  fields("scroll", scroll);
  fields("row", row);
}

void Dropdown::Awake() {
  blocker->OnClick.Listen(this, &Dropdown::Close);
  ShowValue();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  options = std::move(texts);
  // Falls back to the first option without raising OnValueChanged.
  if (value >= std::ssize(options)) value = 0;
  ShowValue();
}

void Dropdown::SetValue(int index) {
  // With no options the upper bound would be -1, so it is held at 0.
  index = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
  if (std::exchange(value, index) == index) return;
  ShowValue();
  OnValueChanged.Raise(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (TakesInput() && !list->IsActive()) Open();
}

void Dropdown::Open() {
  list->SetActive(true);
  Object& rows = scroll->Content().Host();
  for (int index = 0; index < std::ssize(options); ++index) {
    const Ref<Button> copy = Instantiate(row, rows);
    copy->Host().SetName(options[index]);
    copy->Host().SetActive(true);
    copy->Host().GetInChildren<Label>()->SetText(options[index]);
    copy->OnClick.Listen(this, [this, index] {
      Close();
      SetValue(index);
    });
  }
  RebuildLayout(rows);
  // The first option gives 1 and the last 0; the second of five gives 1 - 0.25 = 0.75.
  scroll->SetVerticalPosition(1 - InverseLerp(0, static_cast<float>(options.size()) - 1, static_cast<float>(value)));
}

void Dropdown::Close() {
  list->SetActive(false);
  for (const Ref<Object>& child : scroll->Content().Host().Children()) {
    // The template can sit among its copies and must outlast them for the next opening.
    if (child != Ref(&row->Host())) child->Destroy();
  }
}

void Dropdown::ShowValue() const { caption->SetText(value < std::ssize(options) ? options[value] : ""); }

}  // namespace engine
