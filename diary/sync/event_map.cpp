/*
 * Turns diary entries into iCalendar text through libical and reads such text back. Writing goes
 * from MakeEvent, which builds one VEVENT, into a calendar from NewCalendar and out through
 * CalendarText; one event or many take the same path. Reading parses the bytes into a tree, sets
 * aside recurring and unusable input, then has LocalStart settle the moment and EntryTextOf the
 * text. The two directions depend on each other: kProdId and the order in which status and alarm
 * are judged decide whether a written type comes back as it was.
 */
#include "diary/sync/event_map.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "diary/diary.h"
#include "text/cp1250.h"
#include "text/date_time.h"

namespace quimb {

namespace {

// Compared on reading too: STATUS:CONFIRMED means done only when a file's PRODID equals this whole
// string. With another value here, done entries in files already written would read back as
// etNone.
constexpr char kProdId[] = "-//Pellatine Labs//Quimb95 2.7.4.4//EN";

// Freeing a component frees what was added to it, so only the root of a tree may be held by a
// Component.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

Component NewComponent(icalcomponent_kind kind) {
    Component c(icalcomponent_new(kind));
    if (!c)
        throw std::runtime_error("out of memory");
    return c;
}

// The entry's text in UTF-8. Control characters other than the tab have no place in an
// iCalendar text value: each becomes a blank.
std::string SummaryText(const std::string& cp1250) {
    QString text = FromCp1250(cp1250);
    // No zero is left in the result either, so the c_str() calls in MakeEvent pass on the whole
    // text.
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F)
            c = u' ';
    return text.toStdString();
}

// Giving the UTC zone makes libical write a closing Z: 1741600000 becomes 20250310T094640Z.
icaltimetype Utc(std::int64_t seconds) {
    return icaltime_from_timet_with_zone(time_t(seconds), 0, icaltimezone_get_utc_timezone());
}

}  // namespace

namespace {

// Takes its times from the arguments and reads no clock. The order of the calls is the order of
// the lines in the file, so moving one changes the bytes of entries nobody touched.
Component MakeEvent(const EventFields& entry, const EventMeta& meta) {
    Component event = NewComponent(ICAL_VEVENT_COMPONENT);
    icalcomponent* e = event.get();
    icalcomponent_add_property(e, icalproperty_new_uid(meta.uid.c_str()));
    // DTSTAMP is the last change too, so the same entry always gives the same bytes.
    icalcomponent_add_property(e, icalproperty_new_dtstamp(Utc(meta.lastModified)));
    icalcomponent_add_property(e, icalproperty_new_lastmodified(Utc(meta.lastModified)));
    icalcomponent_add_property(e, icalproperty_new_sequence(int(meta.sequence)));

    icaltimetype start = icaltime_null_date();
    start.year = entry.year;
    start.month = entry.month;
    start.day = entry.day;
    icaltimetype end = start;
    if (entry.time != 0) {
        // A damaged time (minutes past 59, hours past 23) is the nearest valid moment.
        start.is_date = 0;
        // 930 gives 9 and 30. Of the damaged ones, 1275 becomes 12:59, and 2510 becomes 23:59
        // because the hour's check overrides the minute.
        start.hour = entry.time / 100;
        start.minute = std::min(entry.time % 100, 59);
        if (start.hour > 23) {
            start.hour = 23;
            start.minute = 59;
        }
        start.second = 0;
        // Copied a second time: the first copy was still a date without hours.
        end = start;
        // Carries over midnight: 23:30 and 90 minutes end at 01:00 the next day.
        icaltime_adjust(&end, 0, 0, meta.lengthMinutes, 0);
    } else {
        // The DTEND of a whole day is the first day after it, so 31 December 2025 ends on 1
        // January 2026.
        icaltime_adjust(&end, 1, 0, 0, 0);
    }
    icalcomponent_add_property(e, icalproperty_new_dtstart(start));
    icalcomponent_add_property(e, icalproperty_new_dtend(end));
    const std::string summary = SummaryText(entry.text);
    icalcomponent_add_property(e, icalproperty_new_summary(summary.c_str()));
    switch (entry.type) {
        case etAlarm: {
            Component alarm = NewComponent(ICAL_VALARM_COMPONENT);
            icalcomponent_add_property(alarm.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
            icaltriggertype trigger{};
            // A trigger holds a moment or a duration; libical writes the duration only when the
            // time is null.
            trigger.time = icaltime_null_time();
            trigger.duration = icaldurationtype_from_int(0);  // at the start
            icalcomponent_add_property(alarm.get(), icalproperty_new_trigger(trigger));
            icalcomponent_add_property(alarm.get(), icalproperty_new_description(summary.c_str()));
            // The parent owns the alarm from here on; without release() it would be freed twice.
            icalcomponent_add_component(e, alarm.release());
            break;
        }
        case etDone:
            // An event's status knows no "done"; it took place as planned.
            icalcomponent_add_property(e, icalproperty_new_status(ICAL_STATUS_CONFIRMED));
            break;
        case etCanned:
            icalcomponent_add_property(e, icalproperty_new_status(ICAL_STATUS_CANCELLED));
            break;
        default:
            break;
    }
    return event;
}

std::string CalendarText(const Component& calendar) {
    // The _r form hands the buffer to the caller, who must free it.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    if (!text)
        throw std::runtime_error("the event could not be written out");
    std::string out(text);
    std::free(text);
    return out;
}

Component NewCalendar() {
    Component calendar = NewComponent(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProdId));
    return calendar;
}

}  // namespace

std::string EventToICalendar(const EventFields& entry, const EventMeta& meta) {
    Component calendar = NewCalendar();
    icalcomponent_add_component(calendar.get(), MakeEvent(entry, meta).release());
    return CalendarText(calendar);
}

std::string EventsToICalendar(const std::vector<std::pair<EventFields, EventMeta>>& events) {
    Component calendar = NewCalendar();
    // An empty list still gives a calendar, one with no events.
    for (const auto& [entry, meta] : events)
        icalcomponent_add_component(calendar.get(), MakeEvent(entry, meta).release());
    return CalendarText(calendar);
}

namespace {

// The start in this machine's local time: a start in UTC or in a named zone (the file's
// own VTIMEZONE, else the system's zone of that name) is converted; a floating one and a
// date are taken as they stand.
icaltimetype LocalStart(icalcomponent* calendar, icalproperty* dtstart) {
    icaltimetype t = icalproperty_get_dtstart(dtstart);
    if (t.is_date)
        return t;
    const icaltimezone* zone = nullptr;
    if (icaltime_is_utc(t)) {
        zone = icaltimezone_get_utc_timezone();
    } else if (icalparameter* tzid =
                   icalproperty_get_first_parameter(dtstart, ICAL_TZID_PARAMETER)) {
        const char* name = icalparameter_get_tzid(tzid);
        if (name) {
            // The file's own definition goes first, so it wins over a system zone of the same
            // name.
            zone = icalcomponent_get_timezone(calendar, name);
            if (!zone)
                zone = icaltimezone_get_builtin_timezone(name);
        }
    }
    if (!zone)
        return t;  // floating, or a zone nobody knows: the time as written
    // By way of UTC: 10:00 in New York on 5 March is 15:00 UTC, and 16:00 where local time is CET.
    const time_t moment = icaltime_as_timet_with_zone(t, zone);
    std::tm local{};
    localtime_r(&moment, &local);
    icaltimetype out = icaltime_null_time();
    out.is_date = 0;
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    return out;
}

std::string EntryTextOf(const char* summary) {
    QString text = QString::fromUtf8(summary ? summary : "");
    // Done before the trimming, so line breaks at the ends vanish and a summary of nothing else
    // gets the placeholder title.
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c.unicode() == 0x1A)
            c = u' ';
    text = text.trimmed();
    if (text.isEmpty())
        text = QCoreApplication::translate("Sync", "(no title)");
    return ToCp1250(text);
}

}  // namespace

ParsedEvent ParseICalendar(std::string_view bytes) {
    ParsedEvent out;
    const std::string text(bytes);  // libical wants the terminating zero
    // Owns the whole tree; the event, property and string pointers below point into it, so what is
    // kept must be copied into out before the return. Until the end out.kind stays Unusable, and
    // an early return need only say why.
    Component root(icalparser_parse_string(text.c_str()));
    if (!root) {
        out.why = "not iCalendar";
        return out;
    }
    icalcomponent* calendar = root.get();
    // A bare VEVENT without a calendar around it is accepted; calendar and event are then the same
    // component.
    icalcomponent* event = icalcomponent_isa(calendar) == ICAL_VEVENT_COMPONENT
                               ? calendar
                               : icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    if (!event) {
        out.why = "no event";
        return out;
    }
    // Taken before the checks below, so that recurring events and those without a usable start
    // still carry their UID.
    if (const char* uid = icalcomponent_get_uid(event))
        out.uid = uid;
    // The search goes on from the calendar's own iterator, set by the get_first call above;
    // another walk over its VEVENTs in between would move it.
    if (icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT) ||
        icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
        icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) ||
        icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
        out.kind = ParsedEvent::Kind::Recurring;
        return out;
    }
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!dtstart) {
        out.why = "no start";
        return out;
    }
    const icaltimetype start = LocalStart(calendar, dtstart);
    if (icaltime_is_null_time(start) || !IsValidDate(start.year, start.month, start.day)) {
        out.why = "no valid start";
        return out;
    }
    EventFields& f = out.fields;
    f.year = start.year;
    f.month = start.month;
    f.day = start.day;
    // Seconds are dropped: 09:30:45 is 930.
    f.time = start.is_date ? 0 : std::uint16_t(start.hour * 100 + start.minute);
    f.text = EntryTextOf(icalcomponent_get_summary(event));
    const icalproperty_status status = icalcomponent_get_status(event);
    const char* prodid = nullptr;
    if (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY))
        prodid = icalproperty_get_prodid(p);
    // The null check must come first, as a string_view cannot be made from a null pointer.
    const bool ours = prodid && std::string_view(prodid) == kProdId;
    // The first match wins: a cancelled event with an alarm is cancelled, and a confirmed one with
    // an alarm is an alarm. MakeEvent writes at most one of these marks, so its own events are
    // never ambiguous.
    if (status == ICAL_STATUS_CANCELLED)
        f.type = etCanned;
    else if (icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT))
        f.type = etAlarm;
    else if (status == ICAL_STATUS_CONFIRMED && ours)
        f.type = etDone;
    else
        f.type = etNone;
    out.kind = ParsedEvent::Kind::Event;
    return out;
}

}  // namespace quimb
