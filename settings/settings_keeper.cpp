#include "settings/settings_keeper.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <utility>

#include "controls/focus_return.h"
#include "settings/alarm_sound.h"
#include "settings/settings_store.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

// Eats tool tips while hints are off.
class HintSwitch : public QObject {
  public:
    using QObject::QObject;
    bool on = true;
    bool eventFilter(QObject*, QEvent* event) override {
        return !on && event->type() == QEvent::ToolTip;
    }
};

HintSwitch* Hints() {
    static QPointer<HintSwitch> hints;
    if (!hints && qApp) {
        hints = new HintSwitch(qApp);
        qApp->installEventFilter(hints);
    }
    return hints;
}

}  // namespace

void ShowHints(bool on) {
    if (HintSwitch* hints = Hints())
        hints->on = on;
}

void SetStayOnTop(QWidget* window, bool on) {
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    // A hidden window takes it for its next showing: a stored "OnTop" holds from the start.
    if (!window->isVisible()) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        return;
    }
    // The shown window is told in place: through QWidget a change of flags takes the
    // window down and makes it anew, and the window manager then gives the keyboard to
    // whichever window it likes (or to none).
    if (QWindow* handle = window->windowHandle()) {
        Qt::WindowFlags flags = window->windowFlags();
        flags.setFlag(Qt::WindowStaysOnTopHint, on);
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
        return;
    }
    // A change of window flags takes the window down; it comes back where it was, as
    // large as it was, and the keyboard stays where it was.
    const QPoint pos = window->pos();
    const QSize size = window->size();
    const Qt::WindowStates state = window->windowState();
    const bool wasActive = window->isActiveWindow();
    const bool quietShow = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->move(pos);
    window->resize(size);
    window->setWindowState(state);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, quietShow);
    if (wasActive)
        window->activateWindow();
}

SettingsKeeper::SettingsKeeper(QWidget* mainWindow) : mainWindow_(mainWindow) {}

void SettingsKeeper::AddOnTopWindow(QWidget* window) {
    onTopWindows_.append(window);
    SetStayOnTop(window, settings_.onTop);  // a window made after the start follows at once
}

void SettingsKeeper::Follow(QObject* owner, SettingsTargets::Apply apply) {
    apply(settings_);
    targets_.Add(owner, std::move(apply));
}

void SettingsKeeper::Load() {
    SettingsBatch batch;
    settings_.modemPort = ReadSettingInteger("ModemPort", 0);
    settings_.alarmSound = ReadSettingString("AlarmSound");
    if (settings_.alarmSound.empty())
        settings_.alarmSound = kDefaultAlarmSound;
    settings_.colourCalendar = TColor(ReadSettingInteger("ColourCalendar", 0x80000000u));
    settings_.colourTree = TColor(ReadSettingInteger("ColourTree", 0x80000000u));
    settings_.colourCalculator = TColor(ReadSettingInteger("ColourCalculator", 0x80000005u));
    settings_.colourComingUp = TColor(ReadSettingInteger("ColourComingUp", 0xFF0000));
    settings_.colourOverdue = TColor(ReadSettingInteger("ColourOverdue", 0x0000FF));
    settings_.colourToday = TColor(ReadSettingInteger("ColourToday", 0x00FFFF));
    if (std::string name = ReadSettingString("FontName"); !name.empty())
        settings_.fontName = std::move(name);
    if (settings_.fontName.empty())
        settings_.fontName = "MS Sans Serif";
    settings_.fontSize = ReadSettingInteger("FontSize", 8);
    settings_.fontStyle = ReadSettingInteger("FontStyle", 0);
    settings_.onTop = ReadSettingInteger("OnTop", 0) != 0;
    settings_.showHints = ReadSettingInteger("ShowHints", 1) != 0;
    settings_.modemDevice = ReadSettingString("ModemDevice");
    settings_.syncFolder = ReadSettingString("SyncFolder");
    settings_.eventLength = std::clamp(ReadSettingInteger("EventLength", 0), 0, 1440);
}

void SettingsKeeper::Save(const UserSettings& s) {
    SettingsBatch batch;
    WriteSettingInteger("ModemPort", s.modemPort);
    if (s.modemPort == 17)  // a serial device by its path
        WriteSettingString("ModemDevice", s.modemDevice);
    WriteSettingString("AlarmSound", s.alarmSound);
    WriteSettingInteger("ColourCalendar", std::int32_t(s.colourCalendar));
    WriteSettingInteger("ColourTree", std::int32_t(s.colourTree));
    WriteSettingInteger("ColourCalculator", std::int32_t(s.colourCalculator));
    WriteSettingInteger("ColourComingUp", std::int32_t(s.colourComingUp));
    WriteSettingInteger("ColourOverdue", std::int32_t(s.colourOverdue));
    WriteSettingInteger("ColourToday", std::int32_t(s.colourToday));
    WriteSettingString("FontName", s.fontName);
    WriteSettingInteger("FontSize", s.fontSize);
    WriteSettingInteger("FontStyle", s.fontStyle);
    WriteSettingInteger("OnTop", s.onTop ? 1 : 0);
    WriteSettingInteger("ShowHints", s.showHints ? 1 : 0);
    WriteSettingString("SyncFolder", s.syncFolder);
    WriteSettingInteger("EventLength", s.eventLength);
}

void SettingsKeeper::Apply(const UserSettings& settings) {
    settings_ = settings;
    ApplyAll();
}

void SettingsKeeper::ApplyAll() {
    // Taken down and shown again, the windows would leave the keyboard to the window
    // manager's choice.
    const FocusReturn back;
    SetStayOnTop(mainWindow_, settings_.onTop);
    for (const QPointer<QWidget>& w : onTopWindows_) SetStayOnTop(w, settings_.onTop);
    ShowHints(settings_.showHints);
    targets_.ApplyAll(settings_);
}

void SettingsKeeper::SetModemPort(int port, const std::string& device) {
    settings_.modemPort = port;
    settings_.modemDevice = device;
}

void SettingsKeeper::SetAlarmSound(const std::string& path) {
    settings_.alarmSound = path;
}

void SettingsKeeper::PlayAlarmSound() {
    QCoreApplication::processEvents();
    const QString text = FromCp1250(settings_.alarmSound);
    if (text.isEmpty() || !QFileInfo(text).isFile()) {
        settings_.alarmSound = kDefaultAlarmSound;
        if (AlarmSoundChanged)
            AlarmSoundChanged(settings_.alarmSound);
    }
    PlayWaveAndWait(settings_.alarmSound);
}

}  // namespace quimb
