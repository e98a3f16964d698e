/*
 * Fills a month list and a year list, reports after each change whether both hold a real choice,
 * and turns the two list positions back into a date. Start builds both lists through Offer, which
 * puts "-" at position 0, so a position above 0 means chosen. GetBirthDate relies on that same
 * layout and on the year that Start stored.
 */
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
  fields("_PrivacyPolicy", _PrivacyPolicy);
  fields("_FrameTitle", _FrameTitle);
  fields("_MonthDropDown", _MonthDropDown);
  fields("_YearDropDown", _YearDropDown);
}

void AgeGatePopupContentView::Start() {
  // Kept in a member so that GetBirthDate counts back from the same year as the list, even if the
  // year turns while the popup is open.
  m_CurrentYear = Clock::UtcNow().ToLocal().Year();

  std::vector<std::string> months;
  for (int month = 1; month <= 12; ++month)
    months.push_back(LocalizedString(DateTime(m_CurrentYear, month, 1).ToString("MMM")));
  Offer(*_MonthDropDown, std::move(months), "month");

  std::vector<std::string> years;
  // The list starts at last year: with 2024 as the current year, position 1 is 2023 and position
  // 100 is 1924.
  for (int back = 1; back <= YearsOffered; ++back) years.push_back(ToText(m_CurrentYear - back));
  Offer(*_YearDropDown, std::move(years), "year");

  _FrameTitle->SetText(LocalizedString("privacy_policy_question"));
  _PrivacyPolicy->SetText(LocalizedString("privacy_policy_text"));
  _PrivacyPolicy->Host().Get<TextLinkHandler>()->OnLinkClicked.Listen(this, &AgeGatePopupContentView::LinkSelected);
}

void AgeGatePopupContentView::Offer(Dropdown& list, std::vector<std::string> choices, std::string_view captionKey) {
  // This shifts the choices by one, which makes a month's position equal its number.
  choices.insert(choices.begin(), "-");
  list.SetOptions(std::move(choices));
  list.Caption().SetText(LocalizedString(captionKey));
  list.OnValueChanged.Listen(this, &AgeGatePopupContentView::ChoiceChanged);
}

void AgeGatePopupContentView::ChoiceChanged() const {
  m_EnableCallback(_MonthDropDown->Value() > 0 && _YearDropDown->Value() > 0);
}

DateTime AgeGatePopupContentView::GetBirthDate() const {
  // Has a meaning only once both positions are above 0, since position 0 would give month 0. With
  // 2024 stored, positions 30 and 5 give 1 May 1994.
  return {m_CurrentYear - _YearDropDown->Value(), _MonthDropDown->Value(), 1};
}

void AgeGatePopupContentView::LinkSelected(const std::string& /*id*/) const {
  platform::OpenUrl(Config::ZarvoPrivacyPolicy());
}

}  // namespace game
