#pragma once

#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "model/fwd.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class TweenUIJumpIn;
struct BoosterDefinition;
struct BoosterProductPackDefinition;
struct ChestDefinition;

/// A picture over a title, a description and a footer, for the popups that ask to pay or confirm. Those popups fill
/// the texts; a Present operation sets the picture and plays its jump. The popup reports its outcome from `Accepted`,
/// which its accepting button sets before it dismisses.
class PurchasePopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  // The picture
  /// Keeps the template's picture.
  void Present();
  /// Also takes the name as title.
  void Present(const ChestDefinition& chest);
  void Present(const BoosterProductPackDefinition& pack);
  void Present(const BoosterDefinition& booster);
  /// Shows the hero's badge.
  void Present(const model::Hero& hero);

  bool Accepted() const { return accepted; }
  void SetAccepted(bool value) { accepted = value; }

  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> description;
  engine::Ref<engine::Label> footerLabel;
  engine::Ref<engine::Image> image;
  /// The offer of an extra life, which some templates have.
  engine::Ref<engine::Object> extraLifeArea;
  engine::Ref<engine::Button> extraLifeButton;
  engine::Ref<engine::Label> extraLifeMessage1;
  engine::Ref<engine::Label> extraLifeMessage2;

 private:
  void ShowPicture(const engine::Sprite& sprite);
  void JumpIn() const;

  engine::Ref<TweenUIJumpIn> topImage;
  engine::Ref<engine::CanvasGroup> heroBadge;
  engine::Ref<engine::Image> heroImage;
  bool accepted = false;
};

}  // namespace game
