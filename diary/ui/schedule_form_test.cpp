#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QToolTip>
#include <cmath>
#include <memory>
#include <vector>

#include "controls/simple_calendar.h"
#include "diary/diary.h"
#include "diary/ui/alarm_form.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/calendar_images.h"
#include "diary/ui/day_page.h"
#include "diary/ui/schedule_form.h"
#include "settings/settings_store.h"

using namespace quimb;

namespace {

const TDateTime kNow = EncodeDate(2025, 3, 12) + EncodeTime(10, 0);

void Add(Diary& d, int month, int day, std::uint16_t time, std::string text, std::uint8_t type) {
    EntryLink* link = &d.DiarySlots[SlotIndex(month, day)];
    while (*link) link = &(*link)->Next;
    *link = Diary::NewEntry();
    (*link)->Time = time;
    (*link)->Text = std::move(text);
    (*link)->EventType = type;
}

// Stands in for the main window: goes to the entry on a day page, as the main window does.
class PageHost : public AlarmHost {
  public:
    TDayPage* page = nullptr;
    std::vector<std::pair<int, TDateTime>> calls;
    void AcknowledgeAlarm() override {}
    void GotoEvent(int row, TDateTime date, const EntryKey& entry) override {
        calls.emplace_back(row, date);
        page->ShowEvent(row, date, entry);
    }
    AlarmClock AlarmClockNow() const override { return {}; }
};

void ClearPlacement() {
    SettingsBatch batch;
    for (const char* name : {"SchWinLeft", "SchWinTop", "SchWinWidth", "SchWinHeight"})
        WriteSettingString(name, "");
}

}  // namespace

class ScheduleFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Diary> diary;
    std::unique_ptr<TDayPage> page;
    PageHost host;
    std::unique_ptr<TScheduleForm> form;
    TScheduleGrid* grid = nullptr;

    std::unique_ptr<TScheduleForm> MakeForm() {
        auto f = std::make_unique<TScheduleForm>(*diary, host);
        f->Clock = [] { return kNow; };
        return f;
    }

    QString RowText(int row) { return QString::fromStdString(form->ElementAt(row).Text); }

  private slots:
    void init() {
        ClearPlacement();
        diary = std::make_unique<Diary>();
        diary->TodayYear = 2025;
        diary->TodayMonth = 3;
        diary->TodayDay = 12;
        diary->ClockNow = kNow;
        Add(*diary, 3, 11, 1730, "Plumber", etAlarm);
        Add(*diary, 3, 12, 800, "Breakfast", etNone);
        Add(*diary, 3, 12, 930, "Dentist", etAlarm);
        Add(*diary, 3, 12, 1800, "Dinner", etAlarm);
        Add(*diary, 3, 13, 815, "Train", etAlarm);
        page = std::make_unique<TDayPage>(*diary);
        page->Clock = [] { return kNow; };
        page->SelectToday();
        host.page = page.get();
        host.calls.clear();
        form = MakeForm();
        grid = form->ScheduleGrid;
    }

    void cleanup() {
        form.reset();
        page.reset();
        diary.reset();
    }

    void LaysOutAsDesigned() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Schedule"));
        QVERIFY(form->windowFlags() & Qt::Tool);
        QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(form->minimumSize(), QSize(350, 200));
        QCOMPARE(form->pos(), QPoint(TScheduleForm::kDesignLeft, TScheduleForm::kDesignTop));
        QCOMPARE(form->size(), QSize(468, 391));
        QVERIFY(form->cbPast->isChecked());
        QVERIFY(!form->cbFuture->isChecked());
        QVERIFY(form->cbAlarmed->isChecked());
        QVERIFY(form->bGotoEvent->isDefault());
        const std::pair<QWidget*, const char*> hints[] = {
            {grid, "LISTA BELESKI"},
            {form->cbPast, "UKLJUCUJUCI PROTEKLE ALARME"},
            {form->cbFuture, "UKLJUCUJUCI BUDUCE ALARME"},
            {form->cbAlarmed, "PRIKAŽI SAMO ALARME"},
            {form->Copy, "KOPIRAJ LISTU"},
            {form->bGotoEvent, "SKOK NA ZAPIS U DNEVNIKU"},
            {form->Refresh, "OBNOVI LISTU"},
            {form->CloseBtn, "ZATVORI PROZOR"}};
        for (const auto& [w, hint] : hints) QCOMPARE(w->toolTip(), QString::fromUtf8(hint));
        QCOMPARE(form->bGotoEvent->text().remove('&'), QStringLiteral("DO ZAPISA"));
        // Rows are the font's pixel height + 7, the picture column is square, the date and
        // the time columns hold their texts.
        QCOMPARE(grid->RowHeight(), SettingsRowHeight(grid->font()));
        QCOMPARE(grid->horizontalHeader()->sectionSize(scType), grid->RowHeight());
        QVERIFY(grid->horizontalHeader()->sectionSize(scDate) >= 112);
        QVERIFY(grid->horizontalHeader()->sectionSize(scTime) >= 38);
        QVERIFY(grid->DateOffset() >= 32);
    }

    void FillingSelectsTheLastOverdueAlarmAndBoxesFilterByKeyboard() {
        form->FillSchedule();
        QVERIFY(form->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(form->List().Count(), 3);       // Plumber, Dentist, Dinner
        QCOMPARE(grid->model()->rowCount(), 4);  // and one empty row; the heading is apart
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(RowText(2), QStringLiteral("Dentist"));
        QCOMPARE(grid->currentIndex().column(), int(scType));
        QCOMPARE(QApplication::focusWidget(), grid);

        // Alt+L ticks "DOLAZNI AL.": tomorrow's train joins; the selection stays on Dentist.
        QTest::keyClick(grid, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(form->cbFuture->isChecked());  // the box is pressed for a moment first
        QCOMPARE(form->List().Count(), 4);
        QCOMPARE(RowText(4), QStringLiteral("Train"));
        QCOMPARE(grid->Row(), 2);
        // Tab walks from the list to the boxes; Space unticks "PROTEKLI AL.".
        grid->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->cbPast);
        QTest::keyClick(form->cbPast, Qt::Key_Space);
        QCOMPARE(form->List().Count(), 3);
        QCOMPARE(RowText(1), QStringLiteral("Dentist"));
        QCOMPARE(grid->Row(), 1);
        // With every box off only today's entries are left, of any type.
        form->cbFuture->setChecked(false);
        form->cbAlarmed->setChecked(false);
        QCOMPARE(form->List().Count(), 3);
        QCOMPARE(RowText(1), QStringLiteral("Breakfast"));

        // Esc closes the window; F1 asks for its help.
        int helped = 0;
        form->OnHelp = [&] { ++helped; };
        QTest::keyClick(grid, Qt::Key_F1);
        QCOMPARE(helped, 1);
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }

    // A screen reader reads the list by its hint, the headings and each row in words (the
    // pictures too).
    void ScreenReadersReadTheListInWords() {
        form->FillSchedule();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("LISTA BELESKI"));
        const QStringList headings = {"Type", "Date", "Time", "Event"};
        for (int col = 0; col < 4; ++col) {
            QAccessibleInterface* heading = table->child(col + 1);  // after the corner
            QCOMPARE(heading->role(), QAccessible::ColumnHeader);
            QCOMPARE(heading->text(QAccessible::Name), headings[col]);
        }
        const auto cell = [&](int row, int col) {
            return table->tableInterface()->cellAt(row - 1, col)->text(QAccessible::Name);
        };
        QCOMPARE(cell(1, scType), QStringLiteral("overdue alarm"));
        QCOMPARE(cell(1, scTime), QStringLiteral("17:30"));
        QCOMPARE(cell(1, scText), QStringLiteral("Plumber"));
        QCOMPARE(cell(3, scType), QStringLiteral("alarm"));
        QCOMPARE(cell(3, scText), QStringLiteral("Dinner"));
        QCOMPARE(cell(4, scText), QString());  // the empty row closing the list
    }

    void GoToSelectsTheEntrysDayAndRowAndTheWindowStays() {
        page->show();
        form->cbFuture->setChecked(true);  // fills and shows: Plumber, Dentist, Dinner, Train
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Enter on the list: the default button goes to the selected entry, Dentist.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(host.calls.size(), std::size_t(1));
        QCOMPARE(page->Calendar->Date(), EncodeDate(2025, 3, 12));
        QCOMPARE(page->CalendarGrid->Row(), 2);  // Breakfast is row 1
        QCOMPARE(page->CalendarGrid->Col(), 1);
        QCOMPARE(diary->GetEntry(2)->Text, std::string("Dentist"));
        QVERIFY(form->isVisible());

        // A double click on tomorrow's train.
        const QRect train = grid->CellRect(scText, 4);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, train.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, train.center());
        QCOMPARE(page->Calendar->Date(), EncodeDate(2025, 3, 13));
        QCOMPARE(page->CalendarGrid->Row(), 1);
        // The button, on yesterday's plumber.
        grid->SelectRow(1);
        form->bGotoEvent->click();
        QCOMPARE(page->Calendar->Date(), EncodeDate(2025, 3, 11));
        QCOMPARE(host.calls.back(), std::make_pair(1, EncodeDate(2025, 3, 11)));
        QVERIFY(form->isVisible());

        // The list does not follow the diary, but go-to follows the entry: an earlier
        // entry put before Dentist moves it to row 3.
        auto early = Diary::NewEntry();
        early->Time = 700;
        early->Text = "Run";
        early->Next = std::move(diary->DiarySlots[SlotIndex(3, 12)]);
        diary->DiarySlots[SlotIndex(3, 12)] = std::move(early);
        grid->SelectRow(2);
        form->bGotoEvent->click();
        QCOMPARE(host.calls.back(), std::make_pair(2, EncodeDate(2025, 3, 12)));
        QCOMPARE(page->CalendarGrid->Row(), 3);
        QCOMPARE(diary->GetEntry(3)->Text, std::string("Dentist"));

        // The empty row at the end leads nowhere.
        const std::size_t before = host.calls.size();
        grid->SelectRow(5);
        QCOMPARE(grid->Row(), 5);
        form->bGotoEvent->click();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                           grid->CellRect(scText, 5).center());
        QCOMPARE(host.calls.size(), before);
    }

    // A text that runs past the window's edge shows whole in the hint, though its column
    // (wider than the window) would hold it.
    void AnEntryCutAtTheWindowsEdgeShowsWholeInTheHint() {
        const QString longText = QStringLiteral("Dentist ") + QString(60, QLatin1Char('x'));
        Add(*diary, 3, 12, 1000, longText.toStdString(), etAlarm);
        form->FillSchedule();
        form->resize(form->minimumSize());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        int row = 1;
        while (RowText(row) != longText && row < 20) ++row;
        QCOMPARE(RowText(row), longText);
        grid->horizontalHeader()->resizeSection(scText, 4000);
        const QModelIndex cell = grid->model()->index(row - 1, scText);
        QVERIFY(grid->fontMetrics().horizontalAdvance(longText) < 4000);
        const QRect shown = grid->visualRect(cell).intersected(grid->viewport()->rect());
        QVERIFY(grid->fontMetrics().horizontalAdvance(longText) > shown.width());
        QToolTip::hideText();
        const QPoint at = shown.center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), longText);
        QToolTip::hideText();
    }

    void CopyPutsOneOldEntriesLinePerListedEntry() {
        form->cbPast->setChecked(false);  // today's alarms: Dentist and Dinner
        QCOMPARE(form->List().Count(), 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(form->Copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("12 Mar 2025\t09:30\tAlarm\tDentist\r\n"
                                "12 Mar 2025\t18:00\tAlarm\tDinner\r\n"));
        // No entry listed: the clipboard is emptied.
        diary->DiarySlots[SlotIndex(3, 12)].reset();
        form->FillSchedule();
        form->CopyClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    // Overdue and coming text colours, today's background and the pictures, read back
    // from the screen (the test runs at the normal and at twice the pixel density).
    void RowsShowTheirColoursAndPictures() {
        UserSettings s;
        s.colourOverdue = 0x008000;   // green
        s.colourComingUp = 0x800080;  // purple
        s.colourToday = 0xC0FFFF;     // light yellow
        form->ApplySettings(s);
        Add(*diary, 3, 13, 900, "Done", etDone);
        Add(*diary, 3, 13, 930, "Cancelled", etCanned);
        form->cbAlarmed->setChecked(false);
        form->cbFuture->setChecked(true);
        // Plumber, Breakfast, Dentist, Dinner, Train, Done, Cancelled; the empty row is
        // selected so that no entry row is tinted.
        QCOMPARE(form->List().Count(), 7);
        grid->SelectRow(8);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QImage shot =
            grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = shot.devicePixelRatio();
        const QColor green(0, 128, 0), purple(128, 0, 128), yellow(255, 255, 192);
        const QColor white = grid->palette().color(QPalette::Base);

        struct Row {
            int row;
            QColor text, ground;
            int picture;  // -1 for none
        } rows[] = {
            {1, green, white, ciRingingAlarm},  {2, green, yellow, -1},
            {3, green, yellow, ciRingingAlarm}, {4, purple, yellow, ciAlarm},
            {5, purple, white, ciAlarm},        {6, purple, white, ciTick},
            {7, purple, white, ciCross},
        };
        // Pixels of a text drawn in `colour` over `ground`: at least half the colour, the rest
        // the ground (the edges of letters are smoothed).
        const auto count = [&](const QRect& logical, const QColor& colour, const QColor& ground) {
            const QRect r(logical.topLeft() * dpr, logical.size() * dpr);
            const double d[] = {colour.redF() - ground.redF(), colour.greenF() - ground.greenF(),
                                colour.blueF() - ground.blueF()};
            const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor p = shot.pixelColor(x, y);
                    const double q[] = {p.redF() - ground.redF(), p.greenF() - ground.greenF(),
                                        p.blueF() - ground.blueF()};
                    const double a = (q[0] * d[0] + q[1] * d[1] + q[2] * d[2]) / length;
                    double off = 0;
                    for (int i = 0; i < 3; ++i) off += std::abs(q[i] - a * d[i]);
                    n += a >= 0.5 && off < 0.15;
                }
            return n;
        };
        for (const Row& r : rows) {
            const QString what = QStringLiteral("row %1").arg(r.row);
            const QRect text = grid->CellRect(scText, r.row);
            const QColor other = r.text == green ? purple : green;
            QVERIFY2(count(text, r.text, r.ground) > 10, qPrintable(what));
            QCOMPARE(count(text, other, r.ground), 0);
            // The background, right of the text.
            const QPoint ground = QPoint(text.right() - 3, text.center().y()) * dpr;
            QCOMPARE(shot.pixelColor(ground), r.ground);
            // The picture, exactly as drawn over that background.
            const QRect cell = grid->CellRect(scType, r.row);
            const QRect at((cell.topLeft() + QPoint(1, 1)) * dpr, QSize(16, 16) * dpr);
            QImage expected(at.size(), QImage::Format_RGB32);
            expected.fill(r.ground);
            if (r.picture >= 0) {
                expected.setDevicePixelRatio(dpr);
                QPainter p(&expected);
                p.drawPixmap(0, 0, CalendarImagePixmap(r.picture, dpr));
            }
            expected.setDevicePixelRatio(1);
            QImage actual = shot.copy(at);
            actual.setDevicePixelRatio(1);
            QVERIFY2(actual == expected, qPrintable(what));
        }
        // The date only on each day's first row, in bold green: underlined on today's.
        QVERIFY(count(grid->CellRect(scDate, 1), green, white) > 10);
        QCOMPARE(count(grid->CellRect(scDate, 3), green, yellow), 0);
        QCOMPARE(count(grid->CellRect(scDate, 4), purple, yellow), 0);
        QVERIFY(count(grid->CellRect(scDate, 5), purple, white) > 10);
        // A timed row shows its time, an untimed one nothing, the empty last row nothing.
        QVERIFY(count(grid->CellRect(scTime, 5), purple, white) > 10);
        Add(*diary, 3, 12, 0, "Untimed", etNone);
        form->FillSchedule();
        grid->SelectRow(1);
        const QImage again =
            grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto plain = [&](int col, int row) {
            const QRect logical = grid->CellRect(col, row);
            const QRect r(logical.topLeft() * dpr, logical.size() * dpr);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (again.pixelColor(x, y) != again.pixelColor(r.topLeft()))
                        return false;
            return true;
        };
        QCOMPARE(RowText(5), QStringLiteral("Untimed"));
        QVERIFY(!plain(scTime, 4));
        QVERIFY(plain(scTime, 5));
        for (int col = 0; col < ScheduleColCount; ++col) QVERIFY(plain(col, 9));
    }

    // The user's time locale names the dates, its "@latin" or "@cyrillic" choosing the
    // script, as everywhere else in the program; the locale may change while it runs.
    void DatesFollowTheScriptOfTheTimeLocale() {
        const QByteArray before = qgetenv("LC_ALL");
        const bool had = qEnvironmentVariableIsSet("LC_ALL");
        form->FillSchedule();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QModelIndex first = grid->model()->index(0, scDate);  // Plumber, Tue 11 March
        const auto dateCell = [&] {
            const QRect r = grid->CellRect(scDate, 1);
            return grid->viewport()->grab(r).toImage();
        };
        qputenv("LC_ALL", "sr_RS.UTF-8@latin");
        const QString latin = grid->model()->data(first, Qt::AccessibleTextRole).toString();
        const QImage latinCell = dateCell();
        qputenv("LC_ALL", "sr_RS.UTF-8");
        const QString cyrillic = grid->model()->data(first, Qt::AccessibleTextRole).toString();
        const QImage cyrillicCell = dateCell();
        if (had)
            qputenv("LC_ALL", before);
        else
            qunsetenv("LC_ALL");
        QCOMPARE(latin, QString::fromUtf8("uto 11 mar 2025"));
        QCOMPARE(cyrillic, QString::fromUtf8("уто 11 мар 2025"));
        QVERIFY(latinCell != cyrillicCell);
    }

    void TheSettingsFontSetsTheRows() {
        UserSettings s;
        s.fontSize = 16;
        form->ApplySettings(s);
        form->FillSchedule();
        const int height = SettingsRowHeight(SettingsFont(s));
        QVERIFY(height > 25);
        QCOMPARE(grid->RowHeight(), height);
        QCOMPARE(grid->rowHeight(0), height);
        QCOMPARE(grid->horizontalHeader()->height(), height);
        QCOMPARE(grid->horizontalHeader()->sectionSize(scType), height);
        QFont bold = grid->font();
        bold.setBold(true);
        QVERIFY(grid->horizontalHeader()->sectionSize(scTime) >
                QFontMetrics(bold).horizontalAdvance(QStringLiteral("00:00")));
    }

    // In a language whose headings are longer than a time or a date, the columns hold
    // the headings whole.
    void LongHeadingsFitTheirColumns() {
        class LongHeadings : public QTranslator {
          public:
            QString translate(const char* context, const char* source, const char*,
                              int) const override {
                if (QByteArray(context) != "quimb::TScheduleForm")
                    return {};
                if (QByteArray(source) == "Time")
                    return QStringLiteral("Uhrzeit des Termins");
                if (QByteArray(source) == "Date")
                    return QStringLiteral("Datum des Termins im Kalender");
                return {};
            }
            bool isEmpty() const override { return false; }
        } longHeadings;
        QCoreApplication::installTranslator(&longHeadings);
        form = MakeForm();
        grid = form->ScheduleGrid;
        QCoreApplication::removeTranslator(&longHeadings);
        QFont bold = grid->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        // Drawn 2 pixels in from the column's left edge.
        QVERIFY(grid->horizontalHeader()->sectionSize(scTime) >=
                2 + fm.horizontalAdvance(QStringLiteral("Uhrzeit des Termins")));
        QVERIFY(grid->horizontalHeader()->sectionSize(scDate) >=
                2 + fm.horizontalAdvance(QStringLiteral("Datum des Termins im Kalender")));
    }

    void PlacementRoundTrip_data() {
        QTest::addColumn<QList<int>>("stored");  // left, top, width, height; -1 absent
        QTest::addColumn<QRect>("expected");
        const int l = TScheduleForm::kDesignLeft, t = TScheduleForm::kDesignTop;
        QTest::newRow("absent: design") << QList<int>{-1, -1, -1, -1} << QRect(l, t, 468, 391);
        QTest::newRow("stored") << QList<int>{100, 120, 500, 300} << QRect(100, 120, 500, 300);
        QTest::newRow("too small") << QList<int>{10, 20, 100, 50} << QRect(10, 20, 350, 200);
        QTest::newRow("off every screen")
            << QList<int>{5000, 4000, 400, 300} << QRect(l, t, 400, 300);
    }

    void PlacementRoundTrip() {
        QFETCH(QList<int>, stored);
        QFETCH(QRect, expected);
        const char* names[] = {"SchWinLeft", "SchWinTop", "SchWinWidth", "SchWinHeight"};
        {
            SettingsBatch batch;
            for (int i = 0; i < 4; ++i)
                if (stored[i] >= 0)
                    WriteSettingInteger(names[i], stored[i]);
        }
        auto placed = MakeForm();
        QCOMPARE(QRect(placed->pos(), placed->size()), expected);
        // Where the user leaves it is written back.
        placed->move(30, 40);
        placed->resize(420, 260);
        {
            SettingsBatch batch;
            placed->WritePlacement();
        }
        SettingsBatch batch;
        const int back[] = {30, 40, 420, 260};
        for (int i = 0; i < 4; ++i) QCOMPARE(ReadSettingInteger(names[i], -1), back[i]);
    }

    // A place kept from a larger screen (or at a smaller scale) is brought inside the free
    // part of the screen, size grip and all.
    void APlaceLargerThanTheScreenIsBroughtInside() {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        {
            SettingsBatch batch;
            WriteSettingInteger("SchWinLeft", free.right() - 100);
            WriteSettingInteger("SchWinTop", free.bottom() - 100);
            WriteSettingInteger("SchWinWidth", free.width() + 500);
            WriteSettingInteger("SchWinHeight", free.height() + 500);
        }
        auto placed = MakeForm();
        placed->show();
        QVERIFY(QTest::qWaitForWindowExposed(placed.get()));
        QVERIFY2(free.contains(placed->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5x%6")
                                .arg(placed->frameGeometry().x())
                                .arg(placed->frameGeometry().y())
                                .arg(placed->frameGeometry().width())
                                .arg(placed->frameGeometry().height())
                                .arg(free.width())
                                .arg(free.height())));
        QVERIFY(placed->width() >= TScheduleForm::kMinWidth);
        ClearPlacement();
    }
};

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // A screen as large as a common desktop's, so that the window's own place fits it.
    QFile screens(home.filePath(QStringLiteral("screens.json")));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && screens.open(QIODevice::WriteOnly)) {
        screens.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,
                          "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    ScheduleFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "schedule_form_test.moc"
