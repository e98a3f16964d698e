#pragma once

/// When the program was started as the measured game of `start.process_to_map`, plays that part and answers true.
bool RunsAsStartingGame(int argc, char** argv);
