/*
 * Provides the steps from which the label's animations are put together. Text, band and plate are
 * set up first; glyph effects are then wrapped as tweens and callbacks that run later, inside a
 * sequence. Those effects are shared between labels, so a wrapped step points the effect at its
 * own label again before using it.
 */
#include "effects/labels/floating_label.h"

#include <algorithm>

#include "effects/labels/floating_label_manager.h"
#include "effects/text/glyph_effects.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "foundation/text/string_extensions.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(FloatingLabel);

Ref<FloatingLabel> FloatingLabel::GetNew() { return GameManager::FloatingLabelManager()->NewLabel(); }

void FloatingLabel::Bind(Fields& fields) {
  fields("text", text);
  fields("bg", bg);
  fields("plate", plate);
  fields("waveClearBgColor", waveClearBgColor);
  fields("bossBgColor", bossBgColor);
  fields("yellowTextColor", yellowTextColor);
  fields("enemyColor", enemyColor);
}

void FloatingLabel::UpdateText(GlyphAnimation& animation) {
  // The mesh is rebuilt before the effect rewrites its characters, so a step starts from the
  // laid-out text and not from the result of the step before.
  text->RebuildMesh();
  Rewrite(*text, [&](int charIndex, int vertexIndex) { animation.CharacterAnimation(charIndex, vertexIndex); });
}

void FloatingLabel::Show(std::string shown, const Look& look) {
  text->SetText(std::move(shown));
  text->SetColor(look.color);
  // This also puts x back to 0, so a caller that wants another place has to set it after this
  // call.
  text->Host().SetPosition({0, look.y});
  if (look.scale) text->Host().SetLocalScale(*look.scale);
  if (look.fontSize) text->SetFontSize(*look.fontSize);
}

void FloatingLabel::Prepare(std::string_view textKey, const Look& look) {
  // The band is hidden by default, so `ShowBand` must come after `Prepare`, not before it.
  if (look.hideBand) SetActive(bg, false);
  Show(StringExtensions::LocalizedString(textKey), look);
}

void FloatingLabel::ShowBand(Color color, float progress) {
  SetActive(bg, true);
  bg->SetColor(color);
  bg->OwnMaterial()->progress = progress;
}

void FloatingLabel::FitNoticeWidth() {
  // The width is remembered before the first narrowing; read later, it would be the narrowed one,
  // and the text could not widen again on a wider view.
  if (noticeWidth == 0) noticeWidth = text->Area().x;
  // Room and margin are taken off at both sides, 2 * (0.45 + 0.2) = 1.3 in all: a view 9 wide
  // leaves 7.7 for the text.
  const float room = Camera::MainView().WorldBox().Size().x - 2 * (PlateRoom.x + PlateMargin);
  text->SetArea({std::min(noticeWidth, room), text->Area().y});
}

void FloatingLabel::FitPlate() {
  // The bounds depend on the text, its font size and its area, so those must be set before. Bounds
  // of 4 by 0.6 give a plate of 4.9 by 1.04.
  const Box bounds = text->TextBounds();
  plate->Host().SetLocalPosition(bounds.Center());
  plate->SetSize(bounds.Size() + PlateRoom * 2.f);
  SetActive(plate, true);
}

Ref<Label> FloatingLabel::MakeBackCopy() const {
  const Ref<Label> copy = Instantiate(text, text->Host().Parent());
  copy->Host().SetSiblingIndex(text->Host().SiblingIndex());
  SetActive(copy, false);
  return copy;
}

Tween FloatingLabel::Progress(GlyphAnimation& effect, float from, float to, float seconds,
                              std::function<void()> configure) {
  return tween::Value(this, from, to, seconds, [this, effect = Ref(effect), configure = std::move(configure)](float t) {
    effect->SetFloatingLabel(this);
    if (configure) configure();
    // Assigned after `configure`, so that nothing done there can replace the progress of this
    // step, and before `UpdateText`, which draws with it.
    effect->t = t;
    UpdateText(*effect);
  });
}

std::function<void()> FloatingLabel::Finish(GlyphAnimation& effect, std::function<void()> configure) {
  return [this, effect = Ref(effect), configure = std::move(configure)] {
    effect->SetFloatingLabel(this);
    if (configure) configure();
    effect->FinishAnimation();
  };
}

std::function<void()> FloatingLabel::Removal() {
  // Handed out as a closure, so the label is destroyed when the sequence reaches this step and not
  // while the sequence is being built. It belongs last, as the steps before it still use the
  // label.
  return [this] { Destroy(this); };
}

Tween FloatingLabel::SweepIn(Color color, float seconds, Ease ease) {
  const auto configure = [this, color] {
    auto& sweep = Borrow<ScaleThroughAnimation>();
    sweep.magnitud = 0.25f;
    sweep.range = 2;
    sweep.beforeColor = ClearWhite;
    sweep.highlightColor = White;
    sweep.afterColor = color;
    sweep.Setup();
  };
  // Sets the effect up right away, ahead of the first step; the same function then goes to
  // `Progress` and `Finish` to restore the settings if another label has used the effect
  // meanwhile.
  configure();
  auto& sweep = Borrow<ScaleThroughAnimation>();
  return tween::Sequence(this)
      .Append(Progress(sweep, 0, 1, seconds, configure).SetEase(ease))
      .AppendCallback(Finish(sweep, configure));
}

Tween FloatingLabel::FlashBand() {
  // Lasts 0.3 + 0.75 + 1 = 2.05 seconds. The first fade starts from the band's current alpha,
  // which is why callers show the band with alpha 0 beforehand.
  return tween::Sequence(this).Append(tween::Fade(bg, 0.6f, 0.3f)).AppendInterval(0.75f).Append(tween::Fade(bg, 0, 1));
}

Tween FloatingLabel::DriftAway(float y, float seconds) {
  return tween::Sequence(this).Append(tween::MoveY(text, y, seconds)).Join(tween::Fade(text, 0, seconds));
}

}  // namespace game
