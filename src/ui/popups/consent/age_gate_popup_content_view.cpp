#include "ui/popups/consent/age_gate_popup_content_view.h"

#include "engine/core/clock.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/dropdown.h"
#include "foundation/config/config.h"
#include "foundation/text/string_extensions.h"
#include "platform/url_opener.h"
#include "ui/widgets/text_link_handler.h"

namespace game {

using namespace engine;

using StringExtensions::LocalizedString;

ENGINE_COMPONENT(AgeGatePopupContentView);

void AgeGatePopupContentView::Bind(Fields& fields) {
  fields("privacyPolicy", privacyPolicy);
  fields("frameTitle", frameTitle);
  fields("monthDropDown", monthDropDown);
  fields("yearDropDown", yearDropDown);
}

void AgeGatePopupContentView::Start() {
  currentYear = Clock::UtcNow().ToLocal().Year();

  std::vector<std::string> months;
  for (int month = 1; month <= 12; ++month)
    months.push_back(LocalizedString(DateTime(currentYear, month, 1).ToString("MMM")));
  Offer(*monthDropDown, std::move(months), "month");

  std::vector<std::string> years;
  for (int back = 1; back <= YearsOffered; ++back) years.push_back(ToText(currentYear - back));
  Offer(*yearDropDown, std::move(years), "year");

  frameTitle->SetText(LocalizedString("privacy_policy_question"));
  privacyPolicy->SetText(LocalizedString("privacy_policy_text"));
  privacyPolicy->Host().Get<TextLinkHandler>()->OnLinkClicked.Listen(this, &AgeGatePopupContentView::LinkSelected);
}

void AgeGatePopupContentView::Offer(Dropdown& list, std::vector<std::string> choices, std::string_view captionKey) {
  choices.insert(choices.begin(), "-");
  list.SetOptions(std::move(choices));
  list.Caption().SetText(LocalizedString(captionKey));
  list.OnValueChanged.Listen(this, &AgeGatePopupContentView::ChoiceChanged);
}

void AgeGatePopupContentView::ChoiceChanged() const {
  enableCallback(monthDropDown->Value() > 0 && yearDropDown->Value() > 0);
}

DateTime AgeGatePopupContentView::GetBirthDate() const {
  return {currentYear - yearDropDown->Value(), monthDropDown->Value(), 1};
}

void AgeGatePopupContentView::LinkSelected(const std::string& /*id*/) const {
  platform::OpenUrl(Config::ZarvoPrivacyPolicy());
}

}  // namespace game
