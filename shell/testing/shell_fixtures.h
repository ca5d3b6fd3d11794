// What the main window's tests share: a clock they set, moments, and DIARY.DAT fixtures
// written into the working directory.
#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "diary/diary.h"
#include "shell/clock.h"
#include "text/date_time.h"

namespace quimb::testing {

class FixedClock : public Clock {
  public:
    TDateTime now = 0;
    TDateTime Now() const override { return now; }
};

inline TDateTime At(int y, int mo, int d, int h, int mi, int s = 0) {
    return EncodeDate(y, mo, d) + EncodeTime(h, mi, s);
}

// A DIARY.DAT whose slots hold the given lines (each slot's lines, then its marker).
inline void WriteDiary(const std::map<int, std::vector<std::string>>& bySlot) {
    std::ofstream out("DIARY.DAT", std::ios::binary);
    for (int s = 0; s < SlotCount; ++s) {
        if (auto it = bySlot.find(s); it != bySlot.end())
            for (const std::string& line : it->second) out << line << "\r\n";
        out << "\xFF\r\n";
    }
}

inline std::string FileText(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace quimb::testing
