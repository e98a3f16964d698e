#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Canvas;
class Image;
class Label;
}  // namespace engine

namespace game {

class LabelScaleThroughAnimation;

/// The intro story: full-screen pictures with captions. Each panel shows for `AutoPlayDelay` seconds, or until a tap
/// once it has shown for `EnableTouchDelay`; after the last the menu comes back, the done action runs and the story
/// goes. While it plays the menu and its background are hidden.
class StoryFrame : public engine::Component {
 public:
  /// The contents of one panel.
  struct StoryFramePanel {
    engine::Sprite sprite;
    std::string textKey;

    void Bind(engine::Fields& fields);
  };

  void Bind(engine::Fields& fields) override;

  /// Shows that panel, or ends the story when it is past the last. There is no way back to an earlier panel.
  void StartAtFrame(int frame);
  void SetDoneListener(engine::Callback<> action) { doneAction = std::move(action); }
  int CurrentFrame() const { return currentFrame; }

  /// Runs once, as the story ends.
  engine::Callback<> doneAction;

 private:
  void Awake() override;
  void Update() override;
  void KillAnimations();

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Label> label;
  // Seconds
  float AutoPlayDelay = 4;
  float EnableTouchDelay = 1;
  /// Their number is the number of panels; their contents come from `storyFrames`, which is as long.
  std::vector<engine::Sprite> frames;
  std::vector<StoryFramePanel> storyFrames;

  int currentFrame = 0;
  bool touchEnabled = false;
  float timeElapsed = 0;
  engine::Ref<LabelScaleThroughAnimation> labelScaleThroughAnimation;
  engine::Tween frameAnimation;
  engine::Tween labelAnimation;
};

}  // namespace game
