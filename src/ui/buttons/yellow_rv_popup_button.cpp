/*
 * Runs the cool-down of the revive button from an end time in UTC, kept as text in the
 * preferences. StartCoolDown writes it without needing a button, and each button's Update reads it
 * again, so all of them follow the same time.
 */
#include "ui/buttons/yellow_rv_popup_button.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/scene/fields.h"
#include "platform/preferences.h"

namespace game {

using namespace engine;

namespace {

constexpr int CoolDownMinutes = 15;

void SetAvailableIn(int minutes) {
  platform::Preferences::SetString(YellowRVPopupButton::TimerKey, Clock::UtcNow().AddMinutes(minutes).ToString());
}

}  // namespace

ENGINE_COMPONENT(YellowRVPopupButton);

void YellowRVPopupButton::StartCoolDown() { SetAvailableIn(CoolDownMinutes); }

void YellowRVPopupButton::Bind(Fields& fields) {
  SmallTitlePopupButton::Bind(fields);
  fields("timerObject", timerObject);
  fields("timerText", timerText);
  fields("adIcon", adIcon);
  fields("adIconOn", adIconOn);
  fields("adIconOff", adIconOff);
  fields("reviveTextOn", reviveTextOn);
  fields("reviveTextOff", reviveTextOff);
}

void YellowRVPopupButton::Update() {
  const auto availableAt = DateTime::ParseExact(platform::Preferences::GetString(TimerKey), DatePattern::General);
  if (!availableAt) {
    // A missing or unreadable time is replaced by one already past: at 12:00 it stores 11:45. The
    // next Update can parse that and shows the button as available.
    SetAvailableIn(-CoolDownMinutes);
    return;
  }
  const TimeSpan remaining = *availableAt - Clock::UtcNow();
  const bool available = remaining <= TimeSpan();
  // An empty `activated` equals neither true nor false, so the first look is applied whichever it
  // is; after that only a change is.
  if (activated != available) ShowAvailable(available);
  if (!available) timerText->SetText(Format("{0}m {1}s", remaining.Minutes(), remaining.Seconds()));
}

void YellowRVPopupButton::ShowAvailable(bool available) {
  activated = available;
  button->SetInteractable(available);
  timerObject->SetActive(!available);
  adIcon->SetSprite(available ? adIconOn : adIconOff);
  reviveTextOn->SetActive(available);
  reviveTextOff->SetActive(!available);
}

}  // namespace game
