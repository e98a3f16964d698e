/*
 * Plays captioned pictures one after another. The end of a panel's tween sequence and a tap seen
 * by `Update` both call `StartAtFrame` with the next number, and it kills the running tweens
 * before it sets up that panel. Past the last panel it turns the UI, switched off in `Awake`, back
 * on, runs the done action and destroys the host.
 */
#include "heroes/tutorials/story_frame.h"

#include "effects/text/label_scale_through_animation.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "foundation/core/utils.h"
#include "foundation/core/utils_input.h"
#include "foundation/text/local_text.h"

namespace game {

using namespace engine;

namespace {

// Seconds of a panel's picture
constexpr float FadeTime = 0.2f;
/// The caption is written out after this, until the panel ends.
constexpr float CaptionDelay = 1;
constexpr float GrownScale = 1.05f;

}  // namespace

ENGINE_COMPONENT(StoryFrame);

void StoryFrame::StoryFramePanel::Bind(Fields& fields) {
  fields("sprite", sprite);
  fields("textKey", textKey);
}

void StoryFrame::Bind(Fields& fields) {
  fields("image", image);
  fields("canvas", canvas);
  fields("label", label);
  fields("AutoPlayDelay", AutoPlayDelay);
  fields("EnableTouchDelay", EnableTouchDelay);
  fields("frames", frames);
  fields("storyFrames", storyFrames);
}

void StoryFrame::Awake() {
  canvas->SetCamera(Camera::Main());
  touchEnabled = false;
  image->SetColor(Utils::ClearWhite);
  labelScaleThroughAnimation = label->Host().Get<LabelScaleThroughAnimation>();
  GameManager::SetUIEnabled(false);
}

void StoryFrame::KillAnimations() {
  frameAnimation.Kill();
  labelAnimation.Kill();
}

void StoryFrame::StartAtFrame(int frame) {
  // A tap on the last panel ends the story while that panel's tweens still run; they must not end it again.
  KillAnimations();
  if (frame >= static_cast<int>(frames.size())) {
    touchEnabled = false;
    GameManager::SetUIEnabled(true);
    // The member is emptied before the action runs, so that ending the story again, even from
    // inside the action, cannot run it twice.
    const auto done = std::move(doneAction);
    doneAction = {};
    done();
    Host().Destroy();
    return;
  }

  currentFrame = frame;
  touchEnabled = false;
  // `frames` decides where the story ends, but the contents are read here: a shorter `storyFrames`
  // throws.
  const StoryFramePanel& panel = storyFrames.at(frame);
  image->SetSprite(panel.sprite);
  // A tap can cut the previous panel off half faded and partly grown, so colour and scale both
  // start afresh.
  image->SetColor(Utils::ClearWhite);
  image->Host().SetLocalScale(1);
  label->Host().Get<ILocalText>()->SetKey(panel.textKey);

  if (labelScaleThroughAnimation) {
    // By default the caption waits 1 second and is written out over the other 3.
    labelAnimation = labelScaleThroughAnimation->Animate(AutoPlayDelay - CaptionDelay).SetDelay(CaptionDelay);
  }
  // The three tweens fill the panel's time: 0.2 + 3.6 + 0.2 = 4 seconds by default.
  // `AutoPlayDelay` must stay above 0.4, or no time is left for the growth.
  frameAnimation =
      tween::Sequence(this)
          .Append(tween::Fade(image, 1, FadeTime))
          .Append(tween::Scale(image->Host(), GrownScale, AutoPlayDelay - 2 * FadeTime).SetEase(Ease::Linear))
          .Append(tween::Fade(image, 0, FadeTime))
          .AppendCallback([this] { StartAtFrame(currentFrame + 1); });
  timeElapsed = 0;
}

void StoryFrame::Update() {
  timeElapsed += Time::Delta();
  if (timeElapsed >= EnableTouchDelay) touchEnabled = true;
  if (touchEnabled && Utils::GetTouchUp()) {
    touchEnabled = false;
    StartAtFrame(currentFrame + 1);
  }
}

}  // namespace game
