#include "settings/settings_store.h"

#include <QSettings>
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

std::unique_ptr<QSettings> NewAccessor() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QString::fromLatin1(kSettingsOrganisation),
                                       QString::fromLatin1(kSettingsApplication));
}

QString KeyOf(const std::string& name) {
    return QStringLiteral("All/") + FromCp1250(name);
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
        s.setValue(KeyOf(name), FromCp1250(text));
        s.sync();
        if (s.status() != QSettings::NoError)
            throw std::runtime_error("Failed to set data for '" + name + "'");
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
