/*
 * Walks twelve months of day slots, from the month before today's, and turns the entries with text
 * into events. EntryFields fills in an event's date and content or refuses the day, in which case
 * the entry is listed as skipped. The UID comes from the table if the entry has a record there,
 * else EntryUid computes it from day, text and occurrence, so nothing has to be stored between
 * exports. The events are collected first and written by EventsToICalendar in one call.
 */
#include "export/ical_export.h"

#include <cstdint>
#include <cstdio>
#include <map>

#include "diary/sync/event_map.h"
#include "diary/sync/uid_store.h"
#include "diary/sync/vdir_sync.h"
#include "text/date_time.h"

namespace quimb {

std::string EntryUid(int year, int month, int day, int occurrence, std::string_view text) {
    // FNV-1a over the text's bytes: short, stable across machines and versions.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Unsigned, so that bytes from 128 up are not sign-extended into the hash where char is
    // signed.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    char uid[80];
    std::snprintf(uid, sizeof uid, "%04d%02d%02d-%d-%016llx@quimb95", year, month, day, occurrence,
                  static_cast<unsigned long long>(hash));
    return uid;
}

DiaryExport DiaryToICalendar(const Diary& diary, const UidTable& uids, int lengthMinutes,
                             std::time_t stamp) {
    DiaryExport out;
    std::vector<std::pair<EventFields, EventMeta>> events;
    if (diary.TodayYear == 0) {
        out.calendar = EventsToICalendar(events);
        return out;  // the diary's clock was never set: no year to give a day
    }
    // The window's months in order, from the previous month on.
    int year = diary.TodayMonth == 1 ? diary.TodayYear - 1 : diary.TodayYear;
    // In March 2025 the window starts with February 2025, in January 2025 with December 2024.
    int month = diary.TodayMonth == 1 ? 12 : diary.TodayMonth - 1;
    for (int k = 0; k < 12; ++k) {
        // Each month has 32 slots; the days past its end are visited too, so that entries there
        // are reported and not lost silently.
        for (int day = 1; day <= 32; ++day) {
            const int slot = SlotIndex(month, day);
            std::map<std::string_view, int> seen;  // text -> entries so far, for EntryUid
            for (const TEvents* e = diary.DiarySlots[std::size_t(slot)].get(); e;
                 e = e->Next.get()) {
                if (e->Text.empty())
                    continue;
                EventFields fields;
                if (!EntryFields(diary, slot, *e, fields)) {
                    char date[32];
                    std::snprintf(date, sizeof date, "%d %.3s %d: ", day,
                                  MonthNames[std::size_t(month - 1)].data(), year);
                    out.skipped.push_back(date + std::string(e->Text));
                    continue;
                }
                EventMeta meta;
                meta.lengthMinutes = lengthMinutes;
                // Id 0 means the entry has no number; a record without a UID is treated like no
                // record.
                const auto r = e->Id ? uids.records.find(e->Id) : uids.records.end();
                if (r != uids.records.end() && !r->second.uid.empty()) {
                    meta.uid = r->second.uid;
                    meta.sequence = r->second.sequence;
                    meta.lastModified = r->second.lastModified ? r->second.lastModified : stamp;
                } else {
                    // The count before the increment is used: 0 for the first entry of this text
                    // on the day, 1 for the second.
                    meta.uid = EntryUid(year, month, day, seen[e->Text]++, e->Text);
                    meta.lastModified = stamp;
                }
                events.emplace_back(std::move(fields), std::move(meta));
            }
        }
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    out.calendar = EventsToICalendar(events);
    return out;
}

}  // namespace quimb
