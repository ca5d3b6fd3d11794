// The watch that wakes a hidden window for the next minute with work, and that minute.
#include <unistd.h>
#include <QtTest>
#include <atomic>
#include <cstdio>
#include <fstream>

#include "diary/diary.h"
#include "shell/minute_watch.h"
#include "shell/testing/shell_fixtures.h"

using namespace quimb;
using namespace quimb::testing;

namespace {

EntryLink Day(const std::vector<std::pair<std::uint8_t, std::uint16_t>>& entries) {
    EntryLink first;
    EntryLink* next = &first;
    for (const auto& [type, time] : entries) {
        *next = Diary::NewEntry();
        (*next)->EventType = type;
        (*next)->Time = time;
        next = &(*next)->Next;
    }
    return first;
}

// Counts the watch's looks at the clock: one for each time its thread wakes to work.
class CountingClock : public FixedClock {
  public:
    mutable std::atomic<int> looks = 0;
    std::int64_t MinuteKey() const override {
        ++looks;
        return FixedClock::MinuteKey();
    }
};

void Write(const QString& path, const char* text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

// Replaced whole, as the tools that set the zone do: a new link renamed over the old.
void Relink(const QString& link, const QString& target) {
    const QString fresh = link + ".new";
    QVERIFY(symlink(target.toUtf8().constData(), fresh.toUtf8().constData()) == 0);
    QVERIFY(std::rename(fresh.toUtf8().constData(), link.toUtf8().constData()) == 0);
}

}  // namespace

class MinuteWatchTest : public QObject {
    Q_OBJECT

  private slots:
    void NextMinuteWithWork_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("expected");  // hhmm today; 2400 is the turn of the day
        QTest::newRow("nothing today") << 9 << 0 << 0 << 2400;
        QTest::newRow("the next alarm") << 9 << 0 << 0 << 930;
        QTest::newRow("an alarm this minute has fired") << 9 << 30 << 40 << 1100;
        QTest::newRow("after the last alarm") << 11 << 0 << 0 << 2400;
        QTest::newRow("one minute before") << 10 << 59 << 59 << 1100;
    }
    void NextMinuteWithWork() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(int, expected);
        // Done, blank and note entries never fire; neither do times no minute has.
        const auto today = QByteArray(QTest::currentDataTag()) == "nothing today"
                               ? Day({{etDone, 945}})
                               : Day({{etAlarm, 1100},
                                      {etDone, 915},
                                      {0, 920},
                                      {etAlarm, 930},
                                      {etAlarm, 1075},
                                      {etAlarm, 2500},
                                      {etAlarm, 0}});
        const TDateTime now = At(2025, 3, 12, hour, minute, second);
        const std::int64_t day = MinuteKeyOf(EncodeDate(2025, 3, 12));
        QCOMPARE(quimb::NextMinuteWithWork(today.get(), now),
                 day + expected / 100 * 60 + expected % 100);
    }

    void TheWatchCallsOnceAtItsMinuteOrWhenTheClockGoesBack() {
        FixedClock clock;
        clock.now = At(2025, 3, 12, 9, 0, 10);
        std::atomic<int> calls = 0;
        MinuteWatch watch(clock, [&] { ++calls; });
        const std::int64_t nine30 = MinuteKeyOf(At(2025, 3, 12, 9, 30));

        watch.Watch(nine30);
        clock.now = At(2025, 3, 12, 9, 29, 59);
        watch.Poke();
        QTest::qWait(50);
        QCOMPARE(calls.load(), 0);
        QVERIFY(watch.Watching());
        clock.now = At(2025, 3, 12, 9, 30, 0);
        watch.Poke();
        QTRY_COMPARE(calls.load(), 1);
        QVERIFY(!watch.Watching());
        watch.Poke();  // once only
        QTest::qWait(50);
        QCOMPARE(calls.load(), 1);

        // Set back by a minute: the window decides again what is next.
        clock.now = At(2025, 3, 12, 9, 31, 0);
        watch.Watch(MinuteKeyOf(At(2025, 3, 12, 11, 0)));
        QTest::qWait(50);
        QCOMPARE(calls.load(), 1);
        clock.now = At(2025, 3, 12, 9, 30, 0);
        watch.Poke();
        QTRY_COMPARE(calls.load(), 2);

        // A minute already past calls at once; a stopped watch never.
        watch.Watch(nine30);
        QTRY_COMPARE(calls.load(), 3);
        watch.Watch(MinuteKeyOf(At(2025, 3, 12, 12, 0)));
        watch.Stop();
        clock.now = At(2025, 3, 12, 12, 0, 0);
        watch.Poke();
        QTest::qWait(50);
        QCOMPARE(calls.load(), 3);
    }

    // A folder stands in for /etc: writes of other files there never wake the watch; a new
    // zone, however it is set, does, and so does its return after it was missing.
    void OnlyAChangeOfZoneWakesTheWatch() {
        QTemporaryDir etc;
        QVERIFY(etc.isValid());
        const QString zone = etc.filePath("localtime"), berlin = etc.filePath("Berlin"),
                      tokyo = etc.filePath("Tokyo"), passwd = etc.filePath("passwd");
        Write(berlin, "TZif one");
        Write(tokyo, "TZif two");
        Write(passwd, "root");
        QVERIFY(QFile::link(berlin, zone));

        CountingClock clock;
        clock.now = At(2025, 3, 12, 9, 0);
        MinuteWatch watch(
            clock, [] {}, zone.toStdString());
        watch.Watch(MinuteKeyOf(At(2025, 3, 12, 23, 0)));
        QTRY_VERIFY(clock.looks >= 1);
        QTest::qWait(50);
        int looks = clock.looks;
        const auto asleep = [&](const char* after) {
            QTest::qWait(100);
            QVERIFY2(clock.looks == looks, after);
        };
        const auto woken = [&](const char* after) {
            QTRY_VERIFY2(clock.looks > looks, after);
            QTest::qWait(50);
            looks = clock.looks;
        };

        Write(passwd, "root:x");
        Write(etc.filePath("shadow+"), "x");
        QVERIFY(std::rename(etc.filePath("shadow+").toUtf8().constData(),
                            passwd.toUtf8().constData()) == 0);
        asleep("a write and a rename beside the zone");
        Relink(zone, tokyo);
        woken("the link replaced");
        Relink(zone, berlin);
        woken("the link replaced again: watched anew");
        Write(berlin, "TZif three");
        woken("the zone's rules rewritten");
        QVERIFY(QFile::remove(zone));
        woken("the zone removed");
        Write(passwd, "root:y");
        Write(etc.filePath("group"), "x");
        asleep("writes while there is no zone");
        QVERIFY(QFile::copy(tokyo, zone));
        woken("the zone back, a copy this time");
        Write(zone, "TZif four");
        woken("the copy written in place");
        Write(passwd, "root:z");
        asleep("a write beside the copy");
    }

    // The system's clock: a minute's start in milliseconds agrees with the minute it gives.
    void TheSystemClocksMinutesAgree() {
        const SystemClock clock;
        std::int64_t minute = 0, sinceStart = 0;
        do {  // not across the turn of a minute
            minute = clock.MinuteKey();
            sinceStart = -clock.MsUntilMinute(minute);
        } while (clock.MinuteKey() != minute);
        QVERIFY2(sinceStart >= 0 && sinceStart < 60000, QByteArray::number(qlonglong(sinceStart)));
        const std::int64_t toNext = clock.MsUntilMinute(minute + 1);
        QVERIFY(toNext > 0 && toNext <= 60000);
        QVERIFY(std::abs(clock.MsUntilMinute(minute + 24 * 60) - toNext - 1439 * 60000LL) <=
                3600 * 1000);  // a day on, give or take a change of summer time
    }
};

QTEST_GUILESS_MAIN(MinuteWatchTest)
#include "minute_watch_test.moc"
