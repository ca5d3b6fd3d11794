/*
 * Checks the clipboard, repeat, copy and clear operations on entries with Qt Test, without any
 * widgets. Tests that need a diary build their own and set its clock to a fixed day, so the window
 * and the expected dates do not depend on when they run. Entries are placed straight into the day
 * slots, the operation runs, and the slot is read back as a list of strings, which checks order as
 * well as content. Paste cases are table rows that share one test body.
 */
#include <QTest>
#include <vector>

#include "diary/diary.h"
#include "diary/ui/event_ops.h"

using namespace quimb;

namespace {

// The diary's clock on a given day; the window runs from the month before to ten after.
void SetToday(Diary& d, int y, int m, int day) {
    // The three date parts and ClockNow are set to the same day, so the diary's two records of
    // today agree.
    d.TodayYear = std::uint16_t(y);
    d.TodayMonth = std::uint16_t(m);
    d.TodayDay = std::uint16_t(day);
    d.ClockNow = EncodeDate(y, m, day);
}

// The lambda holds a reference, so the diary must outlive it. The window is looked up at each
// call, not fixed when the lambda is made.
WindowTest WindowOf(const Diary& d) {
    return [&d](int y, int m) { return d.InDiaryWindow(y, m); };
}

// Gives QCOMPARE a parenthesised call: commas inside bare braces would be split into separate
// macro arguments.
std::vector<DateParts> Dates(std::initializer_list<DateParts> l) {
    return l;
}

// The entries of one slot as "time text" strings.
QStringList SlotEntries(const Diary& d, int month, int day) {
    // Follows the list in its stored order and prints times as plain numbers, so 09:30 appears as
    // 930. An empty slot gives an empty list.
    QStringList out;
    for (const TEvents* e = d.DiarySlots[SlotIndex(month, day)].get(); e; e = e->Next.get())
        out << QStringLiteral("%1 %2").arg(e->Time).arg(
            QString::fromStdString(std::string(e->Text)));
    return out;
}

// Appends at the tail without compacting, so a test decides the starting order itself and can set
// up days that are unsorted or hold untrimmed text.
TEvents& Add(Diary& d, int month, int day, std::uint16_t time, const std::string& text,
             std::uint8_t type = etAlarm) {
    // Walking the owning links rather than the entries makes an empty slot and the end of a list
    // the same case: both are a null link to fill.
    EntryLink* link = &d.DiarySlots[SlotIndex(month, day)];
    while (*link) link = &(*link)->Next;
    *link = Diary::NewEntry();
    (*link)->Time = time;
    (*link)->Text = text;
    (*link)->EventType = type;
    return **link;
}

}  // namespace

// Qt Test runs the private slots as tests. The class has no data members, so no test depends on
// what another left behind.
class EventOpsTest : public QObject {
    Q_OBJECT

  private slots:
    void ClipboardTexts() {
        TEvents e;
        e.Locked = 1;
        e.EventType = etAlarm;
        e.Time = 930;
        e.Text = "Dentist";
        QCOMPARE(EntryClipText(e), std::string("1\t1\t0930\tDentist"));
        QCOMPARE(FieldClipText(e, dcLocked), std::string("1"));
        QCOMPARE(FieldClipText(e, dcEventType), std::string("1"));
        QCOMPARE(FieldClipText(e, dcTime), std::string("0930"));
        QCOMPARE(FieldClipText(e, dcText), std::string("Dentist"));

        // The round trip of a whole entry, into any column of an empty entry.
        for (int col = 0; col < 4; ++col) {
            // A fresh entry for each column shows that a whole-entry clip fills all four fields
            // wherever it is pasted.
            TEvents f;
            PasteIntoEntry(f, col, EntryClipText(e));
            QCOMPARE(int(f.Locked), 1);
            QCOMPARE(int(f.EventType), 1);
            QCOMPARE(int(f.Time), 930);
            QCOMPARE(f.Text, std::string("Dentist"));
        }
    }

    void CutResetsTheField() {
        TEvents e;
        e.Locked = 1;
        e.EventType = etDone;
        e.Time = 1200;
        e.Text = "x";
        // Column 3 reaches the default branch of ResetField, which clears the text.
        for (int col = 0; col < 4; ++col) ResetField(e, col);
        QCOMPARE(int(e.Locked), 0);
        QCOMPARE(int(e.EventType), 0);
        QCOMPARE(int(e.Time), 0);
        QVERIFY(e.Text.empty());
    }

    // Qt Test pairs this table with PasteOneField by name and runs that body once per row. Each
    // row gives the column and the clip, then the complete expected entry, so fields the paste
    // must leave alone are checked as well.
    void PasteOneField_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("clip");
        QTest::addColumn<int>("locked");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("time");
        QTest::addColumn<QByteArray>("text");
        // Start: unlocked, type 2, 08:00, "old".
        QTest::newRow("lock 1") << 0 << QByteArray("1") << 1 << 2 << 800 << QByteArray("old");
        // Only a clip that is exactly "1" locks; any other clip writes 0.
        QTest::newRow("lock other") << 0 << QByteArray("11") << 0 << 2 << 800 << QByteArray("old");
        QTest::newRow("type digit") << 1 << QByteArray("3") << 0 << 3 << 800 << QByteArray("old");
        // The type is checked for length, not for range, so any single digit is stored.
        QTest::newRow("type digit over 3 kept")
            << 1 << QByteArray("7") << 0 << 7 << 800 << QByteArray("old");
        // A single character passes the length test, and a letter counts as 0, so the old type 2
        // is overwritten.
        QTest::newRow("type letter") << 1 << QByteArray("x") << 0 << 0 << 800 << QByteArray("old");
        // Two characters fail the length test, so the type stays 2.
        QTest::newRow("type too long")
            << 1 << QByteArray("12") << 0 << 2 << 800 << QByteArray("old");
        QTest::newRow("time") << 2 << QByteArray("0930") << 0 << 2 << 930 << QByteArray("old");
        QTest::newRow("time into type")
            << 1 << QByteArray("0930") << 0 << 2 << 800 << QByteArray("old");
        // The leading zero is required: three digits do not make a time, and 800 stays.
        QTest::newRow("time wrong length")
            << 2 << QByteArray("930") << 0 << 2 << 800 << QByteArray("old");
        // Only the upper limit is tested, not the minutes: 1275 is below 2400 and is stored
        // unchanged.
        QTest::newRow("time 12:75 as typed")
            << 2 << QByteArray("1275") << 0 << 2 << 1275 << QByteArray("old");
        // The first value refused; 2399 would still be accepted. A refused single field keeps its
        // old time.
        QTest::newRow("time 24:00 refused")
            << 2 << QByteArray("2400") << 0 << 2 << 800 << QByteArray("old");
        QTest::newRow("time 99:99 refused")
            << 2 << QByteArray("9999") << 0 << 2 << 800 << QByteArray("old");
        QTest::newRow("text") << 3 << QByteArray("new words") << 0 << 2 << 800
                              << QByteArray("new words");
        // CR, LF and byte 26 each become one blank, hence two blanks between a and b. The literal
        // is split before the c because c is a hex digit and would otherwise be read as part of
        // the \x1A escape.
        QTest::newRow("text with line breaks") << 3
                                               << QByteArray(
                                                      "a\r\nb\x1A"
                                                      "c")
                                               << 0 << 2 << 800 << QByteArray("a  b c");
        // Eight bytes with no third tab fall short of the whole-entry layout, so the clip goes
        // into the text column with its tabs kept.
        QTest::newRow("short tab text is a field")
            << 3 << QByteArray("1\t1\t0930") << 0 << 2 << 800 << QByteArray("1\t1\t0930");
        // The shortest whole entry, nine bytes. Its empty text replaces "old" rather than leaving
        // it.
        QTest::newRow("whole entry, empty text")
            << 2 << QByteArray("0\t3\t1015\t") << 0 << 3 << 1015 << QByteArray("");
        // Here the refused time becomes 0 instead of staying 800, and the other fields are still
        // taken.
        QTest::newRow("whole entry, time 25:99")
            << 0 << QByteArray("1\t1\t2599\tLate") << 1 << 1 << 0 << QByteArray("Late");
        QTest::newRow("whole entry, text cleaned")
            << 3 << QByteArray("0\t1\t0800\tx\ny") << 0 << 1 << 800 << QByteArray("x y");
        // A lock other than 1 means unlocked, and characters that are not digits count as 0, so q
        // gives type 0 and 12ab gives 1200.
        QTest::newRow("whole entry, odd lock and type")
            << 3 << QByteArray("7\tq\t12ab\tz") << 0 << 0 << 1200 << QByteArray("z");
    }
    void PasteOneField() {
        QFETCH(int, column);
        QFETCH(QByteArray, clip);
        QFETCH(int, locked);
        QFETCH(int, type);
        QFETCH(int, time);
        QFETCH(QByteArray, text);
        TEvents e;
        // Sets up the starting entry that the rows assume, with etDone as type 2 and the lock left
        // at its default of 0.
        e.EventType = etDone;
        e.Time = 800;
        e.Text = "old";
        PasteIntoEntry(e, column, std::string_view(clip.constData(), size_t(clip.size())));
        QCOMPARE(int(e.Locked), locked);
        QCOMPARE(int(e.EventType), type);
        QCOMPARE(int(e.Time), time);
        QCOMPARE(QByteArray::fromStdString(std::string(e.Text)), text);
    }

    // Whatever is pasted, the entry keeps its text through compaction.
    void PastedEntriesSurviveCompaction() {
        Diary d;
        SetToday(d, 2025, 3, 1);
        // The first two times are refused and become 0, and the third is 0 already. All three
        // therefore tie and are expected in the order they were added.
        for (const char* clip : {"0\t1\t9999\tA", "0\t1\t2400\tB", "0\t1\t0000\tC"}) {
            TEvents& e = Add(d, 3, 5, 0, "");
            PasteIntoEntry(e, dcTime, clip);
        }
        TEvents& f = Add(d, 3, 5, 1200, "D");
        // Pasted as a single field, 9999 is ignored, so the entry stays at 1200 and sorts last.
        PasteIntoEntry(f, dcTime, "9999");
        d.CompactDay(SlotIndex(3, 5));
        QCOMPARE(SlotEntries(d, 3, 5), QStringList({"0 A", "0 B", "0 C", "1200 D"}));
    }

    void WeeklyRepeat() {
        Diary d;
        SetToday(d, 2025, 3, 1);  // window February 2025 to January 2026
        const std::vector<DateParts> dates = WeeklyRepeatDates({2025, 3, 3}, WindowOf(d));
        // 47 weeks are 329 days, which lead from 3 March 2025 to 26 January 2026. One more step
        // gives 2 February, outside the window.
        QCOMPARE(int(dates.size()), 47);
        QCOMPARE(dates[0], (DateParts{2025, 3, 10}));
        QCOMPARE(dates[1], (DateParts{2025, 3, 17}));
        QCOMPARE(dates[2], (DateParts{2025, 3, 24}));
        QCOMPARE(dates[3], (DateParts{2025, 3, 31}));
        QCOMPARE(dates[4], (DateParts{2025, 4, 7}));
        QCOMPARE(dates.back(), (DateParts{2026, 1, 26}));
        // From the last week of the window nothing follows.
        QVERIFY(WeeklyRepeatDates({2026, 1, 25}, WindowOf(d)).empty());
    }

    // Of the ten months from February to November, five have a 31st. A short month is skipped
    // without ending the repeat or moving the copy to another day.
    void MonthlyByDateSkipsShortMonths() {
        Diary d;
        SetToday(d, 2025, 1, 10);  // window December 2024 to November 2025
        QCOMPARE(
            MonthlyByDateRepeatDates({2025, 1, 31}, WindowOf(d)),
            Dates({{2025, 3, 31}, {2025, 5, 31}, {2025, 7, 31}, {2025, 8, 31}, {2025, 10, 31}}));
        // Across the turn of the year, from the first month of the window.
        QCOMPARE(MonthlyByDateRepeatDates({2024, 12, 29}, WindowOf(d)).front(),
                 (DateParts{2025, 1, 29}));
        // January to November are eleven months, but February 2025 has no 29th, which leaves ten.
        QCOMPARE(int(MonthlyByDateRepeatDates({2024, 12, 29}, WindowOf(d)).size()), 10);
    }

    // A second weekday of a month falls between the 8th and the 14th. The Tuesdays expected here
    // reach both ends, 8 April and 14 October, so a slip of one week at either edge would show.
    void MonthlyByWeekday() {
        Diary d;
        SetToday(d, 2025, 3, 1);
        // Tuesday 11 March 2025, the second Tuesday.
        QCOMPARE(MonthlyByDayRepeatDates({2025, 3, 11}, WindowOf(d)), Dates({{2025, 4, 8},
                                                                             {2025, 5, 13},
                                                                             {2025, 6, 10},
                                                                             {2025, 7, 8},
                                                                             {2025, 8, 12},
                                                                             {2025, 9, 9},
                                                                             {2025, 10, 14},
                                                                             {2025, 11, 11},
                                                                             {2025, 12, 9},
                                                                             {2026, 1, 13}}));
        // Saturday 29 March 2025, the fifth Saturday: only months that have one.
        QCOMPARE(MonthlyByDayRepeatDates({2025, 3, 29}, WindowOf(d)),
                 Dates({{2025, 5, 31}, {2025, 8, 30}, {2025, 11, 29}, {2026, 1, 31}}));
        // The first Sunday, 2 March 2025.
        QCOMPARE(MonthlyByDayRepeatDates({2025, 3, 2}, WindowOf(d)).front(),
                 (DateParts{2025, 4, 6}));
    }

    void AddCopyPlacesUnlockedCopiesByTime() {
        Diary d;
        SetToday(d, 2025, 3, 1);
        Add(d, 4, 8, 900, "early");
        Add(d, 4, 8, 1000, "same time");
        Add(d, 4, 8, 1100, "late");
        TEvents src;
        src.Locked = 1;
        src.EventType = etAlarm;
        src.Time = 1000;
        src.Text = "copy";
        src.Id = 7;  // the original's UID number
        AddCopy(d, src, 2025, 4, 8);
        // The copy starts at the head of the slot, so after sorting it stands before the entry
        // that has the same time.
        QCOMPARE(SlotEntries(d, 4, 8),
                 QStringList({"900 early", "1000 copy", "1000 same time", "1100 late"}));
        // The second entry in the list is the copy. Its lock and Id come from NewEntry, since
        // AddCopy carries over only type, time and text.
        const TEvents* c = d.DiarySlots[SlotIndex(4, 8)]->Next.get();
        QCOMPARE(int(c->Locked), 0);
        QCOMPARE(int(c->EventType), int(etAlarm));
        // A copy is an event of its own for other calendars: it gets a UID at the next save.
        QCOMPARE(c->Id, 0u);
        AddCopy(d, src, 2025, 4, 31);  // April has no 31st
        QVERIFY(!d.DiarySlots[SlotIndex(4, 31)]);
        // Slots are found by month and day alone, so the year given to AddCopy decides whether 29
        // February exists; 2025 is not a leap year.
        AddCopy(d, src, 2025, 2, 29);
        QVERIFY(!d.DiarySlots[SlotIndex(2, 29)]);
    }

    void ClearAlikeRemovesLaterCopiesOnly() {
        Diary d;
        SetToday(d, 2025, 3, 1);
        for (int day : {3, 10, 17, 24}) {
            Add(d, 3, day, 930, "Gym");
            Add(d, 3, day, 1200, "Lunch");
        }
        Add(d, 3, 17, 930, "Gym");    // twice on one day
        Add(d, 3, 17, 930, "Gym  ");  // goes with them: compacting the day trims it
        Add(d, 4, 7, 930, "Gym ");    // alone on its day: never trimmed, never equal
        Add(d, 3, 24, 930, "gym");    // differs in case
        Add(d, 3, 24, 1000, "Gym");   // differs in time
        Add(d, 5, 5, 930, "Gym");
        // Show 10 March on the day page, as the page does.
        d.DisplayedSlot = std::uint16_t(SlotIndex(3, 10));
        d.LoadDay(3, 10);
        // Entry numbers start at 1, and the first entry on 10 March is the 09:30 one.
        std::string text(d.GetEntry(1)->Text);
        ClearAlike(d, EncodeDate(2025, 3, 10), 930, text);
        // 3 March lies before the selected date, so its entry stays although time and text match.
        QCOMPARE(SlotEntries(d, 3, 3), QStringList({"930 Gym", "1200 Lunch"}));
        QCOMPARE(SlotEntries(d, 3, 10), QStringList({"1200 Lunch"}));
        // Three entries go from this day: two exact matches, and the one with trailing blanks that
        // equals "Gym" once trimmed.
        QCOMPARE(SlotEntries(d, 3, 17), QStringList({"1200 Lunch"}));
        QCOMPARE(SlotEntries(d, 3, 24), QStringList({"930 gym", "1000 Gym", "1200 Lunch"}));
        // No exact match marks this day, so it is neither cleared nor compacted and its trailing
        // blank remains.
        QCOMPARE(SlotEntries(d, 4, 7), QStringList({"930 Gym "}));
        // The only entry of the day was cleared, and compaction leaves the slot null.
        QVERIFY(!d.DiarySlots[SlotIndex(5, 5)]);
        // The shown day is the slot's list again.
        QCOMPARE(d.DayList(), d.DiarySlots[SlotIndex(3, 10)].get());
    }

    // The entry on 12 March shares time 0 with the blank row but has a text, and equal times alone
    // are not a match.
    void ClearAlikeOfABlankEntryMatchesNothing() {
        Diary d;
        SetToday(d, 2025, 3, 1);
        Add(d, 3, 12, 0, "x");
        d.DisplayedSlot = std::uint16_t(SlotIndex(3, 10));
        d.LoadDay(3, 10);
        d.GetEntry(1);  // a blank row on an empty day
        ClearAlike(d, EncodeDate(2025, 3, 10), 0, "");
        QCOMPARE(SlotEntries(d, 3, 12), QStringList({"0 x"}));
    }
};

// Runs the tests without creating an application object, as none of them needs an event loop. The
// moc output is included below because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_APPLESS_MAIN(EventOpsTest)
#include "event_ops_test.moc"
