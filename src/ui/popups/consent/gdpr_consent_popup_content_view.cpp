/*
 * Shows three consent switches and tells the popup, through two callbacks, when its buttons must
 * change. Changes by the player and by SelectAll both end in ConsentsChanged, which acts only in
 * the Edit state. Present and PrepareCloseAndSelectAll use the other states to move the switches
 * without that counting as a choice. The answer is not stored apart: Consents reads it from the
 * switches when asked.
 */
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
  fields.Optional("m_buttonSelectAll", m_buttonSelectAll);
  fields.Optional("m_toggleConsentAds", m_toggleConsentAds);
  fields.Optional("m_toggleConsentOffers", m_toggleConsentOffers);
  fields.Optional("m_toggleConsentOutsideAds", m_toggleConsentOutsideAds);
  fields.Optional("m_linkPrivacyPolicy", m_linkPrivacyPolicy);
}

void GdprConsentPopupContentView::Awake() {
  if (m_buttonSelectAll) m_buttonSelectAll->OnClick.Listen(this, &GdprConsentPopupContentView::SelectAll);
  for (const Ref<Toggle>& toggle : {m_toggleConsentAds, m_toggleConsentOffers, m_toggleConsentOutsideAds}) {
    if (toggle) toggle->OnValueChanged.Listen(this, &GdprConsentPopupContentView::ConsentsChanged);
  }
  if (m_linkPrivacyPolicy) m_linkPrivacyPolicy->OnLinkClicked.Listen(this, &OpenPrivacyPolicy);
}

void GdprConsentPopupContentView::Present(bool startApp, const GdprConsentPopupParam& consents,
                                          Callback<bool> enableValidation, Callback<bool> setButtonPlayOnly) {
  // Leaves Edit while Show sets the switches, so that change events from them are ignored. Without
  // this, a second Present could take its own setup for a touch by the player.
  m_state = State::Presenting;
  m_startApp = startApp;
  Show(consents);
  m_actionEnableValidation = std::move(enableValidation);
  m_actionSetButtonPlayOnly = std::move(setButtonPlayOnly);
  // Must come before SetButtonPlayOnly, which does nothing outside Edit, and after both callbacks
  // are stored, since they may be called from here on.
  m_state = State::Edit;
  SetButtonPlayOnly(!startApp);
  m_actionEnableValidation(true);
}

void GdprConsentPopupContentView::PrepareCloseAndSelectAll() {
  // Set before SelectAll, so that the switches turn on while the callbacks stay silent and
  // ShouldSelectAll keeps its value.
  m_state = State::PrepareClose;
  SelectAll();
}

bool GdprConsentPopupContentView::ConsentAds() const { return m_toggleConsentAds && m_toggleConsentAds->IsOn(); }

bool GdprConsentPopupContentView::ConsentOffers() const {
  return m_toggleConsentOffers && m_toggleConsentOffers->IsOn();
}

bool GdprConsentPopupContentView::ConsentOutsideAds() const {
  return m_toggleConsentOutsideAds && m_toggleConsentOutsideAds->IsOn();
}

void GdprConsentPopupContentView::Show(const GdprConsentPopupParam& consents) const {
  if (m_toggleConsentAds) m_toggleConsentAds->SetOn(consents.Ads());
  if (m_toggleConsentOffers) m_toggleConsentOffers->SetOn(consents.Offers());
  if (m_toggleConsentOutsideAds) m_toggleConsentOutsideAds->SetOn(consents.OutsideAds());
}

void GdprConsentPopupContentView::SelectAll() {
  Show({true, true, true});
  // Called directly so that pressing the button counts as a choice even when all the switches were
  // on already.
  ConsentsChanged();
}

void GdprConsentPopupContentView::ConsentsChanged() {
  if (m_state != State::Edit) return;
  SetButtonPlayOnly(true);
  m_actionEnableValidation(true);
}

void GdprConsentPopupContentView::SetButtonPlayOnly(bool value) {
  if (m_state != State::Edit) return;
  // The callback hears only real changes. At a first Present, startApp true gives false against an
  // initial false, so no call is made; startApp false gives true, and the callback is called.
  if (std::exchange(m_buttonPlayOnly, value) != value) m_actionSetButtonPlayOnly(value);
}

}  // namespace game
