// settings/: the user's settings: the settings store, the properties window, the alarm
// sound and the start at log-in.
//
// The settings store: named text values in one group of the user's settings file
// ("Pellatine Labs/Quimb95.ini" under $XDG_CONFIG_HOME, group "All"). Every value is
// kept as text; integers go through the program's own decimal conversions, so any
// 32-bit integer makes the round trip.
//
// Calling order: OpenSettings, any reads and writes, CloseSettings (SettingsBatch does
// both). Reads never fail: a missing, empty or unreadable value gives the empty text or
// the caller's default. A write that cannot be stored throws std::runtime_error
// "Failed to set data for '<name>'".
#pragma once

#include <cstdint>
#include <string>

namespace quimb {

// The title the settings file is named after.
inline constexpr const char* kSettingsApplication = "Quimb95";
inline constexpr const char* kSettingsOrganisation = "Pellatine Labs";

void OpenSettings();
void CloseSettings();

// Texts are Windows-1250 bytes, as everywhere in the program's core.
std::string ReadSettingString(const std::string& name);
void WriteSettingString(const std::string& name, const std::string& text);
std::int32_t ReadSettingInteger(const std::string& name, std::int32_t defaultValue);
void WriteSettingInteger(const std::string& name, std::int32_t value);

// One batch: opens the store on construction and closes it on destruction, also when a
// write throws.
class SettingsBatch {
  public:
    SettingsBatch() { OpenSettings(); }
    ~SettingsBatch() { CloseSettings(); }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
};

}  // namespace quimb
