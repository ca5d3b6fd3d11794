// quimb95-export: the diary as iCalendar, for other calendar programs.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QSettings>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>

#include "diary/sync/uid_store.h"
#include "export/ical_export.h"
#include "text/cp1250.h"

namespace {

constexpr const char* kUsage =
    "Usage: quimb95-export [-o FILE] [-l MINUTES] [DIARY]\n"
    "Writes the diary's entries as iCalendar (RFC 5545) for other calendar programs.\n"
    "\n"
    "  DIARY          the diary file to read; by default DIARY.DAT in the data folder\n"
    "                 ($QUIMB95_DATA, else $HOME/Quimb95)\n"
    "  -o, --output FILE\n"
    "                 write to FILE (replaced whole) instead of standard output\n"
    "  -l, --length MINUTES\n"
    "                 how long a timed entry lasts (0 to 1440); by default the setting\n"
    "                 EventLength of Quimb95, else 0: the event ends when it starts\n"
    "  -h, --help     show this text and end\n"
    "\n"
    "The diary is only read, never written, so the export may run while Quimb95 does.\n"
    "Each entry's year follows from today's date, as in the program; its UID is the one\n"
    "the program keeps in DIARY.UID beside the diary, as in its calendar folder.\n"
    "Entries on days that do not exist (30 February, 31 April) are not written: each is\n"
    "named on standard error.\n"
    "Exit status: 0 written, 1 the diary could not be read or the output not written,\n"
    "2 wrong arguments.\n";

// Returns the exit status 1, so that main can report and end in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "quimb95-export: %s\n", message.c_str());
    return 1;
}

// An unset and an empty QUIMB95_DATA count alike. encodeName gives the name in the file system's
// own bytes, as open needs it.
std::string DefaultDiary() {
    QString folder = qEnvironmentVariable("QUIMB95_DATA");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Quimb95");
    return QFile::encodeName(folder + QStringLiteral("/DIARY.DAT")).toStdString();
}

// The whole file, read without changing anything about it. Returns 0 or an errno value.
int ReadFile(const std::string& path, std::string& bytes, struct stat& st) {
    // O_NOCTTY keeps a terminal device given as the diary from becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    // errno is copied here at each failure, because the close at the end may overwrite it.
    int result = 0;
    // Asked of the open descriptor, so st describes the very file that is read, even if its name
    // is given to another meanwhile; main compares its device and inode with the output's.
    if (::fstat(fd, &st) != 0) {
        result = errno;
    } else if (S_ISDIR(st.st_mode)) {
        // A directory can be opened for reading, so it has to be turned away here.
        result = EISDIR;
    } else {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n == 0)
                break;
            if (n < 0) {
                // A signal came before any byte was read; nothing is lost by reading again.
                if (errno == EINTR)
                    continue;
                result = errno;
                break;
            }
            bytes.append(chunk, std::size_t(n));
        }
    }
    ::close(fd);
    return result;
}


// The program's own setting, so that the export and the calendar folder agree.
int LengthSetting() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pellatine Labs"),
                       QStringLiteral("Quimb95"));
    bool ok = false;
    // A missing key gives an empty string, which toInt refuses, so it ends as 0 just like text
    // that is no number.
    const int minutes = settings.value(QStringLiteral("All/EventLength")).toString().toInt(&ok);
    // A value out of range is dropped, not clamped: 2000 gives 0, not 1440.
    return ok && minutes >= 0 && minutes <= 1440 ? minutes : 0;
}

// The diary file's folder, for DIARY.UID beside it.
std::string FolderOf(const std::string& path) {
    // The slash stays on the folder, so that "/DIARY.DAT" gives "/" and not an empty name; a bare
    // file name gives the working directory.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

}  // namespace

// Works in stages: arguments, reading the diary, checking the output's name, building the calendar
// in memory, writing. The output is not opened before the calendar is complete, so an earlier
// failure leaves an existing output file as it was.
int main(int argc, char** argv) {
    std::string input, output;
    // Kept apart from the name, so that an empty name after -o is an error and does not mean
    // standard output.
    bool haveOutput = false;
    // -1 means no -l was given; 0 is a valid length, and any value from 0 up makes a second -l an
    // error.
    int length = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "-o" || arg == "--output") {
            if (i + 1 >= argc || haveOutput) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            output = argv[++i];
            haveOutput = true;
        } else if (arg == "-l" || arg == "--length") {
            char* end = nullptr;
            // Without a following argument end stays null and minutes is -1. Otherwise *end
            // catches trailing characters as in "45x", end at the start catches an argument
            // without digits, and a number too big for long comes back as its limit, which the
            // range check refuses.
            const long minutes = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : -1;
            if (i + 1 >= argc || !end || *end || end == argv[i + 1] || minutes < 0 ||
                minutes > 1440 || length >= 0) {
                std::fprintf(stderr, "quimb95-export: the length is 0 to 1440 minutes\n\n%s",
                             kUsage);
                return 2;
            }
            length = int(minutes);
            ++i;
        } else if (!arg.empty() && arg[0] == '-') {
            // A diary whose name begins with a dash has to be given with a folder, as in ./-name.
            std::fprintf(stderr, "quimb95-export: unknown option %s\n\n%s", arg.c_str(), kUsage);
            return 2;
        } else if (input.empty()) {
            input = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (input.empty())
        input = DefaultDiary();
    if (haveOutput && output.empty())
        return Fail("the output file name is empty");

    std::string bytes;
    struct stat in {};
    if (const int error = ReadFile(input, bytes, in))
        return Fail("cannot read " + input + ": " + std::strerror(error));
    if (haveOutput) {
        // The diary is never written, not even by a slip of the output's name.
        struct stat out {};
        // Device and inode are compared, not names, so a link or another spelling of the diary's
        // path is caught too. An output that does not exist yet makes stat fail and passes.
        if (::stat(output.c_str(), &out) == 0 && out.st_dev == in.st_dev && out.st_ino == in.st_ino)
            return Fail("the output " + output + " is the diary itself");
        // Looks at the last part of the path in any case of letters, so backup/diary.dat is
        // refused although it is another file.
        if (QString::fromStdString(output).section(u'/', -1).compare(u"DIARY.DAT",
                                                                     Qt::CaseInsensitive) == 0)
            return Fail("the output " + output +
                        " would be named like a diary; choose another name");
    }

    std::string calendar;
    try {
        quimb::Diary diary;
        diary.ReadDiaryBytes(bytes);
        quimb::UidTable uids;
        // Comes after the diary is read, since the ids are attached to its entries. If DIARY.UID
        // cannot be read, the export goes on without attaching any.
        if (uids.Read(std::filesystem::path(FolderOf(input)) / quimb::UidFileName))
            uids.AttachIds(diary);
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_year counts from 1900 and tm_mon from 0, so 125 and 2 mean March 2025. The export
        // needs these fields set: with TodayYear 0 it has no events.
        diary.TodayYear = std::uint16_t(local.tm_year + 1900);
        diary.TodayMonth = std::uint16_t(local.tm_mon + 1);
        diary.TodayDay = std::uint16_t(local.tm_mday);
        const quimb::DiaryExport result =
            quimb::DiaryToICalendar(diary, uids, length >= 0 ? length : LengthSetting(), now);
        // Skipped entries are only reported; they do not change the exit status.
        for (const std::string& entry : result.skipped)
            std::fprintf(stderr, "quimb95-export: no such day, not exported: %s\n",
                         quimb::FromCp1250(entry).toLocal8Bit().constData());
        calendar = result.calendar;
    } catch (const std::exception& e) {
        return Fail(e.what());
    }

    if (!haveOutput) {
        // fwrite may only fill the buffer, so a full disk can first show at the flush.
        if (std::fwrite(calendar.data(), 1, calendar.size(), stdout) != calendar.size() ||
            std::fflush(stdout) != 0)
            return Fail(std::string("cannot write the output: ") + std::strerror(errno));
        return 0;
    }
    // Replaced whole or not at all: a failed export leaves no half calendar behind.
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(output)));
    // The bytes go to a temporary file that commit renames to the output. A failed open or a short
    // write ends the condition before commit, and the temporary file is then discarded.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(calendar.data(), qint64(calendar.size())) != qint64(calendar.size()) ||
        !file.commit())
        return Fail("cannot write " + output + ": " + file.errorString().toStdString());
    return 0;
}
