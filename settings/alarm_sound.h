// The alarm sound: a wave file played once while the caller waits. The wait runs a
// local event loop and is bounded by the sound's own length, so a machine without a
// sound device (or a file that cannot be played) never holds the program up.
#pragma once

#include <optional>
#include <string>

namespace quimb {

inline constexpr const char* kDefaultAlarmSound = "Quimb95.wav";

// Length of a RIFF/WAVE file's sound in milliseconds, from its header; nothing when the
// file is missing or is not a wave file we understand.
std::optional<int> WaveDurationMs(const std::string& path);

// The file to play for the setting's text: the text itself when it names an existing
// file, else "Quimb95.wav" in the working directory, else the one installed with the
// program (share/quimb95/ beside its bin/).
std::string AlarmSoundFile(const std::string& setting);

// Puts the program's own "Quimb95.wav" (beside the program) into the working directory
// when none is there, so that a new user hears an alarm. Returns whether one is there.
bool InstallDefaultAlarmSound();

// Plays the file and returns when it has ended (at the latest its length plus a short
// margin). Plays nothing when the file cannot be played. Returns whether it played.
bool PlayWaveAndWait(const std::string& path);

}  // namespace quimb
