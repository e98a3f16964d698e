#pragma once

namespace engine {

class Window;

/// Runs and draws sixty frames a second until the application quits, and then ends it. It rests while paused.
void RunUntilQuit(Window& window);

}  // namespace engine
