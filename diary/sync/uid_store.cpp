/*
 * Turns the table of UIDs into the tab-separated text of DIARY.UID and back, and ties its records
 * to the entries of a loaded diary. The numbers in memory are not stored: Read gives each record a
 * new one in file order, and AttachIds hands these to entries by day and LineHash. On the way out
 * the entries are numbered first, LinesOf lists them and Write puts their records in that order.
 */
#include "diary/sync/uid_store.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "diary/diary.h"
#include "files/content_hash.h"

namespace quimb {

namespace {

constexpr std::string_view kHeader = "QUIMB95 UID 1";

// A whole field as a number, else the line is damaged.
template <typename T>
T Number(std::string_view text, int base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character that is no digit, so "12x" parses as 12 and only the
    // end check refuses it. An empty or overflowing field sets the error itself.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a number");
    return value;
}
std::uint64_t Hex(std::string_view text) {
    return Number<std::uint64_t>(text, 16);
}
std::int64_t Dec(std::string_view text) {
    return Number<std::int64_t>(text, 10);
}

// Names and UIDs come from other programs: a tab, a line end or a % in one is written
// as %XX so that every line keeps its fields.
std::string Escape(std::string_view text) {
    // A text that is just "-" is written as %2D below, so Unescape can tell it from an empty one.
    if (text.empty())
        return "-";
    std::string out;
    for (const char c : text) {
        // Where char is signed, a byte above 0x7F would be negative and pass the < 0x20 test; as
        // unsigned it is kept as it is.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '%' || c == 0x7F || (c == '-' && text.size() == 1)) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", u);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    if (text == "-")
        return {};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A % with fewer than two characters after it is kept. The text %41 is stored as %2541:
        // %25 gives the %, i jumps past its digits, and 41 is not decoded again.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(Number<unsigned>(text.substr(i + 1, 2), 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Empty fields count, so there is at least one field. The views point into the caller's bytes and
// last only as long as those.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', at);
        out.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos
                                                                    : tab - at));
        if (tab == std::string_view::npos)
            return out;
        at = tab + 1;
    }
}

void AppendRecord(std::string& out, const SyncRecord& r) {
    char numbers[200];
    std::snprintf(numbers, sizeof numbers,
                  "\t%" PRIu32 "\t%" PRId64 "\t%016" PRIx64 "\t%016" PRIx64 "\t%d\t%" PRIu64
                  "\t%" PRId64 "\t%" PRId64 "\t%" PRId32,
                  r.sequence, r.lastModified, r.baseHash, r.fileHash, r.stamp.exists ? 1 : 0,
                  std::uint64_t(r.stamp.inode), std::int64_t(r.stamp.size), r.stamp.mtimeNs,
                  r.baseDate);
    out += Escape(r.uid);
    out += '\t';
    out += Escape(r.file);
    out += numbers;
    out += "\r\n";
}

// Fields from the UID on, as AppendRecord wrote them.
SyncRecord ReadRecord(const std::vector<std::string_view>& f, std::size_t at) {
    // UID, file name and nine numbers make 11 fields: an E line (at = 3) needs 14 in all, an R
    // line (at = 1) 12.
    if (f.size() < at + 11)
        throw std::invalid_argument("short line");
    SyncRecord r;
    r.uid = Unescape(f[at]);
    r.file = Unescape(f[at + 1]);
    r.sequence = std::uint32_t(Dec(f[at + 2]));
    r.lastModified = Dec(f[at + 3]);
    r.baseHash = Hex(f[at + 4]);
    r.fileHash = Hex(f[at + 5]);
    r.stamp.exists = f[at + 6] == "1";
    r.stamp.inode = ino_t(Number<std::uint64_t>(f[at + 7], 10));
    r.stamp.size = off_t(Dec(f[at + 8]));
    r.stamp.mtimeNs = Dec(f[at + 9]);
    r.baseDate = std::int32_t(Dec(f[at + 10]));
    return r;
}

}  // namespace

// The day and the Id are left out, so equal entries hash alike. Feeding in other fields, or
// another order, would match no line already stored, and AttachIds would give those entries new
// numbers and so new UIDs.
std::uint64_t LineHash(const TEvents& entry) {
    ContentHash hash;
    const char head[4] = {char(entry.Locked), char(entry.EventType), char(entry.Time & 0xFF),
                          char(entry.Time >> 8)};
    hash.Add({head, sizeof head});
    hash.Add(entry.Text);
    return hash.Value();
}

std::string NewUid() {
    static thread_local std::mt19937_64 random{[] {
        std::random_device device;
        return (std::uint64_t(device()) << 32) ^ device();
    }()};
    const std::uint64_t a = random(), b = random();
    char uid[40];
    std::snprintf(uid, sizeof uid, "%08" PRIx64 "-%04" PRIx64 "-4%03" PRIx64 "-%04" PRIx64 "-%012" PRIx64,
                  a >> 32, (a >> 16) & 0xFFFF, a & 0xFFF, (b >> 48 & 0x3FFF) | 0x8000,
                  std::uint64_t(b & 0xFFFFFFFFFFFFull));
    return uid;
}

void UidTable::ForgetSync() {
    for (auto& [id, r] : records) {
        // The UID, sequence and lastModified stay. With baseHash at 0 and the stamp empty,
        // WriteVdir takes the next write for the first one and does not raise the sequence.
        r.file.clear();
        r.baseHash = r.fileHash = 0;
        r.stamp = {};
        r.baseDate = 0;
    }
    foreign.clear();
}

SyncRecord& UidTable::RecordOf(std::uint32_t id) {
    SyncRecord& r = records[id];
    if (r.uid.empty())
        r.uid = NewUid();
    return r;
}

// An Id of 0 means no number yet, as counting starts at 1. An entry met in both passes keeps the
// number of the first.
void UidTable::NumberNewEntries(Diary& diary) {
    for (auto& head : diary.DiarySlots)
        for (TEvents* e = head.get(); e; e = e->Next.get())
            if (e->Id == 0 && !e->Text.empty())
                e->Id = NewId();
    // The shown day's entries may not be in their slot yet.
    for (TEvents* e = diary.DayList(); e; e = e->Next.get())
        if (e->Id == 0 && !e->Text.empty())
            e->Id = NewId();
}

bool UidTable::Read(const std::filesystem::path& file) {
    records.clear();
    foreign.clear();
    folder.clear();
    std::string bytes;
    const FileError error = ReadWholeFile(file, bytes);
    if (error)
        return error.code == ENOENT;
    std::size_t at = 0;
    bool header = true;
    try {
        while (at < bytes.size()) {
            std::size_t end = bytes.find('\n', at);
            if (end == std::string::npos)
                end = bytes.size();
            std::string_view line(bytes.data() + at, end - at);
            at = end + 1;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (header) {
                if (line != kHeader)
                    return false;
                header = false;
                continue;
            }
            if (line.substr(0, 7) == "FOLDER\t") {
                folder = Unescape(line.substr(7));
                continue;
            }
            if (line.empty())
                continue;
            const std::vector<std::string_view> f = Fields(line);
            if (f[0] == "E" && f.size() >= 3) {
                SyncRecord r = ReadRecord(f, 3);
                r.slot = int(Dec(f[1]));
                r.lineHash = Hex(f[2]);
                // NewId rises from line to line, which keeps the file's order for AttachIds
                // although the map has none.
                records.emplace(NewId(), std::move(r));
            } else if (f[0] == "R") {
                records.emplace(NewId(), ReadRecord(f, 1));
            } else if (f[0] == "F" && f.size() >= 7) {
                ForeignFile& ff = foreign[Unescape(f[1])];
                ff.stamp.exists = f[2] == "1";
                ff.stamp.inode = ino_t(Number<std::uint64_t>(f[3], 10));
                ff.stamp.size = off_t(Dec(f[4]));
                ff.stamp.mtimeNs = Dec(f[5]);
                ff.hash = Hex(f[6]);
            }
        }
    } catch (const std::exception&) {
        // One damaged line drops the records read before it too, so false never comes with half of
        // them.
        records.clear();
        foreign.clear();
        return false;
    }
    return true;
}

void UidTable::AttachIds(Diary& diary) {
    // The records of each day in the order they were written.
    std::vector<std::vector<std::uint32_t>> bySlot(SlotCount);
    std::vector<std::uint32_t> ids;
    ids.reserve(records.size());
    for (const auto& [id, r] : records) ids.push_back(id);
    std::sort(ids.begin(), ids.end());  // the order they were read in
    for (const std::uint32_t id : ids) {
        const SyncRecord& r = records[id];
        // Records of R lines have slot -1 and are passed over here, as is a slot past the ring:
        // they stay in the table but go to no entry.
        if (r.slot >= 0 && r.slot < SlotCount)
            bySlot[std::size_t(r.slot)].push_back(id);
    }
    std::unordered_set<std::uint32_t> taken;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const std::vector<std::uint32_t>& day = bySlot[std::size_t(slot)];
        // The place moves on only when a line matches there. Records Noon, Nine, Three against
        // entries Nine, Noon, Three: the search finds Nine, Noon matches at place 0, then place 1
        // is taken and Three is searched for too.
        std::size_t next = 0;
        for (TEvents* e = diary.DiarySlots[std::size_t(slot)].get(); e; e = e->Next.get()) {
            if (e->Text.empty())
                continue;
            const std::uint64_t hash = LineHash(*e);
            std::uint32_t found = 0;
            // The usual case: the line written in the same place.
            if (next < day.size() && !taken.count(day[next]) && records[day[next]].lineHash == hash)
                found = day[next++];
            else
                for (const std::uint32_t id : day)
                    if (!taken.count(id) && records[id].lineHash == hash) {
                        found = id;
                        break;
                    }
            if (found) {
                // Twins have the same hash; without this the search could give both the same
                // record, and so one UID.
                taken.insert(found);
                e->Id = found;
            } else {
                e->Id = NewId();
            }
        }
    }
    // Entries may move or change from here on, so Write takes both values from its lines instead.
    // A second AttachIds without a new Read would find no record and number every entry with text
    // anew.
    for (auto& [id, r] : records) {
        r.slot = -1;
        r.lineHash = 0;
    }
}

void UidTable::TakeOver(UidTable& read) {
    records.swap(read.records);
    foreign.swap(read.foreign);
    folder.swap(read.folder);
    // Numbers of either table may be in use, so the higher counter wins: with 60 here and 75 in
    // the reading, NewId goes on at 75.
    const std::uint32_t next = std::max(NextId(), read.NextId());
    nextId_.store(next);
}

void UidReading::ReadFor(Diary& diary) {
    // Read comes first, as it sets the slots AttachIds goes by. If it fails, AttachIds still
    // numbers the entries, all of them anew.
    read = table.Read(diary.DataFolder / UidFileName);
    table.AttachIds(diary);
}

std::vector<UidTable::Line> UidTable::LinesOf(const Diary& diary) {
    // The entries must have their numbers by now: Write would give all those still at 0 one
    // record, and so one UID.
    std::vector<Line> lines;
    for (int slot = 0; slot < SlotCount; ++slot)
        for (const TEvents* e = diary.DiarySlots[std::size_t(slot)].get(); e; e = e->Next.get())
            if (!e->Text.empty())
                lines.push_back({e->Id, std::uint16_t(slot), LineHash(*e)});
    return lines;
}

std::string UidTable::Write(const std::vector<Line>& lines) {
    std::string out;
    out.reserve(lines.size() * 140 + 64);
    out += kHeader;
    out += "\r\n";
    if (!folder.empty()) {
        out += "FOLDER\t";
        out += Escape(folder);
        out += "\r\n";
    }
    std::unordered_set<std::uint32_t> written;
    written.reserve(lines.size());
    char head[48];
    for (const Line& line : lines) {
        std::snprintf(head, sizeof head, "E\t%u\t%016" PRIx64 "\t", unsigned(line.slot),
                      line.lineHash);
        out += head;
        // An entry numbered since the last job may have no record yet; RecordOf makes it here, so
        // Write can add to the table.
        AppendRecord(out, RecordOf(line.id));
        written.insert(line.id);
    }
    std::vector<std::uint32_t> rest;
    for (const auto& [id, r] : records)
        if (!written.count(id))
            rest.push_back(id);
    // The map has no order of its own; sorted, the left-over records keep their order when they
    // are read back.
    std::sort(rest.begin(), rest.end());
    for (const std::uint32_t id : rest) {
        out += "R\t";
        AppendRecord(out, records[id]);
    }
    for (const auto& [name, ff] : foreign) {
        char numbers[120];
        std::snprintf(numbers, sizeof numbers, "\t%d\t%" PRIu64 "\t%" PRId64 "\t%" PRId64
                      "\t%016" PRIx64 "\r\n",
                      ff.stamp.exists ? 1 : 0, std::uint64_t(ff.stamp.inode),
                      std::int64_t(ff.stamp.size), ff.stamp.mtimeNs, ff.hash);
        out += "F\t";
        out += Escape(name);
        out += numbers;
    }
    return out;
}

}  // namespace quimb
