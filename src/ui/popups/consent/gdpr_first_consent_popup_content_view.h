#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

/// Accepts or declines all the privacy consents at once, with buttons of its own.
class GdprFirstConsentPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Accept() const { onAccept(); }
  void Decline() const { onDecline(); }

  engine::Callback<> onAccept;
  engine::Callback<> onDecline;

 private:
  void Awake() override;

  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> declineButton;
  engine::Ref<engine::Button> termsAndPrivacyPolicyButton;
};

}  // namespace game
