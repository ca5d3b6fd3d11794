// How the program settles into the desktop session before its first window: the window
// system it talks to, and the folder it works in.
#pragma once

#include <QByteArray>
#include <QString>

#include "text/side_thread.h"

namespace quimb {

// The platform to ask Qt for, empty to leave Qt its own choice. In a Wayland session with
// XWayland (both displays named) the program runs through X11, where it may place its own
// windows (alarm strips, message boxes); Wayland is the fall-back should X11 fail. A
// platform the user chose is never overridden.
QByteArray SessionPlatform(const QByteArray& waylandDisplay, const QByteArray& display,
                           bool platformChosen);

// Sets QT_QPA_PLATFORM from SessionPlatform for the application about to be created;
// returns whether it did, so that RestorePlatformChoice can take it back.
bool ChooseSessionPlatform();
// Once the application exists: the programs it starts (an editor for DiaryOld.txt, a
// browser) make their own choice again.
void RestorePlatformChoice(bool chosen);

// The data folder: $QUIMB95_DATA, else ~/Quimb95.
QString DataFolder();

// With QUIMB95_IN_DATA_FOLDER set to anything but "" or "0" (the desktop entry sets it),
// the data folder becomes the working directory, created when missing, so the program
// finds the same data as when started by the run command. Returns a message for the user
// when the folder cannot be made or entered, else an empty text.
QString EnterDataFolder();

// Reads the font configuration (its XML files and font caches, some milliseconds) on a
// thread of its own, started before the application: the toolkit, which reads it when the
// first window is built, then finds it read. Join the thread before the first window.
SideThread ReadFontConfigAhead();

}  // namespace quimb
