#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace engine {

class Label;

enum class TextKind { Any, Integer, Decimal };
ENGINE_ENUM(TextKind, Any, Integer, Decimal)

/// One line of typed text. A press gives it the keyboard; Return or a press elsewhere takes it away.
class TextField : public Selectable {
 public:
  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;

  void Bind(Fields& fields) override;

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  void SetKind(TextKind value) { kind = value; }
  Ref<Label> Placeholder() const { return placeholder; }
  bool IsFocused() const { return focused; }

 private:
  void OnEnable() override;
  void Update() override;
  bool Accepts(const std::string& before, char next) const;
  void TakeKeys();
  void ShowText() const;

  std::string text;
  TextKind kind = TextKind::Any;
  /// In characters.
  int limit = 200;
  Ref<Label> label;
  Ref<Label> placeholder;
  bool focused = false;
};

}  // namespace engine
