// Buttons that stay down (a view, a mode) as screen readers work them: Qt's own
// interface toggles such a button without a click, so the program, which acts on the
// click, would show the button down and do nothing. Here the toggle is a click.
#pragma once

namespace quimb {

// Once per process: the calculator's keys and the tool buttons that are checkable when first
// asked for (name them after making them checkable) get the interface.
void InstallToggleButtonAccessibility();

}  // namespace quimb
