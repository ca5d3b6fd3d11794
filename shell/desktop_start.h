// How the program settles into the desktop session before its first window: the window
// system it talks to, and the folder it works in.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "files/side_thread.h"

namespace quimb {

// The platform to ask Qt for, empty to leave Qt its own choice. In a Wayland session with
// XWayland (both displays named) the program runs through X11, where it may place its own
// windows (alarm strips, message boxes); Wayland is the fall-back should X11 fail. Without
// XWayland it is Wayland, asked for by name (as Qt would choose), so that should it fail
// the advice knows what was tried. A platform the user chose is never overridden.
QByteArray SessionPlatform(const QByteArray& waylandDisplay, const QByteArray& display,
                           bool platformChosen);

// Sets QT_QPA_PLATFORM from SessionPlatform for the application about to be created;
// returns whether it did, so that RestorePlatformChoice can take it back.
bool ChooseSessionPlatform();
// Once the application exists: the programs it starts (an editor for DiaryOld.txt, a
// browser) make their own choice again.
void RestorePlatformChoice(bool chosen);

// While the application is being made: should Qt find no window system it can use (no
// display named, a display it cannot open, its platform plugin not installed), the
// program says on standard error what the user can do (PlatformAdvice) and ends with
// status 1, where Qt would abort. Costs nothing unless that happens.
class PlatformFailureGuard {
  public:
    PlatformFailureGuard();
    ~PlatformFailureGuard();
    PlatformFailureGuard(const PlatformFailureGuard&) = delete;
    PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;
};

// What to tell the user when Qt could start none of the platforms it tried. requested:
// QT_QPA_PLATFORM as the start left it (empty for Qt's own choice); installed: the names
// of the platform plugins found (xcb, wayland, offscreen...).
QString PlatformAdvice(const QByteArray& waylandDisplay, const QByteArray& display,
                       const QByteArray& requested, const QStringList& installed);

// The platform plugins Qt can find: its plugin folder and QT_PLUGIN_PATH.
QStringList InstalledPlatformPlugins();

// The data folder: $QUIMB95_DATA, else ~/Quimb95.
QString DataFolder();

// The option that starts the program in its data folder (the desktop entries give it).
inline constexpr char kDataFolderOption[] = "--data-folder";

// Whether the program is to work in its data folder: the option among the parameters, or
// QUIMB95_IN_DATA_FOLDER set to anything but "" or "0" (how the entries of older versions
// asked for it).
bool DataFolderWanted(int argc, const char* const* argv);

// When wanted, the data folder becomes the working directory, created when missing, so
// the program finds the same data as when started by the run command. Returns a message
// for the user when the folder cannot be made or entered, else an empty text.
QString EnterDataFolder(bool wanted);
// The folder the data will be in, before it is entered (the last place for the lock that
// keeps to one instance).
QString LockDataFolder(bool wanted);

// Reads the font configuration (its XML files and font caches, some milliseconds) on a
// thread of its own, started before the application: the toolkit, which reads it when the
// first window is built, then finds it read. Join the thread before the first window.
SideThread ReadFontConfigAhead();

}  // namespace quimb
