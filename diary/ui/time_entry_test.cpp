/*
 * Drives the key-by-key editing of a diary time with plain function calls, without a window or key
 * events. Times are hours times 100 plus minutes, so 930 is 09:30. Type hands the time and fresh
 * flag that TimeColumnKey returns for one key on to the next, and the slots compare the state at
 * the end. The quarter steps are checked apart from that, from a table of rows.
 */
#include <QTest>

#include "diary/ui/time_entry.h"

using namespace quimb;

class TimeEntryTest : public QObject {
    Q_OBJECT

    static std::uint16_t Type(std::uint16_t time, bool& fresh, const char* keys) {
        // fresh is the caller's variable, so a later Type call goes on where this one stopped.
        for (const char* k = keys; *k; ++k) {
            const TimeKeyResult r = TimeColumnKey(time, fresh, *k);
            if (!r.consumed)
                return 0xFFFF;  // shows as a mismatch
            time = r.time;
            fresh = r.fresh;
        }
        return time;
    }

  private slots:
    void QuarterSteps_data() {
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::newRow("empty") << 0 << 15 << 0;
        QTest::newRow("09:15") << 915 << 930 << 900;
        // Up goes to the next quarter, but down rounds to the quarter at or before the time and
        // then goes one further: 09:20 becomes 09:15 and ends at 09:00.
        QTest::newRow("09:20 off quarter") << 920 << 930 << 900;
        QTest::newRow("09:14") << 914 << 915 << 845;
        QTest::newRow("09:30") << 930 << 945 << 915;
        QTest::newRow("00:15") << 15 << 30 << 0;
        QTest::newRow("00:14") << 14 << 15 << 0;
        QTest::newRow("00:10") << 10 << 15 << 0;
        QTest::newRow("01:00") << 100 << 115 << 45;
        QTest::newRow("23:44") << 2344 << 2345 << 2315;
        QTest::newRow("23:45 stays") << 2345 << 2345 << 2330;
        QTest::newRow("23:59 stays") << 2359 << 2359 << 2330;
        QTest::newRow("12:75 typed") << 1275 << 1330 << 1300;
        // Down counts this as 6039 minutes, rounds to 6030 and takes off 15, which leaves 6015 or
        // 100:15; up leaves it as it is.
        QTest::newRow("damaged 99:99") << 9999 << 9999 << 10015;
    }
    void QuarterSteps() {
        QFETCH(int, time);
        QFETCH(int, up);
        QFETCH(int, down);
        QCOMPARE(int(QuarterUp(std::uint16_t(time))), up);
        QCOMPARE(int(QuarterDown(std::uint16_t(time))), down);
    }

    void TypingSequences() {
        bool fresh = true;
        std::uint16_t t = Type(1234, fresh, "930");
        QCOMPARE(int(t), 930);
        QVERIFY(!fresh);
        t = Type(t, fresh, "0");  // 9300 is 2400 or more: no time
        QCOMPARE(int(t), 0);

        fresh = true;
        // 15, 30, 45, then 100: the fourth step carries into the hour.
        QCOMPARE(int(Type(0, fresh, "++++")), 100);
        QVERIFY(fresh);
        QCOMPARE(int(Type(100, fresh, " ")), 115);  // a space steps up as well
        fresh = false;
        QCOMPARE(int(Type(10, fresh, "-")), 0);
        QVERIFY(fresh);

        // Backspace right after selecting clears; after typing it drops the last digit.
        fresh = true;
        QCOMPARE(int(Type(1745, fresh, "\b")), 0);
        fresh = true;
        // The 9 replaces 1745 because the entry is fresh; the 3 then extends it to 93.
        t = Type(1745, fresh, "93");
        QCOMPARE(int(t), 93);
        QCOMPARE(QString::fromStdString(TimeText(t)), QStringLiteral("00:93"));
        QCOMPARE(int(Type(t, fresh, "\b")), 9);

        // Digits are not checked as a clock.
        fresh = true;
        QCOMPARE(int(Type(0, fresh, "1275")), 1275);
        // A step resets the entry: the next digit starts a new time.
        QCOMPARE(int(Type(1275, fresh, "+8")), 8);
        // A time out of a damaged file does not overflow when extended.
        fresh = false;
        QCOMPARE(int(Type(9999, fresh, "9")), 0);
    }

    void OtherKeysPass() {
        for (char k : {'a', 'Z', ':', '\r', '\t', char(0xE8)}) {
            const TimeKeyResult r = TimeColumnKey(930, false, k);
            QVERIFY(!r.consumed);
            QCOMPARE(int(r.time), 930);
            QVERIFY(!r.fresh);
        }
    }

    void TimeTexts() {
        // 0 stands for no time, so its text is empty and not 00:00.
        QCOMPARE(QString::fromStdString(TimeText(0)), QString());
        QCOMPARE(QString::fromStdString(TimeText(930)), QStringLiteral("09:30"));
        QCOMPARE(QString::fromStdString(TimeText(5)), QStringLiteral("00:05"));
        QCOMPARE(QString::fromStdString(TimeText(2359)), QStringLiteral("23:59"));
    }
};

QTEST_APPLESS_MAIN(TimeEntryTest)
#include "time_entry_test.moc"
