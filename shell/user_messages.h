// The shell's way to the program's message boxes (texts are Windows-1250 bytes with
// the label markup).
//
// When the program ends without anyone to ask (a signal, the end of the session), it runs
// unattended: from then on no box waits for an answer. Messages go to standard error
// instead, a box already open is closed unanswered, and so is any box that opens later.
// Every message on the way out honours this one switch.
#pragma once

#include <functional>
#include <string>

class QObject;

namespace quimb {

void ShowErrorMessage(const std::string& text);
// The general error handler's box: the error box, titled with the application's title.
void ShowApplicationError(const std::string& text);

// One way only: once unattended, the program stays so until it ends.
void SetUnattended();
bool Unattended();

// Runs `then` once no modal window is open any more (after two seconds at most), from the
// event loop. An exit must not free the data under a box's caller that has yet to resume.
void AfterOpenBoxesClose(QObject* context, std::function<void()> then);

// A message as one line of standard error: the markup codes dropped, line breaks as
// spaces, the characters in the terminal's encoding.
std::string PlainMessageText(const std::string& text);

}  // namespace quimb
