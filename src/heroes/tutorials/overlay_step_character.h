#pragma once

#include <string>

#include "heroes/tutorials/overlay_step.h"
#include "ui/popups/notices/character_dialog_content_view.h"

namespace game {

/// A character slides in from a side and speaks; a tap anywhere goes on, once the speech has popped up.
class OverlayStepCharacter : public OverlayStep {
 public:
  using Side = CharacterDialogContentView::Side;

  OverlayStepCharacter(TutorialOverlay& overlay, std::string characterSprite, std::string dialogKey, Side side)
      : OverlayStep(overlay),
        characterSprite(std::move(characterSprite)),
        dialogKey(std::move(dialogKey)),
        side(side) {}

  void Activate() override;
  void Deactivate() override;

  std::string characterSprite;
  std::string dialogKey;
  Side side;

 private:
  void SlideCharacterIn() const;
};

}  // namespace game
