#include "shell/desktop_start.h"

#include <fontconfig/fontconfig.h>
#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace quimb {

namespace {
constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
}

QByteArray SessionPlatform(const QByteArray& waylandDisplay, const QByteArray& display,
                           bool platformChosen) {
    if (platformChosen || waylandDisplay.isEmpty() || display.isEmpty())
        return {};
    return "xcb;wayland";
}

bool ChooseSessionPlatform() {
    const QByteArray platform = SessionPlatform(qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
                                                !qEnvironmentVariableIsEmpty(kPlatformVariable));
    if (platform.isEmpty())
        return false;
    qputenv(kPlatformVariable, platform);
    return true;
}

void RestorePlatformChoice(bool chosen) {
    if (chosen)
        qunsetenv(kPlatformVariable);
}

QString DataFolder() {
    const QString data = qEnvironmentVariable("QUIMB95_DATA");
    return data.isEmpty() ? QDir::homePath() + QStringLiteral("/Quimb95") : data;
}

QString EnterDataFolder() {
    const QString wanted = qEnvironmentVariable("QUIMB95_IN_DATA_FOLDER");
    if (wanted.isEmpty() || wanted == QStringLiteral("0"))
        return {};
    const std::filesystem::path folder(QFile::encodeName(DataFolder()).toStdString());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::current_path(folder, error);
    if (error)
        return QStringLiteral("The data folder %1 cannot be used: %2.")
            .arg(DataFolder(), QString::fromLocal8Bit(error.message().c_str()));
    return {};
}

SideThread ReadFontConfigAhead() {
    return SideThread([] { FcInit(); });
}

}  // namespace quimb
