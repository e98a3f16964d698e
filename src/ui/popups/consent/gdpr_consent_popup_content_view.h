#pragma once

#include "engine/scene/component.h"
#include "ui/popups/consent/gdpr_consent_popup_param.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game {

class TextLinkHandler;

/// A switch for each of the three privacy consents. A template may leave any control out.
class GdprConsentPopupContentView : public engine::Component {
 public:
  static void OpenPrivacyPolicy();

  void Bind(engine::Fields& fields) override;

  /// `setButtonPlayOnly` hears when the start-up button no longer offers to select all.
  void Present(bool startApp, const GdprConsentPopupParam& consents, engine::Callback<bool> enableValidation,
               engine::Callback<bool> setButtonPlayOnly);
  /// Switches all on for the player to see, and ignores changes from then on.
  void PrepareCloseAndSelectAll();

  // The answer; a missing switch is off
  bool ConsentAds() const;
  bool ConsentOffers() const;
  bool ConsentOutsideAds() const;
  GdprConsentPopupParam Consents() const { return {ConsentAds(), ConsentOffers(), ConsentOutsideAds()}; }
  /// This is the start-up, and the player has touched nothing.
  bool ShouldSelectAll() const { return !m_buttonPlayOnly; }

 private:
  enum class State { None, Presenting, Edit, PrepareClose };

  void Awake() override;

  void Show(const GdprConsentPopupParam& consents) const;
  void SelectAll();
  void ConsentsChanged();
  void SetButtonPlayOnly(bool value);

  engine::Ref<engine::Button> m_buttonSelectAll;
  engine::Ref<engine::Toggle> m_toggleConsentAds;
  engine::Ref<engine::Toggle> m_toggleConsentOffers;
  engine::Ref<engine::Toggle> m_toggleConsentOutsideAds;
  engine::Ref<TextLinkHandler> m_linkPrivacyPolicy;

  State m_state = State::None;
  bool m_startApp = false;
  bool m_buttonPlayOnly = false;
  engine::Callback<bool> m_actionEnableValidation;
  engine::Callback<bool> m_actionSetButtonPlayOnly;
};

}  // namespace game
