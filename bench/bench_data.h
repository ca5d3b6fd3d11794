// The large diaries the benchmarks work on, made alike in each: entry i goes to month
// 1 + i % 12, day 1 + (i / 12) % days of the ring, at a time spread over the day, with a
// numbered text of about 60 bytes.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "diary/diary.h"

namespace quimb {

// Fills the empty ring; `shape(i, entry)` gives each entry what else the benchmark wants
// of it (its type, its lock).
template <class Shape>
void FillRing(Diary& d, int entries, int days, Shape shape) {
    EntryLink* tail[SlotCount];
    for (int s = 0; s < SlotCount; ++s) tail[s] = &d.DiarySlots[s];
    for (int i = 0; i < entries; ++i) {
        const int slot = SlotIndex(1 + i % 12, 1 + (i / 12) % days);
        auto e = Diary::NewEntry();
        shape(i, *e);
        e->Time = std::uint16_t((i / 372) % 24 * 100 + i % 60);
        e->Text = "Entry " + std::to_string(i) + ": meeting with the team about the plan";
        *tail[slot] = std::move(e);
        tail[slot] = &(*tail[slot])->Next;
    }
}

// A new folder "<name>.XXXXXX" in `base` when it names one, else in the temporary folder.
inline std::filesystem::path NewBenchFolder(const std::string& name, const char* base = nullptr) {
    const std::filesystem::path in =
        base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    std::string t = (in / (name + ".XXXXXX")).string();
    if (!::mkdtemp(t.data()))
        throw std::runtime_error("cannot make a folder " + t);
    return t;
}

}  // namespace quimb
