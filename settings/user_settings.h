// The user's settings as the SettingsKeeper holds them while the program runs, and the
// one place where every window registers how it takes them on (ApplyAll walks the
// registered targets in order). Windows never read these values from the store
// themselves: the keeper loads them once and hands them round.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPalette;

namespace quimb {

// A colour as the settings file keeps it: 0x00BBGGRR, or 0x80000000 + n for system
// colour n.
using TColor = std::uint32_t;

struct UserSettings {
    int modemPort = 0;        // 0 the desktop's dialer, 1..16 /dev/ttyS0..15, 17 modemDevice
    std::string modemDevice;  // a serial device path, used when modemPort is 17
    std::string alarmSound = "Quimb95.wav";  // Windows-1250 bytes, as stored
    TColor colourCalendar = 0x80000000;
    TColor colourTree = 0x80000000;
    TColor colourCalculator = 0x80000005;
    TColor colourComingUp = 0xFF0000;
    TColor colourOverdue = 0x0000FF;
    TColor colourToday = 0x00FFFF;
    std::string fontName = "MS Sans Serif";  // kept as written; see SettingsFont
    int fontSize = 8;                        // points
    int fontStyle = 0;                       // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    bool onTop = false;
    bool showHints = true;
    // The calendar folder (a vdir) kept in step with the diary; empty: none. As stored.
    std::string syncFolder;
    int eventLength = 0;  // minutes a timed entry lasts in other calendars, 0 to 1440

    bool operator==(const UserSettings&) const = default;
};

// The font the lists and pages use. The default name, and any name this machine has no
// font for, mean the desktop's general font at the stored size and style.
QFont SettingsFont(const UserSettings& settings);

// Row height of the grids that follow the settings font: its pixel height plus 7
// (an 8-point font at 96 dpi, 11 pixels, gives 18).
int SettingsRowHeight(const QFont& font);

// A stored colour on screen; system colours through the palette.
QColor SettingsColour(TColor colour, const QPalette& palette);

// Where windows register what they take from the settings. A target whose owner has
// been destroyed is skipped, so windows need not unregister.
class SettingsTargets {
  public:
    using Apply = std::function<void(const UserSettings&)>;
    void Add(QObject* owner, Apply apply);
    void ApplyAll(const UserSettings& settings) const;

  private:
    struct Target {
        QPointer<QObject> owner;
        Apply apply;
    };
    std::vector<Target> targets_;
};

}  // namespace quimb
