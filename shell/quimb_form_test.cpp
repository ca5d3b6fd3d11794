/*
 * Drives the real main window through start-up, ticks, hiding and its dialogs, in a folder that
 * init empties before every test. A test puts the diary or the settings on the disk, makes the
 * window at a fixed time and then moves that time on by hand with Tick, so that minutes, midnights
 * and months pass without waiting. What a start reads therefore has to be written before Make.
 * Results are read back from the window's public parts, the settings and the files, and work that
 * runs beside the window, such as the change of month, is waited for before it is compared.
 */
#include "shell/quimb_form.h"
#include "shell/testing/shell_fixtures.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <fstream>
#include <stdexcept>

#include "calculator/ui/calculator_page.h"
#include "controls/about_add_form.h"
#include "controls/simple_calendar.h"
#include "controls/tray_picture.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/day_page.h"
#include "diary/ui/schedule_form.h"
#include "notes/ui/notes_page.h"
#include "settings/properties_form.h"
#include "settings/settings_store.h"
#include "shell/help_window.h"
#include "text/date_locale.h"

#include "controls/message_box.h"
#include "controls/nice_label.h"

using namespace quimb;
using namespace quimb::testing;

namespace {

// The open pop-ups as "row text".
QStringList Popups(TQuimbForm& form) {
    // The order is that of OpenPopups, and callers compare the whole list, so a pop-up too many,
    // one missing or two swapped all fail. "2 Dentist" is a pop-up for row 2 whose title is
    // "Dentist".
    QStringList popups;
    for (TAlarmForm* popup : form.Alarms->OpenPopups())
        popups << QString::number(popup->AlarmRow) + " " + popup->windowTitle();
    return popups;
}

}  // namespace

// The tests are private slots because QtTest finds them through the meta-object, which is also why
// a class declared in a .cpp file needs its .moc included after it. A slot ending in _data
// supplies the rows for the slot of the same name without that ending.
class QuimbFormTest : public FormTest {
    Q_OBJECT

  public:
    // These are the arguments Make uses when a test names none. Tests that look at the tray icon
    // pass {} instead, which starts the window without the option.
    QuimbFormTest() : FormTest({"-NOTRAY"}) {}

  private slots:
    // QtTest calls this before every test and again before each data row, so no diary or setting
    // of one run reaches the next. A failure here keeps the test itself from running.
    void init() { QVERIFY(EnterEmptyFolder()); }

    // Make gives back a window whose start is finished, so the tray icon can be checked without
    // showing the window first.
    void StartUpBuildsTheWindowAsDesigned() {
        auto form = Make(At(2025, 3, 7, 10, 0, 0), {});
        QCOMPARE(form->windowTitle(), QString("Quimb95"));
        QCOMPARE(form->PageControl->count(), 3);
        QCOMPARE(form->PageControl->tabText(0), QString("KALENDAR"));
        QCOMPARE(form->PageControl->tabText(1), QString("NOTAR / BAZE"));
        QCOMPARE(form->PageControl->tabText(2), QString("DIGITRON"));
        QCOMPARE(form->PageControl->currentWidget(), form->CalendarPage);
        QCOMPARE(form->StatusPanels[0]->minimumWidth(), 94);
        QCOMPARE(form->StatusPanels[1]->minimumWidth(), 40);
        QCOMPARE(form->StatusPanels[2]->minimumWidth(), 50);
        QVERIFY(form->Second.isActive());
        QCOMPARE(form->Second.interval(), 1000);
        // No placement is stored in the empty folder, so these are the built-in place and size.
        QCOMPARE(form->pos(), QPoint(1, 3));
        QCOMPARE(form->size(), QSize(449, 333));
        QVERIFY(!form->NoTray);
        QVERIFY(form->TrayIcon());

        QStringList items;
        // Each entry becomes one string, "-" for a separator and " (off)" after a disabled one, so
        // a single comparison covers order, wording and state. The alarm entry is off because no
        // alarm is waiting.
        for (QAction* a : form->pmMain->actions())
            items << (a->isSeparator() ? "-" : a->text() + (a->isEnabled() ? "" : " (off)"));
        QCOMPARE(items, QStringList({"PRIKAZI &QUIMB", "-", "POTVRDI &ALARM (off)",
                                     "STAVI &PORUKU NA DESKTOP", "-", "PRIKAŽI POD&SETNIK",
                                     "PRIKAŽI PRO&TEKLE ALARME", "&I N F O", "P&OMOC", "-",
                                     "PO&DESAVANJA", "-", "I&ZLAZ"}));
        QCOMPARE(form->pmMain->defaultAction(), form->Restore);

        // Every window carries the program's icon: the tray's page with today's day.
        form->HelpClick();
        // The casts give both list elements one type; without them the loop could not deduce what
        // it runs over.
        for (QWidget* window :
             {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->helpWindow())}) {
            const QIcon icon = window->windowIcon();
            QCOMPARE(icon.availableSizes().size(), 6);
            // QImage equality also compares the pixel format, so the icon's image is converted to
            // a fixed one first. The 7 is the day of the clock's 7 March.
            QCOMPARE(
                icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                DrawTrayPicture(7, true, 2));
        }
    }

    // The tray icon and the calculator's page wait for the first paint, and come at once
    // when the window goes to the tray before it (hidden without a tray icon, the window
    // could not be brought back).
    void SomeOfTheStartWaitsForTheFirstPaint() {
        {
            // Unlike Make, this leaves the start where it stands before the first paint, which is
            // the state the next check needs.
            auto form = MakeUnfinished(At(2025, 3, 7, 10, 0, 0), {});
            QSignalSpy finished(form.get(), &TQuimbForm::StartFinished);
            QVERIFY(!form->TrayIcon() && !form->CalcPage);
            form->show();
            // The paint comes from the event loop, not from show() itself, so the check has to
            // keep the loop running until both parts exist.
            QTRY_VERIFY(form->TrayIcon() && form->CalcPage);
            QVERIFY(form->TrayIcon()->isVisible());
            QCOMPARE(form->CalcPage->parentWidget(), form->CalculatorPage);
            QCOMPARE(finished.count(), 1);
            form->HideToTray();
            // Hiding also completes a start that is still open. This one was complete already, so
            // the signal must not come a second time.
            QCOMPARE(finished.count(), 1);
        }
        auto form = MakeUnfinished(At(2025, 3, 7, 10, 0, 0), {});
        // The window was never shown, so no paint can finish the start. The icon is checked
        // directly afterwards, without running the event loop, because the hide has to make it
        // before it returns.
        form->HideToTray();
        QVERIFY(form->HiddenInTray);
        QVERIFY(form->TrayIcon() && form->TrayIcon()->isVisible());
    }

    // Each expected box is written as "caption|text". The backslashes are doubled for C++, so the
    // text holds \b\i as plain characters before the rejected argument.
    void CommandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("noTray");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("upper") << QStringList{"-NOTRAY"} << true << QStringList{};
        QTest::newRow("mixed case") << QStringList{"-nOtRaY"} << true << QStringList{};
        QTest::newRow("slash") << QStringList{"/NOTRAY"} << false
                               << QStringList{"PORUKA|Invalid Parameter: \\b\\i/NOTRAY"};
        // The desktop entries' option is no unknown parameter, in its own spelling only.
        QTest::newRow("data folder")
            << QStringList{"--data-folder", "-NOTRAY"} << true << QStringList{};
        QTest::newRow("data folder, other case")
            << QStringList{"--DATA-FOLDER"} << false
            << QStringList{"PORUKA|Invalid Parameter: \\b\\i--DATA-FOLDER"};
        // One box per unknown argument, in the order given, and the known one between them still
        // counts. The expected text holds the single byte 8E for the first letter, which is its
        // place in the Windows Central European code page.
        QTest::newRow("two unknown around it")
            << QStringList{"x", "-notray", "Žuta"} << true
            << QStringList{"PORUKA|Invalid Parameter: \\b\\ix",
                           QString::fromLatin1("PORUKA|Invalid Parameter: \\b\\i\x8E") + "uta"};
    }
    void CommandLine() {
        QFETCH(QStringList, args);
        QFETCH(bool, noTray);
        QFETCH(QStringList, boxes);
        // The boxes open while Make is running and are modal, so the closer has to exist before
        // that call or the start would stop at the first box.
        ModalBoxCloser closer;
        auto form = Make(At(2025, 3, 7, 10, 0, 0), args);
        QCOMPARE(form->NoTray, noTray);
        QCOMPARE(form->TrayIcon() == nullptr, noTray);
        QCOMPARE(closer.seen, boxes);
        // Start-up went on after the boxes.
        QVERIFY(form->Second.isActive());
    }

    // Idle, the delay runs to the next full minute plus 2 ms: at 3.5 s that is 60000 - 3500 + 2 =
    // 56502. While blinking it runs to the next full second plus 2 ms: at 3.5 s, 1000 - 500 + 2 =
    // 502.
    void WakesAtWholeSecondsOnlyWhileBlinking_data() {
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("msec");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("delay");
        QTest::newRow("idle, on a minute") << 0 << 0 << false << 60002;
        QTest::newRow("idle, mid minute") << 3 << 500 << false << 56502;
        QTest::newRow("idle, just before the minute") << 59 << 999 << false << 3;
        QTest::newRow("blinking, mid second") << 3 << 500 << true << 502;
        QTest::newRow("blinking, on a second") << 58 << 0 << true << 1002;
    }
    void WakesAtWholeSecondsOnlyWhileBlinking() {
        QFETCH(int, second);
        QFETCH(int, msec);
        QFETCH(bool, pending);
        QFETCH(int, delay);
        auto form = Make(At(2025, 3, 7, 10, 0, 0), {});
        // A TDateTime counts in days, so milliseconds are divided by the 86,400,000 in a day; the
        // decimal point keeps this from being an integer division that gives 0. The clock is moved
        // after Make so that only NextTickDelay sees the odd time.
        clock_->now = At(2025, 3, 7, 10, 0, second) + msec / 86400000.0;
        // Set by hand, as the empty diary has no alarm that could set it.
        form->AlarmPending = pending;
        QCOMPARE(form->NextTickDelay(), delay);
    }

    void AlarmsOfTheMinuteFireOnceCountingRowsAsTheDayPageDoes() {
        // 7 March: a blank row, an alarm, a done entry and a second alarm at 09:30.
        WriteDiary(
            {{SlotIndex(3, 7),
              {"000000", "010930Dentist", "020930Done already", "010930Call Ana", "011000Later"}}});
        // The start falls 40 seconds into the alarms' minute: an alarm belongs to its whole
        // minute, not just to second 0.
        auto form = Make(At(2025, 3, 7, 9, 30, 40));
        // Counting from zero makes the 2 below exactly what the tick adds.
        form->diary().OverdueCount = 0;
        Tick(*form, At(2025, 3, 7, 9, 30, 40));
        // The blank entry is row 1 and the done one row 3. Neither pops up, but both are counted,
        // which puts the alarms at rows 2 and 4. "Later" is for 10:00 and stays quiet.
        QCOMPARE(Popups(*form), QStringList({"2 Dentist", "4 Call Ana"}));
        QCOMPARE(form->diary().OverdueCount, 2);
        QCOMPARE(form->StatusPanels[2]->text(), QString("2 Overdue Events"));
        QVERIFY(form->AlarmPending);
        QVERIFY(form->mAcknowledgeAlarm->isEnabled());
        QCOMPARE(form->StatusPanels[1]->text(), QString("09:30"));
        const QString today =
            DateLocale(DateTextUse::Screen).toString(QDate(2025, 3, 7), "ddd, d MMM yyyy");
        QCOMPARE(form->StatusPanels[0]->text(), today);
        QCOMPARE(form->TodaySlot, SlotIndex(3, 7));
        // The rest of the minute and the next minute fire nothing more.
        Tick(*form, At(2025, 3, 7, 9, 30, 59));
        // The time panel moving to 09:31 shows that this tick was really handled, so the unchanged
        // number of pop-ups is not just a tick that did nothing.
        Tick(*form, At(2025, 3, 7, 9, 31, 0));
        QCOMPARE(Popups(*form).size(), 2);
        QCOMPARE(form->StatusPanels[1]->text(), QString("09:31"));
        form->AcknowledgeAlarm();
        QVERIFY(!form->AlarmPending);
        QVERIFY(!form->mAcknowledgeAlarm->isEnabled());
    }

    // The date is shown in the user's names; the text the notes page pastes into a page
    // takes English names when the user's cannot be held in the 8-bit files.
    void DateNamesFollowTheLocaleAndFitTheFiles_data() {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("todayText");
        QTest::newRow("Serbian Latin")
            << QByteArray("sr_RS.UTF-8@latin") << QString("pet, 7 mar 2025")
            << QByteArray("pet, 7 mar 2025");
        QTest::newRow("Serbian Cyrillic") << QByteArray("sr_RS.UTF-8") << QString("пет, 7 мар 2025")
                                          << QByteArray("Fri, 7 Mar 2025");
        // The byte string is cut after \xF8 because a hex escape takes in every hex digit that
        // follows, and the "e" of the month's name is one.
        QTest::newRow("Czech") << QByteArray("cs_CZ.UTF-8") << QString("pá, 7 bře 2025")
                               << QByteArray(
                                      "p\xE1, 7 b\xF8"
                                      "e 2025");
    }
    void DateNamesFollowTheLocaleAndFitTheFiles() {
        QFETCH(QByteArray, lang);
        QFETCH(QString, shown);
        QFETCH(QByteArray, todayText);
        // LC_ALL belongs to the whole process. Both texts are fetched while the row's language is
        // set and the old value is put back before the comparisons, since a failing QCOMPARE
        // leaves the function at once and would hand the language on to later tests.
        const QByteArray all = qgetenv("LC_ALL");
        qputenv("LC_ALL", lang);
        // No tick follows: the start itself has to fill in the date panel.
        auto form = Make(At(2025, 3, 7, 9, 30, 0));
        const QString shownNow = form->StatusPanels[0]->text();
        const std::string todayNow = form->TodayText();
        qputenv("LC_ALL", all);
        QCOMPARE(shownNow, shown);
        QCOMPARE(QByteArray::fromStdString(todayNow), todayText);
    }

    // Hidden minutes leave the status bar alone; what the restore shows is the present.
    void TheRestoredWindowShowsTheDateAndTimeOfTheRestore() {
        auto form = Make(At(2025, 3, 7, 23, 58, 0), {});
        form->show();
        form->HideToTray();
        QVERIFY(form->HiddenInTray);
        Tick(*form, At(2025, 3, 7, 23, 59, 0));
        Tick(*form, At(2025, 3, 8, 0, 1, 0));
        // The day has changed to 8 March behind the hidden window, so text for the notes must
        // carry the new date although the status bar is not redrawn.
        QCOMPARE(QByteArray::fromStdString(form->TodayText()),
                 DateLocale(DateTextUse::DataFile)
                     .toString(QDate(2025, 3, 8), "ddd, d MMM yyyy")
                     .toLatin1());
        // The clock moves on without a tick, so 00:02 can only appear if the restore reads the
        // time itself. The last tick was at 00:01.
        clock_->now = At(2025, 3, 8, 0, 2, 30);
        form->RestoreFromTray();
        QCOMPARE(form->StatusPanels[0]->text(),
                 DateLocale(DateTextUse::Screen).toString(QDate(2025, 3, 8), "ddd, d MMM yyyy"));
        QCOMPARE(form->StatusPanels[1]->text(), QString("00:02"));
    }

    // An alarm stored with time 0000 has no time of its own. It opens its pop-up like the others,
    // but leaves nothing to acknowledge: AlarmPending stays false and the menu entry stays off.
    void AnUntimedAlarmPopsUpAtMidnightWithoutWaiting() {
        WriteDiary({{SlotIndex(3, 7), {"010000Birthday"}}});
        auto form = Make(At(2025, 3, 7, 0, 0, 5));
        Tick(*form, At(2025, 3, 7, 0, 0, 5));
        QCOMPARE(Popups(*form), QStringList({"1 Birthday"}));
        QVERIFY(!form->AlarmPending);
        QVERIFY(!form->mAcknowledgeAlarm->isEnabled());
    }

    void TheTrayPictureBlinksAndIdleTicksLeaveItAlone() {
        auto form = Make(At(2025, 3, 17, 10, 0, 0), {});
        // The spy is attached after Make, so pictures announced during the start are not counted.
        QSignalSpy pictures(form.get(), &TQuimbForm::TodayPictureChanged);
        Tick(*form, At(2025, 3, 17, 10, 0, 1));
        // A QIcon gets a new cache key when it is replaced or altered, so an equal key after the
        // next two ticks, one of them in a new minute, means the icon was left alone.
        const qint64 shown = form->TrayIcon()->icon().cacheKey();
        Tick(*form, At(2025, 3, 17, 10, 0, 2));
        Tick(*form, At(2025, 3, 17, 10, 1, 3));
        QCOMPARE(form->TrayIcon()->icon().cacheKey(), shown);
        QCOMPARE(form->TrayIcon()->toolTip(), QString("Quimb95: 0 Overdue Events"));

        // From here the parity of the second picks the picture: second 10 gives the empty one,
        // seen as a transparent pixel, and second 11 the page, seen as an opaque one.
        form->AlarmPending = true;
        Tick(*form, At(2025, 3, 17, 10, 1, 10));  // even second: empty
        const QImage empty = form->TrayIcon()->icon().pixmap(16, 16).toImage();
        QCOMPARE(qAlpha(empty.pixel(7, 8)), 0);
        Tick(*form, At(2025, 3, 17, 10, 1, 11));  // odd second: the page
        const QImage page = form->TrayIcon()->icon().pixmap(16, 16).toImage();
        QCOMPARE(qAlpha(page.pixel(7, 14)), 255);
        form->AcknowledgeAlarm();
        Tick(*form, At(2025, 3, 17, 10, 1, 12));
        // Second 12 is even and would be empty if the tray were still blinking; the opaque pixel
        // shows that the acknowledgement ended it.
        QCOMPARE(qAlpha(form->TrayIcon()->icon().pixmap(16, 16).toImage().pixel(7, 14)), 255);
        // The "DANAS" picture follows the visible page only, and only when it changed.
        QCOMPARE(pictures.count(), 1);
    }

    void TheChangeOfMonthRunsAtStartAndAtTheFirstMinuteOfAMonth() {
        // An unlocked entry of January and a locked one.
        WriteDiary({{SlotIndex(1, 20), {"000900Old meeting", "120000Birthday"}}});
        {
            SettingsBatch batch;
            // The stored month equals the clock's February, so the first tick has nothing to
            // change and any file can only come from the tick in March.
            WriteSettingInteger("Month", 2);
        }
        auto form = Make(At(2025, 2, 28, 23, 59, 50));
        Tick(*form, At(2025, 2, 28, 23, 59, 50));
        QVERIFY(!QFile::exists("DiaryOld.txt"));
        Tick(*form, At(2025, 3, 1, 0, 0, 1));
        // The file is written beside the window; the entry leaves the diary once its line
        // is in the file.
        QTRY_VERIFY(!form->diary().DiarySlots[SlotIndex(1, 20)]->Next);
        // The line has date, time, an empty field and the text, separated by tabs, and ends in CR
        // LF.
        QCOMPARE(FileText("DiaryOld.txt"), std::string("20 Jan 2025\t09:00\t\tOld meeting\r\n"));
        SettingsBatch batch;
        // The fallback 99 is no month, so a missing setting cannot pass for the right one.
        QCOMPARE(ReadSettingInteger("Month", 99), 3);
        const TEvents* kept = form->diary().DiarySlots[SlotIndex(1, 20)].get();
        QVERIFY(kept && !kept->Next);
        // The locked entry was stored with the digit 2, which the done entry in the alarms test
        // also carries. After the change of month it is an alarm again.
        QCOMPARE(kept->EventType, std::uint8_t(etAlarm));
    }

    // The change of month finishes after the tick: what is typed on an empty day meanwhile
    // is in the diary afterwards.
    void WhatIsTypedWhileTheChangeOfMonthIsWrittenStays() {
        auto form = Make(At(2025, 3, 31, 23, 59, 0));
        Tick(*form, At(2025, 3, 31, 23, 59, 0));
        // Without a stored month the first tick already starts a change. It has to be over before
        // the tick in April, so that the typing below falls into April's change alone.
        form->WaitForMonthChange();
        Tick(*form, At(2025, 4, 1, 0, 0, 1));
        Diary& diary = form->diary();
        diary.LoadDay(4, 20);  // as the day page does for a day chosen in the calendar
        diary.DisplayedSlot = std::uint16_t(SlotIndex(4, 20));
        // This entry exists only in memory, on a day that was empty when the change began.
        // Finishing the change must not put the empty day back over it.
        diary.GetEntry(1)->Text = "typed";
        form->WaitForMonthChange();
        const TEvents* kept = diary.DiarySlots[SlotIndex(4, 20)].get();
        QVERIFY(kept);
        QCOMPARE(kept->Text, std::string("typed"));
    }

    // The file appears even though the diary has no entries to move out.
    void AFirstStartWithoutTheMonthSettingRollsOver() {
        auto form = Make(At(2025, 3, 7, 10, 0, 0));
        Tick(*form, At(2025, 3, 7, 10, 0, 0));
        form->WaitForMonthChange();
        QVERIFY(QFile::exists("DiaryOld.txt"));
        SettingsBatch batch;
        QCOMPARE(ReadSettingInteger("Month", 99), 3);
    }

    void ThePlacementComesFromTheSettings() {
        {
            SettingsBatch batch;
            WriteSettingInteger("WinLeft", 40);
            WriteSettingInteger("WinTop", 50);
            WriteSettingInteger("WinWidth", 600);
            WriteSettingInteger("WinHeight", 420);
            WriteSettingInteger("WinSplit", 200);
        }
        auto form = Make(At(2025, 3, 7, 10, 0, 0));
        QCOMPARE(form->pos(), QPoint(40, 50));
        QCOMPARE(form->size(), QSize(600, 420));
        // The window holds the stored width until there is a notes page to give it to.
        QCOMPARE(form->NotesTreeWidth, 200);
        // The notes page is made when first shown, with the stored split.
        QVERIFY(!form->NotesPage);
        form->PageControl->setCurrentWidget(form->NotesTreePage);
        QVERIFY(form->NotesPage);
        QCOMPARE(form->NotesPage->TreeWidth(), 200);
    }

    void APlacementOffEveryScreenComesBackOntoOne() {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect::right() is the last column inside the rectangle, hence the + 1. On a screen with
        // columns 0 to 1919, a window 600 wide that lies too far right comes back to 1919 + 1 -
        // 600 = 1320, with its top left at 50.
        const struct {
            int left, top;
            QPoint expected;
        } cases[] = {
            {-30000, -30000, free.topLeft()},
            {free.right() + 5000, 50, QPoint(free.right() + 1 - 600, 50)},
            {40, 50, QPoint(40, 50)},  // on the screen: kept as it was
        };
        // The cases share one folder, as init does not run between them, so each writes all four
        // values anew before its window is made.
        for (const auto& c : cases) {
            {
                SettingsBatch batch;
                WriteSettingInteger("WinLeft", c.left);
                WriteSettingInteger("WinTop", c.top);
                WriteSettingInteger("WinWidth", 600);
                WriteSettingInteger("WinHeight", 420);
            }
            auto form = Make(At(2025, 3, 7, 10, 0, 0));
            QCOMPARE(form->pos(), c.expected);
        }
    }

    void KeysSwitchPagesOpenHelpAndPagesKeepTheirFocus() {
        auto form = Make(At(2025, 3, 7, 10, 0, 0));
        // The added fields give the pages controls with a known focus, so that the test can tell
        // which one a page returns to.
        auto* inDiary = new QLineEdit(form->CalendarPage);
        form->CalendarPage->layout()->addWidget(inDiary);
        auto* inNotes = new QLineEdit(form->NotesTreePage);
        auto* alsoInNotes = new QLineEdit(form->NotesTreePage);
        form->NotesTreePage->layout()->addWidget(inNotes);
        form->NotesTreePage->layout()->addWidget(alsoInNotes);
        form->show();
        form->activateWindow();
        // Qt reports a focus widget only for the active window, so the focus checks below would
        // see none without this wait.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        inDiary->setFocus();

        // Going backwards from the first page wraps round to the last; the Ctrl+Tab after it wraps
        // forwards again.
        QTest::keyClick(inDiary, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->PageControl->currentWidget(), form->CalculatorPage);
        // Keys go where the focus is, the window itself when no control has it.
        const auto focused = [&]() -> QWidget* {
            return QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        };
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl->currentWidget(), form->CalendarPage);
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl->currentWidget(), form->NotesTreePage);

        // The second field is chosen on purpose: if the page merely focused its first control on
        // return, the last focus check would find inNotes instead.
        alsoInNotes->setFocus();
        QTest::keyClick(alsoInNotes, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->PageControl->currentWidget(), form->CalendarPage);
        QCOMPARE(QApplication::focusWidget(), inDiary);
        QTest::keyClick(inDiary, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), alsoInNotes);

        // F1 opens help at the page's context and the key still reaches the control.
        QTest::keyClick(alsoInNotes, Qt::Key_F1);
        QVERIFY(form->helpWindow() && form->helpWindow()->isVisible());
        QCOMPARE(form->helpWindow()->Browser()->source().fragment(), QString("context5"));
        // The notes page is still in front, but help asked for this way opens at context1, not at
        // the page's own context5.
        form->HelpClick();
        QCOMPARE(form->helpWindow()->Browser()->source().fragment(), QString("context1"));
        QVERIFY(form->helpWindow()->Browser()->toPlainText().contains("DIGITRON"));
    }

    void TheStoredSettingsReachTheWindowsAndTheDialogsCloseWithTheWindow() {
        {
            SettingsBatch batch;
            // Colours are stored with blue in the high byte and red in the low one: 0x00112233 is
            // red 33, green 22, blue 11, and 0x00FF0000 is pure blue. The QColor values below are
            // in the usual red, green, blue order.
            WriteSettingInteger("ColourCalendar", 0x00112233);
            WriteSettingInteger("ColourOverdue", 0x00FF0000);
            WriteSettingInteger("FontSize", 14);
            WriteSettingInteger("OnTop", 1);
            WriteSettingInteger("ShowHints", 0);
        }
        auto form = Make(At(2025, 3, 7, 10, 0, 0));
        // A start makes no properties dialog: the settings are loaded without it.
        QVERIFY(!form->PropertiesForm);
        // The list of top-level widgets includes hidden ones, so a dialog made but not shown would
        // be found as well.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TPropertiesForm*>(w));
        QVERIFY(form->Keeper->Settings().onTop);
        QVERIFY(!form->Keeper->Settings().showHints);
        // Nor the windows and the page a start does not show (made later, they take the
        // settings as they stand: the schedule and find tests). A stored "OnTop" holds from
        // the start, for the window and for a window made later.
        QVERIFY(!form->NotesPage && !form->ScheduleForm && !form->FindForm);
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(form->MakeScheduleForm()->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(form->DayPage->Calendar->CalColor(), TColor(0x00112233));
        const QFont font = SettingsFont(form->Keeper->Settings());
        QCOMPARE(font.pointSize(), 14);
        QCOMPARE(form->DayPage->CalendarGrid->font(), font);
        QCOMPARE(form->DayPage->CalendarGrid->verticalHeader()->defaultSectionSize(),
                 SettingsRowHeight(font));
        // The alarm pop-up's time takes "ColourOverdue" from the dialog.
        form->ShowAlarm("ring", 1);
        QCOMPARE(
            form->Alarms->OpenPopups().constFirst()->Time->palette().color(QPalette::WindowText),
            QColor(0, 0, 255));

        form->show();
        form->Properties->trigger();
        form->About->trigger();
        QVERIFY(form->PropertiesForm->isVisible());
        // Its first opening shows the stored values.
        QVERIFY(form->PropertiesForm->cbOnTop->isChecked());
        QVERIFY(!form->PropertiesForm->cbHints->isChecked());
        QCOMPARE(form->PropertiesForm->CalSamplePanel->palette().color(QPalette::Window),
                 QColor(0x33, 0x22, 0x11));
        // The dialog is made only now, long after the settings were loaded, and has to start from
        // the keeper's values, not from defaults.
        QCOMPARE(form->PropertiesForm->Settings(), form->Keeper->Settings());
        QVERIFY(form->AboutAddForm->isVisible());
        form->HideToTray();
        QVERIFY(!form->PropertiesForm->isVisible());
        QVERIFY(!form->AboutAddForm->isVisible());
    }

    void AnErrorNoHandlerCaughtIsShownAndTheProgramGoesOn() {
        // Throwing from event() lets the exception leave Qt's delivery of the event, where only
        // the application's own handler can still catch it.
        struct Thrower : QObject {
            bool event(QEvent*) override {
                throw std::runtime_error("Floating point division by zero");
            }
        } thrower;
        ModalBoxCloser closer;
        QEvent event(QEvent::User);
        // The event counts as not handled, and sendEvent returns normally instead of letting the
        // exception through.
        QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
        QCOMPARE(closer.seen, QStringList{"Quimb95|Floating point division by zero."});
        // A text ending in a letter or a digit gets a full stop; one that ends in a quotation mark
        // is shown as it is.
        QCOMPARE(ErrorBoxText("Division by zero"), std::string("Division by zero."));
        QCOMPARE(ErrorBoxText("Value 7"), std::string("Value 7."));
        QCOMPARE(ErrorBoxText("Failed to set data for 'WinTop'"),
                 std::string("Failed to set data for 'WinTop'"));
        QCOMPARE(ErrorBoxText(""), std::string(""));
    }
};

int main(int argc, char** argv) {
    return quimb::testing::RunFormTest<QuimbFormTest>(argc, argv);
}

#include "quimb_form_test.moc"
