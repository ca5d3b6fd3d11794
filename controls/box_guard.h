// For tests: a box, chooser or dialog that opens while nobody is there to answer it ends
// the program at once, its title and text on standard error, instead of waiting for a
// person until a time-out. Off unless QUIMB95_TEST_BOXES is set:
//   QUIMB95_TEST_BOXES=fail  any box fails as it opens (the whole-program tests; one that
//                            expects boxes says so and the variable is cleared);
//   QUIMB95_TEST_BOXES=<ms>  a box still open after that many milliseconds fails (the
//                            widget tests, which answer the boxes they expect at once).
#pragma once

class QWidget;

namespace quimb {

// Watches every window of the application from now on; nothing without the variable.
void InstallBoxGuard();

// Whether the window is one that waits for an answer: the program's message boxes and
// Qt's message, input, file, colour, font and progress dialogs.
bool IsAnswerBox(const QWidget* window);

}  // namespace quimb
