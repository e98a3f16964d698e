/*
 * Fails once for each fault that the check of templates reports.
 */
#include "engine/scene/template.h"
#include "support/support.h"

namespace {

TEST(Templates, AllBuild) {
  for (const std::string& fault : engine::Templates::Check()) ADD_FAILURE() << fault;
}

}  // namespace
