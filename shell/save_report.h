// What the user is told about the data files: a file that could not be read, a save
// that failed or went to a side file, another program's version kept beside. Told in
// the program's error box when someone can be asked (an exit by a signal or at the
// session's end never waits for a person), and always in a line on standard error.
#pragma once

#include <filesystem>
#include <string>

#include "text/guarded_file.h"

namespace quimb {

// $XDG_STATE_HOME/Quimb95 (by default ~/.local/state/Quimb95): where the side files go
// when the data folder takes none.
std::filesystem::path StateFolder();

// The texts, with the label markup for the box or as one plain line for standard
// error; `ending`: the program ends right after, so nothing is tried again. Empty when
// there is nothing to tell.
std::string UnreadableText(const std::filesystem::path& file, const GuardedFile& guard,
                           bool markup);
std::string SaveOutcomeText(const SaveOutcome& outcome, bool markup, bool ending);

// A file that could not be read whole at load. The box only while the program is not
// unattended (user_messages.h).
void ReportUnreadable(const std::filesystem::path& file, const GuardedFile& guard);
// Anything worth telling about a save.
void ReportSave(const SaveOutcome& outcome);

}  // namespace quimb
