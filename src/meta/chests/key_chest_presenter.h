#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "model/fwd.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

class LocalTextMeshUI;

/// The key chest's button on the map: the keys collected out of those needed, as a number and a bar. A full chest
/// pulses and waits to be opened, and newly earned keys fly into it one after another.
class KeyChestPresenter : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Shows the chest's state at once; hidden without a chest and until the first-time tutorial is over.
  void PresentKeyChest(model::Shared<model::KeyChest> chest);
  /// Switches between the counting look and the openable one.
  void SetCanBeOpened(bool value);
  /// Refreshes the count of a chest that is not full yet, with the number of open popups.
  void UpdateText(int openPopups);
  /// The last `keyCount` keys of the chest fly in, 0.15 s apart.
  void AnimateKeys(int keyCount);

 private:
  static constexpr float PulseScale = 0.04f;

  void Start() override;
  void OnDestroy() override { popupCountChanged.Reset(); }

  void ShowCount(int keys) const;
  /// Where keys land: the chest, or the map's tab while another page is shown.
  engine::Object& KeyDestination() const;
  void FlyKey(int index, int keyCount);
  void KeyArrived(int index, int keyCount, engine::Object& landing);
  void FollowChestState();

  engine::Ref<engine::Object> KeyChestContainer;
  engine::Ref<engine::Image> KeyChestIcon;
  engine::Ref<engine::Label> KeyChestKeyAmountLabel;
  engine::Ref<LocalTextMeshUI> KeyChestToOpenTitleLabelLocal;
  engine::Ref<engine::Object> keyChestClosed;
  engine::Ref<engine::Object> keyChestOpened;
  engine::Ref<engine::Object> openLabel;
  engine::Ref<engine::Object> keyChestIconContainer;
  engine::Ref<engine::ParticleSystem> openParticleSystem;
  engine::Template<engine::ParticleSystem> keyTemplate;
  engine::Ref<engine::Image> starIcon;
  engine::Ref<engine::Image> _keyBarFill;
  engine::Ref<engine::Animator> _starAnimator;
  engine::Ref<engine::CanvasGroup> _starChestReady;
  engine::Ref<engine::CanvasGroup> _starChestStarCounting;

  model::Shared<model::KeyChest> keyChest;
  float barFillKeySum = 0;
  float barFillOneKey = 0;
  engine::Tween pulsation;

  // During a flight
  int runningCount = 0;
  int arrivedKeys = 0;
  engine::Tween landingPunch;
  engine::Subscription popupCountChanged;
};

}  // namespace game
