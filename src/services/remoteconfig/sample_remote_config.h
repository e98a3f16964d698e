#pragma once

#include "engine/scene/routine.h"

namespace game {

/// Fetches fresh remote values and logs two test keys. It shares the service's one store with the framework's manager
/// of the same name, which is the one to read values from.
class RemoteConfigManager {
 public:
  static RemoteConfigManager& GetInstance();

  void Initialize();
  void ReadRemoteConfigData() const;

 private:
  engine::Routine FetchAndActivate();
};

}  // namespace game
