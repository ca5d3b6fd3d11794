<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Sync</name>
    <message>
        <source>(no title)</source>
        <translation>(no title)</translation>
    </message>
</context>
<context>
    <name>quimb::Autostart</name>
    <message>
        <source>The autostart entry %1 cannot be removed: %2.</source>
        <translation>The autostart entry %1 cannot be removed: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>The autostart entry %1 cannot be written: %2.</source>
        <translation>The autostart entry %1 cannot be written: %2.</translation>
    </message>
</context>
<context>
    <name>quimb::DiarySync</name>
    <message>
        <source>The calendar folder %1 cannot be watched: changes that other programs make there come in when the window is restored.</source>
        <translation>The calendar folder %1 cannot be watched: changes that other programs make there come in when the window is restored.</translation>
    </message>
    <message>
        <source>%1 could not be read: the diary&apos;s entries get new UIDs, and other calendars may show them twice until the old ones are removed there.</source>
        <translation>%1 could not be read: the diary's entries get new UIDs, and other calendars may show them twice until the old ones are removed there.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2): the diary is saved, but its entries may get new UIDs at the next start.</source>
        <translation>%1 could not be written (%2): the diary is saved, but its entries may get new UIDs at the next start.</translation>
    </message>
    <message>
        <source>The calendar folder %1 could not be written (%2, %3): other calendars do not see the diary&apos;s latest changes yet; they go at the next save.</source>
        <translation>The calendar folder %1 could not be written (%2, %3): other calendars do not see the diary's latest changes yet; they go at the next save.</translation>
    </message>
    <message>
        <source>The calendar folder %1 cannot be read (%2).</source>
        <translation>The calendar folder %1 cannot be read (%2).</translation>
    </message>
    <message>
        <source>Changed both in the diary and in another calendar since they last met: the diary keeps its own, and the other version is a second entry on that day, marked &quot;(!)&quot;.%1</source>
        <translation>Changed both in the diary and in another calendar since they last met: the diary keeps its own, and the other version is a second entry on that day, marked "(!)".%1</translation>
    </message>
    <message>
        <source>These events of the calendar folder wait there: their day holds %1 entries already. They come in once there is room.%2</source>
        <translation>These events of the calendar folder wait there: their day holds %1 entries already. They come in once there is room.%2</translation>
    </message>
</context>
<context>
    <name>quimb::Errors</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
</context>
<context>
    <name>quimb::HelpWindow</name>
    <message>
        <source>Quimb95 - POMOC</source>
        <translation>Quimb95 - HELP</translation>
    </message>
</context>
<context>
    <name>quimb::Notes</name>
    <message>
        <source>My Notes</source>
        <translation>My Notes</translation>
    </message>
    <message>
        <source>@Address Books</source>
        <translation>@Address Books</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>@To Do</source>
        <translation>@To Do</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>quimb::OldEntriesOpener</name>
    <message>
        <source>No entry has been moved out of the diary yet.\nOld entries will be kept in \b%1\b.</source>
        <extracomment>\n breaks the line; %1 is the file, set in bold by the \b before and after it.</extracomment>
        <translation>No entry has been moved out of the diary yet.\nOld entries will be kept in \b%1\b.</translation>
    </message>
    <message>
        <source>The desktop has no program to open text files.\nOld entries are kept in \b%1\b.</source>
        <extracomment>\n breaks the line; %1 is the file, set in bold by the \b before and after it.</extracomment>
        <translation>The desktop has no program to open text files.\nOld entries are kept in \b%1\b.</translation>
    </message>
</context>
<context>
    <name>quimb::SaveReport</name>
    <message>
        <source>Cannot read </source>
        <translation>Cannot read </translation>
    </message>
    <message>
        <source>The file will not be overwritten; your changes will be saved in</source>
        <translation>The file will not be overwritten; your changes will be saved in</translation>
    </message>
    <message>
        <source> was changed by another program; its version was kept as</source>
        <translation> was changed by another program; its version was kept as</translation>
    </message>
    <message>
        <source>The data folder </source>
        <translation>The data folder </translation>
    </message>
    <message>
        <source> is gone (deleted or moved away): cannot save </source>
        <translation> is gone (deleted or moved away): cannot save </translation>
    </message>
    <message>
        <source> could not be read (</source>
        <translation> could not be read (</translation>
    </message>
    <message>
        <source>) and is not overwritten.</source>
        <translation>) and is not overwritten.</translation>
    </message>
    <message>
        <source>Cannot keep the version of </source>
        <translation>Cannot keep the version of </translation>
    </message>
    <message>
        <source> that another program wrote: </source>
        <translation> that another program wrote: </translation>
    </message>
    <message>
        <source>. The file is left as it is.</source>
        <translation>. The file is left as it is.</translation>
    </message>
    <message>
        <source>Cannot make sure that </source>
        <translation>Cannot make sure that </translation>
    </message>
    <message>
        <source> reached the disk: </source>
        <translation> reached the disk: </translation>
    </message>
    <message>
        <source>Cannot save </source>
        <translation>Cannot save </translation>
    </message>
    <message>
        <source>. The file is left as it was.</source>
        <translation>. The file is left as it was.</translation>
    </message>
    <message>
        <source>Your changes were saved in</source>
        <translation>Your changes were saved in</translation>
    </message>
    <message>
        <source>The data were written to</source>
        <translation>The data were written to</translation>
    </message>
    <message>
        <source>Your changes could not be saved elsewhere either (</source>
        <translation>Your changes could not be saved elsewhere either (</translation>
    </message>
    <message>
        <source>The data could not be written elsewhere either (</source>
        <translation>The data could not be written elsewhere either (</translation>
    </message>
    <message>
        <source>) and are lost.</source>
        <translation>) and are lost.</translation>
    </message>
    <message>
        <source>); they are kept while Quimb95 runs.</source>
        <translation>); they are kept while Quimb95 runs.</translation>
    </message>
    <message>
        <source>Saving is tried again at the next hide or exit.</source>
        <translation>Saving is tried again at the next hide or exit.</translation>
    </message>
    <message>
        <source>A save of </source>
        <translation>A save of </translation>
    </message>
    <message>
        <source> was cut short; the new file it had made was kept as</source>
        <translation> was cut short; the new file it had made was kept as</translation>
    </message>
    <message>
        <source> was removed by another program.</source>
        <translation> was removed by another program.</translation>
    </message>
    <message>
        <source>Quimb95 keeps the data it shows and writes them back to the file when the window is hidden.</source>
        <translation>Quimb95 keeps the data it shows and writes them back to the file when the window is hidden.</translation>
    </message>
    <message>
        <source> was changed by another program while your changes were not in it.</source>
        <translation> was changed by another program while your changes were not in it.</translation>
    </message>
    <message>
        <source>Quimb95 keeps your version; the other one is kept beside it when the window is hidden.</source>
        <translation>Quimb95 keeps your version; the other one is kept beside it when the window is hidden.</translation>
    </message>
</context>
<context>
    <name>quimb::SettingsStore</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Failed to set data for '%1'</translation>
    </message>
</context>
<context>
    <name>quimb::Start</name>
    <message>
        <source>The data folder %1 cannot be used: %2.</source>
        <translation>The data folder %1 cannot be used: %2.</translation>
    </message>
    <message>
        <source>Quimb95 cannot make its lock file, which keeps a second copy of it from changing the same data, in any of these places:%1
It does not start.</source>
        <translation>Quimb95 cannot make its lock file, which keeps a second copy of it from changing the same data, in any of these places:%1
It does not start.</translation>
    </message>
</context>
<context>
    <name>quimb::TAboutAddForm</name>
    <message>
        <source>\bQuimb95\b: a diary with alarms, a notes book</source>
        <extracomment>The about box&apos;s notices, a line each, with the label&apos;s markup: \b switches bold on and off. The file names stay as they are.</extracomment>
        <translation>\bQuimb95\b: a diary with alarms, a notes book</translation>
    </message>
    <message>
        <source>and a calculator. Free to use, copy and give away.</source>
        <translation>and a calculator. Free to use, copy and give away.</translation>
    </message>
    <message>
        <source>Your diary and notes are kept in the folder</source>
        <translation>Your diary and notes are kept in the folder</translation>
    </message>
    <message>
        <source>the program starts in, now </source>
        <translation>the program starts in, now </translation>
    </message>
    <message>
        <source>as DIARY.DAT, NOTES.DAT and DiaryOld.txt.</source>
        <translation>as DIARY.DAT, NOTES.DAT and DiaryOld.txt.</translation>
    </message>
    <message>
        <source>The settings are kept in</source>
        <translation>The settings are kept in</translation>
    </message>
    <message>
        <source>I N F O</source>
        <translation>I N F O</translation>
    </message>
    <message>
        <source>VERZIJA</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>POSETITE NAS WEB SAJT</source>
        <translation>VISIT OUR WEB SITE</translation>
    </message>
    <message>
        <source>EMAJLIRAJ MI!</source>
        <translation>E-MAIL ME!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quimb::TAlarmForm</name>
    <message>
        <source>SKOK NA ZAPIS U DNEVNIKU</source>
        <translation>GO TO THE DIARY ENTRY</translation>
    </message>
    <message>
        <source>OBRISATI PORUKU</source>
        <translation>REMOVE THE MESSAGE</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>reminder note</source>
        <translation>reminder note</translation>
    </message>
    <message>
        <source>Make a Stick-On Reminder Note</source>
        <translation>Make a Stick-On Reminder Note</translation>
    </message>
    <message>
        <source>Enter the Message</source>
        <translation>Enter the Message</translation>
    </message>
</context>
<context>
    <name>quimb::TCalculatorGrid</name>
    <message>
        <source>hexadecimal mode</source>
        <translation>hexadecimal mode</translation>
    </message>
    <message>
        <source>engineering mode</source>
        <translation>engineering mode</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translation>normal mode</translation>
    </message>
</context>
<context>
    <name>quimb::TCalculatorPage</name>
    <message>
        <source>logarithm</source>
        <translation>logarithm</translation>
    </message>
    <message>
        <source>ten to the power x</source>
        <translation>ten to the power x</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>natural logarithm</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e to the power x</translation>
    </message>
    <message>
        <source>help</source>
        <translation>help</translation>
    </message>
    <message>
        <source>inverse trigonometric</source>
        <translation>inverse trigonometric</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>sine</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>cosine</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangent</translation>
    </message>
    <message>
        <source>polar to rectangular</source>
        <translation>polar to rectangular</translation>
    </message>
    <message>
        <source>rectangular to polar</source>
        <translation>rectangular to polar</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>radians</translation>
    </message>
    <message>
        <source>one over x</source>
        <translation>one over x</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>square root</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x squared</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>factorial</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadecimal</translation>
    </message>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>exclusive or</source>
        <translation>exclusive or</translation>
    </message>
    <message>
        <source>not</source>
        <translation>not</translation>
    </message>
    <message>
        <source>shift left</source>
        <translation>shift left</translation>
    </message>
    <message>
        <source>shift right</source>
        <translation>shift right</translation>
    </message>
    <message>
        <source>point</source>
        <translation>point</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>change sign</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>enter</translation>
    </message>
    <message>
        <source>roll down</source>
        <translation>roll down</translation>
    </message>
    <message>
        <source>kilo</source>
        <translation>kilo</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>mega</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>giga</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>tera</translation>
    </message>
    <message>
        <source>milli</source>
        <translation>milli</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>micro</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>nano</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>pico</translation>
    </message>
    <message>
        <source>engineering</source>
        <translation>engineering</translation>
    </message>
    <message>
        <source>y to the power x</source>
        <translation>y to the power x</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>divide</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>multiply</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>DIGITRON ZAUSTAVLJEN</source>
        <translation>CALCULATOR STOPPED</translation>
    </message>
    <message>
        <source>DIGITRON</source>
        <translation>CALCULATOR</translation>
    </message>
    <message>
        <source>LOGARITAM(x)</source>
        <translation>LOGARITHM(x)</translation>
    </message>
    <message>
        <source>ANTILOGARITAM(x)</source>
        <translation>ANTILOGARITHM(x)</translation>
    </message>
    <message>
        <source>Natural Log (x)</source>
        <translation>Natural Log (x)</translation>
    </message>
    <message>
        <source>PRIRODNI ANTILOGARITAM (x)</source>
        <translation>NATURAL ANTILOGARITHM (x)</translation>
    </message>
    <message>
        <source>POMOC  (F1)</source>
        <translation>HELP  (F1)</translation>
    </message>
    <message>
        <source>INVERZNA TRIG.FUNKCIJA</source>
        <translation>INVERSE TRIG. FUNCTION</translation>
    </message>
    <message>
        <source>sin (x)</source>
        <translation>sin (x)</translation>
    </message>
    <message>
        <source>cos (x)</source>
        <translation>cos (x)</translation>
    </message>
    <message>
        <source>tan (x)</source>
        <translation>tan (x)</translation>
    </message>
    <message>
        <source>Polar (r,ø) to Rectangular (x,y) co-ordinates</source>
        <translation>Polar (r,ø) to Rectangular (x,y) co-ordinates</translation>
    </message>
    <message>
        <source>Rectangular (x,y) to Polar (r,ø) co-ordinates</source>
        <translation>Rectangular (x,y) to Polar (r,ø) co-ordinates</translation>
    </message>
    <message>
        <source>RADIANI</source>
        <translation>RADIANS</translation>
    </message>
    <message>
        <source>Inverzno</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>KVADRATNI KOREN (x)</source>
        <translation>SQUARE ROOT (x)</translation>
    </message>
    <message>
        <source>KVADRAT (x)</source>
        <translation>SQUARE (x)</translation>
    </message>
    <message>
        <source>Pi LUDOLFOV BROJ</source>
        <translation>Pi LUDOLPH'S NUMBER</translation>
    </message>
    <message>
        <source>FAKTORIAL (x)</source>
        <translation>FACTORIAL (x)</translation>
    </message>
    <message>
        <source>HEKSA-DECIMALNI MOD</source>
        <translation>HEXADECIMAL MODE</translation>
    </message>
    <message>
        <source>KOMANDA (I) (AND)</source>
        <translation>COMMAND (AND)</translation>
    </message>
    <message>
        <source>KOMANDA (ILI)(OR)</source>
        <translation>COMMAND (OR)</translation>
    </message>
    <message>
        <source>KOMANDA Exclusive(ILI)OR</source>
        <translation>COMMAND Exclusive OR</translation>
    </message>
    <message>
        <source>KOMANDA (NE)(NOT)</source>
        <translation>COMMAND (NOT)</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Shift Left</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Shift Right</translation>
    </message>
    <message>
        <source>NEGATIVNOST</source>
        <translation>NEGATE</translation>
    </message>
    <message>
        <source>UNOS</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <source>PRITISNUTI (IZMEDJU BROJEVA)</source>
        <translation>PRESS (BETWEEN NUMBERS)</translation>
    </message>
    <message>
        <source>Roll Down</source>
        <translation>Roll Down</translation>
    </message>
    <message>
        <source>Mega</source>
        <translation>Mega</translation>
    </message>
    <message>
        <source>Giga</source>
        <translation>Giga</translation>
    </message>
    <message>
        <source>Tera</source>
        <translation>Tera</translation>
    </message>
    <message>
        <source>INZENJERSKA OZNAKA</source>
        <translation>ENGINEERING NOTATION</translation>
    </message>
    <message>
        <source>Raise Y to power X</source>
        <translation>Raise Y to power X</translation>
    </message>
    <message>
        <source>Y / X</source>
        <translation>Y / X</translation>
    </message>
    <message>
        <source>Y * X</source>
        <translation>Y * X</translation>
    </message>
    <message>
        <source>Y - X</source>
        <translation>Y - X</translation>
    </message>
    <message>
        <source>Y + X</source>
        <translation>Y + X</translation>
    </message>
    <message>
        <source>PONOVI POZIV</source>
        <translation>RECALL</translation>
    </message>
    <message>
        <source>KOPIRAJ X</source>
        <translation>COPY X</translation>
    </message>
    <message>
        <source>NALEPI X</source>
        <translation>PASTE X</translation>
    </message>
</context>
<context>
    <name>quimb::TContactActions</name>
    <message>
        <source>\uNot\u a valid phone number</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>\uNot\u a valid phone number</translation>
    </message>
    <message>
        <source>\uNot\u a valid email address</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>\uNot\u a valid email address</translation>
    </message>
    <message>
        <source>There is \uno\u program on this desktop that dials telephone numbers.</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>There is \uno\u program on this desktop that dials telephone numbers.</translation>
    </message>
    <message>
        <source>COM Port \uNOT\u Available</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>COM Port \uNOT\u Available</translation>
    </message>
    <message>
        <source>Dialing \b%1\b. Lift the Handset. Click OK when Ringing.</source>
        <extracomment>%1 is the number, set in bold by the \b before and after it.</extracomment>
        <translation>Dialing \b%1\b. Lift the Handset. Click OK when Ringing.</translation>
    </message>
    <message>
        <source>There is \uno\u mail program on this desktop to write to \b%1\b.</source>
        <extracomment>\u...\u underlines the word between them; %1 is the address, set in bold by the \b before and after it.</extracomment>
        <translation>There is \uno\u mail program on this desktop to write to \b%1\b.</translation>
    </message>
</context>
<context>
    <name>quimb::TDayPage</name>
    <message>
        <source>today</source>
        <translation>today</translation>
    </message>
    <message>
        <source>outside the diary</source>
        <translation>outside the diary</translation>
    </message>
    <message>
        <source>has entries</source>
        <translation>has entries</translation>
    </message>
    <message>
        <source>previous month</source>
        <translation>previous month</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>next month</translation>
    </message>
    <message>
        <source>DANAS</source>
        <translation>TODAY</translation>
    </message>
    <message>
        <source>ALARMI</source>
        <translation>ALARMS</translation>
    </message>
    <message>
        <source>NADJI</source>
        <translation>FIND</translation>
    </message>
    <message>
        <source>POMOC  (F1)</source>
        <translation>HELP  (F1)</translation>
    </message>
    <message>
        <source>POMOC</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>TRAZI</source>
        <translation>SEARCH</translation>
    </message>
    <message>
        <source>UNOS: SASTANCI,ZADACI,PODSETNIK ALARMI</source>
        <translation>ENTRIES: MEETINGS, TASKS, REMINDER ALARMS</translation>
    </message>
    <message>
        <source>ISECI</source>
        <translation>CUT</translation>
    </message>
    <message>
        <source>KOPIRAJ</source>
        <translation>COPY</translation>
    </message>
    <message>
        <source>NALEPI</source>
        <translation>PASTE</translation>
    </message>
    <message>
        <source>PONAVLJAJ SEDMICNO</source>
        <translation>REPEAT WEEKLY</translation>
    </message>
    <message>
        <source>PONAVLJAJ GODISNJE</source>
        <translation>REPEAT MONTHLY</translation>
    </message>
    <message>
        <source>PONAVLJAJ PO DATUMU MESECNO</source>
        <translation>REPEAT MONTHLY BY DATE</translation>
    </message>
    <message>
        <source>PONAVLJAJ PO DANIMA MESECNO</source>
        <translation>REPEAT MONTHLY BY WEEKDAY</translation>
    </message>
    <message>
        <source>PONISTI ZADATAK</source>
        <translation>CANCEL TASK</translation>
    </message>
    <message>
        <source>BEZ ALARMA</source>
        <translation>NO ALARM</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>UREDU</source>
        <translation>DONE</translation>
    </message>
    <message>
        <source>PONISTI</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>done</source>
        <translation>done</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
</context>
<context>
    <name>quimb::TFindForm</name>
    <message>
        <source>JOS DALJE</source>
        <translation>FIND NEXT</translation>
    </message>
    <message>
        <source>ZATVORI</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>TRAZI?</source>
        <translation>SEARCH?</translation>
    </message>
    <message>
        <source>TRAZI</source>
        <translation>SEARCH</translation>
    </message>
    <message>
        <source>history</source>
        <translation>history</translation>
    </message>
    <message>
        <source>\b%1 \b NOT Found</source>
        <extracomment>%1 is the text looked for, set in bold by the \b before and after it.</extracomment>
        <translation>\b%1 \b NOT Found</translation>
    </message>
</context>
<context>
    <name>quimb::TMessageBoxForm</name>
    <message>
        <source>PORUKA</source>
        <translation>MESSAGE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ISKLJUCI</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>quimb::TNotesPage</name>
    <message>
        <source>Do you want to Delete this Row ?</source>
        <translation>Do you want to Delete this Row ?</translation>
    </message>
    <message>
        <source>NOTES DRVO</source>
        <translation>NOTES TREE</translation>
    </message>
    <message>
        <source>TEKSTUALNI PRIKAZ</source>
        <translation>TEXT VIEW</translation>
    </message>
    <message>
        <source>TABELARNI PRIKAZ</source>
        <translation>TABLE VIEW</translation>
    </message>
    <message>
        <source>NOTES ALATI</source>
        <translation>NOTES TOOLS</translation>
    </message>
    <message>
        <source>KREIRAJ NOVI LIST</source>
        <translation>CREATE A NEW PAGE</translation>
    </message>
    <message>
        <source>BRISI OZNACENI LIST</source>
        <translation>DELETE THE SELECTED PAGE</translation>
    </message>
    <message>
        <source>TABELARNI PRIKAZ (TAB)</source>
        <translation>TABLE VIEW (TAB)</translation>
    </message>
    <message>
        <source>TRAŽI  (^F)</source>
        <translation>FIND  (^F)</translation>
    </message>
    <message>
        <source>POZOVI BROJ  (^D)</source>
        <translation>DIAL THE NUMBER  (^D)</translation>
    </message>
    <message>
        <source>SALJI EMAJL  (^S)</source>
        <translation>SEND E-MAIL  (^S)</translation>
    </message>
    <message>
        <source>IZREŽI</source>
        <translation>CUT</translation>
    </message>
    <message>
        <source>KOPIRAJ</source>
        <translation>COPY</translation>
    </message>
    <message>
        <source>NALEPI</source>
        <translation>PASTE</translation>
    </message>
    <message>
        <source>UBACI DANASNJI DATUM</source>
        <translation>INSERT TODAY'S DATE</translation>
    </message>
    <message>
        <source>mala -&gt; VELIKA Slova</source>
        <translation>lower -&gt; UPPER Case</translation>
    </message>
    <message>
        <source>FORMAT TEKSTA</source>
        <translation>WRAP TEXT</translation>
    </message>
    <message>
        <source>DODAJ NOVI RED</source>
        <translation>ADD A NEW ROW</translation>
    </message>
    <message>
        <source>OVRISI OVAJ RED</source>
        <translation>DELETE THIS ROW</translation>
    </message>
    <message>
        <source>SORTIRAJ abced No. </source>
        <translation>SORT abc No. </translation>
    </message>
    <message>
        <source>SABERI KOLONU</source>
        <translation>SUM THE COLUMN</translation>
    </message>
    <message>
        <source>POMNOŽI RED</source>
        <translation>MULTIPLY THE ROW</translation>
    </message>
    <message>
        <source>Pomoc  (F1)</source>
        <translation>Help  (F1)</translation>
    </message>
    <message>
        <source>ZOVI BROJ TEL.</source>
        <translation>DIAL PHONE NO.</translation>
    </message>
    <message>
        <source>SALJI e-mail</source>
        <translation>SEND e-mail</translation>
    </message>
    <message>
        <source>KORAK NAZAD</source>
        <translation>UNDO</translation>
    </message>
    <message>
        <source>ISECI</source>
        <translation>CUT</translation>
    </message>
    <message>
        <source>UNESI DANASNJI DATUM</source>
        <translation>INSERT TODAY'S DATE</translation>
    </message>
    <message>
        <source>UMETNI RED</source>
        <translation>INSERT ROW</translation>
    </message>
    <message>
        <source>BRISI RED</source>
        <translation>DELETE ROW</translation>
    </message>
    <message>
        <source>SABERI CELIJE</source>
        <translation>SUM CELLS</translation>
    </message>
    <message>
        <source>POMNOŽI CELIJE</source>
        <translation>MULTIPLY CELLS</translation>
    </message>
    <message>
        <source>NOVI LIST NOTESA</source>
        <translation>NEW NOTES PAGE</translation>
    </message>
    <message>
        <source>OBRISI OZNACEN LIST</source>
        <translation>DELETE THE SELECTED PAGE</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>New Category</translation>
    </message>
    <message>
        <source>A Category can \uNOT\u lie deeper than nine levels.</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>A Category can \uNOT\u lie deeper than nine levels.</translation>
    </message>
    <message>
        <source>Can \uNOT\u delete the root Category.</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>Can \uNOT\u delete the root Category.</translation>
    </message>
    <message>
        <source>You can \uNOT\u Delete a Category with sub Categories</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>You can \uNOT\u Delete a Category with sub Categories</translation>
    </message>
    <message>
        <source>Do you want to Delete \b%1\b ?</source>
        <extracomment>%1 is the category&apos;s name, set in bold by the \b before and after it.</extracomment>
        <translation>Do you want to Delete \b%1\b ?</translation>
    </message>
</context>
<context>
    <name>quimb::TPropertiesForm</name>
    <message>
        <source>PRAVILA</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>ZVUK ALARMA</source>
        <translation>ALARM SOUND</translation>
    </message>
    <message>
        <source>&amp;TRAŽI</source>
        <translation>&amp;BROWSE</translation>
    </message>
    <message>
        <source>BOJE</source>
        <translation>COLOURS</translation>
    </message>
    <message>
        <source>---NOTES</source>
        <translation>---NOTES</translation>
    </message>
    <message>
        <source>&amp;KALENDAR</source>
        <translation>&amp;CALENDAR</translation>
    </message>
    <message>
        <source>NOTES &amp;DRVO</source>
        <translation>NOTES &amp;TREE</translation>
    </message>
    <message>
        <source>DI&amp;GITRON</source>
        <translation>CA&amp;LCULATOR</translation>
    </message>
    <message>
        <source>PROSLI ALARMI</source>
        <translation>PAST ALARMS</translation>
    </message>
    <message>
        <source>DANASNJI ALARMI</source>
        <translation>TODAY'S ALARMS</translation>
    </message>
    <message>
        <source>DANASNJI DOLAZNI ALARMI</source>
        <translation>TODAY'S COMING ALARMS</translation>
    </message>
    <message>
        <source>PREDSTOJECI ALARMI</source>
        <translation>COMING ALARMS</translation>
    </message>
    <message>
        <source>&amp;PROTEKLI</source>
        <translation>&amp;OVERDUE</translation>
    </message>
    <message>
        <source>DA&amp;NAŠNJI</source>
        <translation>TO&amp;DAY</translation>
    </message>
    <message>
        <source>D&amp;OLAZNI</source>
        <translation>COM&amp;ING</translation>
    </message>
    <message>
        <source>MODEMSKI PORT</source>
        <translation>MODEM PORT</translation>
    </message>
    <message>
        <source>&amp;FONT</source>
        <translation>&amp;FONT</translation>
    </message>
    <message>
        <source>NA &amp;VRHU</source>
        <translation>ON TO&amp;P</translation>
    </message>
    <message>
        <source>&amp;UPUTSTVA</source>
        <translation>&amp;HINTS</translation>
    </message>
    <message>
        <source>POK&amp;RENI SA SISTEMOM</source>
        <translation>START WITH THE &amp;SYSTEM</translation>
    </message>
    <message>
        <source>POKRECE QUIMB95 KADA SE PRIJAVITE NA RACUNAR</source>
        <translation>STARTS QUIMB95 WHEN YOU LOG IN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PONI&amp;STI</source>
        <translation>C&amp;ANCEL</translation>
    </message>
    <message>
        <source>PRI&amp;MENI</source>
        <translation>APPL&amp;Y</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Wave Files (*.wav)</translation>
    </message>
    <message>
        <source>KALENDAR - FASCIKLA (VDIR)</source>
        <translation>CALENDAR - FOLDER (VDIR)</translation>
    </message>
    <message>
        <source>bez sinhronizacije</source>
        <translation>no sync</translation>
    </message>
    <message>
        <source>FASCIKLA KOJU VDIRSYNCER USKLADJUJE SA SERVEROM; PRAZNO: BEZ</source>
        <translation>THE FOLDER VDIRSYNCER KEEPS IN STEP WITH THE SERVER; EMPTY: NONE</translation>
    </message>
    <message>
        <source>FASC&amp;IKLA</source>
        <translation>FOLD&amp;ER</translation>
    </message>
    <message>
        <source>TRAJ&amp;ANJE</source>
        <translation>LEN&amp;GTH</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>TRAJANJE DOGADJAJA U MINUTIMA</source>
        <translation>EVENTS' LENGTH IN MINUTES</translation>
    </message>
</context>
<context>
    <name>quimb::TQuimbForm</name>
    <message>
        <source>KALENDAR</source>
        <translation>CALENDAR</translation>
    </message>
    <message>
        <source>NOTAR / BAZE</source>
        <translation>NOTES / DATA</translation>
    </message>
    <message>
        <source>DIGITRON</source>
        <translation>CALCULATOR</translation>
    </message>
    <message>
        <source>PRIKAZI &amp;QUIMB</source>
        <translation>SHOW &amp;QUIMB</translation>
    </message>
    <message>
        <source>POTVRDI &amp;ALARM</source>
        <translation>&amp;ACKNOWLEDGE ALARM</translation>
    </message>
    <message>
        <source>STAVI &amp;PORUKU NA DESKTOP</source>
        <translation>PUT A &amp;NOTE ON THE DESKTOP</translation>
    </message>
    <message>
        <source>PRIKAŽI POD&amp;SETNIK</source>
        <translation>SHOW THE &amp;SCHEDULE</translation>
    </message>
    <message>
        <source>PRIKAŽI PRO&amp;TEKLE ALARME</source>
        <translation>SHOW &amp;PAST ALARMS</translation>
    </message>
    <message>
        <source>&amp;I N F O</source>
        <translation>&amp;I N F O</translation>
    </message>
    <message>
        <source>P&amp;OMOC</source>
        <translation>&amp;HELP</translation>
    </message>
    <message>
        <source>PO&amp;DESAVANJA</source>
        <translation>SE&amp;TTINGS</translation>
    </message>
    <message>
        <source>I&amp;ZLAZ</source>
        <translation>E&amp;XIT</translation>
    </message>
    <message>
        <source>Invalid Parameter: \b\i%1</source>
        <extracomment>%1 is the parameter as given; \b and \i switch bold and italic on for it.</extracomment>
        <translation>Invalid Parameter: \b\i%1</translation>
    </message>
    <message numerus="yes">
        <source>%n Overdue Events</source>
        <extracomment>The count of alarms whose time has passed, in the status bar.</extracomment>
        <translation>
            <numerusform>%n Overdue Events</numerusform>
            <numerusform>%n Overdue Events</numerusform>
        </translation>
    </message>
    <message>
        <source> - data unsaved</source>
        <translation> - data unsaved</translation>
    </message>
</context>
<context>
    <name>quimb::TScheduleForm</name>
    <message>
        <source>overdue alarm</source>
        <translation>overdue alarm</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>done</source>
        <translation>done</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>LISTA BELESKI</source>
        <translation>LIST OF NOTES</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>&amp;PROTEKLI AL.</source>
        <translation>&amp;PAST AL.</translation>
    </message>
    <message>
        <source>UKLJUCUJUCI PROTEKLE ALARME</source>
        <translation>INCLUDING PAST ALARMS</translation>
    </message>
    <message>
        <source>DO&amp;LAZNI AL.</source>
        <translation>CO&amp;MING AL.</translation>
    </message>
    <message>
        <source>UKLJUCUJUCI BUDUCE ALARME</source>
        <translation>INCLUDING FUTURE ALARMS</translation>
    </message>
    <message>
        <source>&amp;SAMO ALARMI</source>
        <translation>ALARMS O&amp;NLY</translation>
    </message>
    <message>
        <source>PRIKAŽI SAMO ALARME</source>
        <translation>SHOW ALARMS ONLY</translation>
    </message>
    <message>
        <source>&amp;KOPIRAJ</source>
        <translation>&amp;COPY</translation>
    </message>
    <message>
        <source>KOPIRAJ LISTU</source>
        <translation>COPY THE LIST</translation>
    </message>
    <message>
        <source>DO &amp;ZAPISA</source>
        <translation>TO &amp;ENTRY</translation>
    </message>
    <message>
        <source>SKOK NA ZAPIS U DNEVNIKU</source>
        <translation>GO TO THE DIARY ENTRY</translation>
    </message>
    <message>
        <source>&amp;OBNOVI</source>
        <translation>&amp;REFRESH</translation>
    </message>
    <message>
        <source>OBNOVI LISTU</source>
        <translation>REFRESH THE LIST</translation>
    </message>
    <message>
        <source>&amp;DA</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>ZATVORI PROZOR</source>
        <translation>CLOSE THE WINDOW</translation>
    </message>
</context>
<context>
    <name>quimb::TSimpleCalendar</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The months the calendar shows, for screen readers: &quot;March 2025 to May 2025&quot;.</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A day for screen readers: the day of the week, the day, the month, the year.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, selected</translation>
    </message>
</context>
<context>
    <name>quimb::WindowMenu</name>
    <message>
        <source>MENI</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>IDI &amp;NA ALARM</source>
        <translation>&amp;GO TO ALARM</translation>
    </message>
    <message>
        <source>ZATVORI SVE A&amp;LARME</source>
        <translation>C&amp;LOSE ALL ALARMS</translation>
    </message>
    <message>
        <source>MENI (F10)</source>
        <translation>MENU (F10)</translation>
    </message>
</context>
</TS>
