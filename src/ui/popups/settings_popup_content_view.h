#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class ILocalText;
class PopupView;

/// Sound, language, privacy, connections and the game's version. The template is "SettingsContent".
class SettingsPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The frame around it, which whoever presents it must set.
  engine::Ref<PopupView> popupView;

 private:
  void Start() override;
  /// Plays the button's sound before the action.
  void OnTap(engine::Button& button, engine::Callback<> action);

  // Switches
  void ToggleMusic();
  void ToggleSound();
  void ShowSwitches() const;
  void UpdateSprite(engine::Button& button, const engine::Sprite& normal, const engine::Sprite& pressed) const;

  // For players who are of age
  void EditConsents();
  void ToggleSocialNetwork();
  void ToggleGamesService();
  void UpdateFacebookButton(bool reset) const;
  void UpdateGooglePlayButton(bool reset) const;

  engine::Sprite onSprite;
  engine::Sprite onSpriteHi;
  engine::Sprite offSprite;
  engine::Sprite offSpriteHi;
  engine::Ref<engine::Button> MusicButton;
  engine::Ref<ILocalText> MusicButtonLabelLocal;
  engine::Ref<engine::Button> SoundButton;
  engine::Ref<ILocalText> SoundButtonLabelLocal;
  engine::Ref<engine::Button> LanguageButton;

  engine::Ref<engine::Object> ConsentContainer;
  engine::Ref<engine::Button> ConsentButton;
  engine::Ref<engine::Object> FacebookContainer;
  engine::Ref<engine::Button> FacebookButton;
  engine::Ref<ILocalText> FacebookButtonLabelLocal;
  engine::Ref<engine::Object> GooglePlayContainer;
  engine::Ref<engine::Button> GooglePlayButton;
  engine::Ref<ILocalText> GooglePlayButtonLabel;

  engine::Ref<engine::Button> HelpAndSupportButton;
  engine::Ref<engine::Button> PrivacyPolicyButton;
  engine::Ref<engine::Label> VersionLabel;
  engine::Ref<engine::Button> VersionButton;
  engine::Ref<engine::Label> UUIDLabel;
  engine::Ref<engine::Button> UUIDButton;
};

}  // namespace game
