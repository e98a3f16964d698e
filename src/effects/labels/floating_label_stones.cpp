/*
 * Builds animated notices on a FloatingLabel, each as one tween sequence that is returned to the
 * caller and ends in Removal. A method calls Prepare with the text and its starting look, borrows
 * letter effects, fills in their fields, and drives them with Progress tweens from 0 to 1 or back.
 * PlayEchoes, PlayStrike and PlayBomb each serve two notices that differ in colours, shake or
 * direction. Effects are borrowed by type, and PlayEchoes and PlayBomb count on getting the same
 * object when they borrow a type again.
 */
#include "effects/labels/floating_label.h"
#include "effects/text/glyph_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

using namespace engine::tween;
using StoneColorExt::ToLabelColor;

namespace {
constexpr float StoneFontSize = 12;
}

Tween FloatingLabel::PlayStunAnimation(Color color, std::string_view textKey) {
  Prepare(textKey, {.fontSize = StoneFontSize});
  auto& shake = Borrow<ShakingAnimation>();
  shake.startOffset = 0.5f;
  shake.endOffset = 0;
  shake.startColor = ClearWhite;
  shake.endColor = color;
  return Sequence(this)
      .Append(Progress(shake, 0, 1, 1.5f).SetEase(Ease::OutExpo))
      .AppendCallback(Finish(shake))
      .AppendInterval(0.25f)
      .Append(DriftAway(6.5f, 0.5f))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayArmorAnimation(std::string_view textKey) {
  constexpr Color Brass{1, 0.717647f, 0};
  Prepare(textKey, {.scale = 0, .color = Brass, .hideBand = false});
  auto& gleam = Borrow<ColorThroughAnimation>();
  gleam.baseColor = Brass;
  gleam.color = White;
  gleam.range = 5;
  gleam.Setup();
  // Brass letters are lost over sand and snow; the notice's plate, just behind them, keeps them readable.
  FitPlate();
  plate->SetSorting(text->GetSortingLayer().value_or(SortingLayer::Interface), text->SortingOrder() - 1);
  plate->SetAlpha(PlateAlpha);
  // Growth, settling, gleam and fade take 0.75 + 0.1 + 1.5 + 0.5 = 2.85 seconds. The plate's fade
  // is joined to the text's, so that no empty plate is left behind.
  return Sequence(this)
      .Append(Scale(text, 1.5f, 0.75f).SetEase(Ease::OutExpo))
      .Append(Scale(text, 1.2f, 0.1f).SetEase(Ease::OutBack))
      .Append(Progress(gleam, 0, 1, 1.5f).SetEase(Ease::Linear))
      .AppendCallback(Finish(gleam))
      .Append(Fade(text, 0, 0.5f))
      .Join(Fade(plate, 0, 0.5f))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayPoisonAnimation(std::string_view textKey) {
  const Color purple = StoneColorExt::ToColor(StoneColor::Purple);
  // The text starts as transparent purple and is faded in. The dissolve later sets out from the
  // same purple, so the colour doesn't jump between the two.
  Prepare(textKey, {.color = purple.WithAlpha(0), .hideBand = false});
  auto& dissolve = Borrow<ScaleOutRandomAnimation>();
  dissolve.startColor = purple;
  dissolve.endColor = purple.WithAlpha(0);
  dissolve.colorStart = 0.4f;
  dissolve.colorLength = 0.5f;
  dissolve.Setup();
  return Sequence(this)
      .Append(Fade(text, 1, 1.5f).SetEase(Ease::OutExpo))
      .AppendInterval(0.5f)
      .Append(Progress(dissolve, 0, 1, 3).SetEase(Ease::Linear))
      .AppendCallback(Finish(dissolve))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayBattleCryAnimation(std::string_view textKey) {
  return PlayEchoes(textKey, StoneColor::Yellow, StoneColor::Yellow, {1, 0.95f, 0.95f, 0});
}

Tween FloatingLabel::PlayArcanePowerAnimation(std::string_view textKey, StoneColor color) {
  return PlayEchoes(textKey, color, StoneColor::Green, ClearWhite);
}

Tween FloatingLabel::PlayEchoes(std::string_view textKey, StoneColor color, StoneColor echoColor, Color echoEnd) {
  Prepare(textKey, {.color = ToLabelColor(color), .fontSize = StoneFontSize});
  // Copied before the text shrinks to 0, so the copy can't take over that scale.
  const Ref<Label> copy = MakeBackCopy();
  text->Host().SetLocalScale(0);
  // Makes a callback that fills in the effect when it runs, not while the sequence is being built.
  // Both Progress tweens below drive the same effect, so a reach of 0.75 set now would overwrite
  // the 0.25 of the first two echoes.
  const auto reaching = [=, this](float distance) {
    return [=, this] {
      auto& effect = Borrow<ScaleOutLabelAnimation>();
      effect.scale = distance;
      effect.startColor = ToLabelColor(echoColor);
      effect.endColor = echoEnd;
    };
  };
  reaching(0.25f)();
  auto& echo = Borrow<ScaleOutLabelAnimation>();
  // The echo and the copy's punch both loop twice for 0.4 seconds, so they end together after 0.8
  // and the copy can be hidden before the last, wider echo.
  return Sequence(this)
      .Append(Scale(text, 1, 0.25f))
      .AppendCallback([copy] { SetActive(copy, true); })
      .Append(Progress(echo, 0, 1, 0.4f, reaching(0.25f)).SetEase(Ease::InSine).SetLoops(2))
      .Join(PunchScale(copy, Vec2(0.05f), 0.4f).SetLoops(2))
      .AppendCallback([copy] { SetActive(copy, false); })
      .Append(Progress(echo, 0, 1, 0.25f, reaching(0.75f)).SetEase(Ease::InSine))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayDrainLifeAnimation(std::string_view textKey) {
  const Color green = ToLabelColor(StoneColor::Green);
  Prepare(textKey, {.color = text->GetColor(), .fontSize = StoneFontSize});
  // The copy is taken before the text turns transparent and grows, so it keeps the prepared look.
  const Ref<Label> copy = MakeBackCopy();
  text->SetColor(green.WithAlpha(0));
  text->Host().SetLocalScale(1.5f);
  auto& drain = Borrow<ScaleOutLabelAnimation>();
  drain.scale = 0.2f;
  drain.startColor = green;
  drain.endColor = Color::Clear();
  // Run from 1 to 0, the drain effect plays backwards, from its clear end colour to green, three
  // times in 1.2 seconds, while the copy's punch loops in step.
  return Sequence(this)
      .Append(Scale(text, 1, 0.25f))
      .Join(Fade(text, 1, 0.25f))
      .AppendCallback([copy] { SetActive(copy, true); })
      .AppendInterval(0.1f)
      .Append(Progress(drain, 1, 0, 0.4f).SetEase(Ease::InSine).SetLoops(3))
      .Join(PunchScale(copy, Vec2(-0.05f), 0.4f, 1).SetEase(Ease::OutExpo).SetLoops(3))
      .AppendCallback(Finish(drain))
      .AppendCallback([this, copy, green] {
        // The text gets its plain green back after the drain effect is finished, and the copy goes
        // out at the same moment, so the last fade has just the text to deal with.
        text->SetColor(green);
        SetActive(copy, false);
      })
      .Append(Fade(text, 0, 0.5f))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayDiamondBlastAnimation(std::string_view textKey) {
  const Color red = ToLabelColor(StoneColor::Red);
  Prepare(textKey, {.scale = 0, .color = red, .fontSize = StoneFontSize});
  auto& shake = Borrow<ShakingAnimation>();
  shake.startOffset = 0;
  shake.endOffset = 0.05f;
  // Equal colours leave the shake to change just the offset. Fading out is left to the blast,
  // whose end colour has alpha 0.
  shake.startColor = shake.endColor = red;
  auto& blast = Borrow<ScaleOutLabelAnimation>();
  blast.startColor = red;
  blast.endColor = red.WithAlpha(0);
  blast.scale = 0.1f;
  return Sequence(this)
      .Append(Scale(text, 1, 0.25f))
      .Append(Progress(shake, 0, 1, 1))
      .Append(Progress(blast, 0, 1, 0.5f).SetEase(Ease::OutExpo))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayStealthAnimation(std::string_view textKey) {
  Prepare(textKey, {.fontSize = StoneFontSize});
  auto& glimpse = Borrow<ColorThroughAnimation>();
  glimpse.range = 5;
  glimpse.baseColor = ClearWhite;
  glimpse.color = ToLabelColor(StoneColor::Purple);
  glimpse.Setup();
  return Sequence(this)
      .Append(Progress(glimpse, 0, 1, 2).SetEase(Ease::Linear))
      .AppendCallback(Finish(glimpse))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayBarrageAnimation(std::string_view textKey) {
  Prepare(textKey, {.fontSize = StoneFontSize});
  auto& arrive = Borrow<TextLabelAnimation>();
  arrive.Setup();
  auto& dissolve = Borrow<ScaleOutRandomAnimation>();
  // Takes the colour in which the arrival ends, so the letters don't change colour at the
  // hand-over.
  dissolve.startColor = arrive.color.ColorAt(1);
  dissolve.endColor = ClearWhite;
  dissolve.scale = 0;
  dissolve.resetRandom = true;
  dissolve.colorStart = 0.8f;
  dissolve.colorLength = 0.2f;
  dissolve.Setup();
  return Sequence(this)
      .Append(Progress(arrive, 0, 1, 1.5f))
      .AppendInterval(0.2f)
      .Append(Progress(dissolve, 0, 1, 1))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayLightningAnimation(std::string_view textKey) {
  const Color blue = ToLabelColor(StoneColor::Blue);
  return PlayStrike(textKey, blue, blue, White, 0);
}

Tween FloatingLabel::PlayRainThornsAnimation(std::string_view textKey) {
  const Color green = ToLabelColor(StoneColor::Green);
  return PlayStrike(textKey, green, White, green, 0.1f);
}

// The letters fall, the text is knocked down and springs back, a gleam crosses it, and it fades
// out, shaking unless `shake` is 0: 0.25 + 0.2 + 0.75 + 0.5 = 1.7 seconds. The three effects
// differ in type, so all can be filled in beforehand, unlike the reused one in PlayEchoes.
Tween FloatingLabel::PlayStrike(std::string_view textKey, Color color, Color baseColor, Color sweepColor, float shake) {
  Prepare(textKey, {.fontSize = StoneFontSize});
  auto& fall = Borrow<BarrageLabelAnimation>();
  fall.baseHeight = fall.magnitud = 15;
  fall.colorMagnitud = 5;
  fall.startColor = fall.endColor = color;
  fall.colorLerp = false;
  fall.ease = Ease::Linear;
  fall.Setup();
  auto& gleam = Borrow<ColorThroughAnimation>();
  gleam.baseColor = baseColor;
  gleam.color = sweepColor;
  gleam.range = 3;
  gleam.Setup();
  auto& fade = Borrow<ShakingAnimation>();
  fade.startOffset = 0;
  fade.endOffset = shake;
  fade.startColor = color;
  fade.endColor = ClearWhite;
  fade.Setup();
  return Sequence(this)
      .Append(Progress(fall, 0, 1, 0.25f).SetEase(Ease::InSine))
      .Append(PunchPosition(text, {0, -0.25f}, 0.2f, 1))
      .Append(Progress(gleam, 0, 1, 0.75f))
      .Append(Progress(fade, 0, 1, 0.5f))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayVerticalBomb(std::string_view textKey, StoneColor color) {
  return PlayBomb(textKey, color, ClearWhite, {0, 1}, false);
}

Tween FloatingLabel::PlayHorizontalBomb(std::string_view textKey, StoneColor color) {
  return PlayBomb(textKey, color, Color::Clear(), {1, 0}, true);
}

// The letters slide in along the direction as progress goes to 1, and out as it returns to 0. With
// the direction negated in between, they leave on the opposite side instead of going back the way
// they came: in along {1, 0}, out along {-1, 0}.
Tween FloatingLabel::PlayBomb(std::string_view textKey, StoneColor color, Color startColor, Vec2 direction,
                              bool finishOnTurn) {
  Prepare(textKey, {.fontSize = StoneFontSize});
  auto& slide = Borrow<AlternateOffsetAnimation>();
  slide.offset = 1;
  slide.startColor = startColor;
  slide.endColor = ToLabelColor(color);
  slide.offsetDirection = direction;
  slide.Setup();
  const Tween sequence = Sequence(this).Append(Progress(slide, 0, 1, 1).SetEase(Ease::OutExpo));
  if (finishOnTurn) sequence.AppendCallback(Finish(slide));
  // The flip has to wait in a callback: done while the sequence is being built, it would turn the
  // way in as well.
  return sequence.AppendCallback([this, direction] { Borrow<AlternateOffsetAnimation>().offsetDirection = -direction; })
      .Append(Progress(slide, 1, 0, 1).SetEase(Ease::InExpo))
      .AppendCallback(Finish(slide))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayDivineShield(std::string_view textKey) {
  const Color red = ToLabelColor(StoneColor::Red);
  Prepare(textKey, {.y = 3, .scale = 0.85f, .color = ClearWhite, .fontSize = StoneFontSize});
  auto& dissolve = Borrow<ScaleOutRandomAnimation>();
  dissolve.scale = 0.25f;
  dissolve.startColor = red;
  dissolve.endColor = ClearWhite;
  dissolve.colorStart = dissolve.colorLength = 0.5f;
  dissolve.Setup();
  // Rises beside the sequence, not as part of it. Its 2.5 seconds must stay within the sequence's
  // 1.25 + 1.5 = 2.75, after which the label is removed.
  MoveY(text, 7, 2.5f);
  return Sequence(this)
      .Append(Tint(text, red, 1.25f))
      .Join(Scale(text, 1, 1.25f))
      .Append(Progress(dissolve, 0, 1, 1.5f))
      .AppendCallback(Removal());
}

}  // namespace game
