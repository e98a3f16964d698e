#include <gtest/gtest.h>

#include "backend/http/hosts.h"
#include "backend/services/installation_info.h"

namespace zarvo::common::http {
namespace {

/// A host that failed in one test is not kept waiting for in the next, and the installation's id is read afresh, as
/// with the test's own process.
class FreshRun : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    Hosts::Forget();
    backend::InstallationInfo::ResetForTests();
  }
};

const bool fresh = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
  return true;
}();

}  // namespace
}  // namespace zarvo::common::http
