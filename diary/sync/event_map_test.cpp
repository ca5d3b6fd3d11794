/*
 * Checks the mapping between diary entries and iCalendar events in both directions. Entries are
 * written, compared line by line through Line, read back and written again; events in the style of
 * other programs are wrapped by Other and only read. The cases fix the rules that are easy to
 * break: ends that cross a day or a year, time zones, the meaning of STATUS, and texts
 * Windows-1250 cannot hold.
 */
#include "diary/sync/event_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "diary/diary.h"

namespace quimb {
namespace {

constexpr std::int64_t kMarch10 = 1741600000;  // 10 March 2025, 09:46:40 UTC

// The line that starts with name, without its line ends, or nothing when there is none. The name
// is a prefix, so "DTSTART" finds "DTSTART;VALUE=DATE:..." too; the text's very first line is not
// found, as no line break precedes it.
std::string Line(const std::string& ics, const std::string& name) {
    const std::size_t at = ics.find("\r\n" + name);
    if (at == std::string::npos)
        return {};
    // With a break at 15, after BEGIN:VCALENDAR, and the next at 28, this takes 28 - 15 - 2 = 11
    // characters from 17: VERSION:2.0.
    return ics.substr(at + 2, ics.find("\r\n", at + 2) - at - 2);
}

// What we write reads back as the same entry, and writing that again gives the very same
// bytes: a file of ours that nobody touched is never taken for a change.
TEST(EventMap, EntriesRoundTripByteForByte) {
    struct Case {
        EventFields fields;
        int length;
        const char* start;
        const char* end;
    };
    // The late film ends past midnight; the whole day at the year's end shows that its length of
    // 30 is ignored; the lunch holds the marks iCalendar must escape. The last text is
    // Windows-1250 bytes, its literal split because a hex escape would swallow a following "e" or
    // "a" as another digit.
    const Case cases[] = {
        {{2025, 3, 5, 930, etAlarm, "Dentist"}, 0, "DTSTART:20250305T093000", "DTEND:20250305T093000"},
        {{2025, 3, 5, 2330, etNone, "Late film"}, 90, "DTSTART:20250305T233000",
         "DTEND:20250306T010000"},
        {{2025, 12, 31, 0, etNone, "New year's eve"}, 30, "DTSTART;VALUE=DATE:20251231",
         "DTEND;VALUE=DATE:20260101"},
        {{2025, 2, 28, 1200, etDone, "Lunch, with; marks\\"}, 0, "DTSTART:20250228T120000",
         "DTEND:20250228T120000"},
        {{2025, 4, 2, 0, etCanned, "\x8A" "e\x9Air \xE8" "a\x9A" "a"}, 0,
         "DTSTART;VALUE=DATE:20250402", "DTEND;VALUE=DATE:20250403"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.text);
        const EventMeta meta{"uid-1", 3, kMarch10, c.length};
        const std::string ics = EventToICalendar(c.fields, meta);
        EXPECT_EQ(Line(ics, "DTSTART"), c.start);
        EXPECT_EQ(Line(ics, "DTEND"), c.end);
        EXPECT_EQ(Line(ics, "SEQUENCE"), "SEQUENCE:3");
        EXPECT_EQ(Line(ics, "LAST-MODIFIED"), "LAST-MODIFIED:20250310T094640Z");
        EXPECT_EQ(Line(ics, "UID"), "UID:uid-1");
        const ParsedEvent back = ParseICalendar(ics);
        // The fields are filled in for this kind alone, so comparing them after a failure would
        // say nothing.
        ASSERT_EQ(back.kind, ParsedEvent::Kind::Event);
        EXPECT_EQ(back.uid, "uid-1");
        EXPECT_EQ(back.fields, c.fields);
        // The meta is the one used before, so a difference here can only come from the fields.
        EXPECT_EQ(EventToICalendar(back.fields, meta), ics);
    }
}

TEST(EventMap, AlarmsAreValarmsAndTypesAreStatuses) {
    const EventMeta meta{"u", 0, kMarch10, 0};
    const std::string alarm = EventToICalendar({2025, 3, 5, 930, etAlarm, "A"}, meta);
    EXPECT_NE(alarm.find("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\n"), std::string::npos)
        << alarm;
    // Line gives an empty string when nothing matches, so this asks for no STATUS at all.
    EXPECT_EQ(Line(alarm, "STATUS"), "");
    EXPECT_EQ(Line(EventToICalendar({2025, 3, 5, 930, etDone, "A"}, meta), "STATUS"),
              "STATUS:CONFIRMED");
    EXPECT_EQ(Line(EventToICalendar({2025, 3, 5, 930, etCanned, "A"}, meta), "STATUS"),
              "STATUS:CANCELLED");
    const std::string none = EventToICalendar({2025, 3, 5, 930, etNone, "A"}, meta);
    EXPECT_EQ(none.find("VALARM"), std::string::npos);
    EXPECT_EQ(Line(none, "STATUS"), "");
}

// Each piece passed in must end its lines with CRLF itself. extra lands before the event, where a
// VTIMEZONE belongs; the foreign PRODID keeps STATUS:CONFIRMED from meaning done.
std::string Other(const std::string& event, const std::string& extra = {}) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n" + extra +
           "BEGIN:VEVENT\r\nUID:other-1\r\nDTSTAMP:20250301T000000Z\r\n" + event +
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Events of other calendars, as phones and servers write them.
TEST(EventMap, OtherCalendarsEventsReadAsEntries) {
    ::setenv("TZ", "Europe/Belgrade", 1);
    ::tzset();
    // A single offset of +01:00 all year, equal to Belgrade's winter time: 10:00 here is 09:00 UTC
    // and 10:00 local again.
    const std::string belgrade =
        "BEGIN:VTIMEZONE\r\nTZID:Custom/Zone\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
        "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nEND:STANDARD\r\n"
        "END:VTIMEZONE\r\n";
    struct Case {
        std::string ics;
        EventFields fields;
    };
    // New York is still five hours behind UTC on 5 March, so 10:00 there is 1600 here. In the text
    // case the escaped line break becomes a blank, the blank at the end is trimmed, the two
    // characters Windows-1250 knows become 8A and 80, and the third becomes "?".
    const Case cases[] = {
        // UTC and a zone of the file's own become local time (CET in March).
        {Other("DTSTART:20250305T083000Z\r\nSUMMARY:Call\r\n"), {2025, 3, 5, 930, etNone, "Call"}},
        {Other("DTSTART;TZID=Custom/Zone:20250305T100000\r\nSUMMARY:Zoned\r\n", belgrade),
         {2025, 3, 5, 1000, etNone, "Zoned"}},
        {Other("DTSTART;TZID=America/New_York:20250305T100000\r\nSUMMARY:Known zone\r\n"),
         {2025, 3, 5, 1600, etNone, "Known zone"}},
        {Other("DTSTART:20250305T100000\r\nSUMMARY:Floating\r\n"),
         {2025, 3, 5, 1000, etNone, "Floating"}},
        // Other calendars confirm everything: only our own CONFIRMED means done.
        {Other("DTSTART;VALUE=DATE:20250306\r\nSTATUS:CONFIRMED\r\nSUMMARY:Day\r\n"),
         {2025, 3, 6, 0, etNone, "Day"}},
        {Other("DTSTART;VALUE=DATE:20250306\r\nSTATUS:CANCELLED\r\nSUMMARY:Off\r\n"),
         {2025, 3, 6, 0, etCanned, "Off"}},
        {Other("DTSTART:20250306T070000\r\nSUMMARY:Ring\r\nBEGIN:VALARM\r\nACTION:AUDIO\r\n"
               "TRIGGER:-PT15M\r\nEND:VALARM\r\n"),
         {2025, 3, 6, 700, etAlarm, "Ring"}},
        // Texts: no line breaks, Windows-1250 or "?", never empty.
        {Other("DTSTART:20250306T070000\r\nSUMMARY:Two\\nlines \xC5\xA0\xE2\x82\xAC\xE2\x98\x83 \r\n"),
         {2025, 3, 6, 700, etNone, "Two lines \x8A\x80?"}},
        {Other("DTSTART:20250306T070000\r\n"), {2025, 3, 6, 700, etNone, "(no title)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ics);
        const ParsedEvent e = ParseICalendar(c.ics);
        ASSERT_EQ(e.kind, ParsedEvent::Kind::Event) << e.why;
        EXPECT_EQ(e.uid, "other-1");
        EXPECT_EQ(e.fields, c.fields);
    }
    ::unsetenv("TZ");
    ::tzset();
}

TEST(EventMap, RecurringAndBrokenEventsAreNotEntries) {
    // This start and the next are valid on their own, so it is the RRULE or the RDATE that
    // decides.
    EXPECT_EQ(ParseICalendar(Other("DTSTART:20250305T100000\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:W\r\n")).kind,
              ParsedEvent::Kind::Recurring);
    EXPECT_EQ(ParseICalendar(Other("DTSTART:20250305T100000\r\nRDATE:20250310T100000\r\n")).kind,
              ParsedEvent::Kind::Recurring);
    EXPECT_EQ(ParseICalendar(Other("SUMMARY:No start\r\n")).kind, ParsedEvent::Kind::Unusable);
    EXPECT_EQ(ParseICalendar("not a calendar at all").kind, ParsedEvent::Kind::Unusable);
    EXPECT_EQ(ParseICalendar("").kind, ParsedEvent::Kind::Unusable);
    // A proper calendar, but its one component is a task: there is no VEVENT to read.
    EXPECT_EQ(ParseICalendar("BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:t\r\nEND:VTODO\r\n"
                             "END:VCALENDAR\r\n")
                  .kind,
              ParsedEvent::Kind::Unusable);
}

}  // namespace
}  // namespace quimb
