#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "board/stone_color.h"
#include "effects/text/glyph_buffers.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GlyphAnimation;

/// A short-lived text over the battle. Each copy plays one animation, and returns its sequence. Those that take a
/// callback leave it to remove the label; the others remove it themselves.
class FloatingLabel : public engine::Component, public GlyphBuffers {
 public:
  static constexpr char TemplateName[] = "FloatingLabel";

  /// A new label below the game's `FloatingLabelManager`, whose text effects it borrows.
  static engine::Ref<FloatingLabel> GetNew();

  void Bind(engine::Fields& fields) override;

  // Waves
  engine::Tween PlayBossAnimation(engine::Callback<> callback);
  engine::Tween PlayDragonAheadAnimation(std::string_view textKey, engine::Color color, engine::Callback<> callback);
  engine::Tween PlayDragonAheadAnimation(std::string_view textKey);
  engine::Tween PlayWaveClearAnimation(engine::Callback<> callback);
  engine::Tween PlayBonusWaveAnimation();

  // Turns
  engine::Tween PlayCritAnimation(engine::Color color, std::string_view textKey);
  engine::Tween PlaySpecialStoneAnimation(std::string_view textKey, float delay);
  engine::Tween PlayHealthRestoreAnimation(std::string_view textKey);
  engine::Tween PlayBlockAnimation(std::string_view textKey);
  engine::Tween PlayComboAnimation(std::string_view textKey, engine::Callback<> callback);
  engine::Tween PlayScaleUpAnimation(std::string_view textKey, engine::Callback<> callback);
  /// Always shows the text of "shuffle".
  engine::Tween PlayShuffleAnimation(std::string_view textKey, engine::Callback<> callback);

  // Any text
  /// A notice above everything, which hides the label at its end and can be played on it again.
  engine::Tween PlayFloatAnimation(std::string message, bool wrapText);
  engine::Tween PlayAnimation(std::string str, float delay);
  /// With a band, unless `color` is clear.
  engine::Tween PlayAnimation(std::string_view textKey, engine::Color color, engine::Vec2 position, float yOffset,
                              engine::Callback<> callback, float delay);

  // The heroes' special stones
  engine::Tween PlayStunAnimation(engine::Color color, std::string_view textKey);
  engine::Tween PlayArmorAnimation(std::string_view textKey);
  engine::Tween PlayPoisonAnimation(std::string_view textKey);
  engine::Tween PlayBattleCryAnimation(std::string_view textKey);
  engine::Tween PlayArcanePowerAnimation(std::string_view textKey, StoneColor color);
  engine::Tween PlayDrainLifeAnimation(std::string_view textKey);
  engine::Tween PlayDiamondBlastAnimation(std::string_view textKey);
  engine::Tween PlayStealthAnimation(std::string_view textKey);
  engine::Tween PlayBarrageAnimation(std::string_view textKey);
  engine::Tween PlayLightningAnimation(std::string_view textKey);
  engine::Tween PlayRainThornsAnimation(std::string_view textKey);
  engine::Tween PlayVerticalBomb(std::string_view textKey, StoneColor color);
  engine::Tween PlayHorizontalBomb(std::string_view textKey, StoneColor color);
  engine::Tween PlayDivineShield(std::string_view textKey);

  // Characters
  void UpdateText(GlyphAnimation& animation);
  void Reload() { Load(*text); }

  engine::Ref<engine::Label> text;
  engine::Ref<engine::SpriteRenderer> bg;
  /// Behind a notice's text, sized to it; it moves and scales with the text, and fades with it.
  engine::Ref<engine::SpriteRenderer> plate;

 private:
  static constexpr engine::Color White = engine::Color::White();
  static constexpr engine::Color ClearWhite = White.WithAlpha(0);
  /// The notice's plate while its text is opaque: opaque too, so that nothing it lands on shows through.
  static constexpr float PlateAlpha = 1.f;
  /// Between the notice's letters and the plate's edge, in world units at the text's full size: about a third of a
  /// line above and below, a little more at the ends.
  static constexpr engine::Vec2 PlateRoom{0.45f, 0.22f};
  /// Between the plate and the screen's side.
  static constexpr float PlateMargin = 0.2f;

  /// How the text starts; what is left out stays as the template has it.
  struct Look {
    /// In the world.
    float y = 5;
    std::optional<float> scale;
    engine::Color color = engine::Color::Clear();
    std::optional<float> fontSize;
    /// Otherwise the band shows as the template has it.
    bool hideBand = true;
  };

  void Awake() override { Host().SetPosition({}); }

  // Preparation
  void Show(std::string shown, const Look& look);
  void Prepare(std::string_view textKey, const Look& look);
  void ShowBand(engine::Color color, float progress);
  /// Narrows a notice's text to what a narrow screen leaves for it and its plate.
  void FitNoticeWidth();
  /// Lays the plate around the text as it is set, with room around the letters.
  void FitPlate();
  /// A hidden copy behind the text.
  engine::Ref<engine::Label> MakeBackCopy() const;
  /// The manager's one instance of an effect, pointed at this label.
  template <class Effect>
  Effect& Borrow() {
    Effect& effect = *Host().GetInParents<Effect>();
    effect.SetFloatingLabel(this);
    return effect;
  }

  // Steps. A label that starts outside the queue can share an effect with another, so each step takes the effect back;
  // `configure` then restores its settings.
  engine::Tween Progress(GlyphAnimation& effect, float from, float to, float seconds,
                         std::function<void()> configure = {});
  std::function<void()> Finish(GlyphAnimation& effect, std::function<void()> configure = {});
  std::function<void()> Removal();
  /// Writes out the text behind a white highlight.
  engine::Tween SweepIn(engine::Color color, float seconds, engine::Ease ease);
  engine::Tween FlashBand();
  engine::Tween DriftAway(float y, float seconds);

  // What several stones have in common
  engine::Tween PlayEchoes(std::string_view textKey, StoneColor color, StoneColor echoColor, engine::Color echoEnd);
  engine::Tween PlayStrike(std::string_view textKey, engine::Color color, engine::Color baseColor,
                           engine::Color sweepColor, float shake);
  /// The horizontal bomb finishes its effect once more where the text turns back.
  engine::Tween PlayBomb(std::string_view textKey, StoneColor color, engine::Color startColor, engine::Vec2 direction,
                         bool finishOnTurn);

  engine::Color waveClearBgColor;
  engine::Color bossBgColor;
  engine::Color yellowTextColor;
  engine::Color enemyColor;
  /// The template's width for a notice's text; zero until the first notice.
  float noticeWidth = 0;
};

}  // namespace game
