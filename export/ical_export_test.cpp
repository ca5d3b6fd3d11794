/*
 * Builds diary files as bytes, loads them under a fixed date, exports them and reads the result
 * back with libical, so that the output is judged by an independent parser. DiaryBytes makes the
 * input, the fixture's Load and Export run the code under test, and Parse reduces each event to
 * the strings the tests compare. What the parser would hide, such as line folding, escaping and
 * the end time, is checked in the raw text instead.
 */
#include "export/ical_export.h"

#include "diary/sync/uid_store.h"
#include "text/date_time.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quimb {
namespace {

// DIARY.DAT bytes with the given entry lines ("LTttttText": lock, type, time) in the
// slots of (month, day).
std::string DiaryBytes(const std::map<std::pair<int, int>, std::vector<std::string>>& days) {
    std::string bytes;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Slots run through the months, 32 to each: slot 68 is month 68 / 32 + 1 = 3, day 68 % 32
        // + 1 = 5.
        const auto it = days.find({slot / 32 + 1, slot % 32 + 1});
        if (it != days.end())
            for (const std::string& line : it->second) bytes += line + "\r\n";
        // The mark ends the day's list and is written for empty days too, because a day is known
        // only by its position: one mark fewer would move the later entries to the wrong day.
        bytes += "\xFF\r\n";
    }
    return bytes;
}

struct ReadBack {
    std::string uid, start, summary, status, alarmAction, alarmTrigger;
};

// The calendar parsed by the library, one record per event in file order.
std::vector<ReadBack> Parse(const std::string& text) {
    std::vector<ReadBack> events;
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    // A fatal ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // here and an empty list returned.
    EXPECT_NE(calendar, nullptr);
    if (!calendar)
        return events;
    EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        ReadBack r;
        // The library's strings are copied into the record, since the calendar is freed before the
        // records are used.
        r.uid = icalcomponent_get_uid(e);
        // An untimed event gives only the date, 20250305; a timed one gives 20250305T093000.
        r.start = icaltime_as_ical_string(icalcomponent_get_dtstart(e));
        r.summary = icalcomponent_get_summary(e);
        if (icalproperty* p = icalcomponent_get_first_property(e, ICAL_STATUS_PROPERTY))
            r.status = icalproperty_status_to_string(icalproperty_get_status(p));
        EXPECT_NE(icalcomponent_get_first_property(e, ICAL_DTSTAMP_PROPERTY), nullptr);
        if (icalcomponent* a = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT)) {
            icalproperty* action = icalcomponent_get_first_property(a, ICAL_ACTION_PROPERTY);
            icalproperty* trigger = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
            // The question mark tells an alarm that lacks the property from an event without an
            // alarm, whose strings stay empty.
            r.alarmAction = action ? icalproperty_get_value_as_string(action) : "?";
            r.alarmTrigger = trigger ? icalproperty_get_value_as_string(trigger) : "?";
            EXPECT_NE(icalcomponent_get_first_property(a, ICAL_DESCRIPTION_PROPERTY), nullptr);
        }
        events.push_back(r);
    }
    icalcomponent_free(calendar);
    return events;
}

// The date is fixed, so the years expected below do not depend on the day the tests run. Each test
// gets its own diary and UID table.
class ICalExport : public ::testing::Test {
  protected:
    // Today in March 2025: the window runs from February 2025 to January 2026.
    void Load(const std::string& bytes) {
        diary.ReadDiaryBytes(bytes);
        diary.TodayYear = 2025;
        diary.TodayMonth = 3;
        diary.TodayDay = 10;
    }
    DiaryExport Export(int length = 0, std::time_t at = 1741600000) {
        return DiaryToICalendar(diary, uids, length, at);
    }
    Diary diary;
    UidTable uids;
    const std::time_t stamp = 1741600000;  // 10 March 2025
};

TEST_F(ICalExport, EachEntryIsAnEventWithItsDateTextAlarmAndStatus) {
    // "010930Dentist" is lock 0, type 1 and time 09:30. The strings with bytes above 127 are split
    // because a hex escape would otherwise take a following letter such as e or a as another
    // digit.
    Load(DiaryBytes({
        {{3, 5}, {"000000Shopping, milk; bread\\cheese", "010930Dentist"}},
        {{1, 20}, {"021200Done in the next January"}},
        {{2, 29}, {"130000Canned on a day 2025 lacks"}},
        {{4, 31}, {"000000No 31 April"}},
        {{4, 2},
         {"000000\x8A"
          "e\x9Air \xE8"
          "a\x9A"
          "a",
          "002400Past midnight",
          "000000a\x01"
          "b\tc"}},
    }));
    const DiaryExport result = Export();
    // Days that do not exist are named, never moved to another day.
    EXPECT_EQ(result.skipped, (std::vector<std::string>{"29 Feb 2025: Canned on a day 2025 lacks",
                                                        "31 Apr 2025: No 31 April"}));
    const std::vector<ReadBack> events = Parse(result.calendar);
    // In date order, so January comes last, as 2026. The time 2400 is expected as 23:59 on the
    // same day, and the control byte 1 as a space while the tab stays. The UIDs are left empty
    // because only their being distinct is checked.
    const std::vector<ReadBack> expected = {
        {"", "20250305", "Shopping, milk; bread\\cheese", "", "", ""},
        {"", "20250305T093000", "Dentist", "", "DISPLAY", "PT0S"},
        {"", "20250402", "\u0160e\u0161ir \u010Da\u0161a", "", "", ""},
        {"", "20250402T235900", "Past midnight", "", "", ""},
        {"", "20250402", "a b\tc", "", "", ""},
        {"", "20260120T120000", "Done in the next January", "CONFIRMED", "", ""},
    };
    // Fatal, because the loop below indexes both lists by the same i.
    ASSERT_EQ(events.size(), expected.size());
    std::set<std::string> uids;
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].start, expected[i].start);
        EXPECT_EQ(events[i].summary, expected[i].summary);
        EXPECT_EQ(events[i].status, expected[i].status);
        EXPECT_EQ(events[i].alarmAction, expected[i].alarmAction);
        EXPECT_EQ(events[i].alarmTrigger, expected[i].alarmTrigger);
        uids.insert(events[i].uid);
    }
    EXPECT_EQ(uids.size(), events.size());
}

TEST_F(ICalExport, UidsStayFromOneExportToTheNextAndTellLikeEntriesApart) {
    // No entry is numbered here, so the UIDs come from EntryUid, with occurrences 0 and 1 on the
    // 5th and 0 again on the 6th.
    Load(DiaryBytes({{{3, 5}, {"000000Same", "000000Same"}}, {{3, 6}, {"000000Same"}}}));
    const std::vector<ReadBack> first = Parse(Export().calendar);
    // A day later the time stamp differs, which must not reach the UIDs.
    const std::vector<ReadBack> second = Parse(Export(0, stamp + 86400).calendar);
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].uid, second[i].uid);
    EXPECT_NE(first[0].uid, first[1].uid);  // same day and text, another row
    EXPECT_NE(first[0].uid, first[2].uid);  // same row and text, another day
    EXPECT_NE(EntryUid(2025, 3, 5, 1, "Same"), EntryUid(2025, 3, 5, 1, "Some"));
}

TEST_F(ICalExport, TheProgramsUidsFollowTheEntriesThroughASortAndTimedEventsEnd) {
    Load(DiaryBytes({{{3, 5}, {"001200Noon", "000900Nine"}}}));
    // Gives the entries their ids and records. The UIDs are noted by text before CompactDay sorts
    // the day, so a UID tied to the row and not to the entry would show as a mismatch.
    uids.NumberNewEntries(diary);
    std::map<std::string, std::string> byText;
    for (TEvents* e = diary.DiarySlots[SlotIndex(3, 5)].get(); e; e = e->Next.get())
        byText[std::string(e->Text)] = uids.RecordOf(e->Id).uid;
    diary.CompactDay(SlotIndex(3, 5));
    const std::string text = Export(45).calendar;
    const std::vector<ReadBack> events = Parse(text);
    ASSERT_EQ(events.size(), 2u);
    for (const ReadBack& e : events) EXPECT_EQ(e.uid, byText.at(e.summary));
    // 09:00 plus 45 minutes. Searched in the raw text because ReadBack holds no end time.
    EXPECT_NE(text.find("DTSTART:20250305T090000\r\nDTEND:20250305T094500\r\n"), std::string::npos)
        << text;
}

// Physical lines: CR LF ends every one, none is longer than 75 octets, none is cut inside
// a UTF-8 sequence, and unfolding gives back the escaped text.
TEST_F(ICalExport, LongTextsAreFoldedAt75OctetsAndSpecialCharactersEscaped) {
    std::string longText;
    // One round is 17 octets once in UTF-8 and escaped, so the summary line has 8 + 12 * 17 + 3 =
    // 215 octets and needs at least three physical lines.
    for (int i = 0; i < 12; ++i) longText += "\x8A\x9E\xE8,;\\ abc ";  // Š ž č , ; \ and ASCII
    longText += "end";
    Load(DiaryBytes({{{3, 5}, {"000000" + longText}}}));
    const std::string text = Export().calendar;

    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t crlf; (crlf = text.find("\r\n", from)) != std::string::npos; from = crlf + 2)
        lines.push_back(text.substr(from, crlf - from));
    // from stands after the last CR LF found, so anything left there is an unfinished line.
    EXPECT_EQ(from, text.size()) << "text after the last CR LF";
    std::string unfolded;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_LE(line.size(), 75u);
        // A leading space marks a continuation line; the space belongs to the folding, so the text
        // starts after it.
        const std::size_t body = line.rfind(' ', 0) == 0 ? 1 : 0;
        ASSERT_LT(body, line.size());
        EXPECT_NE(static_cast<unsigned char>(line[body]) & 0xC0, 0x80) << "starts mid-character";
        // Other lines get a newline in front, so that the search for SUMMARY below matches a whole
        // property from its start to its end.
        if (body == 1)
            unfolded += line.substr(1);
        else
            unfolded += "\n" + line;
    }
    std::string plain, escaped;
    for (int i = 0; i < 12; ++i) {
        plain += "\u0160\u017E\u010D,;\\ abc ";
        escaped += "\u0160\u017E\u010D\\,\\;\\\\ abc ";
    }
    plain += "end";
    escaped += "end";
    EXPECT_NE(unfolded.find("\nSUMMARY:" + escaped + "\n"), std::string::npos) << unfolded;
    const std::vector<ReadBack> events = Parse(text);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].summary, plain);
}

TEST_F(ICalExport, TwentyThousandEntriesAllReadBack) {
    std::map<std::pair<int, int>, std::vector<std::string>> days;
    int alarms = 0;
    for (int i = 0; i < 20000; ++i) {
        // 12 months by 31 days give 372 dates, so each gets 53 or 54 entries.
        const int month = i % 12 + 1, day = (i / 12) % 31 + 1, type = i % 4;
        // Only alarms on days that exist are counted, as the others are skipped in the export.
        // January lies at the end of the window, hence 2026.
        alarms += type == etAlarm && IsValidDate(month == 1 ? 2026 : 2025, month, day);
        // Adding 1000 and dropping the first digit keeps three digits: i = 5 gives "005" and the
        // line starts with "010005". The times run from 0000 to 0999, minutes above 59 included.
        days[{month, day}].push_back("0" + std::to_string(type) + "0" +
                                     std::to_string(1000 + i % 1300).substr(1) + "Entry number " +
                                     std::to_string(i) + ", with; marks\\");
    }
    Load(DiaryBytes(days));
    const DiaryExport result = Export();
    const std::vector<ReadBack> events = Parse(result.calendar);
    // 29 to 31 February, 31 April, June, September and November 2025 do not exist.
    ASSERT_EQ(events.size() + result.skipped.size(), 20000u);
    std::set<std::string> uids;
    int withAlarm = 0;
    for (const ReadBack& e : events) {
        uids.insert(e.uid);
        withAlarm += !e.alarmAction.empty();
        EXPECT_EQ(e.summary.find("Entry number "), 0u);
    }
    EXPECT_EQ(uids.size(), events.size());
    EXPECT_EQ(withAlarm, alarms);
}

}  // namespace
}  // namespace quimb
