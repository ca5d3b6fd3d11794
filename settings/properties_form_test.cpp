/*
 * Drives the properties dialog and its SettingsKeeper against a real settings file in a temporary
 * folder, checking when a change reaches the keeper, the registered targets and the file. main
 * points XDG_CONFIG_HOME at that folder, and init empties it before each test. A test may write
 * the store first; its Fixture then loads and applies the settings once and builds the dialog on
 * them. The test works the controls or handlers and reads the dialog's copy, the list of applied
 * settings or the file. Modal dialogs are answered by a timer that must be set before the handler
 * is called.
 */
#include "settings/properties_form.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QSpinBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <stdexcept>

#include "settings/settings_store.h"
#include "text/cp1250.h"

using namespace quimb;

namespace {

// Made at the first call, which main does before anything else, and removed with its contents when
// the program ends. One folder serves the whole run; init empties it between tests.
QTemporaryDir& Home() {
    static QTemporaryDir dir;
    return dir;
}

// Must name the same file the store writes under XDG_CONFIG_HOME. The checks that nothing was
// stored rely on it, since they only ask whether this path exists.
QString IniPath() {
    return Home().path() + "/Pellatine Labs/Quimb95.ini";
}

// Reads the file through a QSettings of its own, not through the keeper, so it shows what was
// really stored. Values come back as text, so numbers are compared as decimal strings; with no
// file the map is empty.
QMap<QString, QString> StoredValues() {
    QSettings ini(IniPath(), QSettings::IniFormat);
    QMap<QString, QString> values;
    ini.beginGroup("All");
    for (const QString& key : ini.childKeys()) values[key] = ini.value(key).toString();
    return values;
}

// Answers the next modal dialog the form opens.
void Answer(std::function<void()> answer) {
    // The zero timer can fire only once an event loop runs, and here that is the loop of the modal
    // dialog. So call this before the handler that opens the dialog; set afterwards, it would come
    // too late and the handler would wait for a user. The handler returns after the answer has
    // run, so captures by reference are still alive.
    QTimer::singleShot(0, std::move(answer));
}

// Reads the palette, which is what the widget is told to draw with, not the pixels it drew. The
// first test grabs one label as well to check the drawing itself.
QColor Background(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

QColor TextColour(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// The settings as a start leaves them (loaded and applied once), with a main window of
// their own and a target that records what it was given.
struct Started {
    // The order of these members matters: the keeper takes the address of main, so main must be
    // made before it and outlive it.
    QWidget main;
    SettingsKeeper keeper{&main};
    QList<UserSettings> applied;
    Started() {
        // Registered before ApplyAll, so the start itself is the first entry of applied. Tests
        // therefore count from 1: after one Apply or OK the size is 2. The lambda holds this, so a
        // Started must stay where it was made.
        keeper.Targets().Add(&main, [this](const UserSettings& s) { applied.append(s); });
        keeper.Load();
        keeper.ApplyAll();
    }
};

// ... and the dialog made on them.
struct Fixture : Started {
    // As a base class, Started is complete before the form is made, so the dialog opens on loaded
    // settings. Destruction runs the other way and removes the form before the keeper it refers
    // to.
    TPropertiesForm form{keeper};
};

class CountsToolTips : public QWidget {
  public:
    int toolTips = 0;
    // Counts only the tooltip events that get as far as the widget; one stopped before delivery
    // leaves the count alone.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip)
            ++toolTips;
        return QWidget::event(e);
    }
};

}  // namespace

class PropertiesFormTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before each test function because of its name. Removing the folder also
    // removes the process's current folder, so it is made again and entered again; otherwise
    // relative file names would have nothing to resolve against. Several fixtures inside one test
    // share the store, as no init runs between them.
    void init() {
        QDir(Home().path()).removeRecursively();
        QDir().mkpath(Home().path());
        QDir::setCurrent(Home().path());
    }

    void anEmptyStoreGivesTheFirstStartValues() {
        Fixture f;
        const QPalette pal = f.form.palette();
        QCOMPARE(f.form.eAlarmSound->text(), QString("Quimb95.wav"));
        QCOMPARE(f.form.cbModemPort->currentText(), QString("TAPI"));
        // "TAPI" and COM1 to COM16 make 17 items, so the index of an item up to 16 is also its
        // port number. The dialog has not been shown yet and no device is stored, so no device
        // follows.
        QCOMPARE(f.form.cbModemPort->count(), 17);
        QCOMPARE(f.form.cbModemPort->itemText(16), QString("COM16"));
        QVERIFY(!f.form.cbOnTop->isChecked());
        QVERIFY(f.form.cbHints->isChecked());
        // The loaded values went to the registered windows at once.
        QCOMPARE(f.applied.size(), 1);
        const UserSettings& s = f.applied.constFirst();
        // Ties two sources of defaults together: what Load gives for an empty store must equal a
        // default-constructed UserSettings. Changing a default in one place only fails here.
        QCOMPARE(s, UserSettings{});
        QCOMPARE(s.fontName, std::string("MS Sans Serif"));
        QCOMPARE(s.fontSize, 8);
        // The samples: scroll-bar colour (the palette's button colour), window colour,
        // red overdue, blue coming, yellow today.
        QCOMPARE(Background(f.form.CalSamplePanel), pal.color(QPalette::Button));
        QCOMPARE(Background(f.form.TreeSamplePanel), pal.color(QPalette::Button));
        QCOMPARE(Background(f.form.CalcSamplePanel), pal.color(QPalette::Base));
        QCOMPARE(TextColour(f.form.OverdueLabel), QColor(Qt::red));
        QCOMPARE(TextColour(f.form.OverdueTodayLabel), QColor(Qt::red));
        QCOMPARE(Background(f.form.OverdueTodayLabel), QColor(Qt::yellow));
        QCOMPARE(Background(f.form.ComingTodayLabel), QColor(Qt::yellow));
        QCOMPARE(TextColour(f.form.ComingTodayLabel), QColor(Qt::blue));
        QCOMPARE(TextColour(f.form.ComingLabel), QColor(Qt::blue));
        // And so they are drawn.
        f.form.show();
        // The pixel at (2, 2) lies near the corner, clear of the text, and must be the plain
        // background. For the text, one pure red pixel anywhere is enough, because smoothed glyph
        // edges blend red with yellow.
        const QImage today = f.form.OverdueTodayLabel->grab().toImage();
        QCOMPARE(today.pixelColor(2, 2), QColor(Qt::yellow));
        bool red = false;
        for (int y = 0; y < today.height(); ++y)
            for (int x = 0; x < today.width(); ++x) red = red || today.pixelColor(x, y) == Qt::red;
        QVERIFY(red);
        // "MS Sans Serif": the desktop's general font at 8 points.
        const QFont font = SettingsFont(s);
        // QFont::family returns the name asked for; QFontInfo gives the family really used, so
        // both sides are resolved before they are compared.
        QCOMPARE(QFontInfo(font).family(),
                 QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
        QCOMPARE(font.pointSize(), 8);
        // Loading wrote nothing.
        QVERIFY(!QFile::exists(IniPath()));
    }

    void storedValuesAreLoadedAndAnEmptyFontNameKeepsTheName() {
        {
            // The inner block ends the batch before the fixture below loads the settings.
            SettingsBatch batch;
            WriteSettingInteger("ModemPort", 3);
            WriteSettingString("AlarmSound", "/tmp/ring.wav");
            WriteSettingInteger("ColourTree", 0x00336699);
            WriteSettingString("FontName", "");
            WriteSettingInteger("FontSize", 12);
            WriteSettingInteger("FontStyle", 3);
            WriteSettingInteger("OnTop", 5);  // any non-zero value is checked
            WriteSettingInteger("ShowHints", 0);
            WriteSettingString("ModemDevice", "/dev/ttyUSB0");
        }
        Fixture f;
        const UserSettings& s = f.form.Settings();
        QCOMPARE(f.form.cbModemPort->currentText(), QString("COM3"));
        QCOMPARE(s.modemPort, 3);
        QCOMPARE(f.form.eAlarmSound->text(), QString("/tmp/ring.wav"));
        QCOMPARE(s.alarmSound, std::string("/tmp/ring.wav"));
        QCOMPARE(s.colourTree, TColor(0x00336699));
        // A TColor keeps red in its lowest byte: 0x00336699 is red 0x99, green 0x66 and blue 0x33,
        // the reverse of the usual RGB notation.
        QCOMPARE(Background(f.form.TreeSamplePanel), QColor(0x99, 0x66, 0x33));
        QCOMPARE(s.fontName, std::string("MS Sans Serif"));
        QCOMPARE(s.fontSize, 12);
        QCOMPARE(s.fontStyle, 3);
        QVERIFY(f.form.cbOnTop->isChecked());
        QVERIFY(!f.form.cbHints->isChecked());
        // A serial device of the store's own is the port list's last item.
        QCOMPARE(f.form.cbModemPort->count(), 18);
        QCOMPARE(f.form.cbModemPort->itemText(17), QString("/dev/ttyUSB0"));
        QCOMPARE(s.modemDevice, std::string("/dev/ttyUSB0"));
        // The port and the sound count as soon as they are changed, before OK.
        f.form.cbModemPort->setCurrentIndex(17);
        f.form.eAlarmSound->setText("bell.wav");
        QCOMPARE(f.keeper.Settings().modemPort, 17);
        QCOMPARE(f.keeper.Settings().modemDevice, std::string("/dev/ttyUSB0"));
        QCOMPARE(f.keeper.Settings().alarmSound, std::string("bell.wav"));
        // Stay-on-top and hints wait for Apply or OK.
        f.form.cbOnTop->setChecked(false);
        // The stored 5 was loaded as true, and clearing the box has changed only the dialog's side
        // so far.
        QVERIFY(f.keeper.Settings().onTop);
        f.form.bApplyClick();
        QVERIFY(!f.keeper.Settings().onTop);
    }

    void okStoresAllFifteenValuesAndApplies() {
        Fixture f;
        f.form.show();
        f.form.cbModemPort->setCurrentIndex(2);
        f.form.cbHints->setChecked(false);
        // The blanks around the folder are there to be trimmed; the applied and the stored value
        // must both come without them.
        f.form.eSyncFolder->setText(QStringLiteral(" /home/me/calendar "));
        f.form.eEventLength->setValue(45);
        QTest::mouseClick(f.form.bOK, Qt::LeftButton);
        QVERIFY(!f.form.isVisible());
        QCOMPARE(f.applied.size(), 2);
        QVERIFY(!f.applied.last().showHints);
        QCOMPARE(f.applied.last().syncFolder, std::string("/home/me/calendar"));
        QCOMPARE(f.applied.last().eventLength, 45);
        // The whole map is compared, so a missing key fails and so does an extra one; ModemDevice
        // must be absent here, as no device was ever chosen. Colours are stored as signed 32-bit
        // decimals: 0x80000000 becomes -2147483648 and 0x80000005 becomes -2147483643. Plain
        // colours stay positive: 16711680 is 0xFF0000, blue in the highest of the three bytes, and
        // 255 is red.
        const QMap<QString, QString> expected = {
            {"ModemPort", "2"},
            {"AlarmSound", "Quimb95.wav"},
            {"ColourCalendar", "-2147483648"},
            {"ColourTree", "-2147483648"},
            {"ColourCalculator", "-2147483643"},
            {"ColourComingUp", "16711680"},
            {"ColourOverdue", "255"},
            {"ColourToday", "65535"},
            {"FontName", "MS Sans Serif"},
            {"FontSize", "8"},
            {"FontStyle", "0"},
            {"OnTop", "0"},
            {"ShowHints", "0"},
            {"SyncFolder", "/home/me/calendar"},
            {"EventLength", "45"},
        };
        QCOMPARE(StoredValues(), expected);
    }

    void theMachinesSerialPortsAreItsCharacterDevices() {
        // Whatever this machine has: device files, in order.
        const QStringList found = SerialPortsOfThisMachine();
        // On a machine with no serial ports the list is empty and the loop checks nothing, so the
        // test passes there too.
        for (const QString& path : found) {
            struct stat st {};
            QVERIFY2(::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode),
                     qPrintable(path));
        }
        QStringList sorted = found;
        sorted.sort();
        QCOMPARE(found, sorted);
    }

    void theMachinesSerialPortsFollowCom16() {
        using Items = QStringList;
        // The input holds both ends of the COM range (ttyS0 and ttyS15), the first number beyond
        // it (ttyS16) and a repeated ttyUSB0. What remains is ttyUSB0, ttyACM0, ttyS16: the order
        // found is kept and the repeat is dropped.
        const Items found = {"/dev/ttyS0",  "/dev/ttyUSB0", "/dev/ttyACM0",
                             "/dev/ttyS15", "/dev/ttyS16",  "/dev/ttyUSB0"};
        // /dev/ttyS0..15 are COM1..COM16 already; the stored device stays, first, when
        // it has gone away, and is not listed twice when it is there.
        QCOMPARE(ModemDeviceItems(found, ""),
                 (Items{"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS16"}));
        QCOMPARE(ModemDeviceItems(found, "/dev/ttyUSB1"),
                 (Items{"/dev/ttyUSB1", "/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS16"}));
        QCOMPARE(ModemDeviceItems(found, "/dev/ttyACM0"),
                 (Items{"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS16"}));

        {
            Fixture f;
            // Set before show, because opening the dialog is what refreshes the list. Of the three
            // ports ttyS1 is COM2 already, so two are added and the count is 17 + 2 = 19.
            f.form.FindSerialPorts = [] {
                return Items{"/dev/ttyS1", "/dev/ttyUSB0", "/dev/ttyACM0"};
            };
            f.form.show();
            QCOMPARE(f.form.cbModemPort->count(), 19);
            QCOMPARE(f.form.cbModemPort->itemText(16), QString("COM16"));
            QCOMPARE(f.form.cbModemPort->itemText(17), QString("/dev/ttyUSB0"));
            QCOMPARE(f.form.cbModemPort->itemText(18), QString("/dev/ttyACM0"));
            f.form.cbModemPort->setCurrentIndex(18);
            // The second device sits at index 18, yet the port number is still 17: it says only
            // that a device is used, and modemDevice says which. The index must not be stored as
            // the port number.
            QCOMPARE(f.form.Settings().modemPort, 17);
            QCOMPARE(f.form.Settings().modemDevice, std::string("/dev/ttyACM0"));
            QTest::mouseClick(f.form.bOK, Qt::LeftButton);
            QCOMPARE(StoredValues().value("ModemPort"), QString("17"));
            QCOMPARE(StoredValues().value("ModemDevice"), QString("/dev/ttyACM0"));
        }
        // At the next start the device is chosen again, even when it has gone away.
        Fixture f;
        // This fixture loads what the OK in the block above stored. The stored ttyACM0 is already
        // listed and chosen before any search; after show it comes first, followed by the ttyUSB0
        // found, which makes 19 items again.
        f.form.FindSerialPorts = [] { return Items{"/dev/ttyUSB0"}; };
        QCOMPARE(f.form.cbModemPort->currentText(), QString("/dev/ttyACM0"));
        f.form.show();
        QCOMPARE(f.form.cbModemPort->currentText(), QString("/dev/ttyACM0"));
        QCOMPARE(f.form.cbModemPort->count(), 19);
        QCOMPARE(f.form.Settings().modemPort, 17);
        QCOMPARE(f.form.Settings().modemDevice, std::string("/dev/ttyACM0"));
        // Back to a COM port: the device text stays in the store, unused.
        f.form.cbModemPort->setCurrentIndex(3);
        QTest::mouseClick(f.form.bOK, Qt::LeftButton);
        QCOMPARE(StoredValues().value("ModemPort"), QString("3"));
    }

    void aPickedColourIsHeldAsPlainRgbUntilApplyAndCancelUndoesIt() {
        Fixture f;
        f.form.show();
        Answer([&] {
            f.form.ColorDialog->setCurrentColor(QColor(10, 20, 30));
            f.form.ColorDialog->accept();
        });
        f.form.bCalendarClick();
        // Held and shown in the sample, not yet applied.
        QCOMPARE(f.form.Settings().colourCalendar, TColor(0x001E140A));
        QCOMPARE(Background(f.form.CalSamplePanel), QColor(10, 20, 30));
        QCOMPARE(f.applied.size(), 1);

        QTest::mouseClick(f.form.bApply, Qt::LeftButton);
        QVERIFY(f.form.isVisible());
        QCOMPARE(f.applied.size(), 2);
        QCOMPARE(f.applied.last().colourCalendar, TColor(0x001E140A));
        QVERIFY(!QFile::exists(IniPath()));  // Apply stores nothing

        QTest::mouseClick(f.form.bCancel, Qt::LeftButton);
        QVERIFY(!f.form.isVisible());
        // One for the start, one for Apply and one for Cancel. Cancel has to apply again, since
        // Apply had already given the picked colour to the targets.
        QCOMPARE(f.applied.size(), 3);
        QCOMPARE(f.applied.last().colourCalendar, TColor(0x80000000u));
        QCOMPARE(Background(f.form.CalSamplePanel), f.form.palette().color(QPalette::Button));

        // Picked again and confirmed with OK: stored as red, green and blue.
        Answer([&] {
            f.form.ColorDialog->setCurrentColor(QColor(10, 20, 30));
            f.form.ColorDialog->accept();
        });
        f.form.bCalendarClick();
        f.form.bOKClick();
        // The file holds the decimal form: 30 * 65536 + 20 * 256 + 10 = 1971210.
        QCOMPARE(StoredValues().value("ColourCalendar"), QString::number(0x001E140A));
        // A refused colour dialog changes nothing.
        Answer([&] { f.form.ColorDialog->reject(); });
        f.form.bTodayClick();
        QCOMPARE(f.form.Settings().colourToday, TColor(0x00FFFF));
    }

    void escIsCancel() {
        Fixture f;
        f.form.show();
        Answer([&] {
            f.form.ColorDialog->setCurrentColor(QColor(1, 2, 3));
            f.form.ColorDialog->accept();
        });
        f.form.bOverdueClick();
        // The key goes to a child control, not to the dialog, so this also checks that Esc finds
        // its way up from a focused field.
        QTest::keyClick(f.form.eAlarmSound, Qt::Key_Escape);
        QVERIFY(!f.form.isVisible());
        QCOMPARE(f.form.Settings().colourOverdue, TColor(0x0000FF));
    }

    void theFontDialogKeepsSizesFrom8To24() {
        Fixture f;
        // A bold face of this machine's own, underlined, far too large.
        QString family, bold;
        // Takes the first family with a style named exactly "Bold"; once bold is filled, later
        // matches are passed over. The machine must have such a face, or the check after the loops
        // fails.
        for (const QString& name : QFontDatabase::families())
            for (const QString& style : QFontDatabase::styles(name))
                if (bold.isEmpty() && style == "Bold") {
                    family = name;
                    bold = style;
                }
        QVERIFY(!bold.isEmpty());
        QFont big = QFontDatabase::font(family, bold, 40);
        big.setUnderline(true);
        Answer([&] {
            f.form.FontDialog->setCurrentFont(big);
            f.form.FontDialog->accept();
        });
        f.form.bFontClick();
        const QFont chosen = f.form.FontDialog->selectedFont();
        // Shows that the font dialog itself handed back more than 24 points, so the limit checked
        // below is the form's own work.
        QVERIFY2(chosen.pointSize() > 24, qPrintable(chosen.toString()));
        QCOMPARE(f.form.Settings().fontName, family.toStdString());
        QCOMPARE(f.form.Settings().fontSize, 24);
        // Bit 1 is bold and bit 4 is underlined. The mask leaves the other bits unchecked.
        QCOMPARE(f.form.Settings().fontStyle & 5, 5);  // bold and underlined
        QCOMPARE(f.applied.size(), 1);                 // held until Apply or OK
    }

    void aFailedStoreWriteKeepsTheDialogOpenAndAppliesNothing() {
        Fixture f;
        f.form.show();
        // A folder where the settings file belongs: no write can succeed, even as root.
        QVERIFY(QDir().mkpath(IniPath()));
        // OK must write the store before it applies or hides, so that a failure leaves both
        // undone. The handler is called directly because Qt does not support exceptions passing
        // through its event delivery, which a simulated click would use.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.form.bOKClick());
        QVERIFY(f.form.isVisible());
        QCOMPARE(f.applied.size(), 1);
    }

    void theAutostartBoxWritesAndRemovesTheDesktopsEntry() {
        const QString entry = Home().path() + "/autostart/quimb95.desktop";
        {
            Fixture f;
            QVERIFY(!f.form.cbAutostart->isChecked());
            f.form.show();
            f.form.cbAutostart->setChecked(true);
            f.form.bCancelClick();  // Cancel writes nothing and clears the box again
            QVERIFY(!QFile::exists(entry));
            QVERIFY(!f.form.cbAutostart->isChecked());
            f.form.show();
            f.form.cbAutostart->setChecked(true);
            f.form.bOKClick();
            QVERIFY(QFile::exists(entry));
            QFile file(entry);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The entry must start this very program. The line end is part of the text looked for,
            // so nothing may follow the option.
            QVERIFY(file.readAll().contains(
                "Exec=" + QCoreApplication::applicationFilePath().toUtf8() + " --data-folder\n"));
        }
        {
            Fixture f;  // the state is read from the entry
            QVERIFY(f.form.cbAutostart->isChecked());
            f.form.show();
            f.form.cbAutostart->setChecked(false);
            f.form.bOKClick();
            QVERIFY(!QFile::exists(entry));
        }
        {
            // A file where the autostart folder belongs: no entry can be written, even as
            // root. Told, and the dialog stays open.
            QVERIFY(QDir(Home().path() + "/autostart").removeRecursively());
            // Opening for writing creates the file, and its name then blocks the making of a
            // folder there.
            QFile blocker(Home().path() + "/autostart");
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            Fixture f;
            f.form.show();
            f.form.cbAutostart->setChecked(true);
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.form.bOKClick());
            QVERIFY(f.form.isVisible());
        }
    }

    void theSoundFallsBackToTheProgramsOwn() {
        Fixture f;
        const QString missing = Home().path() + "/gone.wav";
        // The new text reaches the keeper at once, so PlayAlarmSound already looks for the missing
        // file. The fallback then travels the other way, from the keeper into the dialog's field.
        // An empty name, tried next, is treated in the same way.
        f.form.eAlarmSound->setText(missing);
        f.keeper.PlayAlarmSound();
        QCOMPARE(f.form.eAlarmSound->text(), QString("Quimb95.wav"));
        f.form.eAlarmSound->clear();
        f.keeper.PlayAlarmSound();
        QCOMPARE(f.form.eAlarmSound->text(), QString("Quimb95.wav"));
        // A later OK stores the fallen-back name.
        f.form.bOKClick();
        QCOMPARE(StoredValues().value("AlarmSound"), QString("Quimb95.wav"));

        // A file that is there is kept.
        QFile there(Home().path() + "/ring.wav");
        QVERIFY(there.open(QIODevice::WriteOnly));
        // Four bytes are no playable sound, but the name is kept: what counts is that the file
        // exists.
        there.write("RIFF");
        there.close();
        f.form.eAlarmSound->setText(there.fileName());
        f.keeper.PlayAlarmSound();
        QCOMPARE(f.form.eAlarmSound->text(), there.fileName());

        // Browsing to a name typed into the file dialog that names no file.
        Answer([&] {
            f.form.OpenDialog->selectFile(missing);
            // QFileDialog::accept is protected, so it is called by name through the meta-object
            // system.
            QMetaObject::invokeMethod(f.form.OpenDialog, "accept");
        });
        f.form.bBrowseClick();
        QCOMPARE(f.form.eAlarmSound->text(), QString("Quimb95.wav"));

        // Without a dialog (never made, or gone) the keeper falls back alone, and a
        // dialog made later shows the fallen-back name.
        Started s;
        { TPropertiesForm gone{s.keeper}; }
        // The dialog made on this keeper is already destroyed, so the fallback must not try to
        // update its field. The name is converted because the keeper holds its text in code page
        // 1250.
        s.keeper.SetAlarmSound(ToCp1250(missing));
        s.keeper.PlayAlarmSound();
        QCOMPARE(s.keeper.Settings().alarmSound, std::string("Quimb95.wav"));
        TPropertiesForm later{s.keeper};
        QCOMPARE(later.eAlarmSound->text(), QString("Quimb95.wav"));
    }

    void stayOnTopLeavesAShownWindowInPlaceAndAHiddenOneHidden() {
        QWidget window;
        window.setGeometry(120, 140, 300, 200);
        SetStayOnTop(&window, true);  // not shown: on top once shown, and not shown by it
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!window.isVisible());
        SetStayOnTop(&window, false);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!window.isVisible());

        window.show();
        // The window system may still move or resize a window while showing it, so the geometry is
        // read only after it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        // Changing window flags hides a Qt window, so SetStayOnTop has to show it again and keep
        // its place. Both are checked, for switching on and for switching off.
        SetStayOnTop(&window, true);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), before);
        SetStayOnTop(&window, false);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), before);
    }

    void applyPutsTheShownWindowsOnTopBeforeTheTargetsRun() {
        Fixture f;
        QWidget schedule;
        f.keeper.AddOnTopWindow(&schedule);
        f.main.show();
        schedule.show();
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        bool onTopWhenTargetsRan = false;
        // Looks at the main window's flag from inside a target, the only moment that can tell
        // whether the windows were changed before the targets ran or after.
        f.keeper.Targets().Add(&f.main, [&](const UserSettings&) {
            onTopWhenTargetsRan = f.main.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        });
        f.form.cbOnTop->setChecked(true);
        f.form.bApplyClick();
        // Checked before the OK below, which runs the same target again and sets the variable to
        // false.
        QVERIFY(onTopWhenTargetsRan);
        for (QWidget* w : {&f.main, &schedule, static_cast<QWidget*>(&f.form)}) {
            QVERIFY2(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                     qPrintable(w->objectName()));
            QVERIFY(w->isVisible());
        }
        f.form.cbOnTop->setChecked(false);
        f.form.bOKClick();  // the dialog hides first, and follows for its next showing
        QVERIFY(!f.main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!schedule.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!f.form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!f.form.isVisible());
    }

    void hintsCanBeSwitchedOffForTheWholeProgram() {
        Fixture f;
        CountsToolTips widget;
        widget.setToolTip("hint");
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        f.form.cbHints->setChecked(false);
        // The box alone changes nothing; hints are switched when the settings are applied.
        f.form.bApplyClick();
        // Sent through the application, as a real tooltip event would be, so whatever stops hints
        // for the whole program gets its chance first. The widget has its hint text in both cases;
        // only the setting differs.
        QApplication::sendEvent(&widget, &help);
        QCOMPARE(widget.toolTips, 0);
        f.form.cbHints->setChecked(true);
        f.form.bApplyClick();
        QApplication::sendEvent(&widget, &help);
        QCOMPARE(widget.toolTips, 1);
    }
};

int main(int argc, char** argv) {
    // The settings go to a folder of this run, never to the user's own.
    if (!Home().isValid())
        return 1;
    // Must come before the first access to the settings, or the store could use another folder
    // than the one IniPath names.
    qputenv("XDG_CONFIG_HOME", Home().path().toLocal8Bit());
    QApplication app(argc, argv);
    PropertiesFormTest test;
    // Returns the number of failed tests, so the exit code is zero only when none failed.
    return QTest::qExec(&test, argc, argv);
}
#include "properties_form_test.moc"
