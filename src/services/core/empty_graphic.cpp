/*
 * Holds nothing but the engine's component macro, for a graphic whose Draw is empty.
 */
#include "services/core/empty_graphic.h"

namespace quenmark::core {

ENGINE_COMPONENT(EmptyGraphic);

}  // namespace quenmark::core
