<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>Sync</name>
    <message>
        <source>(no title)</source>
        <translation>(bez naslova)</translation>
    </message>
</context>
<context>
    <name>quimb::Autostart</name>
    <message>
        <source>The autostart entry %1 cannot be removed: %2.</source>
        <translation>Stavka automatskog pokretanja %1 ne može da se ukloni: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Fascikla %1 ne može da se napravi.</translation>
    </message>
    <message>
        <source>The autostart entry %1 cannot be written: %2.</source>
        <translation>Stavka automatskog pokretanja %1 ne može da se upiše: %2.</translation>
    </message>
</context>
<context>
    <name>quimb::DiarySync</name>
    <message>
        <source>The calendar folder %1 cannot be watched: changes that other programs make there come in when the window is restored.</source>
        <translation>Fascikla kalendara %1 ne može da se prati: izmene koje drugi programi tamo naprave stižu kada se prozor vrati.</translation>
    </message>
    <message>
        <source>%1 could not be read: the diary&apos;s entries get new UIDs, and other calendars may show them twice until the old ones are removed there.</source>
        <translation>%1 nije mogla da se pročita: zapisi dnevnika dobijaju nove UID-ove, pa ih drugi kalendari mogu prikazati dvaput dok se tamo ne uklone stari.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2): the diary is saved, but its entries may get new UIDs at the next start.</source>
        <translation>%1 nije mogla da se upiše (%2): dnevnik je sačuvan, ali njegovi zapisi mogu pri sledećem pokretanju dobiti nove UID-ove.</translation>
    </message>
    <message>
        <source>The calendar folder %1 could not be written (%2, %3): other calendars do not see the diary&apos;s latest changes yet; they go at the next save.</source>
        <translation>U fasciklu kalendara %1 nije moglo da se upiše (%2, %3): drugi kalendari još ne vide najnovije izmene dnevnika; one idu pri sledećem čuvanju.</translation>
    </message>
    <message>
        <source>The calendar folder %1 cannot be read (%2).</source>
        <translation>Fascikla kalendara %1 ne može da se pročita (%2).</translation>
    </message>
    <message>
        <source>Changed both in the diary and in another calendar since they last met: the diary keeps its own, and the other version is a second entry on that day, marked &quot;(!)&quot;.%1</source>
        <translation>Izmenjeno i u dnevniku i u drugom kalendaru od poslednjeg usklađivanja: dnevnik zadržava svoju verziju, a druga je drugi zapis tog dana, označen sa „(!)“.%1</translation>
    </message>
    <message>
        <source>These events of the calendar folder wait there: their day holds %1 entries already. They come in once there is room.%2</source>
        <translation>Ovi događaji iz fascikle kalendara čekaju tamo: njihov dan već ima %1 zapisa. Stići će kada bude mesta.%2</translation>
    </message>
</context>
<context>
    <name>quimb::Errors</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Deljenje nulom</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neispravna operacija nad brojevima</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Broj je prevelik</translation>
    </message>
</context>
<context>
    <name>quimb::HelpWindow</name>
    <message>
        <source>Quimb95 - POMOC</source>
        <translation>Quimb95 - POMOĆ</translation>
    </message>
</context>
<context>
    <name>quimb::Notes</name>
    <message>
        <source>My Notes</source>
        <translation>Moje beleške</translation>
    </message>
    <message>
        <source>@Address Books</source>
        <translation>@Adresari</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Poslovno</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Usluge</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Lično</translation>
    </message>
    <message>
        <source>@To Do</source>
        <translation>@Zadaci</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Posao</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Kuća</translation>
    </message>
</context>
<context>
    <name>quimb::OldEntriesOpener</name>
    <message>
        <source>No entry has been moved out of the diary yet.\nOld entries will be kept in \b%1\b.</source>
        <extracomment>\n breaks the line; %1 is the file, set in bold by the \b before and after it.</extracomment>
        <translation>Nijedan zapis još nije premešten iz dnevnika.\nStari zapisi će se čuvati u \b%1\b.</translation>
    </message>
    <message>
        <source>The desktop has no program to open text files.\nOld entries are kept in \b%1\b.</source>
        <extracomment>\n breaks the line; %1 is the file, set in bold by the \b before and after it.</extracomment>
        <translation>Radna površina nema program za otvaranje tekstualnih datoteka.\nStari zapisi se čuvaju u \b%1\b.</translation>
    </message>
</context>
<context>
    <name>quimb::SaveReport</name>
    <message>
        <source>Cannot read </source>
        <translation>Ne mogu da pročitam </translation>
    </message>
    <message>
        <source>The file will not be overwritten; your changes will be saved in</source>
        <translation>Datoteka neće biti prepisana; vaše izmene biće sačuvane u</translation>
    </message>
    <message>
        <source> was changed by another program; its version was kept as</source>
        <translation> je izmenio drugi program; njegova verzija je sačuvana kao</translation>
    </message>
    <message>
        <source>The data folder </source>
        <translation>Fascikla sa podacima </translation>
    </message>
    <message>
        <source> is gone (deleted or moved away): cannot save </source>
        <translation> više ne postoji (obrisana ili premeštena): ne mogu da sačuvam </translation>
    </message>
    <message>
        <source> could not be read (</source>
        <translation> nije mogla da se pročita (</translation>
    </message>
    <message>
        <source>) and is not overwritten.</source>
        <translation>) i nije prepisana.</translation>
    </message>
    <message>
        <source>Cannot keep the version of </source>
        <translation>Ne mogu da sačuvam verziju datoteke </translation>
    </message>
    <message>
        <source> that another program wrote: </source>
        <translation> koju je napisao drugi program: </translation>
    </message>
    <message>
        <source>. The file is left as it is.</source>
        <translation>. Datoteka je ostavljena kakva jeste.</translation>
    </message>
    <message>
        <source>Cannot make sure that </source>
        <translation>Ne mogu da se uverim da je </translation>
    </message>
    <message>
        <source> reached the disk: </source>
        <translation> stigla na disk: </translation>
    </message>
    <message>
        <source>Cannot save </source>
        <translation>Ne mogu da sačuvam </translation>
    </message>
    <message>
        <source>. The file is left as it was.</source>
        <translation>. Datoteka je ostavljena kakva je bila.</translation>
    </message>
    <message>
        <source>Your changes were saved in</source>
        <translation>Vaše izmene su sačuvane u</translation>
    </message>
    <message>
        <source>The data were written to</source>
        <translation>Podaci su upisani u</translation>
    </message>
    <message>
        <source>Your changes could not be saved elsewhere either (</source>
        <translation>Vaše izmene nisu mogle da se sačuvaju ni drugde (</translation>
    </message>
    <message>
        <source>The data could not be written elsewhere either (</source>
        <translation>Podaci nisu mogli da se upišu ni drugde (</translation>
    </message>
    <message>
        <source>) and are lost.</source>
        <translation>) i izgubljene su.</translation>
    </message>
    <message>
        <source>); they are kept while Quimb95 runs.</source>
        <translation>); čuvaju se dok Quimb95 radi.</translation>
    </message>
    <message>
        <source>Saving is tried again at the next hide or exit.</source>
        <translation>Čuvanje se ponovo pokušava pri sledećem skrivanju ili izlasku.</translation>
    </message>
    <message>
        <source>A save of </source>
        <translation>Čuvanje datoteke </translation>
    </message>
    <message>
        <source> was cut short; the new file it had made was kept as</source>
        <translation> je prekinuto; nova datoteka koju je napravilo sačuvana je kao</translation>
    </message>
    <message>
        <source> was removed by another program.</source>
        <translation> je uklonio drugi program.</translation>
    </message>
    <message>
        <source>Quimb95 keeps the data it shows and writes them back to the file when the window is hidden.</source>
        <translation>Quimb95 zadržava podatke koje prikazuje i vraća ih u datoteku kada se prozor sakrije.</translation>
    </message>
    <message>
        <source> was changed by another program while your changes were not in it.</source>
        <translation> je izmenio drugi program dok vaše izmene još nisu bile u njoj.</translation>
    </message>
    <message>
        <source>Quimb95 keeps your version; the other one is kept beside it when the window is hidden.</source>
        <translation>Quimb95 zadržava vašu verziju; druga se čuva pored nje kada se prozor sakrije.</translation>
    </message>
</context>
<context>
    <name>quimb::SettingsStore</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Podatak '%1' nije mogao da se upiše</translation>
    </message>
</context>
<context>
    <name>quimb::Start</name>
    <message>
        <source>The data folder %1 cannot be used: %2.</source>
        <translation>Fascikla sa podacima %1 ne može da se koristi: %2.</translation>
    </message>
    <message>
        <source>Quimb95 cannot make its lock file, which keeps a second copy of it from changing the same data, in any of these places:%1
It does not start.</source>
        <translation>Quimb95 ne može da napravi svoju datoteku zaključavanja, koja sprečava da druga kopija programa menja iste podatke, ni na jednom od ovih mesta:%1
Program se ne pokreće.</translation>
    </message>
</context>
<context>
    <name>quimb::TAboutAddForm</name>
    <message>
        <source>\bQuimb95\b: a diary with alarms, a notes book</source>
        <extracomment>The about box&apos;s notices, a line each, with the label&apos;s markup: \b switches bold on and off. The file names stay as they are.</extracomment>
        <translation>\bQuimb95\b: dnevnik sa alarmima, beležnica</translation>
    </message>
    <message>
        <source>and a calculator. Free to use, copy and give away.</source>
        <translation>i digitron. Slobodno ga koristite, kopirajte i delite.</translation>
    </message>
    <message>
        <source>Your diary and notes are kept in the folder</source>
        <translation>Vaš dnevnik i beleške čuvaju se u fascikli</translation>
    </message>
    <message>
        <source>the program starts in, now </source>
        <translation>u kojoj se program pokreće, sada </translation>
    </message>
    <message>
        <source>as DIARY.DAT, NOTES.DAT and DiaryOld.txt.</source>
        <translation>kao DIARY.DAT, NOTES.DAT i DiaryOld.txt.</translation>
    </message>
    <message>
        <source>The settings are kept in</source>
        <translation>Podešavanja se čuvaju u</translation>
    </message>
    <message>
        <source>I N F O</source>
        <translation>I N F O</translation>
    </message>
    <message>
        <source>VERZIJA</source>
        <translation>VERZIJA</translation>
    </message>
    <message>
        <source>POSETITE NAS WEB SAJT</source>
        <translation>POSETITE NAS WEB SAJT</translation>
    </message>
    <message>
        <source>EMAJLIRAJ MI!</source>
        <translation>EMAJLIRAJ MI!</translation>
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
        <translation>SKOK NA ZAPIS U DNEVNIKU</translation>
    </message>
    <message>
        <source>OBRISATI PORUKU</source>
        <translation>OBRISATI PORUKU</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>reminder note</source>
        <translation>podsetnik</translation>
    </message>
    <message>
        <source>Make a Stick-On Reminder Note</source>
        <translation>Napravite podsetnik na ekranu</translation>
    </message>
    <message>
        <source>Enter the Message</source>
        <translation>Unesite poruku</translation>
    </message>
</context>
<context>
    <name>quimb::TCalculatorGrid</name>
    <message>
        <source>hexadecimal mode</source>
        <translation>heksadecimalni režim</translation>
    </message>
    <message>
        <source>engineering mode</source>
        <translation>inženjerski režim</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translation>običan režim</translation>
    </message>
</context>
<context>
    <name>quimb::TCalculatorPage</name>
    <message>
        <source>logarithm</source>
        <translation>logaritam</translation>
    </message>
    <message>
        <source>ten to the power x</source>
        <translation>deset na stepen x</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>prirodni logaritam</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e na stepen x</translation>
    </message>
    <message>
        <source>help</source>
        <translation>pomoć</translation>
    </message>
    <message>
        <source>inverse trigonometric</source>
        <translation>inverzne trigonometrijske</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>kosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangens</translation>
    </message>
    <message>
        <source>polar to rectangular</source>
        <translation>polarne u pravougle</translation>
    </message>
    <message>
        <source>rectangular to polar</source>
        <translation>pravougle u polarne</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>radijani</translation>
    </message>
    <message>
        <source>one over x</source>
        <translation>jedan kroz x</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>kvadratni koren</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x na kvadrat</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>faktorijel</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>heksadecimalno</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ili</translation>
    </message>
    <message>
        <source>exclusive or</source>
        <translation>isključivo ili</translation>
    </message>
    <message>
        <source>not</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>shift left</source>
        <translation>pomeri ulevo</translation>
    </message>
    <message>
        <source>shift right</source>
        <translation>pomeri udesno</translation>
    </message>
    <message>
        <source>point</source>
        <translation>decimalni zarez</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>promeni znak</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>unos</translation>
    </message>
    <message>
        <source>roll down</source>
        <translation>rotiraj naniže</translation>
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
        <translation>mili</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>mikro</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>nano</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>piko</translation>
    </message>
    <message>
        <source>engineering</source>
        <translation>inženjerski</translation>
    </message>
    <message>
        <source>y to the power x</source>
        <translation>y na stepen x</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>podeli</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>pomnoži</translation>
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
        <translation>DIGITRON ZAUSTAVLJEN</translation>
    </message>
    <message>
        <source>DIGITRON</source>
        <translation>DIGITRON</translation>
    </message>
    <message>
        <source>LOGARITAM(x)</source>
        <translation>LOGARITAM(x)</translation>
    </message>
    <message>
        <source>ANTILOGARITAM(x)</source>
        <translation>ANTILOGARITAM(x)</translation>
    </message>
    <message>
        <source>Natural Log (x)</source>
        <translation>Prirodni logaritam (x)</translation>
    </message>
    <message>
        <source>PRIRODNI ANTILOGARITAM (x)</source>
        <translation>PRIRODNI ANTILOGARITAM (x)</translation>
    </message>
    <message>
        <source>POMOC  (F1)</source>
        <translation>POMOĆ  (F1)</translation>
    </message>
    <message>
        <source>INVERZNA TRIG.FUNKCIJA</source>
        <translation>INVERZNA TRIG.FUNKCIJA</translation>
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
        <translation>Polarne (r,ø) u pravougle (x,y) koordinate</translation>
    </message>
    <message>
        <source>Rectangular (x,y) to Polar (r,ø) co-ordinates</source>
        <translation>Pravougle (x,y) u polarne (r,ø) koordinate</translation>
    </message>
    <message>
        <source>RADIANI</source>
        <translation>RADIJANI</translation>
    </message>
    <message>
        <source>Inverzno</source>
        <translation>Inverzno</translation>
    </message>
    <message>
        <source>KVADRATNI KOREN (x)</source>
        <translation>KVADRATNI KOREN (x)</translation>
    </message>
    <message>
        <source>KVADRAT (x)</source>
        <translation>KVADRAT (x)</translation>
    </message>
    <message>
        <source>Pi LUDOLFOV BROJ</source>
        <translation>Pi LUDOLFOV BROJ</translation>
    </message>
    <message>
        <source>FAKTORIAL (x)</source>
        <translation>FAKTORIJEL (x)</translation>
    </message>
    <message>
        <source>HEKSA-DECIMALNI MOD</source>
        <translation>HEKSA-DECIMALNI MOD</translation>
    </message>
    <message>
        <source>KOMANDA (I) (AND)</source>
        <translation>KOMANDA (I) (AND)</translation>
    </message>
    <message>
        <source>KOMANDA (ILI)(OR)</source>
        <translation>KOMANDA (ILI)(OR)</translation>
    </message>
    <message>
        <source>KOMANDA Exclusive(ILI)OR</source>
        <translation>KOMANDA Isključivo(ILI)</translation>
    </message>
    <message>
        <source>KOMANDA (NE)(NOT)</source>
        <translation>KOMANDA (NE)(NOT)</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Pomeri ulevo</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Pomeri udesno</translation>
    </message>
    <message>
        <source>NEGATIVNOST</source>
        <translation>NEGATIVNOST</translation>
    </message>
    <message>
        <source>UNOS</source>
        <translation>UNOS</translation>
    </message>
    <message>
        <source>PRITISNUTI (IZMEDJU BROJEVA)</source>
        <translation>PRITISNUTI (IZMEĐU BROJEVA)</translation>
    </message>
    <message>
        <source>Roll Down</source>
        <translation>Rotiraj naniže</translation>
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
        <translation>INŽENJERSKA OZNAKA</translation>
    </message>
    <message>
        <source>Raise Y to power X</source>
        <translation>Podigni Y na stepen X</translation>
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
        <translation>PONOVI POZIV</translation>
    </message>
    <message>
        <source>KOPIRAJ X</source>
        <translation>KOPIRAJ X</translation>
    </message>
    <message>
        <source>NALEPI X</source>
        <translation>NALEPI X</translation>
    </message>
</context>
<context>
    <name>quimb::TContactActions</name>
    <message>
        <source>\uNot\u a valid phone number</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>\uNije\u ispravan broj telefona</translation>
    </message>
    <message>
        <source>\uNot\u a valid email address</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>\uNije\u ispravna adresa e-pošte</translation>
    </message>
    <message>
        <source>There is \uno\u program on this desktop that dials telephone numbers.</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>Na ovoj radnoj površini \unema\u programa koji bira telefonske brojeve.</translation>
    </message>
    <message>
        <source>COM Port \uNOT\u Available</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>COM port \uNIJE\u dostupan</translation>
    </message>
    <message>
        <source>Dialing \b%1\b. Lift the Handset. Click OK when Ringing.</source>
        <extracomment>%1 is the number, set in bold by the \b before and after it.</extracomment>
        <translation>Biram \b%1\b. Podignite slušalicu. Kliknite OK kada zazvoni.</translation>
    </message>
    <message>
        <source>There is \uno\u mail program on this desktop to write to \b%1\b.</source>
        <extracomment>\u...\u underlines the word between them; %1 is the address, set in bold by the \b before and after it.</extracomment>
        <translation>Na ovoj radnoj površini \unema\u programa za e-poštu kojim bi se pisalo na \b%1\b.</translation>
    </message>
</context>
<context>
    <name>quimb::TDayPage</name>
    <message>
        <source>today</source>
        <translation>danas</translation>
    </message>
    <message>
        <source>outside the diary</source>
        <translation>van dnevnika</translation>
    </message>
    <message>
        <source>has entries</source>
        <translation>ima zapisa</translation>
    </message>
    <message>
        <source>previous month</source>
        <translation>prethodni mesec</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>sledeći mesec</translation>
    </message>
    <message>
        <source>DANAS</source>
        <translation>DANAS</translation>
    </message>
    <message>
        <source>ALARMI</source>
        <translation>ALARMI</translation>
    </message>
    <message>
        <source>NADJI</source>
        <translation>NAĐI</translation>
    </message>
    <message>
        <source>POMOC  (F1)</source>
        <translation>POMOĆ  (F1)</translation>
    </message>
    <message>
        <source>POMOC</source>
        <translation>POMOĆ</translation>
    </message>
    <message>
        <source>TRAZI</source>
        <translation>TRAŽI</translation>
    </message>
    <message>
        <source>UNOS: SASTANCI,ZADACI,PODSETNIK ALARMI</source>
        <translation>UNOS: SASTANCI,ZADACI,PODSETNIK ALARMI</translation>
    </message>
    <message>
        <source>ISECI</source>
        <translation>ISEČI</translation>
    </message>
    <message>
        <source>KOPIRAJ</source>
        <translation>KOPIRAJ</translation>
    </message>
    <message>
        <source>NALEPI</source>
        <translation>NALEPI</translation>
    </message>
    <message>
        <source>PONAVLJAJ SEDMICNO</source>
        <translation>PONAVLJAJ SEDMIČNO</translation>
    </message>
    <message>
        <source>PONAVLJAJ GODISNJE</source>
        <translation>PONAVLJAJ GODIŠNJE</translation>
    </message>
    <message>
        <source>PONAVLJAJ PO DATUMU MESECNO</source>
        <translation>PONAVLJAJ PO DATUMU MESEČNO</translation>
    </message>
    <message>
        <source>PONAVLJAJ PO DANIMA MESECNO</source>
        <translation>PONAVLJAJ PO DANIMA MESEČNO</translation>
    </message>
    <message>
        <source>PONISTI ZADATAK</source>
        <translation>PONIŠTI ZADATAK</translation>
    </message>
    <message>
        <source>BEZ ALARMA</source>
        <translation>BEZ ALARMA</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>UREDU</source>
        <translation>U REDU</translation>
    </message>
    <message>
        <source>PONISTI</source>
        <translation>PONIŠTI</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vreme</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>zaključavanje</translation>
    </message>
    <message>
        <source>type</source>
        <translation>vrsta</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zaključano</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>done</source>
        <translation>urađeno</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>otkazano</translation>
    </message>
</context>
<context>
    <name>quimb::TFindForm</name>
    <message>
        <source>JOS DALJE</source>
        <translation>JOŠ DALJE</translation>
    </message>
    <message>
        <source>ZATVORI</source>
        <translation>ZATVORI</translation>
    </message>
    <message>
        <source>TRAZI?</source>
        <translation>TRAŽI?</translation>
    </message>
    <message>
        <source>TRAZI</source>
        <translation>TRAŽI</translation>
    </message>
    <message>
        <source>history</source>
        <translation>istorija</translation>
    </message>
    <message>
        <source>\b%1 \b NOT Found</source>
        <extracomment>%1 is the text looked for, set in bold by the \b before and after it.</extracomment>
        <translation>\b%1 \b NIJE pronađeno</translation>
    </message>
</context>
<context>
    <name>quimb::TMessageBoxForm</name>
    <message>
        <source>PORUKA</source>
        <translation>PORUKA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ISKLJUCI</source>
        <translation>ISKLJUČI</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>quimb::TNotesPage</name>
    <message>
        <source>Do you want to Delete this Row ?</source>
        <translation>Želite li da obrišete ovaj red?</translation>
    </message>
    <message>
        <source>NOTES DRVO</source>
        <translation>NOTES DRVO</translation>
    </message>
    <message>
        <source>TEKSTUALNI PRIKAZ</source>
        <translation>TEKSTUALNI PRIKAZ</translation>
    </message>
    <message>
        <source>TABELARNI PRIKAZ</source>
        <translation>TABELARNI PRIKAZ</translation>
    </message>
    <message>
        <source>NOTES ALATI</source>
        <translation>NOTES ALATI</translation>
    </message>
    <message>
        <source>KREIRAJ NOVI LIST</source>
        <translation>KREIRAJ NOVI LIST</translation>
    </message>
    <message>
        <source>BRISI OZNACENI LIST</source>
        <translation>BRIŠI OZNAČENI LIST</translation>
    </message>
    <message>
        <source>TABELARNI PRIKAZ (TAB)</source>
        <translation>TABELARNI PRIKAZ (TAB)</translation>
    </message>
    <message>
        <source>TRAŽI  (^F)</source>
        <translation>TRAŽI  (^F)</translation>
    </message>
    <message>
        <source>POZOVI BROJ  (^D)</source>
        <translation>POZOVI BROJ  (^D)</translation>
    </message>
    <message>
        <source>SALJI EMAJL  (^S)</source>
        <translation>ŠALJI EMAJL  (^S)</translation>
    </message>
    <message>
        <source>IZREŽI</source>
        <translation>IZREŽI</translation>
    </message>
    <message>
        <source>KOPIRAJ</source>
        <translation>KOPIRAJ</translation>
    </message>
    <message>
        <source>NALEPI</source>
        <translation>NALEPI</translation>
    </message>
    <message>
        <source>UBACI DANASNJI DATUM</source>
        <translation>UBACI DANAŠNJI DATUM</translation>
    </message>
    <message>
        <source>mala -&gt; VELIKA Slova</source>
        <translation>mala -&gt; VELIKA Slova</translation>
    </message>
    <message>
        <source>FORMAT TEKSTA</source>
        <translation>FORMAT TEKSTA</translation>
    </message>
    <message>
        <source>DODAJ NOVI RED</source>
        <translation>DODAJ NOVI RED</translation>
    </message>
    <message>
        <source>OVRISI OVAJ RED</source>
        <translation>OBRIŠI OVAJ RED</translation>
    </message>
    <message>
        <source>SORTIRAJ abced No. </source>
        <translation>SORTIRAJ abced No. </translation>
    </message>
    <message>
        <source>SABERI KOLONU</source>
        <translation>SABERI KOLONU</translation>
    </message>
    <message>
        <source>POMNOŽI RED</source>
        <translation>POMNOŽI RED</translation>
    </message>
    <message>
        <source>Pomoc  (F1)</source>
        <translation>Pomoć  (F1)</translation>
    </message>
    <message>
        <source>ZOVI BROJ TEL.</source>
        <translation>ZOVI BROJ TEL.</translation>
    </message>
    <message>
        <source>SALJI e-mail</source>
        <translation>ŠALJI e-mail</translation>
    </message>
    <message>
        <source>KORAK NAZAD</source>
        <translation>KORAK NAZAD</translation>
    </message>
    <message>
        <source>ISECI</source>
        <translation>ISEČI</translation>
    </message>
    <message>
        <source>UNESI DANASNJI DATUM</source>
        <translation>UNESI DANAŠNJI DATUM</translation>
    </message>
    <message>
        <source>UMETNI RED</source>
        <translation>UMETNI RED</translation>
    </message>
    <message>
        <source>BRISI RED</source>
        <translation>BRIŠI RED</translation>
    </message>
    <message>
        <source>SABERI CELIJE</source>
        <translation>SABERI ĆELIJE</translation>
    </message>
    <message>
        <source>POMNOŽI CELIJE</source>
        <translation>POMNOŽI ĆELIJE</translation>
    </message>
    <message>
        <source>NOVI LIST NOTESA</source>
        <translation>NOVI LIST NOTESA</translation>
    </message>
    <message>
        <source>OBRISI OZNACEN LIST</source>
        <translation>OBRIŠI OZNAČEN LIST</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nova kategorija</translation>
    </message>
    <message>
        <source>A Category can \uNOT\u lie deeper than nine levels.</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>Kategorija \uNE\u može biti dublje od devet nivoa.</translation>
    </message>
    <message>
        <source>Can \uNOT\u delete the root Category.</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>Korenska kategorija se \uNE\u može obrisati.</translation>
    </message>
    <message>
        <source>You can \uNOT\u Delete a Category with sub Categories</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>\uNE\u možete obrisati kategoriju koja ima potkategorije</translation>
    </message>
    <message>
        <source>Do you want to Delete \b%1\b ?</source>
        <extracomment>%1 is the category&apos;s name, set in bold by the \b before and after it.</extracomment>
        <translation>Želite li da obrišete \b%1\b?</translation>
    </message>
</context>
<context>
    <name>quimb::TPropertiesForm</name>
    <message>
        <source>PRAVILA</source>
        <translation>PRAVILA</translation>
    </message>
    <message>
        <source>ZVUK ALARMA</source>
        <translation>ZVUK ALARMA</translation>
    </message>
    <message>
        <source>&amp;TRAŽI</source>
        <translation>&amp;TRAŽI</translation>
    </message>
    <message>
        <source>BOJE</source>
        <translation>BOJE</translation>
    </message>
    <message>
        <source>---NOTES</source>
        <translation>---NOTES</translation>
    </message>
    <message>
        <source>&amp;KALENDAR</source>
        <translation>&amp;KALENDAR</translation>
    </message>
    <message>
        <source>NOTES &amp;DRVO</source>
        <translation>NOTES &amp;DRVO</translation>
    </message>
    <message>
        <source>DI&amp;GITRON</source>
        <translation>DI&amp;GITRON</translation>
    </message>
    <message>
        <source>PROSLI ALARMI</source>
        <translation>PROŠLI ALARMI</translation>
    </message>
    <message>
        <source>DANASNJI ALARMI</source>
        <translation>DANAŠNJI ALARMI</translation>
    </message>
    <message>
        <source>DANASNJI DOLAZNI ALARMI</source>
        <translation>DANAŠNJI DOLAZNI ALARMI</translation>
    </message>
    <message>
        <source>PREDSTOJECI ALARMI</source>
        <translation>PREDSTOJEĆI ALARMI</translation>
    </message>
    <message>
        <source>&amp;PROTEKLI</source>
        <translation>&amp;PROTEKLI</translation>
    </message>
    <message>
        <source>DA&amp;NAŠNJI</source>
        <translation>DA&amp;NAŠNJI</translation>
    </message>
    <message>
        <source>D&amp;OLAZNI</source>
        <translation>D&amp;OLAZNI</translation>
    </message>
    <message>
        <source>MODEMSKI PORT</source>
        <translation>MODEMSKI PORT</translation>
    </message>
    <message>
        <source>&amp;FONT</source>
        <translation>&amp;FONT</translation>
    </message>
    <message>
        <source>NA &amp;VRHU</source>
        <translation>NA &amp;VRHU</translation>
    </message>
    <message>
        <source>&amp;UPUTSTVA</source>
        <translation>&amp;UPUTSTVA</translation>
    </message>
    <message>
        <source>POK&amp;RENI SA SISTEMOM</source>
        <translation>POK&amp;RENI SA SISTEMOM</translation>
    </message>
    <message>
        <source>POKRECE QUIMB95 KADA SE PRIJAVITE NA RACUNAR</source>
        <translation>POKREĆE QUIMB95 KADA SE PRIJAVITE NA RAČUNAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PONI&amp;STI</source>
        <translation>PONI&amp;ŠTI</translation>
    </message>
    <message>
        <source>PRI&amp;MENI</source>
        <translation>PRI&amp;MENI</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Zvučne datoteke (*.wav)</translation>
    </message>
    <message>
        <source>KALENDAR - FASCIKLA (VDIR)</source>
        <translation>KALENDAR - FASCIKLA (VDIR)</translation>
    </message>
    <message>
        <source>bez sinhronizacije</source>
        <translation>bez sinhronizacije</translation>
    </message>
    <message>
        <source>FASCIKLA KOJU VDIRSYNCER USKLADJUJE SA SERVEROM; PRAZNO: BEZ</source>
        <translation>FASCIKLA KOJU VDIRSYNCER USKLAĐUJE SA SERVEROM; PRAZNO: BEZ</translation>
    </message>
    <message>
        <source>FASC&amp;IKLA</source>
        <translation>FA&amp;SCIKLA</translation>
    </message>
    <message>
        <source>TRAJ&amp;ANJE</source>
        <translation>TRAJ&amp;ANJE</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>TRAJANJE DOGADJAJA U MINUTIMA</source>
        <translation>TRAJANJE DOGAĐAJA U MINUTIMA</translation>
    </message>
</context>
<context>
    <name>quimb::TQuimbForm</name>
    <message>
        <source>KALENDAR</source>
        <translation>KALENDAR</translation>
    </message>
    <message>
        <source>NOTAR / BAZE</source>
        <translation>NOTAR / BAZE</translation>
    </message>
    <message>
        <source>DIGITRON</source>
        <translation>DIGITRON</translation>
    </message>
    <message>
        <source>PRIKAZI &amp;QUIMB</source>
        <translation>PRIKAŽI &amp;QUIMB</translation>
    </message>
    <message>
        <source>POTVRDI &amp;ALARM</source>
        <translation>POTVRDI &amp;ALARM</translation>
    </message>
    <message>
        <source>STAVI &amp;PORUKU NA DESKTOP</source>
        <translation>STAVI &amp;PORUKU NA DESKTOP</translation>
    </message>
    <message>
        <source>PRIKAŽI POD&amp;SETNIK</source>
        <translation>PRIKAŽI POD&amp;SETNIK</translation>
    </message>
    <message>
        <source>PRIKAŽI PRO&amp;TEKLE ALARME</source>
        <translation>PRIKAŽI PRO&amp;TEKLE ALARME</translation>
    </message>
    <message>
        <source>&amp;I N F O</source>
        <translation>&amp;I N F O</translation>
    </message>
    <message>
        <source>P&amp;OMOC</source>
        <translation>P&amp;OMOĆ</translation>
    </message>
    <message>
        <source>PO&amp;DESAVANJA</source>
        <translation>PO&amp;DEŠAVANJA</translation>
    </message>
    <message>
        <source>I&amp;ZLAZ</source>
        <translation>I&amp;ZLAZ</translation>
    </message>
    <message>
        <source>Invalid Parameter: \b\i%1</source>
        <extracomment>%1 is the parameter as given; \b and \i switch bold and italic on for it.</extracomment>
        <translation>Neispravan parametar: \b\i%1</translation>
    </message>
    <message numerus="yes">
        <source>%n Overdue Events</source>
        <extracomment>The count of alarms whose time has passed, in the status bar.</extracomment>
        <translation>
            <numerusform>%n zakasneli alarm</numerusform>
            <numerusform>%n zakasnela alarma</numerusform>
            <numerusform>%n zakasnelih alarma</numerusform>
        </translation>
    </message>
    <message>
        <source> - data unsaved</source>
        <translation> - podaci nisu sačuvani</translation>
    </message>
</context>
<context>
    <name>quimb::TScheduleForm</name>
    <message>
        <source>overdue alarm</source>
        <translation>zakasneli alarm</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>done</source>
        <translation>urađeno</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>otkazano</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vreme</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Događaj</translation>
    </message>
    <message>
        <source>LISTA BELESKI</source>
        <translation>LISTA BELEŽAKA</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Raspored</translation>
    </message>
    <message>
        <source>&amp;PROTEKLI AL.</source>
        <translation>&amp;PROTEKLI AL.</translation>
    </message>
    <message>
        <source>UKLJUCUJUCI PROTEKLE ALARME</source>
        <translation>UKLJUČUJUĆI PROTEKLE ALARME</translation>
    </message>
    <message>
        <source>DO&amp;LAZNI AL.</source>
        <translation>DO&amp;LAZNI AL.</translation>
    </message>
    <message>
        <source>UKLJUCUJUCI BUDUCE ALARME</source>
        <translation>UKLJUČUJUĆI BUDUĆE ALARME</translation>
    </message>
    <message>
        <source>&amp;SAMO ALARMI</source>
        <translation>&amp;SAMO ALARMI</translation>
    </message>
    <message>
        <source>PRIKAŽI SAMO ALARME</source>
        <translation>PRIKAŽI SAMO ALARME</translation>
    </message>
    <message>
        <source>&amp;KOPIRAJ</source>
        <translation>&amp;KOPIRAJ</translation>
    </message>
    <message>
        <source>KOPIRAJ LISTU</source>
        <translation>KOPIRAJ LISTU</translation>
    </message>
    <message>
        <source>DO &amp;ZAPISA</source>
        <translation>DO &amp;ZAPISA</translation>
    </message>
    <message>
        <source>SKOK NA ZAPIS U DNEVNIKU</source>
        <translation>SKOK NA ZAPIS U DNEVNIKU</translation>
    </message>
    <message>
        <source>&amp;OBNOVI</source>
        <translation>&amp;OBNOVI</translation>
    </message>
    <message>
        <source>OBNOVI LISTU</source>
        <translation>OBNOVI LISTU</translation>
    </message>
    <message>
        <source>&amp;DA</source>
        <translation>&amp;DA</translation>
    </message>
    <message>
        <source>ZATVORI PROZOR</source>
        <translation>ZATVORI PROZOR</translation>
    </message>
</context>
<context>
    <name>quimb::TSimpleCalendar</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The months the calendar shows, for screen readers: &quot;March 2025 to May 2025&quot;.</extracomment>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A day for screen readers: the day of the week, the day, the month, the year.</extracomment>
        <translation>%1, %2. %3 %4.</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, izabran</translation>
    </message>
</context>
<context>
    <name>quimb::WindowMenu</name>
    <message>
        <source>MENI</source>
        <translation>MENI</translation>
    </message>
    <message>
        <source>IDI &amp;NA ALARM</source>
        <translation>IDI &amp;NA ALARM</translation>
    </message>
    <message>
        <source>ZATVORI SVE A&amp;LARME</source>
        <translation>ZATVORI SVE A&amp;LARME</translation>
    </message>
    <message>
        <source>MENI (F10)</source>
        <translation>MENI (F10)</translation>
    </message>
</context>
</TS>
