/*
 * Hands the file of old entries to the desktop's opener without blocking, and tells the user when
 * the file is missing or no program takes it. Open checks the file first, then starts a process
 * and leaves the outcome to two handlers, one for errors and one for the end. The process belongs
 * to the owner, but the handlers free it as soon as it is done.
 */
#include "diary/ui/old_entries_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "controls/message_box.h"
#include "text/cp1250.h"

namespace quimb {

std::string NoOldEntriesYetText(const QString& path) {
    //: \\n breaks the line; %1 is the file, set in bold by the \\b before and after it.
    return ToCp1250(
        QCoreApplication::translate(
            "quimb::OldEntriesOpener",
            "No entry has been moved out of the diary yet.\\nOld entries will be kept in \\b%1\\b.")
            .arg(path));
}

std::string NoProgramForOldEntriesText(const QString& path) {
    //: \\n breaks the line; %1 is the file, set in bold by the \\b before and after it.
    return ToCp1250(
        QCoreApplication::translate(
            "quimb::OldEntriesOpener",
            "The desktop has no program to open text files.\\nOld entries are kept in \\b%1\\b.")
            .arg(path));
}

void OldEntriesOpener::Open(const QString& path, QObject* owner) const {
    const auto tell = Tell ? Tell : std::function<void(const std::string&)>(&ShowInformation);
    if (!QFileInfo(path).isFile()) {
        tell(NoOldEntriesYetText(path));
        return;
    }
    auto* process = new QProcess(owner);
    process->setProgram(Program);
    process->setArguments({path});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, tell, path](QProcess::ProcessError error) {
                         // Only a failed start ends without the finished signal, so the process is
                         // freed here in that case; after a crash, finished still comes and does
                         // it.
                         if (error != QProcess::FailedToStart)
                             return;
                         tell(NoProgramForOldEntriesText(path));
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, tell, path](int code, QProcess::ExitStatus status) {
                         // The code counts only after a normal exit, so a crash ends silently, as
                         // do codes such as 0 or 1.
                         if (status == QProcess::NormalExit && (code == 3 || code == 4))
                             tell(NoProgramForOldEntriesText(path));
                         process->deleteLater();
                     });
    process->start();
}

}  // namespace quimb
