/*
 * Requests a stop on the shared stop source when the component is destroyed, which every token
 * handed out earlier then sees.
 */
#include "services/core/on_destroy_cancellation_token.h"

namespace quenmark::core {

ENGINE_COMPONENT(OnDestroyCancellationToken);

void OnDestroyCancellationToken::OnDestroy() { cancellation.request_stop(); }

}  // namespace quenmark::core
