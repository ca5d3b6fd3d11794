#include "settings/settings_store.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

#include "text/cp1250.h"
#include "text/text_helpers.h"

namespace quimb {

namespace {

// The accessor lives from OpenSettings to CloseSettings; outside a batch a read or
// write opens a short-lived one of its own rather than failing.
std::unique_ptr<QSettings>& Accessor() {
    static std::unique_ptr<QSettings> accessor;
    return accessor;
}

// The user's file, where QSettings puts it for the maker and the program (the folder taken
// once per process, as QSettings does). It alone is read: no value comes from the maker's
// common file or from /etc/xdg, and each read, which looks for changes, looks at one file
// instead of four.
const QString& SettingsFile() {
    static const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
        QString::fromLatin1(kSettingsOrganisation) + u'/' +
        QString::fromLatin1(kSettingsApplication) + QStringLiteral(".ini");
    return path;
}

std::unique_ptr<QSettings> NewAccessor() {
    return std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat);
}

QString KeyOf(const std::string& name) {
    return QStringLiteral("All/") + FromCp1250(name);
}

// What tells one version of the settings file from the next: a save replaces the file (a
// new inode) or at least rewrites it.
struct FileState {
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;
    bool operator==(const FileState&) const = default;
};

FileState StateOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, st.st_ino, st.st_size,
            std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

template <typename F>
auto WithAccessor(F&& f) {
    if (auto& open = Accessor())
        return f(*open);
    auto once = NewAccessor();
    return f(*once);
}

}  // namespace

void OpenSettings() {
    Accessor() = NewAccessor();
}

void CloseSettings() {
    Accessor().reset();
}

std::string ReadSettingString(const std::string& name) {
    return WithAccessor([&](QSettings& s) -> std::string {
        // Pick up what another process (or a hand edit) stored since the last batch.
        s.sync();
        const QVariant v = s.value(KeyOf(name));
        // Only a plain text counts; a list (an unquoted comma in a hand-edited file) or
        // a typed value reads as missing.
        if (v.typeId() != QMetaType::QString)
            return {};
        std::string text = ToCp1250(v.toString());
        if (const auto nul = text.find('\0'); nul != std::string::npos)
            text.resize(nul);
        return text;
    });
}

void WriteSettingString(const std::string& name, const std::string& text) {
    WithAccessor([&](QSettings& s) {
        const FileState before = StateOf(s.fileName());
        s.setValue(KeyOf(name), FromCp1250(text));
        s.sync();
        // QSettings keeps only its first error. A damaged file gives a format error when it
        // is read, and that error then stands for every later write of the accessor, good
        // or bad: behind it, the file itself tells whether the save went through.
        bool stored = s.status() == QSettings::NoError;
        if (s.status() == QSettings::FormatError)
            stored = StateOf(s.fileName()) != before;
        if (!stored)
            throw std::runtime_error(ToCp1250(
                QCoreApplication::translate("quimb::SettingsStore", "Failed to set data for '%1'")
                    .arg(FromCp1250(name))));
    });
}

std::int32_t ReadSettingInteger(const std::string& name, std::int32_t defaultValue) {
    const std::string text = ReadSettingString(name);
    if (text.empty())
        return defaultValue;
    return TextToInt(text);
}

void WriteSettingInteger(const std::string& name, std::int32_t value) {
    WriteSettingString(name, IntToText(value));
}

}  // namespace quimb
