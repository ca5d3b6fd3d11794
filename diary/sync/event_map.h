// A diary entry as one iCalendar event (a VCALENDAR holding one VEVENT) and back.
//
// Written: the UID; DTSTAMP and LAST-MODIFIED at the last change; SEQUENCE; a timed entry
// starts at its floating local time (the diary knows no time zone) and ends DTEND after the
// default length (at the start when there is none); an untimed one is a whole day; an
// alarm carries a VALARM at the start, done is STATUS:CONFIRMED, cancelled STATUS:CANCELLED.
// The same entry and meta give the same bytes, so a file read back and written again is
// unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quimb {

// What an event says about its diary entry.
struct EventFields {
    int year = 0, month = 0, day = 0;
    std::uint16_t time = 0;  // hours * 100 + minutes; 0 a whole day
    std::uint8_t type = 0;   // a TEventType
    std::string text;        // Windows-1250 bytes, one line
    bool operator==(const EventFields&) const = default;
};

// What the event carries beside the entry.
struct EventMeta {
    std::string uid;
    std::uint32_t sequence = 0;
    std::int64_t lastModified = 0;  // seconds since 1970, UTC
    int lengthMinutes = 0;          // a timed event's length
};

std::string EventToICalendar(const EventFields& entry, const EventMeta& meta);
// Many events in one VCALENDAR (the export).
std::string EventsToICalendar(const std::vector<std::pair<EventFields, EventMeta>>& events);

struct ParsedEvent {
    enum class Kind {
        Event,      // one event the diary can show
        Recurring,  // RRULE, RDATE or overridden instances: left alone
        Unusable,   // not an event, no start, or not iCalendar at all
    };
    Kind kind = Kind::Unusable;
    std::string uid;
    EventFields fields;  // for Kind::Event
    std::string why;     // for Kind::Unusable
};

// Reads one file of a vdir. A start in a time zone or in UTC is turned into this
// machine's local time; a whole-day event is untimed; SUMMARY is the text (characters
// Windows-1250 cannot hold become "?", line breaks blanks); a VALARM makes an alarm,
// STATUS:CANCELLED a cancelled entry and STATUS:CONFIRMED a done one, the latter only in
// what we wrote (other calendars confirm everything).
ParsedEvent ParseICalendar(std::string_view bytes);

}  // namespace quimb
