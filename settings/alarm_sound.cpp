#include "settings/alarm_sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstdint>

#include "install_paths.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

std::uint32_t Le32(const char* p) {
    return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8 |
           std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
}

QString LocalName(const std::string& path) {
    return FromCp1250(path);
}

using PlayWave = int (*)(const char* utf8Path, int boundMs);

// The player module (settings/sound), loaded at the first alarm: where the install puts it
// relative to the program, else beside the program as in the build tree. Never through
// the working directory or the library search path.
PlayWave Player() {
    static PlayWave play = [] {
        const QString dir = QCoreApplication::applicationDirPath();
        QString error;
        for (const QString& path :
             {dir + QLatin1Char('/') + QLatin1String(kModuleDirFromProgram), dir}) {
            QLibrary module(path + QStringLiteral("/quimb95_sound"));
            if (auto f = reinterpret_cast<PlayWave>(module.resolve("quimb_play_wave")))
                return f;
            error = module.errorString();
        }
        qWarning("No alarm sound: %s", qUtf8Printable(error));
        return PlayWave{};
    }();
    return play;
}

}  // namespace

std::optional<int> WaveDurationMs(const std::string& path) {
    QFile file(LocalName(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    char header[12];
    if (file.read(header, 12) != 12 || QByteArray(header, 4) != "RIFF" ||
        QByteArray(header + 8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    // Walk the chunks until the sound data; "fmt " comes before it in every file we play.
    for (int guard = 0; guard < 64; ++guard) {
        char chunk[8];
        if (file.read(chunk, 8) != 8)
            return std::nullopt;
        const std::uint32_t size = Le32(chunk + 4);
        const QByteArray id(chunk, 4);
        if (id == "fmt ") {
            char fmt[16];
            if (size < 16 || file.read(fmt, 16) != 16)
                return std::nullopt;
            byteRate = Le32(fmt + 8);
            if (!file.seek(file.pos() + (size - 16) + (size & 1)))
                return std::nullopt;
        } else if (id == "data") {
            if (byteRate == 0)
                return std::nullopt;
            // A header that claims more than the file holds: the file's end bounds it.
            const qint64 available = file.size() - file.pos();
            const qint64 bytes = std::min<qint64>(size, available);
            return int(bytes * 1000 / byteRate);
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string AlarmSoundFile(const std::string& setting) {
    if (!setting.empty() && QFileInfo(LocalName(setting)).isFile())
        return setting;
    if (!QFileInfo::exists(QLatin1String(kDefaultAlarmSound))) {
        const QString installed = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                  QLatin1String(kDataDirFromProgram) + QLatin1Char('/') +
                                  QLatin1String(kDefaultAlarmSound);
        if (QFileInfo(installed).isFile())
            return ToCp1250(QFileInfo(installed).canonicalFilePath());
    }
    return kDefaultAlarmSound;
}

bool PlayWaveAndWait(const std::string& path) {
    const std::optional<int> length = WaveDurationMs(path);
    if (!length)
        return false;
    const PlayWave play = Player();
    if (!play)
        return false;
    // Loading the sound takes a moment: the wait may run a second past its length.
    const QByteArray file = QFileInfo(LocalName(path)).absoluteFilePath().toUtf8();
    return play(file.constData(), *length + 1000) != 0;
}

bool InstallDefaultAlarmSound() {
    const QString here = QString::fromLatin1(kDefaultAlarmSound);
    if (QFileInfo::exists(here))
        return true;
    // Installed: share/quimb95/ beside the program's bin/; in the build tree: beside it.
    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    for (const QString& shipped :
         {dir + QLatin1String(kDataDirFromProgram) + QLatin1Char('/') + here, dir + here})
        if (QFileInfo(shipped).isFile())
            return QFile::copy(shipped, here);
    return false;
}

}  // namespace quimb
