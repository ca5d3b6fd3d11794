// The main window's clock: the one-second timer and the minute watch that stands in for it
// while the program idles hidden, the minute's work, alarm dispatch, the change of month.
#include "shell/quimb_form.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <algorithm>
#include <exception>
#include <vector>

#include "diary/ui/day_page.h"
#include "settings/settings_keeper.h"
#include "settings/settings_store.h"
#include "shell/quimb_application.h"

namespace quimb {

namespace {

// Where the change of month records the month it handled.
class SettingsMonth : public MonthSetting {
  public:
    void WriteMonth(int month) override {
        SettingsBatch batch;
        WriteSettingInteger("Month", month);
    }
};

}  // namespace

// Nothing the clock drives changes between whole seconds, and without a blinking icon
// nothing changes between minutes but the minute's work itself. An idle program in the tray
// should cost nothing, and every wake-up costs a few hundred microseconds, so the timer
// sleeps to the next whole second only while an alarm waits, and otherwise to the turn of
// the next minute, where the minute's work runs.
static_assert(60 % TQuimbForm::kIdleTickSeconds == 0, "every minute's start must be a wake-up");

int TQuimbForm::NextTickDelay() const {
    const TimeParts t = DecodeTime(clock_->Now());
    const int step = AlarmPending ? 1 : kIdleTickSeconds;
    const int intoStep = (t.second % step) * 1000 + t.msec;
    constexpr int kPastTheSecond = 2;  // land just after the boundary, never just before it
    return step * 1000 - intoStep + kPastTheSecond;
}

void TQuimbForm::SecondTimeout() {
    struct Rearm {
        TQuimbForm* form;
        ~Rearm() {
            if (!form->exited_)
                form->ScheduleNextTick();
        }
    } rearm{this};
    SecondTimer();
}

void TQuimbForm::ScheduleNextTick() {
    const auto windowShown = [] {
        for (const QWidget* window : QApplication::topLevelWidgets())
            // The toolkit's own tray icon of the X tray is a window as well, always shown.
            if (window->isVisible() && !window->inherits("QSystemTrayIconSys"))
                return true;
        return false;
    };
    // While a window shows, something may change the diary; alarms that wait blink. The
    // next minute with work is known once this minute's work is done. (Shown, the clock is
    // asked once, by NextTickDelay.)
    if (HiddenInTray && !AlarmPending && !soundPlaying_) {
        const TDateTime now = clock_->Now();
        const TEvents* today = diary_.DiarySlots[std::size_t(TodaySlot)].get();
        if (lastMinuteKey_ == MinuteKeyOf(now) && !windowShown() &&
            watch_->Watch(NextMinuteWithWork(today, now))) {
            Second.stop();
            idleWatching_ = clockStale_ = true;
            return;
        }
    }
    Second.start(NextTickDelay());
}

void TQuimbForm::WakeFromIdleWatch() {
    if (!idleWatching_)
        return;  // a call from a watch already ended
    idleWatching_ = false;
    watch_->Stop();
    Second.start(0);  // the tick catches up with the clock and decides what comes next
}

void TQuimbForm::SecondTimer() {
    // The alarms are found in the whole diary: a window hidden from the start, never
    // painted, has it read at its first tick.
    JoinDiary();
    FinishStart();  // for a window never painted
    const std::uint16_t lastMonth = monthRolled_;
    const TDateTime now = clock_->Now();
    diary_.ClockNow = now;
    const TimeParts time = DecodeTime(now);
    diary_.ClockHour = std::uint16_t(time.hour);
    diary_.ClockMinute = std::uint16_t(time.minute);
    clockStale_ = false;
    UpdateTrayIcon(!AlarmPending || time.second % 2 == 1);
    // The whole minute: after a watch of an hour the minute's number alone is the same.
    const std::int64_t minuteKey = MinuteKeyOf(now);
    if (minuteKey == lastMinuteKey_)
        return;
    lastMinuteKey_ = minuteKey;

    // Formatting and laying out the status bar was most of a hidden minute's cost; the
    // restore brings it up to date.
    if (!HiddenInTray)
        ShowDateAndTime(now);
    const DateParts date = DecodeDate(now);
    const bool newDay = date.year != diary_.TodayYear || date.month != diary_.TodayMonth ||
                        date.day != diary_.TodayDay;
    diary_.TodayYear = std::uint16_t(date.year);
    diary_.TodayMonth = monthRolled_ = std::uint16_t(date.month);
    diary_.TodayDay = std::uint16_t(date.day);
    TodaySlot = SlotIndex(date.month, date.day);
    if (newDay) {
        // The tray picture was drawn above with the day before; all that shows today moves
        // on in this tick rather than at the next wake-up or repaint.
        UpdateTrayIcon(!AlarmPending || time.second % 2 == 1);
        UpdateWindowIcon();
        emit TodayChanged();
    }
    if (diary_.DisplayedSlot < NoSlot)
        diary_.StoreDay(diary_.DisplayedSlot);

    // The alarms of this minute; positions count every entry, blank ones too, so p is the
    // entry's row on the day page. The day may be compacted before go-to, so each pop-up
    // also keeps what finds its entry again.
    struct Due {
        std::string text;
        int row;
        std::uint16_t time;
        EntryKey entry;
    };
    std::vector<Due> due;
    const std::uint16_t minute = std::uint16_t(diary_.ClockHour * 100 + diary_.ClockMinute);
    int p = 1;
    const TEvents* today = diary_.DiarySlots[std::size_t(TodaySlot)].get();
    for (const TEvents* e = today; e; e = e->Next.get(), ++p)
        if (e->EventType == etAlarm && e->Time == minute)
            due.push_back({std::string(e->Text), p, e->Time, KeyOfEntry(today, p)});
    for (const Due& d : due) {
        ShowAlarm(d.text, d.row, d.entry);
        if (d.time > 0) {
            AlarmPending = true;
            mAcknowledgeAlarm->setEnabled(true);
        }
        ++diary_.OverdueCount;
        ShowOverdue();
    }

    if (AlarmPending && !soundPlaying_) {
        soundPlaying_ = true;
        // The icon goes on blinking while the sound plays: the next ticks run inside the
        // sound's wait (and only redraw the icon, the minute being the same).
        Second.start(NextTickDelay());
        try {
            Keeper->PlayAlarmSound();
        } catch (...) {
            soundPlaying_ = false;
            throw;
        }
        soundPlaying_ = false;
        // The program may have been ended while the sound played.
        if (exited_)
            return;
    }

    if (diary_.TodayMonth != lastMonth)
        StartMonthChange();
}

void TQuimbForm::StartMonthChange() {
    WaitForMonthChange();
    monthLeaving_ = std::make_unique<MonthLeaving>(diary_.BeginRollMonth());
    // Appending and syncing the lines takes longer than a frame: a thread does it against
    // a copy of what leaves, and the window's thread removes what was written.
    monthWriter_ = SideThread([this, leaving = monthLeaving_.get()] {
        leaving->Write();
        QMetaObject::invokeMethod(this, &TQuimbForm::WaitForMonthChange, Qt::QueuedConnection);
    });
}

void TQuimbForm::WaitForMonthChange() {
    if (!monthLeaving_)
        return;
    monthWriter_.Join();
    const std::unique_ptr<MonthLeaving> leaving = std::move(monthLeaving_);
    unsavedRollover_ = unsavedRollover_ || leaving->Changes();
    // As at a tick: the shown day goes into its slot first, so that what was typed on an
    // empty day is there when the day is taken again below.
    if (diary_.DisplayedSlot < NoSlot)
        diary_.StoreDay(diary_.DisplayedSlot);
    SettingsMonth setting;
    try {
        diary_.FinishRollMonth(*leaving, setting);
    } catch (const std::exception& e) {
        // The month could not be recorded (the settings cannot be written). Told, as the
        // tick would have told it: a save or an exit that waited for this goes on.
        ReloadShownDay();
        ReportUnhandledError(e.what());
        return;
    }
    // The day page may have shown a day of the month just cleared.
    ReloadShownDay();
}

void TQuimbForm::AcknowledgeAlarm() {
    AlarmPending = false;
    mAcknowledgeAlarm->setEnabled(false);
}

void TQuimbForm::GotoEvent(int row, TDateTime date, const EntryKey& entry) {
    RestoreFromTray();
    FinishRestore();  // the entry is looked for in the diary that will be shown
    // The page first: the grid can take the focus only once it is on the shown page.
    PageControl->setCurrentWidget(CalendarPage);
    DayPage->ShowEvent(row, date, entry);
    // Without a tray there is nothing to restore, but the entry's window still comes
    // forward with the keyboard, from the schedule window as from a pop-up.
    if (NoTray && !exited_) {
        raise();
        activateWindow();
    }
}

AlarmClock TQuimbForm::AlarmClockNow() const {
    if (clockStale_) {
        const TDateTime now = clock_->Now();
        const TimeParts time = DecodeTime(now);
        return {std::uint16_t(time.hour), std::uint16_t(time.minute), now};
    }
    return {diary_.ClockHour, diary_.ClockMinute, diary_.ClockNow};
}

QRect TQuimbForm::KeepClear() const {
    if (!isVisible() || isMinimized())
        return {};
    const QRect frame = frameGeometry();
    return {frame.topLeft(), QPoint(frame.right(), std::max(frame.top(), geometry().top() - 1))};
}

void TQuimbForm::ShowAlarm(const std::string& text, int row, const EntryKey& entry) {
    Alarms->ShowAlarm(text, row, entry);
}

}  // namespace quimb
