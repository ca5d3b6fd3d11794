// What screen readers read of the month calendar: a table named by the months shown,
// whose cells are the days, named by their numbers, with the date, the selection and the
// owner's note (today, entries) as their description. Interfaces are made only when an
// accessibility tool asks for them.
#pragma once

namespace quimb {

class TSimpleCalendar;

// Once per process; the calendar's constructor calls it.
void InstallCalendarAccessibility();
// The selected day changed / the months shown changed: told to the tools, when any listen.
void NotifyCalendarSelection(TSimpleCalendar* calendar);
void NotifyCalendarMonths(TSimpleCalendar* calendar);

}  // namespace quimb
