/*
 * Turns typed bytes into a filtered text of limited length and shows it through a label with a
 * blinking caret. Each update handles the keys under the focus of the update before, then takes
 * the new focus from the event system, and raises the end-edit event once focus has gone. Edits go
 * through SetText, so listeners hear only of real changes.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

// In UTF-8 a continuation byte has the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

// Drops trailing continuation bytes and then the byte that began them: of the pair c3 a9, a9 goes
// first and then c3.
void EraseLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

ENGINE_COMPONENT(TextField);

void TextField::Bind(Fields& fields) {
  Selectable::Bind(fields);
  fields("text", text);
  fields("kind", kind);
  fields("limit", limit);
  fields("label", label);
  fields.Optional("placeholder", placeholder);
}

void TextField::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  ShowText();
  OnValueChanged.Raise(text);
}

void TextField::OnEnable() {
  Selectable::OnEnable();
  label->SetRichText(false);
  ShowText();
}

void TextField::Update() {
  if (focused) TakeKeys();
  if (focused && Input::KeyDown(Key::Return)) EventSystem::SetSelected(nullptr);
  // Focus needs TakesInput as well as the selection, so locking the field also ends the edit.
  const bool wasFocused = std::exchange(focused, EventSystem::Selected().Get() == &Host() && TakesInput());
  if (focused || wasFocused) ShowText();
  if (wasFocused && !focused) OnEndEdit.Raise(text);
}

bool TextField::Accepts(const std::string& before, char next) const {
  if (kind == TextKind::Any) return true;
  // Typing only appends, so a minus sign can only come first.
  if (next == '-') return before.empty();
  if (next == '.') return kind == TextKind::Decimal && before.find('.') == std::string::npos;
  return next >= '0' && next <= '9';
}

void TextField::TakeKeys() {
  std::string edited = text;
  for (const char next : Input::TypedText()) {
    if (Accepts(edited, next)) edited += next;
  }
  if (Input::KeyDown(Key::Backspace)) EraseLastCharacter(edited);
  while (std::ranges::count_if(edited, StartsCharacter) > limit) EraseLastCharacter(edited);
  SetText(std::move(edited));
}

void TextField::ShowText() const {
  // The caret shows for the first 0.6 of each second.
  const bool caretShows = focused && std::fmod(Time::Real(), 1) < 0.6;
  label->SetText(caretShows ? text + "|" : text);
  if (placeholder) placeholder->SetEnabled(text.empty() && !focused);
}

}  // namespace engine
