// "PRAVILA": the dialog where the user sets the alarm sound, six colours, the font of the
// lists and pages, the modem port, stay-on-top and hints. It is also where those
// settings live while the program runs: it loads them from the store once, at start,
// and hands them to every window that registered with Targets().
//
// Colours and the font are held here until OK (stored and applied), Apply (applied
// only) or Cancel (the store's values again, applied). The port and the sound file are
// read from the controls by their users, so a change there counts at once.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <string>

#include "settings/user_settings.h"

class QCheckBox;
class QColorDialog;
class QComboBox;
class QFileDialog;
class QFontDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quimb {

// Puts a shown window into the always-on-top group (on) or takes it out (off), without
// moving, resizing or activating it. A window that is not shown is left as it is.
void SetStayOnTop(QWidget* window, bool on);

// Tool tips for the whole program, on or off.
void ShowHints(bool on);

// The serial devices the port list offers after "COM16": those found on the machine,
// without /dev/ttyS0 to /dev/ttyS15 (they are COM1 to COM16), and the stored device
// first when it is not among them, so that a choice stays shown after its device went.
QStringList ModemDeviceItems(const QStringList& found, const QString& stored);
// The serial ports QSerialPortInfo finds, as device paths.
QStringList SerialPortsOfThisMachine();

class TPropertiesForm : public QDialog {
    Q_OBJECT
  public:
    // mainWindow is the first window that follows "NA VRHU". The dialog is a window of
    // its own (it must open while the main window is hidden in the tray); its owner
    // deletes it.
    explicit TPropertiesForm(QWidget* mainWindow);
    ~TPropertiesForm() override;

    // The settings as the dialog holds them now.
    const UserSettings& Settings() const { return settings_; }
    // Where every window registers what it takes from the settings; applied in the
    // order of registration, after stay-on-top and hints.
    SettingsTargets& Targets() { return targets_; }
    // A further window that follows "NA VRHU" (the schedule window), after the main
    // window and before the dialog itself.
    void AddOnTopWindow(QWidget* window);

    // Loads, shows and applies the stored settings: run once, after the windows have
    // registered.
    void FormCreate();

    void LoadSettings();
    // Stores the thirteen values; a value the store refuses throws std::runtime_error.
    void SaveSettings();
    void ShowSamples();
    void ApplySettings();
    // Plays the alarm sound and returns when it has ended. An empty or missing file
    // falls back to "Quimb95.wav" in the working directory, shown in the edit, so a
    // later OK stores it.
    void PlayAlarmSound();
    // Opens the colour dialog on one of the six colours; the choice is held, not
    // applied.
    void PickColour(TColor UserSettings::*setting);

    // Hides the dialog without taking anything back: the main window hides or exits.
    void CloseDialog();
    // F1 in the dialog.
    std::function<void()> OnHelp;
    // The serial ports of this machine, listed after "COM16" whenever the dialog opens.
    std::function<QStringList()> FindSerialPorts;
    // Brings the ports after "COM16" up to date, keeping the chosen one.
    void RefreshModemDevices();

    // ---- Handlers ---------------------------------------------------------------
    void bCalendarClick() { PickColour(&UserSettings::colourCalendar); }
    void bTreeClick() { PickColour(&UserSettings::colourTree); }
    void bCalculatorClick() { PickColour(&UserSettings::colourCalculator); }
    void bOverdueClick() { PickColour(&UserSettings::colourOverdue); }
    void bComingClick() { PickColour(&UserSettings::colourComingUp); }
    void bTodayClick() { PickColour(&UserSettings::colourToday); }
    void bFontClick();
    void bBrowseClick();
    void bOKClick();
    void bApplyClick() { ApplySettings(); }
    void bCancelClick();

    // ---- Components ---------------------------------------------------------------
    QFrame* Panel = nullptr;
    QGroupBox* gAlarmSound = nullptr;
    QLineEdit* eAlarmSound = nullptr;
    QPushButton* bBrowse = nullptr;
    QGroupBox* ColoursBox = nullptr;
    QLabel* CalSamplePanel = nullptr;
    QLabel* TreeSamplePanel = nullptr;
    QLabel* CalcSamplePanel = nullptr;
    QFrame* SchedSamplePanel = nullptr;
    QLabel* OverdueLabel = nullptr;
    QLabel* OverdueTodayLabel = nullptr;
    QLabel* ComingTodayLabel = nullptr;
    QLabel* ComingLabel = nullptr;
    QPushButton* bCalendar = nullptr;
    QPushButton* bTree = nullptr;
    QPushButton* bCalculator = nullptr;
    QPushButton* bOverdue = nullptr;
    QPushButton* bToday = nullptr;
    QPushButton* bComing = nullptr;
    QGroupBox* gModem = nullptr;
    QComboBox* cbModemPort = nullptr;
    QPushButton* bFont = nullptr;
    QCheckBox* cbOnTop = nullptr;
    QCheckBox* cbHints = nullptr;
    QCheckBox* cbAutostart = nullptr;
    QPushButton* bOK = nullptr;
    QPushButton* bCancel = nullptr;
    QPushButton* bApply = nullptr;
    // The standard dialogs, Qt's own so that they look and work alike everywhere.
    QFileDialog* OpenDialog = nullptr;
    QColorDialog* ColorDialog = nullptr;
    QFontDialog* FontDialog = nullptr;

  protected:
    // Esc and the window manager's close are Cancel: the dialog closes only through
    // its two buttons.
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void BuildDialogs();
    void ModemPortChanged(int index);
    // The device items after "COM16": these, in this order.
    void SetModemDevices(const QStringList& devices);
    // A place of the design, in this font's measure.
    QRect Scaled(int x, int y, int w, int h) const;

    double scale_ = 1.0;
    UserSettings settings_;
    SettingsTargets targets_;
    QPointer<QWidget> mainWindow_;
    QList<QPointer<QWidget>> onTopWindows_;
};

}  // namespace quimb
