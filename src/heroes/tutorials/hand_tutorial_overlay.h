#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Canvas;
class Image;
}  // namespace engine

namespace game {

class WhiteBoxOverlay;

/// A turning ring round a few words: the middle of their ink and the ring's half width, in the world, such that all of
/// them lie inside its arrows, which turn from 0.63 of its half width out, and how flat it lies: the ring squeezed to
/// that part of its width upright, an oval in whose band the arrows run round. None when no word shows.
struct RingRound {
  engine::Vec2 middle;
  float half = 0;
  float flat = 1;
};
/// The roundest such ring whose arrows turn clear of every other word that shows under `clearOf`, out of those that a
/// `menu` opened over them hides whole; round when there is none to keep clear of, else the clearest oval.
std::optional<RingRound> RingRoundTheWords(std::span<const engine::Ref<engine::Object>> words,
                                           const engine::Object* clearOf = nullptr,
                                           const engine::Object* menu = nullptr);

/// Whether a word shows: it is active, and no group over it has faded it out.
bool WordShows(const engine::Object& word);

/// The base of the small tours that dim the menu and point a hand at one thing after another. While one runs, the
/// player record says so and the menu takes no touches; only a tap on the hand, once it has arrived, goes on. Whatever
/// ends it, the menu takes touches again.
class HandTutorialOverlay : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// The hand's click.
  virtual void OnTapTarget() = 0;

 protected:
  static constexpr float TurnTime = 5;

  /// Takes the input over; the hand turns when asked to. The canvas is fitted to a thin screen at once, unless the
  /// tour fits it itself, later.
  void Begin(bool turningHand, bool fitThinScreen = true);
  /// On a thin screen, the canvas matches the screen's aspect ratio.
  void FitThinScreen() const;
  /// True for a tap that counts: once touch is enabled, on the frame that a touch ends. It switches touch off.
  bool TakeTap();
  /// The menu takes touches again, and the record no longer says that a tutorial runs.
  static void GiveInputBack();
  /// Places the overlay, or moves it over that many seconds.
  void PlaceOverlayAt(engine::Vec2 world) const;
  engine::Tween MoveOverlayTo(engine::Vec2 world, float seconds) const;
  /// Places the overlay over `spot`, and the hand on it, anchored as `spot` is.
  void PlaceHandAt(engine::Object& hand, const engine::Object& spot) const;
  /// The names of the map's islands that show, as boxes in the world of the tour's canvas: their ribbons, or only
  /// the ink of their words. On a narrow screen they come down beside the map's buttons, where the finger reaches in.
  std::vector<engine::Box> IslandNames(bool wordsOnly = false) const;
  /// The dim and its lit hole fade out; the hand stays.
  engine::Tween FadeOverlay(float seconds) const;

  /// Keeps a hint box open, and draws it over the dim, until `LetGoOfHintBox`; it stays over the dim until the tour
  /// ends, and closes with it. Left among the popups, the box would lie under the tour's dim and its hand, which hide
  /// its text.
  void HoldHintBox(engine::Ref<WhiteBoxOverlay> box);
  void LetGoOfHintBox() const;

  void OnDestroy() override;

  engine::Ref<engine::Canvas> canvas;
  /// Carries the dim, and in some tours the hand.
  engine::Ref<engine::Image> overlayImage;
  engine::Ref<engine::Object> overlayTransform;
  engine::Ref<engine::Button> handButton;
  /// What turns of the hand; by default all of it.
  engine::Ref<engine::Object> turningPart;
  bool touchEnabled = false;

 private:
  engine::Ref<WhiteBoxOverlay> heldBox;
  /// Where the held box came from, to go back to.
  engine::Ref<engine::Object> boxHome;
};

}  // namespace game
