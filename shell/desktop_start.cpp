/*
 * Prepares state that the whole process shares: the environment, the Qt message handler and the
 * working directory. ChooseSessionPlatform runs before the application object is made, a
 * PlatformFailureGuard lives while it is made, and RestorePlatformChoice afterwards gets what the
 * first returned. If Qt gives up in between, the guard's handler reads the same variables again
 * and PlatformAdvice turns them, with the installed plugins, into lines for standard error.
 * EnterDataFolder and LockDataFolder both take the path from DataFolder, so they agree on the
 * place.
 */
#include "shell/desktop_start.h"

#include <fontconfig/fontconfig.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace quimb {

namespace {
constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
}

QByteArray SessionPlatform(const QByteArray& waylandDisplay, const QByteArray& display,
                           bool platformChosen) {
    if (platformChosen || waylandDisplay.isEmpty())
        return {};
    // Qt tries the names from left to right, so X11 gets the first attempt.
    return display.isEmpty() ? "wayland" : "xcb;wayland";
}

bool ChooseSessionPlatform() {
    // A variable that is set but empty counts as no choice, like an unset one.
    const QByteArray platform = SessionPlatform(qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
                                                !qEnvironmentVariableIsEmpty(kPlatformVariable));
    if (platform.isEmpty())
        return false;
    qputenv(kPlatformVariable, platform);
    return true;
}

void RestorePlatformChoice(bool chosen) {
    // Unsetting is enough to undo the choice, which is made only where the variable was unset or
    // empty.
    if (chosen)
        qunsetenv(kPlatformVariable);
}

namespace {

// Kept outside the guard because the handler is a plain function without an object. Only one guard
// may live at a time: a second would store PlatformFailureHandler here, and forwarding would then
// call itself without end.
QtMessageHandler previousHandler = nullptr;

void PlatformFailureHandler(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    // Qt's own words name no remedy ("reinstalling the application may fix this").
    if (type != QtFatalMsg || !message.contains(QLatin1String("platform plugin"))) {
        // Fatal messages on other subjects also pass through here, and Qt still aborts after them.
        previousHandler(type, context, message);
        return;
    }
    const QString advice = PlatformAdvice(qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
                                          qgetenv(kPlatformVariable), InstalledPlatformPlugins());
    for (const QString& line : advice.split(u'\n'))
        std::fprintf(stderr, "quimb95: %s\n", qPrintable(line));
    std::fflush(stderr);
    // Nothing is loaded or open yet that an exit would have to put away.
    std::_Exit(1);
}

// Why one platform could not be started, as far as can be told from outside.
QString PlatformReason(const QByteArray& platform, const QByteArray& waylandDisplay,
                       const QByteArray& display, const QStringList& installed) {
    // Wayland plugins go by several names, such as wayland-egl, so a part of the name is enough;
    // other platforms must match exactly.
    const bool present = platform == "wayland"
                             ? !installed.filter(QStringLiteral("wayland")).isEmpty()
                             : installed.contains(QString::fromLatin1(platform));
    if (platform == "wayland") {
        // The missing plugin comes first, since without it the state of the display makes no
        // difference.
        if (!present)
            return QStringLiteral(
                "Wayland: Qt's Wayland support is not installed; install the package "
                "qt6-wayland (sudo apt install qt6-wayland).");
        if (waylandDisplay.isEmpty())
            return QStringLiteral("Wayland: WAYLAND_DISPLAY is not set.");
        return QStringLiteral(
                   "Wayland: the display %1 cannot be opened (is the compositor running, "
                   "and is XDG_RUNTIME_DIR the session's?).")
            .arg(QString::fromLocal8Bit(waylandDisplay));
    }
    if (platform == "xcb") {
        if (!present)
            return QStringLiteral(
                "X11: Qt's X11 support is not installed; install the package qt6-qpa-plugins "
                "(sudo apt install qt6-qpa-plugins).");
        if (display.isEmpty())
            return QStringLiteral("X11: DISPLAY is not set.");
        return QStringLiteral(
                   "X11: the display %1 cannot be opened (is the X server running, and may "
                   "this user use it? XAUTHORITY names the key).")
            .arg(QString::fromLocal8Bit(display));
    }
    if (!present)
        return QStringLiteral("Qt has no platform \"%1\": check QT_QPA_PLATFORM.")
            .arg(QString::fromLocal8Bit(platform));
    return QStringLiteral("The platform \"%1\" could not be started.")
        .arg(QString::fromLocal8Bit(platform));
}

}  // namespace

PlatformFailureGuard::PlatformFailureGuard() {
    previousHandler = qInstallMessageHandler(PlatformFailureHandler);
}

PlatformFailureGuard::~PlatformFailureGuard() {
    qInstallMessageHandler(previousHandler);
}

QString PlatformAdvice(const QByteArray& waylandDisplay, const QByteArray& display,
                       const QByteArray& requested, const QStringList& installed) {
    // Splitting an empty text gives one empty entry, and "xcb;;wayland" has one in the middle;
    // both are dropped, so an empty list means that nothing was asked for.
    QList<QByteArray> tried = requested.split(';');
    tried.removeAll(QByteArray());
    // Qt's own choice is X11 unless a platform was asked for.
    if (tried.isEmpty() && (!display.isEmpty() || !waylandDisplay.isEmpty()))
        tried = {"xcb"};
    // Also true for an empty list, so a start with no display and no request gets the message
    // below. A request such as "bogus" makes it false, and the answer then names that platform.
    const bool windowSystems = std::all_of(tried.begin(), tried.end(), [](const QByteArray& p) {
        return p == "xcb" || p.startsWith("wayland");
    });
    if (windowSystems && display.isEmpty() && waylandDisplay.isEmpty())
        return QStringLiteral(
            "No window system to show the window on: neither WAYLAND_DISPLAY nor DISPLAY is "
            "set.\nStart Quimb95 from a desktop session.");
    QStringList lines{QStringLiteral("No window system could be used to show the window.")};
    for (const QByteArray& platform : tried)
        lines << PlatformReason(platform.startsWith("wayland") ? QByteArray("wayland") : platform,
                                waylandDisplay, display, installed);
    // "wayland;wayland-egl" is looked up twice as "wayland" and would give the same line twice.
    lines.removeDuplicates();
    return lines.join(u'\n');
}

QStringList InstalledPlatformPlugins() {
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    folders += qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    QStringList names;
    for (const QString& folder : folders) {
        const QStringList files = QDir(folder + QStringLiteral("/platforms"))
                                      .entryList({QStringLiteral("libq*.so")}, QDir::Files);
        // The seven characters taken off are "libq" and ".so": libqxcb.so has 10, which leaves the
        // 3 of "xcb" from position 4.
        for (QString file : files) {
            // libqxcb.so is "xcb", libqwayland-generic.so "wayland".
            file = file.mid(4, file.size() - 7);
            names << (file == QStringLiteral("wayland-generic") ? QStringLiteral("wayland") : file);
        }
    }
    names.removeDuplicates();
    return names;
}

QString DataFolder() {
    const QString data = qEnvironmentVariable("QUIMB95_DATA");
    return data.isEmpty() ? QDir::homePath() + QStringLiteral("/Quimb95") : data;
}

bool DataFolderWanted(int argc, const char* const* argv) {
    // Starts after the program's name and compares whole parameters, so "--data-folder=x" does not
    // count. The option wins even when the variable says "0".
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kDataFolderOption) == 0)
            return true;
    const QByteArray variable = qgetenv("QUIMB95_IN_DATA_FOLDER");
    return !variable.isEmpty() && variable != "0";
}

QString EnterDataFolder(bool wanted) {
    if (!wanted)
        return {};
    const std::filesystem::path folder(QFile::encodeName(DataFolder()).toStdString());
    std::error_code error;
    // A folder that already exists is no error. The one error code serves both steps: entering is
    // tried only after creating succeeded, so the message below reports whichever failed first.
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::current_path(folder, error);
    if (error)
        return QCoreApplication::translate("quimb::Start", "The data folder %1 cannot be used: %2.")
            .arg(DataFolder(), QString::fromLocal8Bit(error.message().c_str()));
    return {};
}

QString LockDataFolder(bool wanted) {
    return wanted ? DataFolder() : QDir::currentPath();
}

// FcInit loads the configuration for the whole process, and later calls find it loaded. Its result
// is not looked at, so a failure here goes unreported.
SideThread ReadFontConfigAhead() {
    return SideThread([] { FcInit(); });
}

}  // namespace quimb
