#include "ui/widgets/touchable.h"

namespace game {

ENGINE_COMPONENT(Touchable);

}  // namespace game
