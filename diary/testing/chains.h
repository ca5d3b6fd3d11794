// What the diary's tests compare: a day's chain of entries as plain values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diary/diary.h"

namespace quimb {

struct E {
    std::uint8_t Locked = 0, EventType = 0;
    std::uint16_t Time = 0;
    std::string Text;
    bool operator==(const E&) const = default;
};

inline std::vector<E> Chain(const TEvents* e) {
    std::vector<E> out;
    for (; e; e = e->Next.get())
        out.push_back({e->Locked, e->EventType, e->Time, std::string(e->Text)});
    return out;
}

}  // namespace quimb
