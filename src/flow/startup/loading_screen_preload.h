#pragma once

#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace game {

class Localization;

/// The first thing on the screen: the picture, a tip and a bar. It loads the loading scene on top of itself.
class LoadingScreenPreload : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Runs the bar up to a share of its length.
  void ShowProgress(float share);

 private:
  void Start() override;
  void ShowTip();
  void OnTrackingRequestCompleted();

  engine::Ref<engine::Label> hintLabel;
  engine::Ref<engine::Image> progressFill;
  /// Its own, because the game manager's does not exist yet.
  engine::Ref<Localization> locale;
  engine::SceneLoad sceneLoadOperation;
};

}  // namespace game
