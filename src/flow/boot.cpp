#include "flow/boot.h"

namespace game {

void Boot() {}  // SEAM

}  // namespace game
