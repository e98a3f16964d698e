#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class LocalTextMeshUI;

/// The question whether the player likes the game: stars that grow where a question mark stood.
class RateusPopupContentView : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void Present();

 private:
  engine::Ref<LocalTextMeshUI> _TitleLabel;
  engine::Ref<LocalTextMeshUI> _DescriptionLabel;
  engine::Ref<engine::CanvasGroup> _StarContainer;
  engine::Ref<engine::CanvasGroup> _QuestionMarkContainer;
};

}  // namespace game
