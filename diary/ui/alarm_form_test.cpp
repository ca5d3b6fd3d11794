/*
 * Checks the strips that show alarms and reminder notes, driving real widgets with simulated
 * clicks, keys and pointer moves. A test passes a FakeHost to an AlarmPopups, raises strips
 * through ShowAlarm or the reminder input box, and then looks both at the returned TAlarmForm and
 * at what the host has recorded. The host's clock supplies the time and date a strip carries, so
 * it must be set before the strip is raised. Each test builds its own host and popups and shares
 * only the application object with the others. Closed strips may linger until deferred deletions
 * are flushed, so tests about lifetime flush them before looking.
 */
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>
#include <string>
#include <vector>

#include "diary/ui/alarm_form.h"
#include "diary/ui/calendar_images.h"

using namespace quimb;

namespace {

// Stands in for the program around the popups: it answers their questions from plain fields that a
// test can change at any moment, and records their calls for checking afterwards.
struct FakeHost : AlarmHost {
    int acknowledged = 0;
    // Runs parallel to gotoKeys: GotoEvent appends to both, so the same index in each belongs to
    // the same call.
    std::vector<std::pair<int, TDateTime>> gotos;
    std::vector<EntryKey> gotoKeys;
    // The fraction of the date agrees with the hour and minute: 9.5 hours / 24 = 0.3958333.
    AlarmClock clock{9, 30, 45721.3958333};
    void AcknowledgeAlarm() override { ++acknowledged; }
    void GotoEvent(int row, TDateTime date, const EntryKey& entry) override {
        gotos.emplace_back(row, date);
        gotoKeys.push_back(entry);
    }
    AlarmClock AlarmClockNow() const override { return clock; }
    // Empty unless a test sets it, and an empty rectangle intersects nothing, so by default no
    // area is reserved.
    QRect keepClear;
    QRect KeepClear() const override { return keepClear; }
};

// Objects released with deleteLater go only when an event loop handles their deletion, and a test
// body does not return to one by itself. The null receiver flushes the pending deletions of all
// objects, so a QPointer checked afterwards tells whether a strip was really released.
void DeleteClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// QTest runs each private slot as a test of its own; a slot whose name ends in _data instead fills
// the table for the slot named before the suffix, which then runs once per row. A failed QCOMPARE
// or QVERIFY returns from the slot at once, so later checks in it may rely on the earlier ones.
class AlarmFormTest : public QObject {
    Q_OBJECT
  private slots:
    void stripsStackDownTheLeftEdgeAndWrapPast600() {
        FakeHost host;
        AlarmPopups popups(host);
        const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        TAlarmForm* first = popups.ShowAlarm("one", 1);
        TAlarmForm* second = popups.ShowAlarm("two", 2);
        TAlarmForm* third = popups.ShowAlarm("three", 3);
        QCOMPARE(first->pos(), origin);
        for (TAlarmForm* f : {first, second, third})
            QCOMPARE(f->frameGeometry().left(), origin.x());
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 4.
        // A strip at top 0 that is 26 high has its bottom at 25, so the next one starts at 30.
        QCOMPARE(second->frameGeometry().top(), first->frameGeometry().bottom() + 1 + 4);
        QCOMPARE(third->frameGeometry().top(), second->frameGeometry().bottom() + 1 + 4);

        // Keep raising until the next top passes 600: the one after starts at the top again.
        int expectedTop = third->y() - origin.y() + third->height() + 4;
        // Counts the three strips already up; they all stay open and enter the total checked at
        // the end.
        int shown = 3;
        // The limit is inclusive: a strip may still start at exactly 600. With strips 26 high the
        // tops run 0, 30, 60 up to 600, and the next would be 630, so it goes back to 0.
        while (expectedTop <= 600) {
            TAlarmForm* f = popups.ShowAlarm("more", 1);
            QCOMPARE(f->y() - origin.y(), expectedTop);
            expectedTop += f->height() + 4;
            ++shown;
        }
        // The value is an offset from the top of the free screen, not a screen coordinate: 0 here
        // goes with a strip placed at origin.
        QCOMPARE(popups.NextAlarmTop(), 0);
        QCOMPARE(popups.ShowAlarm("again", 1)->pos(), origin);
        // The extra one is the strip raised in the line above; going back to the top closes none
        // of the older strips it may cover.
        QCOMPARE(popups.OpenPopups().size(), shown + 1);
    }

    // Row 0 marks a reminder note, which has no diary entry to go to; rows above 0 are alarms. The
    // midnight case separates 00:00, shown as no time at all, from 00:05, which must still appear.
    void partsOfTheStrip_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("timeText");
        QTest::addColumn<bool>("gotoShown");
        QTest::newRow("alarm at 09:30") << 9 << 30 << 4 << "09:30" << true;
        QTest::newRow("untimed alarm at midnight") << 0 << 0 << 1 << "" << true;
        QTest::newRow("note at 00:05") << 0 << 5 << 0 << "00:05" << false;
        QTest::newRow("note at 23:59") << 23 << 59 << 0 << "23:59" << false;
    }
    void partsOfTheStrip() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, row);
        QFETCH(QString, timeText);
        QFETCH(bool, gotoShown);
        FakeHost host;
        // The fraction .25 means 06:00 and matches none of the table's times, so the AlarmDate
        // check shows that the host's date is taken as it is, not rebuilt from hour and minute.
        host.clock = {hour, minute, 45721.25};
        AlarmPopups popups(host);
        TAlarmForm* f = popups.ShowAlarm("Dentist", row);
        QCOMPARE(f->Time->text(), timeText);
        QCOMPARE(f->bGotoEvent->isVisible(), gotoShown);
        QVERIFY(f->bClose->isVisible());
        QCOMPARE(f->AlarmRow, row);
        QCOMPARE(f->AlarmDate, 45721.25);
        // The label pads the text with a blank on each side; the window title and the accessible
        // name carry it without them.
        QCOMPARE(f->Message->text(), QStringLiteral(" Dentist "));
        QCOMPARE(f->windowTitle(), QStringLiteral("Dentist"));
        QCOMPARE(f->bGotoEvent->toolTip(), QStringLiteral("SKOK NA ZAPIS U DNEVNIKU"));
        QCOMPARE(f->bClose->toolTip(), QStringLiteral("OBRISATI PORUKU"));
        QCOMPARE(f->Time->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // The expected picture is made for the strip's own pixel ratio, since on a scaled screen a
        // pixmap for ratio 1 would differ in size.
        QCOMPARE(f->Image->pixmap().toImage(),
                 CalendarImagePixmap(ciRingingAlarm, f->devicePixelRatioF()).toImage());
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(f->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::ToolTipBase));
        // The strip is exactly as wide as its parts.
        const int parts =
            f->Image->width() + f->Time->width() + f->Message->width() + f->ClosePanel->width();
        // The frame's line is drawn on both the left and the right side, so it counts twice.
        QCOMPARE(f->width(), parts + 2 * f->lineWidth());
        // The panel shrinks with the hidden button: 50 wide with both buttons, 25 with the close
        // button alone.
        QCOMPARE(f->ClosePanel->width(), gotoShown ? 50 : 25);
        // A screen reader gets a notification with the time and the text, and buttons
        // named by their hints.
        QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(f);
        QCOMPARE(strip->role(), QAccessible::Notification);
        // An alarm at 09:30 reads "09:30 Dentist"; without a time there must be no leading blank
        // either.
        QCOMPARE(strip->text(QAccessible::Name),
                 timeText.isEmpty() ? QStringLiteral("Dentist") : timeText + " Dentist");
        QCOMPARE(strip->text(QAccessible::Description),
                 row > 0 ? QStringLiteral("alarm") : QStringLiteral("reminder note"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f->bClose)->text(QAccessible::Name),
                 QStringLiteral("OBRISATI PORUKU"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f->bGotoEvent)->text(QAccessible::Name),
                 QStringLiteral("SKOK NA ZAPIS U DNEVNIKU"));
    }

    void timeColourComesFromTheSettingsInBgrOrder() {
        FakeHost host;
        AlarmPopups popups(host);
        // Before any settings are applied: the default, red.
        QCOMPARE(popups.ShowAlarm("r", 1)->Time->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        UserSettings settings;
        settings.colourOverdue = 0x00FF8000;  // blue 255, green 128, red 0
        popups.ApplySettings(settings);
        // Red sits in the lowest byte, so 0x00FF8000 gives red 0x00, green 0x80 = 128 and blue
        // 0xFF. Read in Qt's usual RGB order it would wrongly come out as (255, 128, 0).
        QCOMPARE(popups.ShowAlarm("x", 1)->Time->palette().color(QPalette::WindowText),
                 QColor(0, 128, 255));
        // A system colour (top bit set): the window text.
        settings.colourOverdue = 0x80000008u;
        popups.ApplySettings(settings);
        QCOMPARE(popups.ShowAlarm("y", 1)->Time->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Text));
    }

    void messageShowsAsTypedAndWidensTheStrip() {
        FakeHost host;
        AlarmPopups popups(host);
        // Windows-1250 bytes: 0x8A is "Š", 0x9E is "ž".
        TAlarmForm* f = popups.ShowAlarm("Tom & Jerry <b>\x8A\x9E</b>", 1);
        // Wrapping may turn a blank into a line break, depending on font and screen; turning
        // breaks back into blanks keeps the comparison independent of where the lines end.
        QCOMPARE(f->Message->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QStringLiteral(" Tom & Jerry <b>\u0160\u017E</b> "));
        // A QLabel left to detect the format itself could take the <b> for markup and swallow it.
        QCOMPARE(f->Message->textFormat(), Qt::PlainText);
        QCOMPARE(f->windowTitle(), QStringLiteral("Tom & Jerry <b>\u0160\u017E</b>"));
        TAlarmForm* shortOne = popups.ShowAlarm("T", 1);
        QVERIFY(f->width() > shortOne->width());
    }

    void aTextWiderThanTheScreenIsCutShortKeepingTheButtonsOnIt() {
        FakeHost host;
        AlarmPopups popups(host);
        // One unbroken word, so there is no blank to wrap at and far too much text to fit even
        // when broken anywhere.
        const std::string longText(3000, 'W');
        TAlarmForm* f = popups.ShowAlarm(longText, 2);
        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(f->frameGeometry().right() <= desk.right());
        QVERIFY(desk.contains(f->bClose->mapToGlobal(f->bClose->rect().center())));
        QVERIFY(f->Message->text().endsWith(QChar(0x2026)));
        QCOMPARE(f->Message->toolTip(), QString::fromStdString(longText));
        QCOMPARE(f->windowTitle(), QString::fromStdString(longText));
        // The hint holds the whole text only when the label had to cut it, so an empty hint means
        // that nothing is missing.
        QVERIFY(popups.ShowAlarm("W", 1)->Message->toolTip().isEmpty());
    }

    void closeButtonAcknowledgesAndReleasesThePopup() {
        FakeHost host;
        AlarmPopups popups(host);
        QPointer<TAlarmForm> f = popups.ShowAlarm("Call Ana", 2);
        QTest::mouseClick(f->bClose, Qt::LeftButton);
        QCOMPARE(host.acknowledged, 1);
        QVERIFY(host.gotos.empty());
        // Straight after the click the strip may be destroyed already or merely hidden and waiting
        // for its deletion; both are accepted here, and only after the flush must it be gone.
        QVERIFY(f.isNull() || !f->isVisible());
        DeleteClosed();
        QVERIFY(f.isNull());
        QVERIFY(popups.OpenPopups().isEmpty());
    }

    void gotoButtonAcknowledgesLeadsToTheEntryAndStays() {
        FakeHost host;
        host.clock = {9, 30, 45721.3958333};
        AlarmPopups popups(host);
        const EntryKey meeting{930, "Meeting", 1};
        QPointer<TAlarmForm> f = popups.ShowAlarm("Meeting", 7, meeting);
        // Moving the clock after the strip is up proves that the jump uses the date noted when it
        // was raised: 45721.3958333 must come back, not 45722.5.
        host.clock = {10, 15, 45722.5};  // the day has been left since
        QTest::mouseClick(f->bGotoEvent, Qt::LeftButton);
        QCOMPARE(host.acknowledged, 1);
        QCOMPARE(host.gotos.size(), size_t(1));
        QCOMPARE(host.gotos[0].first, 7);
        QCOMPARE(host.gotos[0].second, 45721.3958333);
        QVERIFY(host.gotoKeys[0] == meeting);
        // Without the flush, a strip already marked for deletion would still pass the checks
        // below.
        DeleteClosed();
        QVERIFY(!f.isNull());
        QVERIFY(f->isVisible());
    }

    void popupNeverTakesTheFocus() {
        FakeHost host;
        AlarmPopups popups(host);
        QPointer<TAlarmForm> f = popups.ShowAlarm("Alarm", 3);
        // What keeps the window system from activating it (the offscreen platform used
        // here activates every window it shows, so the whole program's tests check that).
        QVERIFY(f->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(f->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        // The casts give the braced list a single element type, which the loop needs because the
        // three pointers differ in class.
        for (QWidget* w : {static_cast<QWidget*>(f.data()), static_cast<QWidget*>(f->bGotoEvent),
                           static_cast<QWidget*>(f->bClose)})
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);

        // Even with the strip active, the keys of someone typing reach no button of it.
        f->activateWindow();
        // Gives the activation request time to be handled before keys are sent.
        QTest::qWait(10);
        for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab})
            QTest::keyClick(f->windowHandle(), Qt::Key(key));
        // Qt's letter key codes are those of the capitals, so "h" is sent as Key_H; the blank
        // keeps its code and is Key_Space.
        for (char c : std::string("hello "))
            QTest::keyClick(f->windowHandle(), Qt::Key(QChar(c).toUpper().unicode()));
        DeleteClosed();
        QVERIFY(!f.isNull());
        QVERIFY(f->isVisible());
        QCOMPARE(host.acknowledged, 0);
        QVERIFY(host.gotos.empty());
        QVERIFY(!f->bGotoEvent->hasFocus() && !f->bClose->hasFocus());

        // A click acts but leaves the focus where it was.
        QTest::mouseClick(f->bGotoEvent, Qt::LeftButton);
        // The button does work, so the empty record before the click was due to the keys not
        // reaching it.
        QCOMPARE(host.gotos.size(), size_t(1));
        QVERIFY(!f->bGotoEvent->hasFocus());
    }

    void hintsShowOverTheStripThoughItIsNeverActive() {
        FakeHost host;
        AlarmPopups popups(host);
        TAlarmForm* f = popups.ShowAlarm(std::string(300, 'W'), 2);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The user works in another window while the strip is up.
        QWidget elsewhere;
        // Qt by default shows tool tips only in the active window, so the strip has to lose that
        // status for the check to mean anything.
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QVERIFY(!f->isActiveWindow());

        const std::pair<QWidget*, QString> hints[] = {
            {f->bGotoEvent, QStringLiteral("SKOK NA ZAPIS U DNEVNIKU")},
            {f->bClose, QStringLiteral("OBRISATI PORUKU")},
            {f->Message, QString(300, QLatin1Char('W'))},  // cut short, whole in the hint
        };
        for (const auto& [part, hint] : hints) {
            // The previous hint must be gone first, or the wait for a visible one would succeed at
            // once with the old text.
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            // The hint comes only after a delay from the pointer's move, so the next line polls
            // for it.
            QTest::mouseMove(part, QPoint(5, 5));
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), hint);
        }
        QToolTip::hideText();
    }

    void dragAnywhereMovesTheStrip() {
        FakeHost host;
        AlarmPopups popups(host);
        TAlarmForm* f = popups.ShowAlarm("Drag me", 1);
        const QPoint start = f->pos();
        const QPoint inMessage = f->Message->mapTo(f, QPoint(3, 3));
        const QPoint global = f->mapToGlobal(inMessage);
        // The press goes to the label while the move and release go to the strip, so a press on
        // one of its parts must be enough to start dragging the whole.
        QMouseEvent press(QEvent::MouseButtonPress, inMessage, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->Message, &press);
        // A move changes no button, hence NoButton, but the left one is still reported as held;
        // the release below reports the reverse.
        QMouseEvent move(QEvent::MouseMove, inMessage + QPoint(40, 30), global + QPoint(40, 30),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, inMessage + QPoint(40, 30),
                            global + QPoint(40, 30), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f, &release);
        QCOMPARE(f->pos(), start + QPoint(40, 30));
    }

    // A long text wraps within a third of the free screen, below what the strips keep
    // clear of (the main window's title bar), and never reaches past the free screen.
    void longTextsWrapInsideTheFreeScreenClearOfTheTitleBar() {
        FakeHost host;
        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        // Covers the corner where the first strip would otherwise go, so the strip has to start
        // lower.
        host.keepClear = QRect(desk.left(), desk.top(), 500, 30);
        AlarmPopups popups(host);
        std::string words;
        // Six times 29 characters make 174, enough for several lines at about 30 characters each.
        for (int i = 0; i < 6; ++i) words += "Appointment with the dentist ";
        TAlarmForm* f = popups.ShowAlarm(words, 1);
        // About a third: on a small screen (the test's is 800 wide) a line still holds 30
        // characters.
        const int bound = std::max(desk.width() / 3,
                                   f->width() - f->Message->width() +
                                       30 * QFontMetrics(f->Message->font()).averageCharWidth());
        // On an 800-wide screen a third is 266 pixels. The other bound is the width of everything
        // but the message plus 30 average characters, and the larger of the two applies.
        QVERIFY2(f->width() <= bound, qPrintable(QString::number(f->width())));
        QVERIFY(f->Message->text().count(QLatin1Char('\n')) >= 2);  // wrapped, not cut
        QVERIFY(f->Message->toolTip().isEmpty());
        QVERIFY(desk.contains(f->frameGeometry()));
        QVERIFY(!f->frameGeometry().intersects(host.keepClear));
        // Word by word: no line starts or ends inside a word.
        for (const QString& line : f->Message->text().split(QLatin1Char('\n')))
            QVERIFY2(!line.endsWith(QStringLiteral("Appoin")), qPrintable(line));
        // The next strips follow below, and wrap to the top before the free screen ends.
        for (int i = 0; i < 12; ++i) {
            TAlarmForm* next = popups.ShowAlarm(words, 1);
            QVERIFY(desk.contains(next->frameGeometry()));
            QVERIFY(!next->frameGeometry().intersects(host.keepClear));
        }
        // A word longer than a line breaks anywhere rather than run past the strip.
        bool cut = true;
        const QFont font;
        const QString wrapped = WrapToWidth(QString(200, QLatin1Char('W')), font, 100, 50, &cut);
        // The flag starts as true, so it can only be false here if WrapToWidth wrote it.
        QVERIFY(!cut);
        for (const QString& line : wrapped.split(QLatin1Char('\n')))
            QVERIFY(QFontMetrics(font).horizontalAdvance(line) <= 100);
        // With the breaks removed all 200 letters are back: none was dropped and no hyphen was
        // added.
        QCOMPARE(QString(wrapped).remove(QLatin1Char('\n')), QString(200, QLatin1Char('W')));
    }

    void reminderInputBoxIsWideEnoughForItsTitle() {
        FakeHost host;
        AlarmPopups popups(host);
        int width = 0, needed = 0;
        // Must be queued before MenuReminderClick, which does not return until the box closes; the
        // function then runs inside the box's own event loop. If it finds no box, both widths stay
        // 0 and the check at the end fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            width = box->width();
            QFont title = box->font();
            title.setBold(true);
            needed = QFontMetrics(title).horizontalAdvance(box->windowTitle());
            box->reject();
        });
        popups.MenuReminderClick(nullptr);
        // Leaves at least 100 pixels beside the title measured in bold: a title 200 wide needs a
        // box of 300 or more.
        QVERIFY2(width >= needed + 100,
                 qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    // An empty text that is confirmed counts like a cancel: no strip appears.
    void reminderNoteFromTheInputBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("shown");
        QTest::newRow("confirmed") << "Buy milk & bread" << true << true;
        QTest::newRow("confirmed empty") << "" << true << false;
        QTest::newRow("cancelled") << "Buy milk" << false << false;
    }
    void reminderNoteFromTheInputBox() {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(bool, shown);
        FakeHost host;
        host.clock = {14, 5, 45721.5868};
        AlarmPopups popups(host);
        QString caption, prompt, preset;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Read before the typed text replaces it, so preset is what the box offered when it
            // opened.
            caption = box->windowTitle();
            prompt = box->labelText();
            preset = box->textValue();
            box->setTextValue(typed);
            accept ? box->accept() : box->reject();
        });
        popups.MenuReminderClick(nullptr);
        QCOMPARE(caption, QStringLiteral("Make a Stick-On Reminder Note"));
        QCOMPARE(prompt, QStringLiteral("Enter the Message"));
        QCOMPARE(preset, QString());
        const QList<TAlarmForm*> open = popups.OpenPopups();
        QCOMPARE(open.size(), shown ? 1 : 0);
        if (shown) {
            // The text of the input box goes through the same padding as an alarm's, and its "&"
            // stays as typed.
            QCOMPARE(open[0]->Message->text(), QLatin1Char(' ') + typed + QLatin1Char(' '));
            QCOMPARE(open[0]->Time->text(), QStringLiteral("14:05"));
            QCOMPARE(open[0]->AlarmRow, 0);
            QVERIFY(!open[0]->bGotoEvent->isVisible());
            QTest::mouseClick(open[0]->bClose, Qt::LeftButton);
            QCOMPARE(host.acknowledged, 1);  // closing a note acknowledges too
        }
    }

    void openPopupsGoWithTheirOwner() {
        FakeHost host;
        QPointer<TAlarmForm> f;
        {
            AlarmPopups popups(host);
            f = popups.ShowAlarm("left open", 1);
        }
        // No flush comes before this check: the owner's destructor has to delete the open strips
        // directly, not leave them for the event loop.
        QVERIFY(f.isNull());
    }
};

int main(int argc, char** argv) {
    // The settings go to a folder of this run, never to the user's own.
    QTemporaryDir config;
    // Set before the application object exists, so that no settings path can have been worked out
    // from the old value. The folder is declared before the application and therefore outlives it.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    AlarmFormTest test;
    // The result is the exit code, 0 when no test failed.
    return QTest::qExec(&test, argc, argv);
}
#include "alarm_form_test.moc"
