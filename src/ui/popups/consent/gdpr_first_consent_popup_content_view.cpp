/*
 * Passes clicks on its own two buttons to the public callbacks onAccept and onDecline. These are
 * read at the click, not in Awake, so the owner may set them after the view has woken.
 */
#include "ui/popups/consent/gdpr_first_consent_popup_content_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "ui/popups/consent/gdpr_consent_popup_content_view.h"

namespace game {

ENGINE_COMPONENT(GdprFirstConsentPopupContentView);

void GdprFirstConsentPopupContentView::Bind(engine::Fields& fields) {
  fields.Optional("acceptButton", acceptButton);
  fields.Optional("declineButton", declineButton);
  fields.Optional("termsAndPrivacyPolicyButton", termsAndPrivacyPolicyButton);
}

void GdprFirstConsentPopupContentView::Awake() {
  if (acceptButton) acceptButton->OnClick.Listen(this, &GdprFirstConsentPopupContentView::Accept);
  if (declineButton) declineButton->OnClick.Listen(this, &GdprFirstConsentPopupContentView::Decline);
  if (termsAndPrivacyPolicyButton) {
    // A static function shared with the detailed consent popup, so both open the same page.
    termsAndPrivacyPolicyButton->OnClick.Listen(this, &GdprConsentPopupContentView::OpenPrivacyPolicy);
  }
}

}  // namespace game
