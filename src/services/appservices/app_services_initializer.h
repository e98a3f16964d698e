#pragma once

#include "services/core/singleton.h"

namespace quenmark::appservices {

/// The gate before everything that uses the app services. If their one dependency check fails it stays shut for the
/// run.
class AppServicesInitializer : public core::ASingletonInitializable<AppServicesInitializer> {
 public:
  engine::Routine InitializeAsync();
};

}  // namespace quenmark::appservices
