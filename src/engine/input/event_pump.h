#pragma once

namespace engine {

class Window;

/// Hands what the desktop has to say to `Input` and `Application`. Minimising is a pause; losing focus is not.
void PumpEvents(const Window& window);

}  // namespace engine
