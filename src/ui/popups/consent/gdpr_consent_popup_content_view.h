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
  bool ShouldSelectAll() const { return !buttonPlayOnly; }

 private:
  enum class State { None, Presenting, Edit, PrepareClose };

  void Awake() override;

  void Show(const GdprConsentPopupParam& consents) const;
  void SelectAll();
  void ConsentsChanged();
  void SetButtonPlayOnly(bool value);

  engine::Ref<engine::Button> buttonSelectAll;
  engine::Ref<engine::Toggle> toggleConsentAds;
  engine::Ref<engine::Toggle> toggleConsentOffers;
  engine::Ref<engine::Toggle> toggleConsentOutsideAds;
  engine::Ref<TextLinkHandler> linkPrivacyPolicy;

  State state = State::None;
  bool buttonPlayOnly = false;
  engine::Callback<bool> actionEnableValidation;
  engine::Callback<bool> actionSetButtonPlayOnly;
};

}  // namespace game
