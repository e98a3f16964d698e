#pragma once

#include "engine/scene/scenes.h"
#include "engine/text/label.h"

namespace game {

class Localization;

/// The first thing on the screen: the picture and a tip. It loads the loading scene on top of itself.
class LoadingScreenPreload : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

 private:
  void Start() override;
  void ShowTip();
  void OnTrackingRequestCompleted();

  engine::Ref<engine::Label> hintLabel;
  /// Its own, because the game manager's does not exist yet.
  engine::Ref<Localization> locale;
  engine::SceneLoad sceneLoadOperation;
};

}  // namespace game
