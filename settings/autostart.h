// Starting with the desktop: the user's XDG autostart entry for the program, written or
// removed by the properties dialog. Whether the program starts at log-in is whether the
// entry exists, so a user who removes it by hand sees the check box cleared.
#pragma once

#include <QString>

namespace quimb {

// $XDG_CONFIG_HOME/autostart/quimb95.desktop (~/.config when the variable is unset).
QString AutostartEntryPath();

bool AutostartEnabled();

// The entry for the program at programPath: started in its data folder, as from the menu.
// It names the program in TryExec, so that a session skips it once the program is gone.
QString AutostartEntryText(const QString& programPath);

// Writes the entry for the program at programPath (on) or removes it (off). Returns a
// message for the user when that failed, else an empty text.
QString SetAutostart(bool on, const QString& programPath);

// An entry that an earlier version wrote for the program at programPath (through env, no
// TryExec: it fails at every log-in once the program is removed) gets the Exec and TryExec
// lines of AutostartEntryText; its other lines stay as the user has them. Returns whether
// it was rewritten.
bool UpdateOlderAutostartEntry(const QString& programPath);

}  // namespace quimb
