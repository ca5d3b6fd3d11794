// Whatever DIARY.DAT holds: loading never crashes, and what is saved loads back
// as the same ring. Compacting every day and scanning the window come along.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "diary/diary.h"

namespace {

using namespace quimb;

[[noreturn]] void Fail(const char* what, int slot) {
    std::fprintf(stderr, "%s in slot %d\n", what, slot);
    __builtin_trap();
}

// A time of 10000 or more has no four-digit field: it is written "??nn" and reads back as 0.
std::uint16_t TimeAsReread(std::uint16_t t) {
    return t < 10000 ? t : 0;
}

void ExpectSameRing(const Diary& a, const Diary& b) {
    for (int s = 0; s < SlotCount; ++s) {
        const TEvents* x = a.DiarySlots[s].get();
        const TEvents* y = b.DiarySlots[s].get();
        for (; x && y; x = x->Next.get(), y = y->Next.get()) {
            if (x->Locked != y->Locked || x->EventType != y->EventType)
                Fail("lock or type", s);
            if (TimeAsReread(x->Time) != y->Time)
                Fail("time", s);
            if (x->Text != y->Text)
                Fail("text", s);
        }
        if (x || y)
            Fail("entry count", s);
    }
}

void RoundTrip(const Diary& a) {
    Diary b;
    b.ReadDiaryBytes(a.WriteDiaryBytes());
    ExpectSameRing(a, b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Diary a;
    a.ReadDiaryBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    RoundTrip(a);

    a.TodayYear = 2025;
    a.TodayMonth = std::uint16_t(1 + size % 12);
    a.TodayDay = 15;
    a.LoadDay(a.TodayMonth, 15);
    a.GetEntry(23);
    a.StoreDay(SlotIndex(a.TodayMonth, 15));
    for (int s = 0; s < SlotCount; ++s) a.CompactDay(s);
    for (int s = 0; s < SlotCount; ++s)
        for (const TEvents* e = a.DiarySlots[s].get(); e; e = e->Next.get())
            if (e->Text.empty() || e->Text.back() == ' ')
                Fail("blank left by compaction", s);
    RoundTrip(a);

    a.CountOverdue(EncodeDate(2025, a.TodayMonth, 15) + EncodeTime(12, 0));
    if (a.OverdueCount < 0)
        Fail("overdue count", 0);
    return 0;
}
