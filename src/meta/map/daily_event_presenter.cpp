/*
 * Shows one daily event through widgets that may each be absent. PresentDailyEvent keeps the
 * event, fills the monster and chest pictures and hands over to ShowStatus, which picks the
 * container to show from the event's status. While the event cools down, Update runs ShowStatus
 * again about once a second, which renews the time left and notices when the status has moved on.
 * ShowStatus reads the kept event without a check, so its callers make sure that there is one.
 */
#include "meta/map/daily_event_presenter.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/content/definition_records.h"
#include "foundation/text/string_extensions.h"
#include "model/daily_event.h"
#include "model/game_event.h"

namespace game {

using namespace engine;
using StringExtensions::LocalizedString;
using Status = model::DailyEvent::Status;

ENGINE_COMPONENT(DailyEventPresenter);

void DailyEventPresenter::Bind(Fields& fields) {
  fields.Optional("DailyEventContainer", DailyEventContainer);
  fields.Optional("EventAvailableContainer", EventAvailableContainer);
  fields.Optional("EventCooldownContainer", EventCooldownContainer);
  fields.Optional("EventAvailableTitleLabel", EventAvailableTitleLabel);
  fields.Optional("EventAvailablePlayLabel", EventAvailablePlayLabel);
  fields.Optional("EventCooldownTitleLabel", EventCooldownTitleLabel);
  fields.Optional("EventCooldownPlayInLabel", EventCooldownPlayInLabel);
  fields.Optional("EventCooldownTimeLeftLabel", EventCooldownTimeLeftLabel);
  fields.Optional("EnemiesContainer", EnemiesContainer);
  fields.Optional("EnemyImages", EnemyImages);
  fields.Optional("RewardsContainer", RewardsContainer);
  fields.Optional("RewardImages", RewardImages);
}

void DailyEventPresenter::Awake() {
  if (EventCooldownTitleLabel) EventCooldownTitleLabel->SetText(LocalizedString("event"));
  if (EventCooldownPlayInLabel) EventCooldownPlayInLabel->SetText(LocalizedString("play_in"));
  if (EventAvailableTitleLabel) EventAvailableTitleLabel->SetText(LocalizedString("event"));
  if (EventAvailablePlayLabel) EventAvailablePlayLabel->SetText(LocalizedString("play"));
}

void DailyEventPresenter::PresentDailyEvent(model::Shared<model::DailyEvent> dailyEvent) {
  _displayedDailyEvent = std::move(dailyEvent);
  // A null event leaves the widgets as they are, and Update then stops at its own check.
  if (!_displayedDailyEvent) return;
  _continuouslyUpdating = _displayedDailyEvent->CurrentStatus() == Status::Cooldown;
  if (const auto event = _displayedDailyEvent->EventInProgress) {
    const auto& monsters = event->MonsterDefinitions();
    // An image left without a sprite has no texture to draw with, so an empty place is taken off the tray.
    for (int i = 0; i < std::ssize(EnemyImages); ++i) {
      // The size is tested before the element is read. With three images and two monsters, index 2
      // has nothing to show and its image is hidden; monsters beyond the last image are not shown.
      const bool has = i < std::ssize(monsters) && monsters[i];
      EnemyImages[i]->SetSprite(has ? monsters[i]->Icon() : Sprite());
      EnemyImages[i]->Host().SetActive(has);
    }
    const auto chest = event->RewardChestDefinition();
    for (const auto& image : RewardImages) {
      image->SetSprite(chest ? chest->Icon() : Sprite());
      image->Host().SetActive(chest != nullptr);
    }
  }
  ShowStatus();
}

void DailyEventPresenter::Update() {
  if (!_continuouslyUpdating || !_displayedDailyEvent) return;
  _secondCounter += Time::UnscaledDelta();
  if (_secondCounter <= 1) return;
  // Only the fraction is carried over: 1.02 leaves 0.02, and a long frame that brings 3.4 leaves
  // 0.4 after a single refresh.
  _secondCounter -= std::floor(_secondCounter);
  ShowStatus();
}

void DailyEventPresenter::ShowStatus() {
  const Status status = _displayedDailyEvent->CurrentStatus();
  if (DailyEventContainer) DailyEventContainer->SetActive(status != Status::WaitingForEvent);
  if (EventAvailableContainer) EventAvailableContainer->SetActive(status == Status::Received);
  if (EventCooldownContainer) EventCooldownContainer->SetActive(status == Status::Cooldown);
  // Once the cooldown is over this stops the refreshes in Update; the next PresentDailyEvent with
  // an event in cooldown starts them again.
  _continuouslyUpdating = status == Status::Cooldown;
  if (_continuouslyUpdating && EventCooldownTimeLeftLabel) {
    const TimeSpan left = _displayedDailyEvent->TimeSpanTillNextEvent();
    EventCooldownTimeLeftLabel->SetText(LocalizedString(Format("{0:D2}:{1:D2}", left.Hours(), left.Minutes())));
  }
}

}  // namespace game
