/*
 * Shows one timed chest or an empty slot. PresentTimeChest fills in what stays fixed, the icon,
 * its size and the full duration, and Refresh handles what changes, the animator state and the
 * time left. While the chest is unlocking, Update calls Refresh about once a second; the call that
 * finds another status ends the ticking.
 */
#include "meta/map/time_chest_presenter.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"
#include "flow/sound.h"
#include "foundation/config/config.h"
#include "foundation/content/definition_records.h"
#include "foundation/core/utils.h"
#include "foundation/text/string_extensions.h"
#include "model/time_chest.h"

namespace game {

using namespace engine;
using Status = model::TimeChest::Status;

namespace {

constexpr float WoodSize = 0.75f;
constexpr float SilverSize = 0.9f;
constexpr float GoldSize = 1;

float TierSize(int identifier) {
  // Identifiers must be ordered wood, silver, gold. The first silver identifier itself already
  // gets 0.9, and the first gold one 1.
  if (identifier < Config::FirstSilverChestID) return WoodSize;
  return identifier < Config::FirstGoldChestID ? SilverSize : GoldSize;
}

}  // namespace

ENGINE_COMPONENT(TimeChestPresenter);

// Each field is optional, so a layout may leave parts out and the code tests a part before using
// it.
void TimeChestPresenter::Bind(Fields& fields) {
  fields.Optional("ChestContainer", ChestContainer);
  fields.Optional("NoChestContainer", NoChestContainer);
  fields.Optional("ChestIcon", ChestIcon);
  fields.Optional("LockedContainer", LockedContainer);
  fields.Optional("LockedTitleLabel", LockedTitleLabel);
  fields.Optional("LockedDurationLabel", LockedDurationLabel);
  fields.Optional("UnlockingContainer", UnlockingContainer);
  fields.Optional("UnlockingTimeLeftLabel", UnlockingTimeLeftLabel);
  fields.Optional("GemUnlockCost", GemUnlockCost);
  fields.Optional("ReadyToOpenContainer", ReadyToOpenContainer);
  fields.Optional("ReadyToOpenTitleLabel", ReadyToOpenTitleLabel);
  fields.Message("PlaySoundDropChest", this, &TimeChestPresenter::PlaySoundDropChest);
}

void TimeChestPresenter::Awake() {
  if (LockedTitleLabel) LockedTitleLabel->SetText(StringExtensions::LocalizedString("locked"));
  if (ReadyToOpenTitleLabel) ReadyToOpenTitleLabel->SetText(StringExtensions::LocalizedString("open"));
  chestStateAnimator = Host().Get<Animator>();
}

void TimeChestPresenter::PresentTimeChest(model::Shared<model::TimeChest> timeChest) {
  _displayedTimeChest = std::move(timeChest);
  // Cleared first so that an empty slot, which returns early, doesn't go on ticking for the chest
  // before it.
  _continuousUpdating = false;
  if (!_displayedTimeChest) {
    SetAnimationState(0);
    return;
  }
  const auto definition = _displayedTimeChest->Definition();
  if (ChestIcon && definition) {
    ChestIcon->SetSprite(definition->Icon());
    if (const auto parent = ChestIcon->Host().Parent()) parent->SetLocalScale(TierSize(definition->Identifier()));
  }
  if (LockedDurationLabel && definition) {
    LockedDurationLabel->SetText(Utils::FormatChestTime(definition->secondsToUnlock));
  }
  _continuousUpdating = _displayedTimeChest->CurrentStatus() == Status::Unlocking;
  Refresh();
}

void TimeChestPresenter::PlaySoundDropChest() { GameManager::Sound()->Play(Sound::UI_Chest_Drop_Quiet); }

void TimeChestPresenter::Update() {
  if (!_continuousUpdating || !_displayedTimeChest) return;
  _cumulatedTime += Time::UnscaledDelta();
  if (_cumulatedTime <= 1) return;
  // Keeps the fraction: 1.4 becomes 0.4, so the ticks don't drift.
  _cumulatedTime -= std::floor(_cumulatedTime);
  Refresh();
}

// Needs a chest; both callers have checked for one.
void TimeChestPresenter::Refresh() {
  const Status status = _displayedTimeChest->CurrentStatus();
  // State 0 is the empty slot, so a status of value 0 becomes state 1. The order of the enum must
  // match the animator's states.
  SetAnimationState(static_cast<int>(status) + 1);
  _continuousUpdating = status == Status::Unlocking;
  if (_continuousUpdating && UnlockingTimeLeftLabel) {
    UnlockingTimeLeftLabel->SetText(Utils::FormatCountdownTime(_displayedTimeChest->SecondsTillOpening()));
  }
}

void TimeChestPresenter::SetAnimationState(int state) {
  // Refresh asks for the same state each second, and without this test the trigger would fire each
  // time. With no animator the state isn't recorded, so a later request can still apply it.
  if (state == animationState || !chestStateAnimator) return;
  animationState = state;
  chestStateAnimator->SetInteger("State", state);
  chestStateAnimator->SetTrigger("Change");
}

}  // namespace game
