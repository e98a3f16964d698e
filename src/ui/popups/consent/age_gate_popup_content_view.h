#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace engine {
class Dropdown;
class Label;
}  // namespace engine

namespace game {

/// Asks for the month and the year of birth. The first option of each list is no choice.
class AgeGatePopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The callback is told whether both have been chosen.
  void Present(engine::Callback<bool> enable) { m_EnableCallback = std::move(enable); }
  /// The first day of the chosen month.
  engine::DateTime GetBirthDate() const;
  void LinkSelected(const std::string& id) const;

 private:
  static constexpr int YearsOffered = 100;

  void Start() override;
  void Offer(engine::Dropdown& list, std::vector<std::string> choices, std::string_view captionKey);
  void ChoiceChanged() const;

  engine::Ref<engine::Label> _PrivacyPolicy;
  engine::Ref<engine::Label> _FrameTitle;
  engine::Ref<engine::Dropdown> _MonthDropDown;
  engine::Ref<engine::Dropdown> _YearDropDown;
  int m_CurrentYear = 0;
  engine::Callback<bool> m_EnableCallback;
};

}  // namespace game
