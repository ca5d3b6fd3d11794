// The ring, the window and the shown day.
#include "diary/diary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "diary/entry_pool.h"

namespace quimb {

void* TEvents::operator new(std::size_t size) {
    return size == sizeof(TEvents) ? EntryPool::Take(size) : ::operator new(size);
}

void TEvents::operator delete(void* entry, std::size_t size) noexcept {
    if (size == sizeof(TEvents))
        EntryPool::Give(entry);
    else
        ::operator delete(entry);
}

TEvents::~TEvents() {
    // Unlink before each release so destruction never recurses down the chain.
    EntryLink rest = std::move(Next);
    while (rest) rest = std::move(rest->Next);
}

EntryLink EntryLink::Make() {
    void* slot;
    EntryLink link;
    link.number_ = EntryPool::Take(sizeof(TEvents), slot);
    [[maybe_unused]] TEvents* entry = ::new (slot) TEvents;
#if defined(__SANITIZE_ADDRESS__)
    link.seen_ = entry;
#endif
    return link;
}

void EntryLink::Free(std::uint32_t number) noexcept {
    static_cast<TEvents*>(EntryPool::At(number))->~TEvents();
    EntryPool::Give(number);
}

#if defined(__SANITIZE_ADDRESS__)
void EntryLink::Mismatch() const noexcept {
    std::fprintf(stderr, "EntryLink: number %u leads to %p, the entry was %p\n", unsigned(number_),
                 EntryPool::At(number_), static_cast<void*>(seen_));
    std::abort();
}
#endif

std::string CleanEntryText(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\x1A')
            c = ' ';
    return text;
}

bool Diary::InDiaryWindow(int year, int month) const {
    // Month numbers are 16-bit as the window has always computed them.
    const int m = std::uint16_t((year - 1900) * 12 + month);
    const int c = std::uint16_t((TodayYear - 1900) * 12 + TodayMonth);
    return c - 1 <= m && m <= c + 10;
}

void Diary::FreeChain(EntryLink& link) {
    for (TEvents* e = link.get(); e && dayList_; e = e->Next.get())
        if (e == dayList_)
            ReleaseDayList();
    link.reset();
}

void Diary::ReleaseDayList() {
    dayList_ = nullptr;
    detached_.reset();
}

TEvents* Diary::GetEntry(int row) {
    if (row < 1)
        return nullptr;
    if (!dayList_) {
        detached_ = NewEntry();
        dayList_ = detached_.get();
    }
    TEvents* e = dayList_;
    for (int i = 1; i < row; ++i) {
        if (!e->Next)
            e->Next = NewEntry();
        e = e->Next.get();
    }
    return e;
}

void Diary::StoreDay(int slot) {
    if (slot < 0 || slot >= SlotCount)
        return;
    EntryLink& head = DiarySlots[slot];
    if (dayList_ == head.get())
        return;  // already shared, the usual case
    if (detached_) {
        // Entries made on a day whose slot was empty.
        head = std::move(detached_);
    } else if (!dayList_) {
        FreeChain(head);
    }
    // Otherwise DayList belongs to another slot: one chain cannot live in two slots,
    // and no caller stores a day anywhere but where it was loaded from.
}

void Diary::LoadDay(int month, int day) {
    const int slot = SlotIndex(month, day);
    detached_.reset();
    dayList_ = (slot >= 0 && slot < SlotCount) ? DiarySlots[slot].get() : nullptr;
}

void Diary::CompactDay(int slot) {
    if (slot < 0 || slot >= SlotCount || !DiarySlots[slot])
        return;

    std::vector<TEvents*> nodes;
    for (TEvents* e = DiarySlots[slot].get(); e; e = e->Next.get()) nodes.push_back(e);

    // The order is worked out on small keys; each content then moves twice at most.
    // The index breaks ties, which keeps equal keys in their order (a stable sort).
    std::vector<std::uint64_t> order;
    order.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        TEvents* e = nodes[i];
        const auto end = e->Text.find_last_not_of(' ');
        e->Text.erase(end == std::string::npos ? 0 : end + 1);
        // Blank entries go after every entry with text, whatever its time, so that
        // dropping the blanks can never take a real entry with them.
        const std::uint64_t key = e->Text.empty() ? 0x10000u : e->Time;
        order.push_back(key << 32 | i);
    }
    std::sort(order.begin(), order.end());

    // Contents move between the entries, the links stay (DayList keeps its head).
    struct Content {
        std::uint8_t Locked, EventType;
        std::uint16_t Time;
        std::uint32_t Id;
        EntryText Text;
    };
    std::vector<Content> contents;
    contents.reserve(nodes.size());
    for (const std::uint64_t o : order) {
        TEvents& e = *nodes[std::size_t(o & 0xFFFFFFFFu)];
        contents.push_back({e.Locked, e.EventType, e.Time, e.Id, std::move(e.Text)});
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->Locked = contents[i].Locked;
        nodes[i]->EventType = contents[i].EventType;
        nodes[i]->Time = contents[i].Time;
        nodes[i]->Id = contents[i].Id;
        nodes[i]->Text = std::move(contents[i].Text);
    }

    EntryLink* link = &DiarySlots[slot];
    while (*link && !(*link)->Text.empty()) link = &(*link)->Next;
    if (*link)
        FreeChain(*link);
}

void Diary::FreeDiary() {
    for (auto& head : DiarySlots) FreeChain(head);
    ReleaseDayList();
}

}  // namespace quimb
