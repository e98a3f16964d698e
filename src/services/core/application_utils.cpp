/*
 * Turns the engine's quit event into a stop request that other code can poll or wait on.
 */
#include "services/core/application_utils.h"

#include "engine/scene/application.h"

namespace quenmark::core {

void ApplicationUtils::Initialize() {
  // A stop request cannot be withdrawn, so starting afresh takes a new source; tokens handed out
  // earlier stay with the old one.
  quitCancellation = {};
  quitting = engine::Application::Quitting().Add(engine::Owner::Program(), &OnQuitting);
}

void ApplicationUtils::OnQuitting() {
  quitCancellation.request_stop();
  quitting.Reset();
}

}  // namespace quenmark::core
