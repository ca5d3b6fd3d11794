// Opening "DiaryOld.txt", the file the entries of past months are moved to, with the
// desktop's program for text files. Where nothing would open, the user is told why.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QObject;

namespace quimb {

struct OldEntriesOpener {
    // The desktop's opener; it ends with 3 when it knows no program for the file and
    // with 4 when the program it chose failed.
    QString Program = QStringLiteral("xdg-open");
    // The information box (Windows-1250 text with the label markup).
    std::function<void(const std::string&)> Tell;

    // Returns at once; a failing opener is told about when it ends. `owner` keeps the
    // opener's process and should outlive it.
    void Open(const QString& path, QObject* owner) const;
};

// The message for a file that does not exist yet and for a desktop that cannot open it.
std::string NoOldEntriesYetText(const QString& path);
std::string NoProgramForOldEntriesText(const QString& path);

}  // namespace quimb
