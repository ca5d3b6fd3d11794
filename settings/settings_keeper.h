// The user's settings while the program runs: loaded from the store once, at start, and
// handed to every window that registered with Targets(). No widgets of its own, so that
// a start pays nothing for the properties dialog ("PRAVILA"), which is made only when the
// user first opens it and edits a copy of these.
#pragma once

#include <QList>
#include <QPointer>
#include <functional>
#include <string>

#include "settings/user_settings.h"

class QWidget;

namespace quimb {

// Puts a window into the always-on-top group (on) or takes it out (off); a shown one
// without moving, resizing or activating it, a hidden one for when it is next shown.
void SetStayOnTop(QWidget* window, bool on);

// Tool tips for the whole program, on or off.
void ShowHints(bool on);

class SettingsKeeper {
  public:
    // mainWindow is the first window that follows "NA VRHU".
    explicit SettingsKeeper(QWidget* mainWindow);
    SettingsKeeper(const SettingsKeeper&) = delete;
    SettingsKeeper& operator=(const SettingsKeeper&) = delete;

    const UserSettings& Settings() const { return settings_; }
    // Where every window registers what it takes from the settings; applied in the
    // order of registration, after stay-on-top and hints.
    SettingsTargets& Targets() { return targets_; }
    // Registers a window made after the start and gives it the settings as they stand.
    void Follow(QObject* owner, SettingsTargets::Apply apply);
    // A further window that follows "NA VRHU", after the main window and those added
    // before it.
    void AddOnTopWindow(QWidget* window);

    // Reads every setting from the store. An empty name of the font or of the alarm
    // sound leaves the font's name as it was and gives the program's own sound.
    void Load();
    // Stores the fifteen values of these settings; a value the store refuses throws
    // std::runtime_error.
    static void Save(const UserSettings& settings);
    // Takes these settings and applies them.
    void Apply(const UserSettings& settings);
    // Applies the held settings: stay-on-top, hints, then the targets.
    void ApplyAll();

    // The modem port and the alarm sound count as soon as the dialog changes them, before
    // OK: the dialling and the next alarm use them at once.
    void SetModemPort(int port, const std::string& device);
    void SetAlarmSound(const std::string& path);

    // Plays the alarm sound and returns when it has ended. An empty or missing file falls
    // back to "Quimb95.wav" in the working directory, told to AlarmSoundChanged, so that
    // the dialog shows it and a later OK stores it.
    void PlayAlarmSound();
    std::function<void(const std::string&)> AlarmSoundChanged;

  private:
    UserSettings settings_;
    SettingsTargets targets_;
    QPointer<QWidget> mainWindow_;
    QList<QPointer<QWidget>> onTopWindows_;
};

}  // namespace quimb
