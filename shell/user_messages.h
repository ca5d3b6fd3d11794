// The shell's way to the program's message boxes (texts are Windows-1250 bytes with
// the label markup).
#pragma once

#include <string>

namespace quimb {

void ShowErrorMessage(const std::string& text);
// The general error handler's box: the error box, titled with the application's title.
void ShowApplicationError(const std::string& text);

}  // namespace quimb
