#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace quimb {

// The frame the window manager puts round a top-level window: known only once it has framed
// the window; until then a title bar's worth is kept free.
QMargins WindowFrameMargins(const QWidget* window);

// The free part (without panels and docks) of the screen the window is on, or of the main
// screen; empty without a screen.
QRect FreeScreenArea(const QWidget* window);

// Shrinks a top-level window to the free part of its screen, frame included, and moves it
// inside: every edge and button of it stays within reach, whatever the screen and scale.
void KeepInsideFreeScreen(QWidget* window);

}  // namespace quimb
