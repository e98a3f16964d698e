#pragma once

#include <vector>

#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace game {

/// A row of buttons that each show a menu, with an indicator that slides under the chosen one.
class SegmentedControl : public engine::Component {
 public:
  struct SegmentedControlEntry {
    void Bind(engine::Fields& fields);

    engine::Ref<engine::Object> menu;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> text;
  };

  engine::Event<SegmentedControl&> OnSegmentIndexSelected;

  void Bind(engine::Fields& fields) override;

  int SelectedSegmentIndex() const { return selectedSegmentIndex; }
  /// Kept within the entries.
  void SetSelectedSegmentIndex(int index);
  void SelectSegmentIndex(int index);

  std::vector<SegmentedControlEntry> entries;

 private:
  void Awake() override;
  void Start() override { SetSelectedSegmentIndex(selectedSegmentIndex); }

  int selectedSegmentIndex = 0;
  float indicatorOffset = 45;
  float entryWidth = 136;
  engine::Ref<engine::Object> segmentedIndicator;
};

}  // namespace game
