// The main window's tray icon and its menu (the window menu shows the same commands):
// the icon's picture and tip, and the commands' handlers.
#include "shell/quimb_form.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>

#include "controls/about_add_form.h"
#include "controls/tray_picture.h"
#include "diary/ui/day_page.h"
#include "diary/ui/old_entries_file.h"
#include "settings/properties_form.h"

namespace quimb {

// Must run before CreateTray, which hands pmMain to the icon.
void TQuimbForm::BuildTrayMenu() {
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    // Gives the action its object name and connects it to a member function. The handlers take no
    // argument, so Qt drops the checked flag that triggered carries.
    const auto item = [this](const char* name, const QString& caption, auto handler) {
        QAction* action = pmMain->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    Restore = item("Restore", tr("PRIKAZI &QUIMB"), &TQuimbForm::RestoreClick);
    pmMain->setDefaultAction(Restore);
    pmMain->addSeparator();
    mAcknowledgeAlarm =
        item("mAcknowledgeAlarm", tr("POTVRDI &ALARM"), &TQuimbForm::mAcknowledgeAlarmClick);
    mAcknowledgeAlarm->setEnabled(false);
    MenuReminder =
        item("MenuReminder", tr("STAVI &PORUKU NA DESKTOP"), &TQuimbForm::MenuReminderClick);
    pmMain->addSeparator();
    ShowSched = item("ShowSched", tr("PRIKAŽI POD&SETNIK"), &TQuimbForm::ScheduleButtonClick);
    MenuDiaryOld =
        item("MenuDiaryOld", tr("PRIKAŽI PRO&TEKLE ALARME"), &TQuimbForm::MenuDiaryOldClick);
    About = item("About", tr("&I N F O"), &TQuimbForm::AboutClick);
    Help = item("Help", tr("P&OMOC"), &TQuimbForm::HelpClick);
    pmMain->addSeparator();
    Properties = item("Properties", tr("PO&DESAVANJA"), &TQuimbForm::PropertiesClick);
    pmMain->addSeparator();
    Exit = item("Exit", tr("I&ZLAZ"), &TQuimbForm::ExitClick);
}

void TQuimbForm::CreateTray() {
    tray_ = new QSystemTrayIcon(this);
    tray_->setObjectName(QStringLiteral("TrayIcon"));
    tray_->setContextMenu(pmMain);
    // Trigger is a plain click. Other reasons, such as a double click or the request for the
    // context menu, do nothing here.
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            RestoreClick();
    });
    // Comes after tray_ is set, since UpdateTrayIcon returns early without it, and before show(),
    // so that the icon has its picture when it appears.
    UpdateTrayIcon(true);
    tray_->show();
}

void TQuimbForm::UpdateTrayIcon(bool visible) {
    if (NoTray || !tray_)
        return;
    // Most ticks change nothing: the picture goes to the tray only when it differs.
    const int key = visible ? int(diary_.TodayDay) : -1;
    // The key is the day shown, or -1 for the hidden picture. Going from 7 to hidden and back
    // gives 7, -1, 7, so both changes reach the tray. If the day turns to 8 while hidden, the key
    // stays -1 and the 8 is drawn at the next visible call.
    if (key != trayPictureKey_) {
        tray_->setIcon(quimb::TrayIcon(diary_.TodayDay, visible));
        trayPictureKey_ = key;
        // Hiding leaves todayPicture_ alone and emits nothing, so receivers keep the last day's
        // picture.
        if (visible) {
            todayPicture_ = TodayPictureIcon(diary_.TodayDay);
            emit TodayPictureChanged(todayPicture_);
        }
    }
    // A change to the status panel or to dataUnsaved_ reaches the tip only if trayTipDirty_ is set
    // as well. The second check, against trayTip_, spares the tray a tip with the same text.
    if (trayTipDirty_) {
        trayTipDirty_ = false;
        QString tip = QStringLiteral("Quimb95: ") + StatusPanels[2]->text();
        if (dataUnsaved_)
            tip += tr(" - data unsaved");
        if (tip != trayTip_) {
            trayTip_ = tip;
            tray_->setToolTip(tip);
        }
    }
}

void TQuimbForm::MenuReminderClick() {
    Alarms->MenuReminderClick(nullptr);
}

void TQuimbForm::ScheduleButtonClick() {
    DayPage->ScheduleButtonClick();
}

void TQuimbForm::AboutClick() {
    // Made at the first use and then kept, so later clicks bring the same window forward. OnHelp
    // holds this form's pointer and must not be called after the form is gone.
    if (!AboutAddForm) {
        AboutAddForm = new TAboutAddForm();
        AboutAddForm->OnHelp = [this] { ShowHelp(8); };
    }
    AboutAddForm->show();
    AboutAddForm->raise();
    AboutAddForm->activateWindow();
}

void TQuimbForm::PropertiesClick() {
    // Made once, like the About window. Keeper is dereferenced here, so it must be set before the
    // first click.
    if (!PropertiesForm) {
        PropertiesForm = new TPropertiesForm(*Keeper);
        PropertiesForm->OnHelp = [this] { ShowHelp(7); };
    }
    PropertiesForm->show();
    PropertiesForm->raise();
    PropertiesForm->activateWindow();
}

void TQuimbForm::MenuDiaryOldClick() {
    // A relative path is resolved against the current folder at the time of the click.
    const QString path =
        QFileInfo(QString::fromStdString(diary_.OldEntriesPath().string())).absoluteFilePath();
    OldEntriesOpener{}.Open(path, this);
}

}  // namespace quimb
