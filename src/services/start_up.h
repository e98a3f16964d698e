#pragma once

// The service framework's part in the program's start. Whoever starts the game calls each of these once.

namespace quenmark {

/// Call once the data folder is known.
void BeforeFirstScene();
/// Starts the dependency check, and with it crash reports, push messages, remote values and analytics.
void AfterFirstScene();

}  // namespace quenmark
