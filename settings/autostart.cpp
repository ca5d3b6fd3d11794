/*
 * Keeps the desktop entry that starts the program at log-in; the file itself is the whole state.
 * SetAutostart writes or removes it, and AutostartEnabled just looks whether it exists.
 * AutostartEntryText is the one source of the wording: SetAutostart writes its text whole,
 * UpdateOlderAutostartEntry takes two lines out of it. Both write through QSaveFile, so a write
 * that fails halfway leaves the earlier entry in place.
 */
#include "settings/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace quimb {

namespace {

// One argument of a desktop entry's Exec line: quoted when it holds anything but plain
// characters, with the characters the quoting reserves escaped.
QString ExecArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    bool plain = !argument.isEmpty();
    for (QChar c : argument)
        if (reserved.contains(c))
            plain = false;
    if (plain)
        return argument;
    QString quoted = QStringLiteral("\"");
    for (QChar c : argument) {
        // First escape level, for the quoted argument: "$" becomes "\$" here and "\\$" after the
        // doubling below; a backslash becomes two, then four.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    // The entry's own escape level: a backslash in a string value is written twice, and a
    // per cent sign is a field code unless doubled.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return quoted;
}

// A string value of a desktop entry (TryExec): backslashes and line breaks escaped.
QString StringValue(const QString& text) {
    QString value = text;
    // Backslashes go first: done later, this would double the ones the next lines add, and a line
    // break would read as a backslash and an "n".
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'\n', QStringLiteral("\\n"));
    value.replace(u'\t', QStringLiteral("\\t"));
    value.replace(u'\r', QStringLiteral("\\r"));
    return value;
}

}  // namespace

QString AutostartEntryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/quimb95.desktop");
}

bool AutostartEnabled() {
    return QFileInfo::exists(AutostartEntryPath());
}

QString AutostartEntryText(const QString& programPath) {
    // Both paths go in with one arg() call, which does not look for markers in the text it has put
    // in; chained calls would take a "%2" in a folder's name for the second place.
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Quimb95\n"
               "GenericName=Organizer\n"
               "Comment=Diary with alarms, notes book and RPN calculator in the notification "
               "area\n"
               "Icon=quimb95\n"
               "Exec=%1 --data-folder\n"
               "TryExec=%2\n"
               "Terminal=false\n"
               "Categories=Office;Calendar;\n"
               "StartupWMClass=Quimb95\n")
        .arg(ExecArgument(programPath), StringValue(programPath));
}

QString SetAutostart(bool on, const QString& programPath) {
    const QString path = AutostartEntryPath();
    if (!on) {
        QFile entry(path);
        if (entry.exists() && !entry.remove())
            return QCoreApplication::translate("quimb::Autostart",
                                               "The autostart entry %1 cannot be removed: %2.")
                .arg(path, entry.errorString());
        return {};
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("quimb::Autostart", "The folder %1 cannot be created.")
            .arg(folder);
    QSaveFile entry(path);
    const QByteArray text = AutostartEntryText(programPath).toUtf8();
    if (!entry.open(QIODevice::WriteOnly) || entry.write(text) != text.size() || !entry.commit())
        return QCoreApplication::translate("quimb::Autostart",
                                           "The autostart entry %1 cannot be written: %2.")
            .arg(path, entry.errorString());
    return {};
}

bool UpdateOlderAutostartEntry(const QString& programPath) {
    QFile file(AutostartEntryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString olderExec =
        QStringLiteral("Exec=env QUIMB95_IN_DATA_FOLDER=1 ") + ExecArgument(programPath);
    QStringList lines = text.split(u'\n');
    // Whole lines are compared, so an Exec line that names another program or that the user has
    // changed gives -1, and the entry is left alone.
    const qsizetype exec = lines.indexOf(olderExec);
    if (exec < 0 || !lines.filter(QRegularExpression(QStringLiteral("^TryExec\\s*="))).isEmpty())
        return false;
    // The anchor keeps "^Exec=" from matching the TryExec line; constFirst() needs
    // AutostartEntryText to contain both lines.
    const QStringList wanted = AutostartEntryText(programPath).split(u'\n');
    lines[exec] = wanted.filter(QRegularExpression(QStringLiteral("^Exec="))).constFirst();
    lines.insert(exec + 1,
                 wanted.filter(QRegularExpression(QStringLiteral("^TryExec="))).constFirst());
    QSaveFile entry(file.fileName());
    const QByteArray bytes = lines.join(u'\n').toUtf8();
    // False also when the write failed; the old entry is then still there, and a later call can
    // try again.
    return entry.open(QIODevice::WriteOnly) && entry.write(bytes) == bytes.size() && entry.commit();
}

}  // namespace quimb
