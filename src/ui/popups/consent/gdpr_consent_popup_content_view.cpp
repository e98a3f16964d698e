#include "ui/popups/consent/gdpr_consent_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/config/config.h"
#include "platform/url_opener.h"
#include "ui/widgets/text_link_handler.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(GdprConsentPopupContentView);

void GdprConsentPopupContentView::OpenPrivacyPolicy() { platform::OpenUrl(Config::ZarvoPrivacyPolicy()); }

void GdprConsentPopupContentView::Bind(Fields& fields) {
  fields.Optional("buttonSelectAll", buttonSelectAll);
  fields.Optional("toggleConsentAds", toggleConsentAds);
  fields.Optional("toggleConsentOffers", toggleConsentOffers);
  fields.Optional("toggleConsentOutsideAds", toggleConsentOutsideAds);
  fields.Optional("linkPrivacyPolicy", linkPrivacyPolicy);
}

void GdprConsentPopupContentView::Awake() {
  if (buttonSelectAll) buttonSelectAll->OnClick.Listen(this, &GdprConsentPopupContentView::SelectAll);
  for (const Ref<Toggle>& toggle : {toggleConsentAds, toggleConsentOffers, toggleConsentOutsideAds}) {
    if (toggle) toggle->OnValueChanged.Listen(this, &GdprConsentPopupContentView::ConsentsChanged);
  }
  if (linkPrivacyPolicy) linkPrivacyPolicy->OnLinkClicked.Listen(this, &OpenPrivacyPolicy);
}

void GdprConsentPopupContentView::Present(bool startApp, const GdprConsentPopupParam& consents,
                                          Callback<bool> enableValidation, Callback<bool> setButtonPlayOnly) {
  state = State::Presenting;
  Show(consents);
  actionEnableValidation = std::move(enableValidation);
  actionSetButtonPlayOnly = std::move(setButtonPlayOnly);
  state = State::Edit;
  SetButtonPlayOnly(!startApp);
  actionEnableValidation(true);
}

void GdprConsentPopupContentView::PrepareCloseAndSelectAll() {
  state = State::PrepareClose;
  SelectAll();
}

bool GdprConsentPopupContentView::ConsentAds() const { return toggleConsentAds && toggleConsentAds->IsOn(); }

bool GdprConsentPopupContentView::ConsentOffers() const { return toggleConsentOffers && toggleConsentOffers->IsOn(); }

bool GdprConsentPopupContentView::ConsentOutsideAds() const {
  return toggleConsentOutsideAds && toggleConsentOutsideAds->IsOn();
}

void GdprConsentPopupContentView::Show(const GdprConsentPopupParam& consents) const {
  if (toggleConsentAds) toggleConsentAds->SetOn(consents.Ads());
  if (toggleConsentOffers) toggleConsentOffers->SetOn(consents.Offers());
  if (toggleConsentOutsideAds) toggleConsentOutsideAds->SetOn(consents.OutsideAds());
}

void GdprConsentPopupContentView::SelectAll() {
  Show({true, true, true});
  ConsentsChanged();
}

void GdprConsentPopupContentView::ConsentsChanged() {
  if (state != State::Edit) return;
  SetButtonPlayOnly(true);
  actionEnableValidation(true);
}

void GdprConsentPopupContentView::SetButtonPlayOnly(bool value) {
  if (state != State::Edit) return;
  if (std::exchange(buttonPlayOnly, value) != value) actionSetButtonPlayOnly(value);
}

}  // namespace game
