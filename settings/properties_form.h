// "PRAVILA": the dialog where the user sets the alarm sound, six colours, the font of the
// lists and pages, the modem port, stay-on-top and hints. Made when the user first opens
// it; the settings live in the SettingsKeeper, of which it edits a copy.
//
// Colours, the font, stay-on-top and hints are held here until OK (stored and applied),
// Apply (applied only) or Cancel (the store's values again, applied). The port and the
// sound file go to the keeper as they change, so a change there counts at once.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>

#include "settings/settings_keeper.h"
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
class QDialogButtonBox;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace quimb {

// The serial devices the port list offers after "COM16": those found on the machine,
// without /dev/ttyS0 to /dev/ttyS15 (they are COM1 to COM16), and the stored device
// first when it is not among them, so that a choice stays shown after its device went.
QStringList ModemDeviceItems(const QStringList& found, const QString& stored);
// The serial ports of this machine, as device paths, sorted.
QStringList SerialPortsOfThisMachine();

class TPropertiesForm : public QDialog {
    Q_OBJECT
  public:
    // Shows the keeper's settings. The dialog is a window of its own (it must open while
    // the main window is hidden in the tray) that follows "NA VRHU" after the keeper's
    // other windows; its owner deletes it, before the keeper.
    explicit TPropertiesForm(SettingsKeeper& keeper);
    ~TPropertiesForm() override;

    // The settings as the dialog holds them now: the keeper's, with the changes not yet
    // applied.
    const UserSettings& Settings() const { return settings_; }

    // The keeper's settings into the dialog's copy and its controls.
    void ShowSettings();
    void ShowSamples();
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
    // The calendar folder's chooser.
    void bSyncFolderClick();
    void bOKClick();
    void bApplyClick();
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
    // The diary kept in step with other calendars through a folder (vdir).
    QGroupBox* gSync = nullptr;
    QLineEdit* eSyncFolder = nullptr;
    QPushButton* bSyncFolder = nullptr;
    QLabel* lEventLength = nullptr;
    QSpinBox* eEventLength = nullptr;
    QPushButton* bOK = nullptr;
    QPushButton* bCancel = nullptr;
    QPushButton* bApply = nullptr;
    // The controls above, scrolled where the screen is too short; the buttons below.
    QScrollArea* PanelScroll = nullptr;
    QDialogButtonBox* Buttons = nullptr;
    // As large as the controls need, within the screen's free area, and inside it.
    void FitScreen();
    QSize NaturalSize() const;
    // The standard dialogs, Qt's own so that they look and work alike everywhere.
    QFileDialog* OpenDialog = nullptr;
    QFileDialog* FolderDialog = nullptr;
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
    SettingsKeeper& keeper_;
    UserSettings settings_;
};

}  // namespace quimb
