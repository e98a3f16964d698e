#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace engine {

class Label;
class ScrollView;

/// Shows one of its options, and opens a scrolling list of them when clicked.
class Dropdown : public Selectable, public IClickHandler {
 public:
  /// Raised by a change from code too.
  Event<int> OnValueChanged;

  void Bind(Fields& fields) override;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> texts);
  int Value() const { return value; }
  /// Kept within the options.
  void SetValue(int index);
  Label& Caption() const { return *caption; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override;
  void OnDisable() override;
  void Open();
  void Close();
  void ShowValue() const;

  std::vector<std::string> options;
  int value = 0;
  Ref<Label> caption;
  /// Inactive until opened. It holds the others, on a canvas that sorts in front.
  Ref<Object> list;
  /// Covers the screen behind the list.
  Ref<Button> blocker;
  Ref<ScrollView> scroll;
  /// An inactive row with a label; its copies are named after their texts.
  Ref<Button> row;
};

}  // namespace engine
