/*
 * Composes the announcements for waves and turns, and the texts that callers supply themselves. A
 * typical method prepares the text, sets up a borrowed glyph effect and returns a sequence that
 * the caller can wait for or kill. Some also start a second tween that runs beside the returned
 * one, so their durations have to be changed together. The label's end differs: a sequence
 * destroys it, leaves that to the callback, or, for the notice, hides it for the next use.
 */
#include "effects/labels/floating_label.h"
#include "effects/text/glyph_effects.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/colors.h"
#include "foundation/text/string_extensions.h"

namespace game {

using namespace engine;

using namespace engine::tween;

namespace {

/// The first and the last character stay.
std::string Scrambled(std::string_view text) {
  // Decoding first lets the swaps move whole code points; on the UTF-8 bytes they could tear a
  // character apart.
  std::u32string characters = DecodeUtf8(text);
  // Five characters let `j` run from 1 to 3, so indices 0 and 4 are not touched. The signed size
  // matters for an empty text: the bound becomes -1 and the loop is skipped, where an unsigned
  // size would wrap around.
  for (int j = 1; j < std::ssize(characters) - 1; ++j) std::swap(characters[j], characters[Random().Range(1, j)]);
  return EncodeUtf8(characters);
}

}  // namespace

Tween FloatingLabel::PlayBossAnimation(Callback<> callback) {
  return PlayDragonAheadAnimation("dragon_ahead", bossBgColor, std::move(callback));
}

Tween FloatingLabel::PlayDragonAheadAnimation(std::string_view textKey, Color color, Callback<> callback) {
  Prepare(textKey, {.y = 3, .scale = 0, .color = Colors::Yellow, .fontSize = 20});
  ShowBand(color, 1);
  // Passed to both halves of the throb, because another label may change the shared effect between
  // steps; it captures just the label and borrows the effect afresh.
  const auto configure = [this] {
    auto& swell = Borrow<ScaleOutLabelAnimation>();
    swell.scale = 0.1f;
    swell.startColor = Colors::Yellow;
    swell.endColor = White;
    swell.Setup();
  };
  configure();
  auto& swell = Borrow<ScaleOutLabelAnimation>();
  const Tween throb = Sequence(this)
                          .Append(Progress(swell, 0, 1, 0.3f, configure))
                          .Append(Progress(swell, 1, 0, 0.3f, configure).SetEase(Ease::InQuad));
  // Runs beside the returned sequence and is not part of it. The text takes 0.2 + 0.3 + 0.2 + 0.2,
  // two throbs of 0.6, then 0.1 + 0.3, which makes 2.5 seconds. The band below takes 0.8 + 1.2 +
  // 0.5, also 2.5, so the callback comes when both are through. Lengthening one alone would break
  // that.
  Sequence(this)
      .AppendInterval(0.2f)
      .Append(Scale(text, 1.2f, 0.3f).SetEase(Ease::OutCubic))
      .Append(Scale(text, 1, 0.2f).SetEase(Ease::InCubic))
      .Insert(0.2f, MoveY(text, 5, 0.5f).SetEase(Ease::OutQuart))
      .AppendInterval(0.2f)
      .Append(throb.SetLoops(2))
      .AppendInterval(0.1f)
      .Append(Scale(text, 0, 0.3f).SetEase(Ease::InBack));

  Material::Values& band = *bg->OwnMaterial();
  return Sequence(this)
      .Append(Member(band, band.progress, 0, 0.8f))
      .AppendInterval(1.2f)
      .Append(Member(band, band.progress, 1, 0.5f))
      .AppendCallback(std::move(callback));
}

Tween FloatingLabel::PlayDragonAheadAnimation(std::string_view textKey) {
  Prepare(textKey, {.scale = 0, .color = White});
  auto& swell = Borrow<ScaleOutLabelAnimation>();
  swell.scale = 0.25f;
  swell.startColor = swell.endColor = White;
  swell.Setup();
  // Builds a new tween at each call, since the sequence below needs two separate ones. Capturing
  // by reference works because the lambda is used only while this method runs.
  const auto throb = [&] { return Progress(swell, 0, 1, 1).SetEase(Ease::InOutQuad).SetLoops(2); };
  return Sequence(this)
      .Append(Scale(text, 1, 0.3f))
      .AppendInterval(0.25f)
      .Append(throb())
      .AppendInterval(0.1f)
      .Append(throb())
      .Append(Scale(text, 0, 0.3f).SetEase(Ease::InBack))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayWaveClearAnimation(Callback<> callback) {
  Prepare("wave_cleared", {.fontSize = 13});
  ShowBand(waveClearBgColor.WithAlpha(0), 0);
  // The flash is a sequence of its own, 2.05 seconds long. The text's steps add up to the same, 1
  // + 0.1 + 0.65 + 0.3; the last interval is there to wait for the band, so that a callback which
  // removes the label does not cut its fade short.
  FlashBand();
  return Sequence(this)
      .Append(SweepIn(yellowTextColor, 1, Ease::OutQuart))
      .AppendInterval(0.1f)
      .Append(Fade(text, 0, 0.65f))
      .AppendInterval(0.3f)
      .AppendCallback(std::move(callback));
}

Tween FloatingLabel::PlayBonusWaveAnimation() {
  // Without a sound service, as in the unit tests, the label plays in silence.
  if (const auto sound = GameManager::Sound()) sound->Play(Sound::UI_SpinWheel_Win);
  Prepare("wave_bonus", {.y = 7.5f, .fontSize = 14});
  // `PlayHealthRestoreAnimation` sets up the same shared effect with other values. A field left
  // out here would keep whatever the last label gave it, so new settings have to be written in
  // both places.
  auto& fall = Borrow<BarrageLabelAnimation>();
  fall.baseHeight = fall.magnitud = 15;
  fall.colorMagnitud = 5;
  fall.startColor = White;
  fall.endColor = {1, 0.81f, 0.21f};
  fall.colorLerp = false;
  fall.ease = Ease::InBack;
  fall.Setup();
  return Sequence(this)
      .Append(Progress(fall, 0, 1, 1.5f).SetEase(Ease::OutQuart))
      .AppendCallback(Finish(fall))
      .AppendInterval(1)
      .Append(Fade(text, 0, 0.65f))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayCritAnimation(Color color, std::string_view textKey) {
  Prepare(textKey, {.y = 7, .fontSize = 11});
  auto& shake = Borrow<ShakingAnimation>();
  shake.startOffset = 0;
  shake.endOffset = 0.4f;
  shake.startColor = color;
  shake.endColor = ClearWhite;
  // The text was prepared in a clear color, so it first appears through the sweep. Two punches of
  // 0.5 seconds follow, then the shake turns the color to clear white while the text rises from 7
  // to 8.
  return Sequence(this)
      .Append(SweepIn(color, 0.5f, Ease::Linear))
      .Append(PunchScale(text, Vec2(0.1f), 0.5f).SetLoops(2))
      .Append(Progress(shake, 0, 1, 1).SetEase(Ease::OutExpo))
      .Join(MoveY(text, 8, 1))
      .AppendCallback(Finish(shake))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlaySpecialStoneAnimation(std::string_view textKey, float delay) {
  Prepare(textKey, {.scale = 0, .color = White});
  return Sequence(this)
      .AppendInterval(delay + 0.75f)
      .Append(Scale(text, 1.5f, 0.3f))
      .AppendInterval(0.5f)
      .Append(DriftAway(6.5f, 1))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayHealthRestoreAnimation(std::string_view textKey) {
  Prepare(textKey, {.scale = 0, .color = White});
  auto& rise = Borrow<BarrageLabelAnimation>();
  rise.baseHeight = rise.magnitud = 4;
  rise.colorMagnitud = 2;
  rise.startColor = {0.885f, 0.51f, 0.46f, 0};
  rise.endColor = White;
  rise.ease = Ease::Linear;
  rise.colorLerp = true;
  // The effect is played backwards, from 1 to 0, and starts out with the value its `Progress` step
  // begins at.
  rise.t = 1;
  rise.Setup();
  return Sequence(this)
      .Append(Scale(text, 1, 0.3f))
      .AppendInterval(0.5f)
      .Append(Progress(rise, 1, 0, 1))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayBlockAnimation(std::string_view textKey) {
  Prepare(textKey, {.y = 0, .scale = 0, .color = enemyColor});
  return Sequence(this)
      .Append(Scale(text, 1, 0.3f))
      .AppendInterval(0.5f)
      .Append(DriftAway(-2.5f, 1))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayComboAnimation(std::string_view textKey, Callback<> callback) {
  return PlayScaleUpAnimation(textKey, std::move(callback));
}

Tween FloatingLabel::PlayScaleUpAnimation(std::string_view textKey, Callback<> callback) {
  Prepare(textKey, {.y = 0, .scale = 0, .color = White});
  // Runs beside the returned sequence and ends at 0.2 + 1.4 = 1.6 seconds, just after the
  // sequence's 1.2 + 0.3 = 1.5, so the text is still rising while it shrinks away.
  MoveY(text, 9.5f, 1.4f).SetDelay(0.2f);
  return Sequence(this)
      .Append(Scale(text, 1.25f, 1.2f).SetEase(Ease::OutBack))
      .Append(Scale(text, 0, 0.3f).SetEase(Ease::InSine))
      .AppendCallback(std::move(callback));
}

Tween FloatingLabel::PlayShuffleAnimation(std::string_view, Callback<> callback) {
  constexpr int Passes = 5;
  Prepare("shuffle", {.y = 0, .scale = 0, .color = White});
  // Copied before the first scramble, which overwrites the label's text. Later passes mix the
  // already mixed text, so this copy is the one way back to the readable word.
  const std::string plain = text->Text();
  const auto scramble = [this] { text->SetText(Scrambled(text->Text())); };
  scramble();
  const Tween sequence = Sequence(this).Append(Scale(text, 1, 0.2f).SetEase(Ease::OutBack));
  // The appends extend the one sequence that `sequence` refers to, though their results are
  // dropped. Five passes of 0.05 seconds add a quarter of a second.
  for (int pass = 0; pass < Passes; ++pass) sequence.AppendCallback(scramble).AppendInterval(0.05f);
  return sequence.AppendCallback([this, plain] { text->SetText(plain); })
      .AppendInterval(0.2f)
      .Append(MoveY(text, 1, 0.3f))
      .Append(Scale(text, 0, 0.3f).SetEase(Ease::InSine))
      .AppendCallback(std::move(callback));
}

Tween FloatingLabel::PlayFloatAnimation(std::string message, bool wrapText) {
  SetActive(bg, false);
  // The notice label is used again and switched off at the end of its animation, so it has to be
  // switched on first.
  SetActive(this, true);
  TextStyle style = text->Style();
  style.wrap = wrapText;
  text->SetStyle(style);
  // A notice often answers a tap in a popup, so it must stand above the popups, not behind them.
  text->SetSortingLayer(SortingLayer::Overlay);
  // The order counts: the width decides where the text wraps, `Show` sets the text and its font
  // size, and `FitPlate` then measures the result.
  FitNoticeWidth();
  Show(std::move(message), {.y = 5.5f, .scale = 0.8f, .color = ClearWhite, .fontSize = 7});
  FitPlate();
  // A notice that was killed halfway may have left the plate visible; text and plate must both
  // start from nothing to fade in together.
  plate->SetAlpha(0);
  return Sequence(this)
      .Append(MoveY(text, 6, 3).SetEase(Ease::OutCubic))
      .Join(Fade(text, 1, 0.2f))
      .Join(Fade(plate, PlateAlpha, 0.2f))
      .Join(Scale(text, 1, 0.2f))
      .Append(Fade(text, 0, 1.5f))
      .Join(Fade(plate, 0, 1.5f))
      .OnComplete(this, [this] { SetActive(this, false); });
}

Tween FloatingLabel::PlayAnimation(std::string str, float delay) {
  // The text is shown as given, without a lookup by key. That bypasses `Prepare`, so the band is
  // hidden here.
  SetActive(bg, false);
  Show(std::move(str), {.y = 0, .scale = 0, .color = White});
  return Sequence(this)
      .AppendInterval(delay)
      .Append(Scale(text, 1, 0.3f))
      .AppendInterval(0.75f)
      .Append(DriftAway(2.5f, 1))
      .AppendCallback(Removal());
}

Tween FloatingLabel::PlayAnimation(std::string_view textKey, Color color, Vec2 position, float yOffset,
                                   Callback<> callback, float delay) {
  Prepare(textKey, {.scale = 0, .color = yellowTextColor, .fontSize = 13, .hideBand = false});
  // Replaces the default position that `Prepare` has just set, so it cannot move above that call.
  text->Host().SetPosition(position);
  if (color != Color::Clear()) {
    ShowBand(color.WithAlpha(0), 0);
    // The same delay as the text's keeps them in step: after it, the band needs 2.05 seconds and
    // the text 0.3 + 0.75 + 1, also 2.05.
    FlashBand().SetDelay(delay);
  }
  return Sequence(this)
      .AppendInterval(delay)
      .Append(Scale(text, 1, 0.3f))
      .AppendInterval(0.75f)
      .Append(DriftAway(position.y + yOffset, 1))
      .AppendCallback(std::move(callback));
}

}  // namespace game
