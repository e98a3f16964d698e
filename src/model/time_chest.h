/*
 * Declares a chest whose progress lies in one date, which `StartUnlocking` sets ahead and
 * `ForceOpen` puts back to the invalid one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/content/definition_records.h"
#include "foundation/core/date_time_extensions.h"
#include "model/card_interfaces.h"

namespace game::model {

/// A chest that opens after a wait. Only old files hold any.
class TimeChest : public IDeserializable {
 public:
  enum class Status { Locked, Unlocking, ReadyToOpen };

  // A chest made this way has no definition until `PostDeserialize` runs, so neither
  // `SecondsTillOpening` nor `StartUnlocking` may be called before that.
  TimeChest() = default;
  explicit TimeChest(Shared<const ChestDefinition> definition);

  Shared<const ChestDefinition> Definition() const { return definition; }
  void PostDeserialize(Model& model) override;

  Status CurrentStatus() const;
  std::int64_t SecondsTillOpening();
  void StartUnlocking();
  void ForceOpen() { openTime = DateTimeExtensions::GetInvalid(); }

  int ChestIdentifier = 0;
  engine::DateTime openTime = DateTimeExtensions::GetInvalid();

  // Kept for the file
  std::optional<std::string> notificationKey;
  std::int64_t startedUnlockUptime = 0;

 private:
  Shared<const ChestDefinition> definition;
};

}  // namespace game::model
