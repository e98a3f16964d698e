/*
 * Shows one menu at a time and marks its button's text and place. Awake wires the buttons and
 * activates every menu; Start then selects the stored index, which hides all but one. Clicks,
 * Start and outside calls meet in SelectSegmentIndex, so each of them plays the sound and raises
 * the event, even if the index is unchanged.
 */
#include "ui/widgets/segmented_control.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "ui/interface_sound.h"

namespace game {

using namespace engine;

namespace {

constexpr Color Unselected{0.5f, 0.5f, 0.5f};

}  // namespace

ENGINE_COMPONENT(SegmentedControl);

void SegmentedControl::SegmentedControlEntry::Bind(Fields& fields) {
  fields("menu", menu);
  fields("button", button);
  fields("text", text);
}

void SegmentedControl::Bind(Fields& fields) {
  fields.Required("entries", entries);
  fields("indicatorOffset", indicatorOffset);
  fields("entryWidth", entryWidth);
  fields("segmentedIndicator", segmentedIndicator);
}

void SegmentedControl::Awake() {
  for (int index = 0; index < std::ssize(entries); ++index) {
    entries[index].button->OnClick.Listen(this, [this, index] { SelectSegmentIndex(index); });
    // Every menu wakes now, to be ready when it is first shown.
    entries[index].menu->SetActive(true);
  }
}

void SegmentedControl::SetSelectedSegmentIndex(int index) {
  // At least one entry is needed, as the upper bound must not fall below 0.
  SelectSegmentIndex(std::clamp(index, 0, static_cast<int>(entries.size()) - 1));
}

// The index is used as given; SetSelectedSegmentIndex is the one that bounds it.
void SegmentedControl::SelectSegmentIndex(int index) {
  selectedSegmentIndex = index;
  for (int i = 0; i < std::ssize(entries); ++i) {
    entries[i].menu->SetActive(i == index);
    entries[i].text->SetColor(i == index ? Color::White() : Unselected);
  }
  // A slide still under way would pull the indicator towards the former segment.
  tween::Kill(segmentedIndicator);
  // With the default offset and width, segment 2 lies at 45 + 136 * 2 = 317.
  tween::MoveAnchoredX(segmentedIndicator, indicatorOffset + entryWidth * static_cast<float>(index), 0.25f)
      .SetEase(Ease::OutQuint);
  PlayInterfaceSound(SoundNames::UI_TabSelected);
  OnSegmentIndexSelected.Raise(*this);
}

}  // namespace game
