// The change of month: the month that leaves the window goes to DiaryOld.txt.
#include "diary/old_entries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "diary/diary.h"
#include "text/date_time.h"
#include "text/text_helpers.h"

namespace quimb {

std::string EventTypeName(std::uint8_t type) {
    switch (type) {
        case etNone:
            return "";
        case etAlarm:
            return "Alarm";
        case etDone:
            return "Done";
        case etCanned:
            return "Canned";
        default:
            return IntToText(type);
    }
}

std::string EventTimeText(std::uint16_t time) {
    if (time == 0)
        return "";
    return TwoDigitText(time / 100u) + ":" + TwoDigitText(time % 100u);
}

std::string FormatOldEntry(int day, int month, int year, std::uint16_t time, std::uint8_t type,
                           std::string_view text) {
    std::string line = TwoDigitText(unsigned(day)) + " ";
    if (month >= 1 && month <= 12)
        line += MonthNames[std::size_t(month - 1)].substr(0, 3);
    line += " ";
    line += FourDigitText(std::uint16_t(year));
    line += '\t';
    line += EventTimeText(time);
    line += '\t';
    line += EventTypeName(type);
    line += '\t';
    line += text;
    return line;
}

namespace {

// Appends bytes to the file and returns how many of them are in it for good.
// A line cut short by a failure is taken back out, so the file only ever holds
// whole lines; the caller keeps every entry whose line is not among them.
std::size_t AppendWhole(const std::filesystem::path& path, const std::string& bytes,
                        const std::vector<std::size_t>& lineEnds) {
    // Created when missing, never cut: what the file already holds stays.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return 0;
    }
    const off_t start = st.st_size;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
    std::size_t whole = 0;
    for (std::size_t end : lineEnds)
        if (end <= written)
            whole = end;
    // The lines are all that is left of these entries: have them on disk first.
    if (whole > 0 && ::fdatasync(fd) != 0)
        whole = 0;
    if (whole < written && ::ftruncate(fd, start + off_t(whole)) != 0) {
        // The cut-off line stays in the file; its entry stays in the diary as well.
    }
    ::close(fd);
    return whole;
}

}  // namespace

void Diary::RollMonth(MonthSetting& setting) {
    MonthLeaving leaving = BeginRollMonth();
    leaving.Write();
    FinishRollMonth(leaving, setting);
}

MonthLeaving Diary::BeginRollMonth() {
    RequireWhole();
    MonthLeaving leaving;
    leaving.file_ = OldEntriesPath();
    leaving.todayMonth_ = TodayMonth;
    // The month that leaves the window: a new January clears the November before.
    int month = TodayMonth - 2, year = TodayYear;
    if (TodayMonth < 3) {
        month = TodayMonth + 10;
        year = TodayYear - 1;
    }
    if (month < 1 || month > 12)
        return leaving;
    leaving.month_ = month;
    leaving.year_ = year;
    for (int d = 1; d <= 31; ++d) {  // day 32 is left alone
        for (TEvents* e = DiarySlots[SlotIndex(month, d)].get(); e; e = e->Next.get()) {
            if (e->Locked) {
                leaving.rearmed_ = leaving.rearmed_ || e->EventType != etAlarm;
                e->EventType = etAlarm;  // kept for next year and armed again
                continue;
            }
            leaving.texts_.append(e->Text.data(), e->Text.size());
            leaving.entries_.push_back(
                {e, std::uint8_t(d), e->EventType, e->Time, leaving.texts_.size()});
        }
    }
    return leaving;
}

void MonthLeaving::Write() {
    if (month_ == 0)
        return;
    if (entries_.empty()) {
        // The file exists after every change of month, as the tray menu opens it.
        const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0)
            ::close(fd);
        return;
    }
    std::string lines;
    std::vector<std::size_t> lineEnds;
    lineEnds.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        lines += FormatOldEntry(e.day, month_, year_, e.time, e.type, Text(i));
        lines += "\r\n";
        lineEnds.push_back(lines.size());
    }
    const std::size_t whole = AppendWhole(file_, lines, lineEnds);
    written_ = 0;
    while (written_ < lineEnds.size() && lineEnds[written_] <= whole) ++written_;
}

void Diary::FinishRollMonth(MonthLeaving& leaving, MonthSetting& setting) {
    if (leaving.month_ != 0) {
        // Entries are matched slot by slot, in their order when they were taken; only one
        // still there and as it was is removed.
        std::size_t next = 0;
        for (int d = 1; d <= 31; ++d) {
            std::vector<TEvents*> present;
            for (TEvents* e = DiarySlots[SlotIndex(leaving.month_, d)].get(); e; e = e->Next.get())
                present.push_back(e);
            std::sort(present.begin(), present.end());
            for (; next < leaving.written_ && leaving.entries_[next].day == d; ++next) {
                const MonthLeaving::Entry& taken = leaving.entries_[next];
                auto* e = const_cast<TEvents*>(taken.entry);
                if (!std::binary_search(present.begin(), present.end(), e))
                    continue;
                if (!e->Locked && e->EventType == taken.type && e->Time == taken.time &&
                    e->Text == leaving.Text(next))
                    e->Text.clear();
            }
        }
        for (int d = 1; d <= 31; ++d) CompactDay(SlotIndex(leaving.month_, d));
    }
    setting.WriteMonth(leaving.todayMonth_);
}

}  // namespace quimb
