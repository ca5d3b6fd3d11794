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
QString AutostartEntryText(const QString& programPath);

// Writes the entry for the program at programPath (on) or removes it (off). Returns a
// message for the user when that failed, else an empty text.
QString SetAutostart(bool on, const QString& programPath);

}  // namespace quimb
