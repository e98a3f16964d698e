/*
 * Shows up to three texts, each through SetText, which does the null check that the optional
 * labels need.
 */
#include "ui/buttons/consent_popup_button.h"

#include "engine/scene/fields.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ConsentPopupButton);

void ConsentPopupButton::Bind(Fields& fields) {
  PopupButton::Bind(fields);
  fields.Optional("topLabel", topLabel);
  fields.Optional("middleLabel", middleLabel);
  fields.Optional("bottomLabel", bottomLabel);
}

void ConsentPopupButton::Present(const std::string& textTop, const std::string& textMiddle,
                                 const std::string& textBottom) const {
  SetText(topLabel, textTop);
  SetText(middleLabel, textMiddle);
  SetText(bottomLabel, textBottom);
}

void ConsentPopupButton::SetText(const Ref<Label>& label, const std::string& value) {
  if (!label) return;
  // Set both ways on each call, so a label hidden by an empty text returns when it is given a new
  // one.
  SetActive(label, !value.empty());
  label->SetText(value);
}

}  // namespace game
