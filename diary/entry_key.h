// Finding an entry again after its day was compacted. Compaction (sorting by time,
// dropping blanks, trimming trailing blanks) moves contents between the links of a day,
// so neither the row nor the link names an entry for long; its time and text do, with
// which of the day's equal entries it is when several share them.
#pragma once

#include <cstdint>
#include <string>

#include "diary/diary.h"

namespace quimb {

struct EntryKey {
    std::uint16_t Time = 0;
    std::string Text;    // without trailing blanks; empty when no entry is named
    int Occurrence = 0;  // 1 for the first entry of its day with this time and text

    bool Known() const { return !Text.empty(); }
    bool operator==(const EntryKey&) const = default;
};

// The key of the entry at row (1 or more) of the day whose first entry is head; an unknown
// key for a blank entry or a row past the day's end.
EntryKey KeyOfEntry(const TEvents* head, int row);

// The row (1 or more) of the entry the key names in the day whose first entry is head, or
// 0 when the day holds no entry with that time and text. When fewer equal entries are left
// than the key counts, the last of them stands in: nothing tells them apart.
int RowOfEntry(const TEvents* head, const EntryKey& key);

}  // namespace quimb
