#pragma once

#include <stdexcept>
#include <string>

namespace quenmark::appservices {

/// Leaves breadcrumbs for crash reports, and proves once for each version that reports get through.
class CrashReportsInitializer {
 public:
  class CrashReportsInitializedMessage : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static void InitializeCrashReports();

 private:
  static void OnAppServicesInitialized();
  static void OnLowMemory();
  static void OnSceneChanged(const std::string& name);
  static void SendInitializedMessage();
};

}  // namespace quenmark::appservices
