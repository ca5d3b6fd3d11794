// What screen readers read of the calculator's stack display: a list of the eight
// registers, X first, each item named by its register and the text shown ("X: 12345"),
// and the mode (normal, engineering, hexadecimal) as the list's description. Interfaces
// are made only when an accessibility tool asks for them.
#pragma once

#include <QString>

namespace quimb {

class TCalculatorGrid;

// Once per process; the stack display's constructor calls it.
void InstallCalculatorAccessibility();
// "X", "Y", "Z", "a" .. "e": register 0 (X) to 7 (e) as read out.
QString RegisterSpokenName(int reg);
// The registers' texts or the mode changed: the changed items and the description are
// told to the tools, when any listen.
void NotifyStackChanged(TCalculatorGrid* grid);
// The selected row moved (or the grid took the focus): its item is the focus.
void NotifyStackSelection(TCalculatorGrid* grid);

}  // namespace quimb
