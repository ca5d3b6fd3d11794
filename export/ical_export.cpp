#include "export/ical_export.h"

#include <libical/ical.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "text/cp1250.h"

namespace quimb {

namespace {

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
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F)
            c = u' ';
    return text.toStdString();
}

}  // namespace

std::string EntryUid(int year, int month, int day, int row, std::string_view text) {
    // FNV-1a over the text's bytes: short, stable across machines and versions.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    char uid[80];
    std::snprintf(uid, sizeof uid, "%04d%02d%02d-%d-%016llx@quimb95", year, month, day, row,
                  static_cast<unsigned long long>(hash));
    return uid;
}

std::string DiaryToICalendar(Diary& diary, std::time_t stamp) {
    Component calendar = NewComponent(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Pellatine Labs//Quimb95 2.7.4.4//EN"));
    const icaltimetype dtstamp =
        icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone());

    diary.ScanStart(0);
    while (diary.ScanNext()) {
        const TEvents& entry = *diary.ScanEntry;
        // The scan's moment: a day the year lacks (29 February) becomes the month's last.
        const DateParts date = DecodeDate(diary.ScanDateTime);
        const TimeParts time = DecodeTime(diary.ScanDateTime);
        if (date.year < 1)
            continue;  // the diary's clock was never set: no year to give the day
        Component event = NewComponent(ICAL_VEVENT_COMPONENT);
        icalcomponent* e = event.get();
        icalcomponent_add_property(
            e, icalproperty_new_uid(EntryUid(diary.ScanYear, diary.ScanMonth, diary.ScanDay,
                                             diary.ScanRow, entry.Text)
                                        .c_str()));
        icalcomponent_add_property(e, icalproperty_new_dtstamp(dtstamp));
        // A day without a time is a whole day; a time is the diary's own local time,
        // floating (the diary knows no time zone).
        icaltimetype start = icaltime_null_date();
        start.year = date.year;
        start.month = date.month;
        start.day = date.day;
        if (entry.Time != 0) {
            start.is_date = 0;
            start.hour = time.hour;
            start.minute = time.minute;
            start.second = 0;
        }
        icalcomponent_add_property(e, icalproperty_new_dtstart(start));
        const std::string summary = SummaryText(std::string(entry.Text));
        icalcomponent_add_property(e, icalproperty_new_summary(summary.c_str()));
        switch (entry.EventType) {
            case etAlarm: {
                Component alarm = NewComponent(ICAL_VALARM_COMPONENT);
                icalcomponent_add_property(alarm.get(),
                                           icalproperty_new_action(ICAL_ACTION_DISPLAY));
                icaltriggertype trigger{};
                trigger.time = icaltime_null_time();
                trigger.duration = icaldurationtype_from_int(0);  // at the start
                icalcomponent_add_property(alarm.get(), icalproperty_new_trigger(trigger));
                icalcomponent_add_property(alarm.get(),
                                           icalproperty_new_description(summary.c_str()));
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
        icalcomponent_add_component(calendar.get(), event.release());
    }

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    if (!text)
        throw std::runtime_error("the calendar could not be written out");
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace quimb
