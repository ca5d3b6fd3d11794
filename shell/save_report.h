// What the user is told about the data files: a file that could not be read, a save
// that failed or went to a side file, another program's version kept beside. Told in
// the program's error box when someone can be asked (an exit by a signal or at the
// session's end never waits for a person), and always in a line on standard error.
#pragma once

#include <filesystem>
#include <string>

#include "files/guarded_file.h"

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

// What the last load of the file has to tell (it could not be read whole, leftovers of a
// save ended by force were kept), once per load. The box only while the program is not
// unattended (user_messages.h).
void ReportLoad(const std::filesystem::path& file, GuardedFile& guard);
std::string LeftoversText(const std::filesystem::path& file, const GuardedFile& guard,
                          bool markup);

// Found at a restore: another program removed the file, or changed it while our data
// were not in it. Ours stay; the text says what becomes of the file.
std::string OtherProgramText(const std::filesystem::path& file, GuardedFile::OnDisk found,
                             bool markup);
void ReportOtherProgram(const std::filesystem::path& file, GuardedFile::OnDisk found);
// Anything worth telling about a save.
void ReportSave(const SaveOutcome& outcome);

}  // namespace quimb
