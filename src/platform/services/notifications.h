#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"

namespace platform {

struct Notification {
  int id = 0;
  std::string title;
  std::string text;
  /// Names the look and sound.
  std::string profile;
  engine::OrderedMap<std::string, std::string> userData;
  int badgeNumber = 0;
};

/// Reminders that the device shows while the game is away.
class Notifications {
 public:
  static Notifications& Get();
  virtual ~Notifications() = default;

  virtual void Initialize(bool gameHandlesReceived, int firstId, bool incrementalIds) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;

  virtual void Post(const Notification& notification) = 0;
  /// Replaces one that is waiting under the same id.
  virtual void Schedule(int seconds, const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void SetBadgeNumber(int number) = 0;

  engine::Event<const Notification&> OnClicked;
};

}  // namespace platform
