#include "notes/ui/desktop_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace quimb {

QString SchemeHandler(const QString& scheme, bool* known) {
    if (known)
        *known = false;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty())
        return {};
    QProcess query;
    query.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"),
                       QStringLiteral("x-scheme-handler/") + scheme});
    // A desktop's query takes a few milliseconds; a hung one must not freeze the window.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit)
        return {};
    // xdg-mime answers with status 0 and an empty line when nothing is registered (some
    // versions with status 4 "no default"); anything else it cannot tell.
    const QString handler = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    if (query.exitCode() == 0 || (query.exitCode() == 4 && handler.isEmpty())) {
        if (known)
            *known = true;
        return query.exitCode() == 0 ? handler : QString();
    }
    return {};
}

bool OpenWithDesktop(const QUrl& url) {
    bool known = false;
    const QString handler = SchemeHandler(url.scheme(), &known);
    if (known && handler.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace quimb
