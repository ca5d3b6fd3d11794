<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Cyrl">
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
        <translation>Ставка аутоматског покретања %1 не може да се уклони: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Фасцикла %1 не може да се направи.</translation>
    </message>
    <message>
        <source>The autostart entry %1 cannot be written: %2.</source>
        <translation>Ставка аутоматског покретања %1 не може да се упише: %2.</translation>
    </message>
</context>
<context>
    <name>quimb::DiarySync</name>
    <message>
        <source>The calendar folder %1 cannot be watched: changes that other programs make there come in when the window is restored.</source>
        <translation>Фасцикла календара %1 не може да се прати: измене које други програми тамо направе стижу када се прозор врати.</translation>
    </message>
    <message>
        <source>%1 could not be read: the diary&apos;s entries get new UIDs, and other calendars may show them twice until the old ones are removed there.</source>
        <translation>%1 није могла да се прочита: записи дневника добијају нове UID-ове, па их други календари могу приказати двапут док се тамо не уклоне стари.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2): the diary is saved, but its entries may get new UIDs at the next start.</source>
        <translation>%1 није могла да се упише (%2): дневник је сачуван, али његови записи могу при следећем покретању добити нове UID-ове.</translation>
    </message>
    <message>
        <source>The calendar folder %1 could not be written (%2, %3): other calendars do not see the diary&apos;s latest changes yet; they go at the next save.</source>
        <translation>У фасциклу календара %1 није могло да се упише (%2, %3): други календари још не виде најновије измене дневника; оне иду при следећем чувању.</translation>
    </message>
    <message>
        <source>The calendar folder %1 cannot be read (%2).</source>
        <translation>Фасцикла календара %1 не може да се прочита (%2).</translation>
    </message>
    <message>
        <source>Changed both in the diary and in another calendar since they last met: the diary keeps its own, and the other version is a second entry on that day, marked &quot;(!)&quot;.%1</source>
        <translation>Измењено и у дневнику и у другом календару од последњег усклађивања: дневник задржава своју верзију, а друга је други запис тог дана, означен са „(!)“.%1</translation>
    </message>
    <message>
        <source>These events of the calendar folder wait there: their day holds %1 entries already. They come in once there is room.%2</source>
        <translation>Ови догађаји из фасцикле календара чекају тамо: њихов дан већ има %1 записа. Стићи ће када буде места.%2</translation>
    </message>
</context>
<context>
    <name>quimb::Errors</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Дељење нулом</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Неисправна операција над бројевима</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Број је превелик</translation>
    </message>
</context>
<context>
    <name>quimb::HelpWindow</name>
    <message>
        <source>Quimb95 - POMOC</source>
        <translation>Quimb95 - ПОМОЋ</translation>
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
        <translation>Ниједан запис још није премештен из дневника.\nСтари записи ће се чувати у \b%1\b.</translation>
    </message>
    <message>
        <source>The desktop has no program to open text files.\nOld entries are kept in \b%1\b.</source>
        <extracomment>\n breaks the line; %1 is the file, set in bold by the \b before and after it.</extracomment>
        <translation>Радна површина нема програм за отварање текстуалних датотека.\nСтари записи се чувају у \b%1\b.</translation>
    </message>
</context>
<context>
    <name>quimb::SaveReport</name>
    <message>
        <source>Cannot read </source>
        <translation>Не могу да прочитам </translation>
    </message>
    <message>
        <source>The file will not be overwritten; your changes will be saved in</source>
        <translation>Датотека неће бити преписана; ваше измене биће сачуване у</translation>
    </message>
    <message>
        <source> was changed by another program; its version was kept as</source>
        <translation> је изменио други програм; његова верзија је сачувана као</translation>
    </message>
    <message>
        <source>The data folder </source>
        <translation>Фасцикла са подацима </translation>
    </message>
    <message>
        <source> is gone (deleted or moved away): cannot save </source>
        <translation> више не постоји (обрисана или премештена): не могу да сачувам </translation>
    </message>
    <message>
        <source> could not be read (</source>
        <translation> није могла да се прочита (</translation>
    </message>
    <message>
        <source>) and is not overwritten.</source>
        <translation>) и није преписана.</translation>
    </message>
    <message>
        <source>Cannot keep the version of </source>
        <translation>Не могу да сачувам верзију датотеке </translation>
    </message>
    <message>
        <source> that another program wrote: </source>
        <translation> коју је написао други програм: </translation>
    </message>
    <message>
        <source>. The file is left as it is.</source>
        <translation>. Датотека је остављена каква јесте.</translation>
    </message>
    <message>
        <source>Cannot make sure that </source>
        <translation>Не могу да се уверим да је </translation>
    </message>
    <message>
        <source> reached the disk: </source>
        <translation> стигла на диск: </translation>
    </message>
    <message>
        <source>Cannot save </source>
        <translation>Не могу да сачувам </translation>
    </message>
    <message>
        <source>. The file is left as it was.</source>
        <translation>. Датотека је остављена каква је била.</translation>
    </message>
    <message>
        <source>Your changes were saved in</source>
        <translation>Ваше измене су сачуване у</translation>
    </message>
    <message>
        <source>The data were written to</source>
        <translation>Подаци су уписани у</translation>
    </message>
    <message>
        <source>Your changes could not be saved elsewhere either (</source>
        <translation>Ваше измене нису могле да се сачувају ни другде (</translation>
    </message>
    <message>
        <source>The data could not be written elsewhere either (</source>
        <translation>Подаци нису могли да се упишу ни другде (</translation>
    </message>
    <message>
        <source>) and are lost.</source>
        <translation>) и изгубљене су.</translation>
    </message>
    <message>
        <source>); they are kept while Quimb95 runs.</source>
        <translation>); чувају се док Quimb95 ради.</translation>
    </message>
    <message>
        <source>Saving is tried again at the next hide or exit.</source>
        <translation>Чување се поново покушава при следећем скривању или изласку.</translation>
    </message>
    <message>
        <source>A save of </source>
        <translation>Чување датотеке </translation>
    </message>
    <message>
        <source> was cut short; the new file it had made was kept as</source>
        <translation> је прекинуто; нова датотека коју је направило сачувана је као</translation>
    </message>
    <message>
        <source> was removed by another program.</source>
        <translation> је уклонио други програм.</translation>
    </message>
    <message>
        <source>Quimb95 keeps the data it shows and writes them back to the file when the window is hidden.</source>
        <translation>Quimb95 задржава податке које приказује и враћа их у датотеку када се прозор сакрије.</translation>
    </message>
    <message>
        <source> was changed by another program while your changes were not in it.</source>
        <translation> је изменио други програм док ваше измене још нису биле у њој.</translation>
    </message>
    <message>
        <source>Quimb95 keeps your version; the other one is kept beside it when the window is hidden.</source>
        <translation>Quimb95 задржава вашу верзију; друга се чува поред ње када се прозор сакрије.</translation>
    </message>
</context>
<context>
    <name>quimb::SettingsStore</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Податак '%1' није могао да се упише</translation>
    </message>
</context>
<context>
    <name>quimb::Start</name>
    <message>
        <source>The data folder %1 cannot be used: %2.</source>
        <translation>Фасцикла са подацима %1 не може да се користи: %2.</translation>
    </message>
    <message>
        <source>Quimb95 cannot make its lock file, which keeps a second copy of it from changing the same data, in any of these places:%1
It does not start.</source>
        <translation>Quimb95 не може да направи своју датотеку закључавања, која спречава да друга копија програма мења исте податке, ни на једном од ових места:%1
Програм се не покреће.</translation>
    </message>
</context>
<context>
    <name>quimb::TAboutAddForm</name>
    <message>
        <source>\bQuimb95\b: a diary with alarms, a notes book</source>
        <extracomment>The about box&apos;s notices, a line each, with the label&apos;s markup: \b switches bold on and off. The file names stay as they are.</extracomment>
        <translation>\bQuimb95\b: дневник са алармима, бележница</translation>
    </message>
    <message>
        <source>and a calculator. Free to use, copy and give away.</source>
        <translation>и дигитрон. Слободно га користите, копирајте и делите.</translation>
    </message>
    <message>
        <source>Your diary and notes are kept in the folder</source>
        <translation>Ваш дневник и белешке чувају се у фасцикли</translation>
    </message>
    <message>
        <source>the program starts in, now </source>
        <translation>у којој се програм покреће, сада </translation>
    </message>
    <message>
        <source>as DIARY.DAT, NOTES.DAT and DiaryOld.txt.</source>
        <translation>као DIARY.DAT, NOTES.DAT и DiaryOld.txt.</translation>
    </message>
    <message>
        <source>The settings are kept in</source>
        <translation>Подешавања се чувају у</translation>
    </message>
    <message>
        <source>I N F O</source>
        <translation>И Н Ф О</translation>
    </message>
    <message>
        <source>VERZIJA</source>
        <translation>ВЕРЗИЈА</translation>
    </message>
    <message>
        <source>POSETITE NAS WEB SAJT</source>
        <translation>ПОСЕТИТЕ НАС ВЕБ САЈТ</translation>
    </message>
    <message>
        <source>EMAJLIRAJ MI!</source>
        <translation>ЕМАЈЛИРАЈ МИ!</translation>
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
        <translation>СКОК НА ЗАПИС У ДНЕВНИКУ</translation>
    </message>
    <message>
        <source>OBRISATI PORUKU</source>
        <translation>ОБРИСАТИ ПОРУКУ</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>аларм</translation>
    </message>
    <message>
        <source>reminder note</source>
        <translation>подсетник</translation>
    </message>
    <message>
        <source>Make a Stick-On Reminder Note</source>
        <translation>Направите подсетник на екрану</translation>
    </message>
    <message>
        <source>Enter the Message</source>
        <translation>Унесите поруку</translation>
    </message>
</context>
<context>
    <name>quimb::TCalculatorGrid</name>
    <message>
        <source>hexadecimal mode</source>
        <translation>хексадецимални режим</translation>
    </message>
    <message>
        <source>engineering mode</source>
        <translation>инжењерски режим</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translation>обичан режим</translation>
    </message>
</context>
<context>
    <name>quimb::TCalculatorPage</name>
    <message>
        <source>logarithm</source>
        <translation>логаритам</translation>
    </message>
    <message>
        <source>ten to the power x</source>
        <translation>десет на степен x</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>природни логаритам</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e на степен x</translation>
    </message>
    <message>
        <source>help</source>
        <translation>помоћ</translation>
    </message>
    <message>
        <source>inverse trigonometric</source>
        <translation>инверзне тригонометријске</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>синус</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>косинус</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>тангенс</translation>
    </message>
    <message>
        <source>polar to rectangular</source>
        <translation>поларне у правоугле</translation>
    </message>
    <message>
        <source>rectangular to polar</source>
        <translation>правоугле у поларне</translation>
    </message>
    <message>
        <source>radians</source>
        <translation>радијани</translation>
    </message>
    <message>
        <source>one over x</source>
        <translation>један кроз x</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>квадратни корен</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x на квадрат</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>пи</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>факторијел</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>хексадецимално</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>exclusive or</source>
        <translation>искључиво или</translation>
    </message>
    <message>
        <source>not</source>
        <translation>не</translation>
    </message>
    <message>
        <source>shift left</source>
        <translation>помери улево</translation>
    </message>
    <message>
        <source>shift right</source>
        <translation>помери удесно</translation>
    </message>
    <message>
        <source>point</source>
        <translation>децимални зарез</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>промени знак</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>унос</translation>
    </message>
    <message>
        <source>roll down</source>
        <translation>ротирај наниже</translation>
    </message>
    <message>
        <source>kilo</source>
        <translation>кило</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>мега</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>гига</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>тера</translation>
    </message>
    <message>
        <source>milli</source>
        <translation>мили</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>микро</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>нано</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>пико</translation>
    </message>
    <message>
        <source>engineering</source>
        <translation>инжењерски</translation>
    </message>
    <message>
        <source>y to the power x</source>
        <translation>y на степен x</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>подели</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>помножи</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плус</translation>
    </message>
    <message>
        <source>DIGITRON ZAUSTAVLJEN</source>
        <translation>ДИГИТРОН ЗАУСТАВЉЕН</translation>
    </message>
    <message>
        <source>DIGITRON</source>
        <translation>ДИГИТРОН</translation>
    </message>
    <message>
        <source>LOGARITAM(x)</source>
        <translation>ЛОГАРИТАМ(x)</translation>
    </message>
    <message>
        <source>ANTILOGARITAM(x)</source>
        <translation>АНТИЛОГАРИТАМ(x)</translation>
    </message>
    <message>
        <source>Natural Log (x)</source>
        <translation>Природни логаритам (x)</translation>
    </message>
    <message>
        <source>PRIRODNI ANTILOGARITAM (x)</source>
        <translation>ПРИРОДНИ АНТИЛОГАРИТАМ (x)</translation>
    </message>
    <message>
        <source>POMOC  (F1)</source>
        <translation>ПОМОЋ  (F1)</translation>
    </message>
    <message>
        <source>INVERZNA TRIG.FUNKCIJA</source>
        <translation>ИНВЕРЗНА ТРИГ.ФУНКЦИЈА</translation>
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
        <translation>Поларне (r,ø) у правоугле (x,y) координате</translation>
    </message>
    <message>
        <source>Rectangular (x,y) to Polar (r,ø) co-ordinates</source>
        <translation>Правоугле (x,y) у поларне (r,ø) координате</translation>
    </message>
    <message>
        <source>RADIANI</source>
        <translation>РАДИЈАНИ</translation>
    </message>
    <message>
        <source>Inverzno</source>
        <translation>Инверзно</translation>
    </message>
    <message>
        <source>KVADRATNI KOREN (x)</source>
        <translation>КВАДРАТНИ КОРЕН (x)</translation>
    </message>
    <message>
        <source>KVADRAT (x)</source>
        <translation>КВАДРАТ (x)</translation>
    </message>
    <message>
        <source>Pi LUDOLFOV BROJ</source>
        <translation>Pi ЛУДОЛФОВ БРОЈ</translation>
    </message>
    <message>
        <source>FAKTORIAL (x)</source>
        <translation>ФАКТОРИЈЕЛ (x)</translation>
    </message>
    <message>
        <source>HEKSA-DECIMALNI MOD</source>
        <translation>ХЕКСА-ДЕЦИМАЛНИ МОД</translation>
    </message>
    <message>
        <source>KOMANDA (I) (AND)</source>
        <translation>КОМАНДА (И) (AND)</translation>
    </message>
    <message>
        <source>KOMANDA (ILI)(OR)</source>
        <translation>КОМАНДА (ИЛИ)(OR)</translation>
    </message>
    <message>
        <source>KOMANDA Exclusive(ILI)OR</source>
        <translation>КОМАНДА Искључиво(ИЛИ)</translation>
    </message>
    <message>
        <source>KOMANDA (NE)(NOT)</source>
        <translation>КОМАНДА (НЕ)(NOT)</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Помери улево</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Помери удесно</translation>
    </message>
    <message>
        <source>NEGATIVNOST</source>
        <translation>НЕГАТИВНОСТ</translation>
    </message>
    <message>
        <source>UNOS</source>
        <translation>УНОС</translation>
    </message>
    <message>
        <source>PRITISNUTI (IZMEDJU BROJEVA)</source>
        <translation>ПРИТИСНУТИ (ИЗМЕЂУ БРОЈЕВА)</translation>
    </message>
    <message>
        <source>Roll Down</source>
        <translation>Ротирај наниже</translation>
    </message>
    <message>
        <source>Mega</source>
        <translation>Мега</translation>
    </message>
    <message>
        <source>Giga</source>
        <translation>Гига</translation>
    </message>
    <message>
        <source>Tera</source>
        <translation>Тера</translation>
    </message>
    <message>
        <source>INZENJERSKA OZNAKA</source>
        <translation>ИНЖЕЊЕРСКА ОЗНАКА</translation>
    </message>
    <message>
        <source>Raise Y to power X</source>
        <translation>Подигни Y на степен X</translation>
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
        <translation>ПОНОВИ ПОЗИВ</translation>
    </message>
    <message>
        <source>KOPIRAJ X</source>
        <translation>КОПИРАЈ X</translation>
    </message>
    <message>
        <source>NALEPI X</source>
        <translation>НАЛЕПИ X</translation>
    </message>
</context>
<context>
    <name>quimb::TContactActions</name>
    <message>
        <source>\uNot\u a valid phone number</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>\uНије\u исправан број телефона</translation>
    </message>
    <message>
        <source>\uNot\u a valid email address</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>\uНије\u исправна адреса е-поште</translation>
    </message>
    <message>
        <source>There is \uno\u program on this desktop that dials telephone numbers.</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>На овој радној површини \uнема\u програма који бира телефонске бројеве.</translation>
    </message>
    <message>
        <source>COM Port \uNOT\u Available</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>COM порт \uНИЈЕ\u доступан</translation>
    </message>
    <message>
        <source>Dialing \b%1\b. Lift the Handset. Click OK when Ringing.</source>
        <extracomment>%1 is the number, set in bold by the \b before and after it.</extracomment>
        <translation>Бирам \b%1\b. Подигните слушалицу. Кликните OK када зазвони.</translation>
    </message>
    <message>
        <source>There is \uno\u mail program on this desktop to write to \b%1\b.</source>
        <extracomment>\u...\u underlines the word between them; %1 is the address, set in bold by the \b before and after it.</extracomment>
        <translation>На овој радној површини \uнема\u програма за е-пошту којим би се писало на \b%1\b.</translation>
    </message>
</context>
<context>
    <name>quimb::TDayPage</name>
    <message>
        <source>today</source>
        <translation>данас</translation>
    </message>
    <message>
        <source>outside the diary</source>
        <translation>ван дневника</translation>
    </message>
    <message>
        <source>has entries</source>
        <translation>има записа</translation>
    </message>
    <message>
        <source>previous month</source>
        <translation>претходни месец</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>следећи месец</translation>
    </message>
    <message>
        <source>DANAS</source>
        <translation>ДАНАС</translation>
    </message>
    <message>
        <source>ALARMI</source>
        <translation>АЛАРМИ</translation>
    </message>
    <message>
        <source>NADJI</source>
        <translation>НАЂИ</translation>
    </message>
    <message>
        <source>POMOC  (F1)</source>
        <translation>ПОМОЋ  (F1)</translation>
    </message>
    <message>
        <source>POMOC</source>
        <translation>ПОМОЋ</translation>
    </message>
    <message>
        <source>TRAZI</source>
        <translation>ТРАЖИ</translation>
    </message>
    <message>
        <source>UNOS: SASTANCI,ZADACI,PODSETNIK ALARMI</source>
        <translation>УНОС: САСТАНЦИ,ЗАДАЦИ,ПОДСЕТНИК АЛАРМИ</translation>
    </message>
    <message>
        <source>ISECI</source>
        <translation>ИСЕЧИ</translation>
    </message>
    <message>
        <source>KOPIRAJ</source>
        <translation>КОПИРАЈ</translation>
    </message>
    <message>
        <source>NALEPI</source>
        <translation>НАЛЕПИ</translation>
    </message>
    <message>
        <source>PONAVLJAJ SEDMICNO</source>
        <translation>ПОНАВЉАЈ СЕДМИЧНО</translation>
    </message>
    <message>
        <source>PONAVLJAJ GODISNJE</source>
        <translation>ПОНАВЉАЈ ГОДИШЊЕ</translation>
    </message>
    <message>
        <source>PONAVLJAJ PO DATUMU MESECNO</source>
        <translation>ПОНАВЉАЈ ПО ДАТУМУ МЕСЕЧНО</translation>
    </message>
    <message>
        <source>PONAVLJAJ PO DANIMA MESECNO</source>
        <translation>ПОНАВЉАЈ ПО ДАНИМА МЕСЕЧНО</translation>
    </message>
    <message>
        <source>PONISTI ZADATAK</source>
        <translation>ПОНИШТИ ЗАДАТАК</translation>
    </message>
    <message>
        <source>BEZ ALARMA</source>
        <translation>БЕЗ АЛАРМА</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>АЛАРМ</translation>
    </message>
    <message>
        <source>UREDU</source>
        <translation>У РЕДУ</translation>
    </message>
    <message>
        <source>PONISTI</source>
        <translation>ПОНИШТИ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>закључавање</translation>
    </message>
    <message>
        <source>type</source>
        <translation>врста</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>закључано</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>аларм</translation>
    </message>
    <message>
        <source>done</source>
        <translation>урађено</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отказано</translation>
    </message>
</context>
<context>
    <name>quimb::TFindForm</name>
    <message>
        <source>JOS DALJE</source>
        <translation>ЈОШ ДАЉЕ</translation>
    </message>
    <message>
        <source>ZATVORI</source>
        <translation>ЗАТВОРИ</translation>
    </message>
    <message>
        <source>TRAZI?</source>
        <translation>ТРАЖИ?</translation>
    </message>
    <message>
        <source>TRAZI</source>
        <translation>ТРАЖИ</translation>
    </message>
    <message>
        <source>history</source>
        <translation>историја</translation>
    </message>
    <message>
        <source>\b%1 \b NOT Found</source>
        <extracomment>%1 is the text looked for, set in bold by the \b before and after it.</extracomment>
        <translation>\b%1 \b НИЈЕ пронађено</translation>
    </message>
</context>
<context>
    <name>quimb::TMessageBoxForm</name>
    <message>
        <source>PORUKA</source>
        <translation>ПОРУКА</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ISKLJUCI</source>
        <translation>ИСКЉУЧИ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>quimb::TNotesPage</name>
    <message>
        <source>Do you want to Delete this Row ?</source>
        <translation>Желите ли да обришете овај ред?</translation>
    </message>
    <message>
        <source>NOTES DRVO</source>
        <translation>НОТЕС ДРВО</translation>
    </message>
    <message>
        <source>TEKSTUALNI PRIKAZ</source>
        <translation>ТЕКСТУАЛНИ ПРИКАЗ</translation>
    </message>
    <message>
        <source>TABELARNI PRIKAZ</source>
        <translation>ТАБЕЛАРНИ ПРИКАЗ</translation>
    </message>
    <message>
        <source>NOTES ALATI</source>
        <translation>НОТЕС АЛАТИ</translation>
    </message>
    <message>
        <source>KREIRAJ NOVI LIST</source>
        <translation>КРЕИРАЈ НОВИ ЛИСТ</translation>
    </message>
    <message>
        <source>BRISI OZNACENI LIST</source>
        <translation>БРИШИ ОЗНАЧЕНИ ЛИСТ</translation>
    </message>
    <message>
        <source>TABELARNI PRIKAZ (TAB)</source>
        <translation>ТАБЕЛАРНИ ПРИКАЗ (TAB)</translation>
    </message>
    <message>
        <source>TRAŽI  (^F)</source>
        <translation>ТРАЖИ  (^F)</translation>
    </message>
    <message>
        <source>POZOVI BROJ  (^D)</source>
        <translation>ПОЗОВИ БРОЈ  (^D)</translation>
    </message>
    <message>
        <source>SALJI EMAJL  (^S)</source>
        <translation>ШАЉИ ЕМАЈЛ  (^S)</translation>
    </message>
    <message>
        <source>IZREŽI</source>
        <translation>ИЗРЕЖИ</translation>
    </message>
    <message>
        <source>KOPIRAJ</source>
        <translation>КОПИРАЈ</translation>
    </message>
    <message>
        <source>NALEPI</source>
        <translation>НАЛЕПИ</translation>
    </message>
    <message>
        <source>UBACI DANASNJI DATUM</source>
        <translation>УБАЦИ ДАНАШЊИ ДАТУМ</translation>
    </message>
    <message>
        <source>mala -&gt; VELIKA Slova</source>
        <translation>мала -&gt; ВЕЛИКА Слова</translation>
    </message>
    <message>
        <source>FORMAT TEKSTA</source>
        <translation>ФОРМАТ ТЕКСТА</translation>
    </message>
    <message>
        <source>DODAJ NOVI RED</source>
        <translation>ДОДАЈ НОВИ РЕД</translation>
    </message>
    <message>
        <source>OVRISI OVAJ RED</source>
        <translation>ОБРИШИ ОВАЈ РЕД</translation>
    </message>
    <message>
        <source>SORTIRAJ abced No. </source>
        <translation>СОРТИРАЈ абвгд Бр. </translation>
    </message>
    <message>
        <source>SABERI KOLONU</source>
        <translation>САБЕРИ КОЛОНУ</translation>
    </message>
    <message>
        <source>POMNOŽI RED</source>
        <translation>ПОМНОЖИ РЕД</translation>
    </message>
    <message>
        <source>Pomoc  (F1)</source>
        <translation>Помоћ  (F1)</translation>
    </message>
    <message>
        <source>ZOVI BROJ TEL.</source>
        <translation>ЗОВИ БРОЈ ТЕЛ.</translation>
    </message>
    <message>
        <source>SALJI e-mail</source>
        <translation>ШАЉИ e-mail</translation>
    </message>
    <message>
        <source>KORAK NAZAD</source>
        <translation>КОРАК НАЗАД</translation>
    </message>
    <message>
        <source>ISECI</source>
        <translation>ИСЕЧИ</translation>
    </message>
    <message>
        <source>UNESI DANASNJI DATUM</source>
        <translation>УНЕСИ ДАНАШЊИ ДАТУМ</translation>
    </message>
    <message>
        <source>UMETNI RED</source>
        <translation>УМЕТНИ РЕД</translation>
    </message>
    <message>
        <source>BRISI RED</source>
        <translation>БРИШИ РЕД</translation>
    </message>
    <message>
        <source>SABERI CELIJE</source>
        <translation>САБЕРИ ЋЕЛИЈЕ</translation>
    </message>
    <message>
        <source>POMNOŽI CELIJE</source>
        <translation>ПОМНОЖИ ЋЕЛИЈЕ</translation>
    </message>
    <message>
        <source>NOVI LIST NOTESA</source>
        <translation>НОВИ ЛИСТ НОТЕСА</translation>
    </message>
    <message>
        <source>OBRISI OZNACEN LIST</source>
        <translation>ОБРИШИ ОЗНАЧЕН ЛИСТ</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Нова категорија</translation>
    </message>
    <message>
        <source>A Category can \uNOT\u lie deeper than nine levels.</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>Категорија \uНЕ\u може бити дубље од девет нивоа.</translation>
    </message>
    <message>
        <source>Can \uNOT\u delete the root Category.</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>Коренска категорија се \uНЕ\u може обрисати.</translation>
    </message>
    <message>
        <source>You can \uNOT\u Delete a Category with sub Categories</source>
        <extracomment>\u...\u underlines the word between them.</extracomment>
        <translation>\uНЕ\u можете обрисати категорију која има поткатегорије</translation>
    </message>
    <message>
        <source>Do you want to Delete \b%1\b ?</source>
        <extracomment>%1 is the category&apos;s name, set in bold by the \b before and after it.</extracomment>
        <translation>Желите ли да обришете \b%1\b?</translation>
    </message>
</context>
<context>
    <name>quimb::TPropertiesForm</name>
    <message>
        <source>PRAVILA</source>
        <translation>ПРАВИЛА</translation>
    </message>
    <message>
        <source>ZVUK ALARMA</source>
        <translation>ЗВУК АЛАРМА</translation>
    </message>
    <message>
        <source>&amp;TRAŽI</source>
        <translation>&amp;ТРАЖИ</translation>
    </message>
    <message>
        <source>BOJE</source>
        <translation>БОЈЕ</translation>
    </message>
    <message>
        <source>---NOTES</source>
        <translation>---НОТЕС</translation>
    </message>
    <message>
        <source>&amp;KALENDAR</source>
        <translation>&amp;КАЛЕНДАР</translation>
    </message>
    <message>
        <source>NOTES &amp;DRVO</source>
        <translation>НОТЕС &amp;ДРВО</translation>
    </message>
    <message>
        <source>DI&amp;GITRON</source>
        <translation>ДИ&amp;ГИТРОН</translation>
    </message>
    <message>
        <source>PROSLI ALARMI</source>
        <translation>ПРОШЛИ АЛАРМИ</translation>
    </message>
    <message>
        <source>DANASNJI ALARMI</source>
        <translation>ДАНАШЊИ АЛАРМИ</translation>
    </message>
    <message>
        <source>DANASNJI DOLAZNI ALARMI</source>
        <translation>ДАНАШЊИ ДОЛАЗНИ АЛАРМИ</translation>
    </message>
    <message>
        <source>PREDSTOJECI ALARMI</source>
        <translation>ПРЕДСТОЈЕЋИ АЛАРМИ</translation>
    </message>
    <message>
        <source>&amp;PROTEKLI</source>
        <translation>&amp;ПРОТЕКЛИ</translation>
    </message>
    <message>
        <source>DA&amp;NAŠNJI</source>
        <translation>ДА&amp;НАШЊИ</translation>
    </message>
    <message>
        <source>D&amp;OLAZNI</source>
        <translation>Д&amp;ОЛАЗНИ</translation>
    </message>
    <message>
        <source>MODEMSKI PORT</source>
        <translation>МОДЕМСКИ ПОРТ</translation>
    </message>
    <message>
        <source>&amp;FONT</source>
        <translation>&amp;ФОНТ</translation>
    </message>
    <message>
        <source>NA &amp;VRHU</source>
        <translation>НА &amp;ВРХУ</translation>
    </message>
    <message>
        <source>&amp;UPUTSTVA</source>
        <translation>&amp;УПУТСТВА</translation>
    </message>
    <message>
        <source>POK&amp;RENI SA SISTEMOM</source>
        <translation>ПОК&amp;РЕНИ СА СИСТЕМОМ</translation>
    </message>
    <message>
        <source>POKRECE QUIMB95 KADA SE PRIJAVITE NA RACUNAR</source>
        <translation>ПОКРЕЋЕ QUIMB95 КАДА СЕ ПРИЈАВИТЕ НА РАЧУНАР</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PONI&amp;STI</source>
        <translation>ПОНИ&amp;ШТИ</translation>
    </message>
    <message>
        <source>PRI&amp;MENI</source>
        <translation>ПРИ&amp;МЕНИ</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Звучне датотеке (*.wav)</translation>
    </message>
    <message>
        <source>KALENDAR - FASCIKLA (VDIR)</source>
        <translation>КАЛЕНДАР - ФАСЦИКЛА (VDIR)</translation>
    </message>
    <message>
        <source>bez sinhronizacije</source>
        <translation>без синхронизације</translation>
    </message>
    <message>
        <source>FASCIKLA KOJU VDIRSYNCER USKLADJUJE SA SERVEROM; PRAZNO: BEZ</source>
        <translation>ФАСЦИКЛА КОЈУ VDIRSYNCER УСКЛАЂУЈЕ СА СЕРВЕРОМ; ПРАЗНО: БЕЗ</translation>
    </message>
    <message>
        <source>FASC&amp;IKLA</source>
        <translation>ФА&amp;СЦИКЛА</translation>
    </message>
    <message>
        <source>TRAJ&amp;ANJE</source>
        <translation>ТРАЈ&amp;АЊЕ</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>TRAJANJE DOGADJAJA U MINUTIMA</source>
        <translation>ТРАЈАЊЕ ДОГАЂАЈА У МИНУТИМА</translation>
    </message>
</context>
<context>
    <name>quimb::TQuimbForm</name>
    <message>
        <source>KALENDAR</source>
        <translation>КАЛЕНДАР</translation>
    </message>
    <message>
        <source>NOTAR / BAZE</source>
        <translation>НОТАР / БАЗЕ</translation>
    </message>
    <message>
        <source>DIGITRON</source>
        <translation>ДИГИТРОН</translation>
    </message>
    <message>
        <source>PRIKAZI &amp;QUIMB</source>
        <translation>ПРИКАЖИ &amp;QUIMB</translation>
    </message>
    <message>
        <source>POTVRDI &amp;ALARM</source>
        <translation>ПОТВРДИ &amp;АЛАРМ</translation>
    </message>
    <message>
        <source>STAVI &amp;PORUKU NA DESKTOP</source>
        <translation>СТАВИ &amp;ПОРУКУ НА ДЕСКТОП</translation>
    </message>
    <message>
        <source>PRIKAŽI POD&amp;SETNIK</source>
        <translation>ПРИКАЖИ ПОД&amp;СЕТНИК</translation>
    </message>
    <message>
        <source>PRIKAŽI PRO&amp;TEKLE ALARME</source>
        <translation>ПРИКАЖИ ПРО&amp;ТЕКЛЕ АЛАРМЕ</translation>
    </message>
    <message>
        <source>&amp;I N F O</source>
        <translation>&amp;И Н Ф О</translation>
    </message>
    <message>
        <source>P&amp;OMOC</source>
        <translation>П&amp;ОМОЋ</translation>
    </message>
    <message>
        <source>PO&amp;DESAVANJA</source>
        <translation>ПО&amp;ДЕШАВАЊА</translation>
    </message>
    <message>
        <source>I&amp;ZLAZ</source>
        <translation>И&amp;ЗЛАЗ</translation>
    </message>
    <message>
        <source>Invalid Parameter: \b\i%1</source>
        <extracomment>%1 is the parameter as given; \b and \i switch bold and italic on for it.</extracomment>
        <translation>Неисправан параметар: \b\i%1</translation>
    </message>
    <message numerus="yes">
        <source>%n Overdue Events</source>
        <extracomment>The count of alarms whose time has passed, in the status bar.</extracomment>
        <translation>
            <numerusform>%n закаснели аларм</numerusform>
            <numerusform>%n закаснела аларма</numerusform>
            <numerusform>%n закаснелих аларма</numerusform>
        </translation>
    </message>
    <message>
        <source> - data unsaved</source>
        <translation> - подаци нису сачувани</translation>
    </message>
</context>
<context>
    <name>quimb::TScheduleForm</name>
    <message>
        <source>overdue alarm</source>
        <translation>закаснели аларм</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>аларм</translation>
    </message>
    <message>
        <source>done</source>
        <translation>урађено</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отказано</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Врста</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Догађај</translation>
    </message>
    <message>
        <source>LISTA BELESKI</source>
        <translation>ЛИСТА БЕЛЕЖАКА</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Распоред</translation>
    </message>
    <message>
        <source>&amp;PROTEKLI AL.</source>
        <translation>&amp;ПРОТЕКЛИ АЛ.</translation>
    </message>
    <message>
        <source>UKLJUCUJUCI PROTEKLE ALARME</source>
        <translation>УКЉУЧУЈУЋИ ПРОТЕКЛЕ АЛАРМЕ</translation>
    </message>
    <message>
        <source>DO&amp;LAZNI AL.</source>
        <translation>ДО&amp;ЛАЗНИ АЛ.</translation>
    </message>
    <message>
        <source>UKLJUCUJUCI BUDUCE ALARME</source>
        <translation>УКЉУЧУЈУЋИ БУДУЋЕ АЛАРМЕ</translation>
    </message>
    <message>
        <source>&amp;SAMO ALARMI</source>
        <translation>&amp;САМО АЛАРМИ</translation>
    </message>
    <message>
        <source>PRIKAŽI SAMO ALARME</source>
        <translation>ПРИКАЖИ САМО АЛАРМЕ</translation>
    </message>
    <message>
        <source>&amp;KOPIRAJ</source>
        <translation>&amp;КОПИРАЈ</translation>
    </message>
    <message>
        <source>KOPIRAJ LISTU</source>
        <translation>КОПИРАЈ ЛИСТУ</translation>
    </message>
    <message>
        <source>DO &amp;ZAPISA</source>
        <translation>ДО &amp;ЗАПИСА</translation>
    </message>
    <message>
        <source>SKOK NA ZAPIS U DNEVNIKU</source>
        <translation>СКОК НА ЗАПИС У ДНЕВНИКУ</translation>
    </message>
    <message>
        <source>&amp;OBNOVI</source>
        <translation>&amp;ОБНОВИ</translation>
    </message>
    <message>
        <source>OBNOVI LISTU</source>
        <translation>ОБНОВИ ЛИСТУ</translation>
    </message>
    <message>
        <source>&amp;DA</source>
        <translation>&amp;ДА</translation>
    </message>
    <message>
        <source>ZATVORI PROZOR</source>
        <translation>ЗАТВОРИ ПРОЗОР</translation>
    </message>
</context>
<context>
    <name>quimb::TSimpleCalendar</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The months the calendar shows, for screen readers: &quot;March 2025 to May 2025&quot;.</extracomment>
        <translation>%1 до %2</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A day for screen readers: the day of the week, the day, the month, the year.</extracomment>
        <translation>%1, %2. %3 %4.</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, изабран</translation>
    </message>
</context>
<context>
    <name>quimb::WindowMenu</name>
    <message>
        <source>MENI</source>
        <translation>МЕНИ</translation>
    </message>
    <message>
        <source>IDI &amp;NA ALARM</source>
        <translation>ИДИ &amp;НА АЛАРМ</translation>
    </message>
    <message>
        <source>ZATVORI SVE A&amp;LARME</source>
        <translation>ЗАТВОРИ СВЕ А&amp;ЛАРМЕ</translation>
    </message>
    <message>
        <source>MENI (F10)</source>
        <translation>МЕНИ (F10)</translation>
    </message>
</context>
</TS>
