/*
 * Runs the settings dialog on a working copy, settings_. ShowSettings fills the copy from the
 * keeper and the controls from the copy; the controls' handlers write the user's changes back into
 * it. The alarm sound and the modem port also go to the keeper at once; the rest waits for OK,
 * which saves and applies, or for bApply, which applies without saving. Cancel, Escape and the
 * window system's close reload the stored settings and apply those. The form is hidden rather than
 * closed, and each show lists the serial ports anew and fits the window to the screen.
 */
#include "settings/properties_form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "controls/focus_return.h"
#include "controls/message_symbol.h"
#include "controls/screen_fit.h"
#include "settings/autostart.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 24;
// The first item after "COM16": serial devices by path, stored as port 17.
constexpr int kDevicePortIndex = 17;

// Red goes in the low byte and blue in the third: QColor(0, 0, 128) gives 128 << 16, or 0x800000.
TColor ToTColor(const QColor& c) {
    return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
}

int StyleBits(const QFont& font) {
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
           (font.strikeOut() ? 8 : 0);
}

void SetBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// The font button's picture: a large serif "A" beside a small one.
QIcon FontPicture() {
    QPixmap pm(QSize(32, 24) * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont serif(QStringLiteral("serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setPixelSize(22);
    serif.setBold(true);
    p.setFont(serif);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, 0, 20, 24), Qt::AlignCenter, QStringLiteral("A"));
    serif.setPixelSize(13);
    serif.setBold(false);
    p.setFont(serif);
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRect(18, 6, 14, 18), Qt::AlignCenter, QStringLiteral("a"));
    return QIcon(pm);
}

}  // namespace

// Builds the list items after "COM16". The ports /dev/ttyS0 to /dev/ttyS15 are dropped, as are
// empty and repeated paths. With "/dev/ttyS0" and "/dev/ttyUSB0" found and "/dev/ttyACM0" stored,
// the result is "/dev/ttyACM0", "/dev/ttyUSB0".
QStringList ModemDeviceItems(const QStringList& found, const QString& stored) {
    QStringList items;
    for (const QString& path : found) {
        bool comPort = false;
        for (int n = 0; n < 16 && !comPort; ++n)
            comPort = path == QStringLiteral("/dev/ttyS%1").arg(n);
        if (!comPort && !path.isEmpty() && !items.contains(path))
            items.append(path);
    }
    // The stored device stays on offer even while it is unplugged; without an item of its own the
    // list could not show it as chosen. It is not held to the filter above.
    if (!stored.isEmpty() && !items.contains(stored))
        items.prepend(stored);
    return items;
}

// Uses the calls that report through an error code: where /sys/class/tty cannot be read the loop
// does not start and the list is empty, and a failure on the way ends it with what was found so
// far.
QStringList SerialPortsOfThisMachine() {
    namespace fs = std::filesystem;
    QStringList paths;
    std::error_code error;
    for (fs::directory_iterator it("/sys/class/tty", error), end; !error && it != end;
         it.increment(error)) {
        const fs::directory_entry& tty = *it;
        // Consoles and pseudo-terminals have no device behind them; a UART port the
        // kernel keeps ready where no chip is fitted has the type 0 (unknown).
        std::error_code e;
        if (!fs::exists(tty.path() / "device", e))
            continue;
        QFile type(QFile::decodeName((tty.path() / "type").c_str()));
        if (type.open(QIODevice::ReadOnly) && type.readAll().trimmed() == "0")
            continue;
        paths.append(QStringLiteral("/dev/") + QFile::decodeName(tty.path().filename().c_str()));
    }
    // The directory gives its entries in no fixed order. The sort is by text, so ttyUSB10 comes
    // before ttyUSB2.
    paths.sort();
    return paths;
}

// The order matters: the font decides scale_, BuildControls places the controls by scale_, and
// ShowSettings needs the controls to be there.
TPropertiesForm::TPropertiesForm(SettingsKeeper& keeper) : keeper_(keeper) {
    FocusReturnOnHide::Install(this);
    setObjectName(QStringLiteral("PropertiesForm"));
    FindSerialPorts = SerialPortsOfThisMachine;
    setWindowTitle(tr("PRAVILA"));
    // A tool window without a close box: OK and Cancel close it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(SettingsFont(UserSettings{}));
    // Laid out for a narrow 8-point font: a wider one widens the whole dialog alike,
    // so that no caption is cut.
    const QFontMetrics fm(font());
    const std::pair<const char*, int> captions[] = {
        {"&KALENDAR", 57}, {"NOTES &DRVO", 57}, {"DI&GITRON", 57}, {"&PROTEKLI", 57},
        {"DA&NAŠNJI", 57}, {"D&OLAZNI", 57},    {"PONI&STI", 53},  {"PRI&MENI", 53}};
    // The widest need wins: a caption of 76 pixels on a 57 wide button asks for (76 + 10) / 57,
    // about 1.51, and the whole dialog grows by that. The "&" is taken out because it marks the
    // shortcut and is not drawn. A narrow caption never makes scale_ smaller than it was.
    for (const auto& [caption, width] : captions)
        scale_ = std::max(
            scale_, (fm.horizontalAdvance(tr(caption).remove(QLatin1Char('&'))) + 10.0) / width);
    BuildControls();
    ShowSettings();
    keeper_.AddOnTopWindow(this);
    // A sound that fell back to the program's own is shown, so that a later OK stores it.
    keeper_.AlarmSoundChanged = [this](const std::string& path) {
        eAlarmSound->setText(FromCp1250(path));
    };
}

TPropertiesForm::~TPropertiesForm() {
    // The callback captures this form, so it must not stay behind in the keeper; the keeper has to
    // outlive the form.
    keeper_.AlarmSoundChanged = nullptr;
}

// Turns a place in the unscaled layout into pixels, each number rounded by itself. At a scale of
// 1.5, (8, 20, 177, 21) becomes (12, 30, 266, 32).
QRect TPropertiesForm::Scaled(int x, int y, int w, int h) const {
    const auto at = [this](int v) { return int(std::lround(v * scale_)); };
    return {at(x), at(y), at(w), at(h)};
}

void TPropertiesForm::BuildControls() {
    const auto panelFrame = [](QFrame* f) {
        f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        f->setLineWidth(2);
    };
    const auto button = [this](QWidget* parent, const char* name, const QString& caption,
                               QRect place, void (TPropertiesForm::*handler)()) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        // A QDialog makes its push buttons auto-default, and Enter would then press the one with
        // the focus; here Enter is left to bOK, the default button.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };

    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    // The size is fixed because the controls sit at computed places, not in a layout. NaturalSize
    // counts on it, and the scroll area moves it as one piece.
    Panel->setFixedSize(Scaled(0, 0, 209, 449).size());
    panelFrame(Panel);

    gAlarmSound = new QGroupBox(tr("ZVUK ALARMA"), Panel);
    gAlarmSound->setObjectName(QStringLiteral("gAlarmSound"));
    gAlarmSound->setGeometry(Scaled(8, 8, 193, 77));
    eAlarmSound = new QLineEdit(gAlarmSound);
    eAlarmSound->setObjectName(QStringLiteral("eAlarmSound"));
    eAlarmSound->setGeometry(Scaled(8, 20, 177, 21));
    // The box's caption is the field's label.
    eAlarmSound->setAccessibleName(gAlarmSound->title());
    // textChanged rather than textEdited, so that text set by the program, as in bBrowseClick,
    // takes the same way to settings_ and the keeper.
    connect(eAlarmSound, &QLineEdit::textChanged, this, [this](const QString& text) {
        settings_.alarmSound = ToCp1250(text);
        keeper_.SetAlarmSound(settings_.alarmSound);
    });
    bBrowse = button(gAlarmSound, "bBrowse", tr("&TRAŽI"), Scaled(8, 48, 57, 21),
                     &TPropertiesForm::bBrowseClick);

    ColoursBox = new QGroupBox(tr("BOJE"), Panel);
    ColoursBox->setObjectName(QStringLiteral("ColoursBox"));
    ColoursBox->setGeometry(Scaled(8, 92, 193, 169));
    const auto sample = [&](const char* name, const QString& caption, int y) {
        auto* s = new QLabel(caption, ColoursBox);
        s->setObjectName(QString::fromLatin1(name));
        s->setGeometry(Scaled(8, y, 113, 21));
        s->setAlignment(Qt::AlignCenter);
        panelFrame(s);
        s->setAutoFillBackground(true);
        return s;
    };
    CalSamplePanel = sample("CalSamplePanel", QStringLiteral("4  5  6  7  8  9  10"), 16);
    TreeSamplePanel = sample("TreeSamplePanel", tr("---NOTES"), 40);
    CalcSamplePanel = sample("CalcSamplePanel", QStringLiteral("011 555 0123"), 64);
    bCalendar = button(ColoursBox, "bCalendar", tr("&KALENDAR"), Scaled(128, 16, 57, 21),
                       &TPropertiesForm::bCalendarClick);
    bTree = button(ColoursBox, "bTree", tr("NOTES &DRVO"), Scaled(128, 40, 57, 21),
                   &TPropertiesForm::bTreeClick);
    bCalculator = button(ColoursBox, "bCalculator", tr("DI&GITRON"), Scaled(128, 64, 57, 21),
                         &TPropertiesForm::bCalculatorClick);

    SchedSamplePanel = new QFrame(ColoursBox);
    SchedSamplePanel->setObjectName(QStringLiteral("SchedSamplePanel"));
    SchedSamplePanel->setGeometry(Scaled(8, 88, 113, 73));
    panelFrame(SchedSamplePanel);
    SchedSamplePanel->setBackgroundRole(QPalette::Base);  // the window colour
    SchedSamplePanel->setAutoFillBackground(true);
    const auto schedLabel = [&](const char* name, const QString& caption, int y) {
        auto* l = new QLabel(caption, SchedSamplePanel);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(Scaled(4, y, 105, 17));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Their own roles: inherited from the white panel they would take the text colour
        // and the base colour, not the ones the samples set.
        l->setBackgroundRole(QPalette::Window);
        l->setForegroundRole(QPalette::WindowText);
        QFont bold = l->font();
        bold.setBold(true);
        // A sample of colours: a smaller letter rather than a cut word.
        while (bold.pointSize() > 6 &&
               QFontMetrics(bold).horizontalAdvance(caption) > l->width() - 2)
            bold.setPointSize(bold.pointSize() - 1);
        l->setFont(bold);
        return l;
    };
    OverdueLabel = schedLabel("OverdueLabel", tr("PROSLI ALARMI"), 4);
    OverdueTodayLabel = schedLabel("OverdueTodayLabel", tr("DANASNJI ALARMI"), 20);
    ComingTodayLabel = schedLabel("ComingTodayLabel", tr("DANASNJI DOLAZNI ALARMI"), 36);
    ComingLabel = schedLabel("ComingLabel", tr("PREDSTOJECI ALARMI"), 52);
    bOverdue = button(ColoursBox, "bOverdue", tr("&PROTEKLI"), Scaled(128, 92, 57, 21),
                      &TPropertiesForm::bOverdueClick);
    bToday = button(ColoursBox, "bToday", tr("DA&NAŠNJI"), Scaled(128, 116, 57, 21),
                    &TPropertiesForm::bTodayClick);
    bComing = button(ColoursBox, "bComing", tr("D&OLAZNI"), Scaled(128, 140, 57, 21),
                     &TPropertiesForm::bComingClick);

    gModem = new QGroupBox(tr("MODEMSKI PORT"), Panel);
    gModem->setObjectName(QStringLiteral("gModem"));
    gModem->setGeometry(Scaled(8, 268, 93, 49));
    cbModemPort = new QComboBox(gModem);
    cbModemPort->setObjectName(QStringLiteral("cbModemPort"));
    cbModemPort->setGeometry(Scaled(8, 20, 77, 21));
    cbModemPort->setAccessibleName(gModem->title());
    // An item's index is the stored port: 0 for TAPI, 1 to 16 for COM1 to COM16. From 17 on come
    // device paths, which SetModemDevices puts in and takes out.
    cbModemPort->addItem(QStringLiteral("TAPI"));
    for (int n = 1; n <= 16; ++n) cbModemPort->addItem(QStringLiteral("COM%1").arg(n));
    // Connected after the items are in: the first item added becomes the current one, and that
    // would already send port 0 to the keeper.
    connect(cbModemPort, &QComboBox::currentIndexChanged, this, &TPropertiesForm::ModemPortChanged);

    bFont =
        button(Panel, "bFont", tr("&FONT"), Scaled(112, 272, 89, 45), &TPropertiesForm::bFontClick);
    bFont->setIcon(FontPicture());
    bFont->setIconSize(QSize(32, 24));

    cbOnTop = new QCheckBox(tr("NA &VRHU"), Panel);
    cbOnTop->setObjectName(QStringLiteral("cbOnTop"));
    cbOnTop->move(Scaled(8, 324, 0, 0).topLeft());
    cbOnTop->adjustSize();
    connect(cbOnTop, &QCheckBox::toggled, this, [this](bool on) { settings_.onTop = on; });
    cbHints = new QCheckBox(tr("&UPUTSTVA"), Panel);
    cbHints->setObjectName(QStringLiteral("cbHints"));
    cbHints->move(std::max(Scaled(76, 0, 0, 0).x(), cbOnTop->geometry().right() + 8), cbOnTop->y());
    cbHints->adjustSize();
    connect(cbHints, &QCheckBox::toggled, this, [this](bool on) { settings_.showHints = on; });
    // Alarms ring only while the program runs: it can start with the user's desktop.
    cbAutostart = new QCheckBox(tr("POK&RENI SA SISTEMOM"), Panel);
    // Has no handler, unlike the two boxes above: bOKClick compares it with the entry on disk, and
    // bApplyClick does not look at it.
    cbAutostart->setObjectName(QStringLiteral("cbAutostart"));
    cbAutostart->move(Scaled(8, 344, 0, 0).topLeft());
    cbAutostart->adjustSize();
    cbAutostart->setToolTip(tr("POKRECE QUIMB95 KADA SE PRIJAVITE NA RACUNAR"));

    gSync = new QGroupBox(tr("KALENDAR - FASCIKLA (VDIR)"), Panel);
    gSync->setObjectName(QStringLiteral("gSync"));
    gSync->setGeometry(Scaled(8, 368, 193, 77));
    eSyncFolder = new QLineEdit(gSync);
    eSyncFolder->setObjectName(QStringLiteral("eSyncFolder"));
    eSyncFolder->setGeometry(Scaled(8, 20, 177, 21));
    eSyncFolder->setAccessibleName(gSync->title());
    eSyncFolder->setPlaceholderText(tr("bez sinhronizacije"));
    eSyncFolder->setToolTip(tr("FASCIKLA KOJU VDIRSYNCER USKLADJUJE SA SERVEROM; PRAZNO: BEZ"));
    connect(eSyncFolder, &QLineEdit::textChanged, this, [this](const QString& text) {
        settings_.syncFolder = ToCp1250(text.trimmed());
    });
    bSyncFolder = button(gSync, "bSyncFolder", tr("FASC&IKLA"), Scaled(8, 48, 57, 21),
                         &TPropertiesForm::bSyncFolderClick);
    lEventLength = new QLabel(tr("TRAJ&ANJE"), gSync);
    lEventLength->setObjectName(QStringLiteral("lEventLength"));
    lEventLength->setGeometry(Scaled(70, 48, 56, 21));
    lEventLength->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    eEventLength = new QSpinBox(gSync);
    eEventLength->setObjectName(QStringLiteral("eEventLength"));
    eEventLength->setGeometry(Scaled(130, 48, 55, 21));
    eEventLength->setRange(0, 1440);
    eEventLength->setSuffix(tr(" min"));
    eEventLength->setAccessibleName(tr("TRAJANJE DOGADJAJA U MINUTIMA"));
    lEventLength->setBuddy(eEventLength);
    connect(eEventLength, &QSpinBox::valueChanged, this,
            [this](int minutes) { settings_.eventLength = minutes; });

    bOK = button(this, "bOK", tr("OK"), Scaled(0, 372, 53, 25),
                 &TPropertiesForm::bOKClick);
    bOK->setIcon(TickIcon());
    bOK->setDefault(true);
    bCancel = button(this, "bCancel", tr("PONI&STI"), Scaled(56, 372, 53, 25),
                     &TPropertiesForm::bCancelClick);
    bApply = button(this, "bApply", tr("PRI&MENI"), Scaled(112, 372, 53, 25),
                    &TPropertiesForm::bApplyClick);

    // The controls scroll where the screen is too short for them (a large scale on a
    // laptop's screen); the buttons stay in sight below, in the desktop's order.
    PanelScroll = new QScrollArea(this);
    PanelScroll->setObjectName(QStringLiteral("PanelScroll"));
    PanelScroll->setFrameShape(QFrame::NoFrame);
    // setWidget() takes Panel over as its child. The scroll area does not resize it, so it keeps
    // its fixed size and scrolls when the view is smaller.
    PanelScroll->setWidget(Panel);
    Buttons = new QDialogButtonBox(this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    Buttons->addButton(bOK, QDialogButtonBox::AcceptRole);
    Buttons->addButton(bCancel, QDialogButtonBox::RejectRole);
    Buttons->addButton(bApply, QDialogButtonBox::ApplyRole);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, Scaled(3, 0, 0, 0).x(), Scaled(0, 3, 0, 0).y());
    layout->setSpacing(Scaled(0, 3, 0, 0).y());
    layout->addWidget(PanelScroll, 1);
    layout->addWidget(Buttons);

    // The keyboard walks the dialog from top to bottom.
    const QList<QWidget*> order = {eAlarmSound, bBrowse, bCalendar,   bTree, bCalculator, bOverdue,
                                   bToday,      bComing, cbModemPort, bFont, cbOnTop,     cbHints,
                                   cbAutostart, eSyncFolder, bSyncFolder, eEventLength,
                                   bOK,     bCancel,     bApply};
    // Chains each control to the one before it: a new control must be put in the list at its
    // place.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Makes three dialogs at once, with OpenDialog as the sign that they exist. bBrowseClick,
// PickColour and bFontClick call it before they touch one; the form owns the dialogs and reuses
// them.
void TPropertiesForm::BuildDialogs() {
    // Made when first needed: the file chooser alone costs a start several milliseconds
    // and a watcher thread for the rest of the program's life.
    if (OpenDialog)
        return;
    OpenDialog = new QFileDialog(this, tr("ZVUK ALARMA"));
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setNameFilter(tr("Wave Files (*.wav)"));
    OpenDialog->setDefaultSuffix(QStringLiteral("wav"));
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A name typed that names no file is taken as it is: playing it falls back to the
    // program's own sound.
    OpenDialog->setFileMode(QFileDialog::AnyFile);

    ColorDialog = new QColorDialog(this);
    ColorDialog->setObjectName(QStringLiteral("ColorDialog"));
    ColorDialog->setOption(QColorDialog::DontUseNativeDialog);

    FontDialog = new QFontDialog(this);
    FontDialog->setObjectName(QStringLiteral("FontDialog"));
    // Needed for the loop below: a native dialog has no Qt line edits whose range could be set.
    FontDialog->setOption(QFontDialog::DontUseNativeDialog);
    // Sizes from 8 to 24 points: the size field takes nothing else.
    for (QLineEdit* edit : FontDialog->findChildren<QLineEdit*>())
        if (auto* v = qobject_cast<const QIntValidator*>(edit->validator()))
            const_cast<QIntValidator*>(v)->setRange(kMinFontSize, kMaxFontSize);
}

// Overwrites settings_, so edits not yet handed to the keeper are lost, as a start and a Cancel
// need it.
void TPropertiesForm::ShowSettings() {
    settings_ = keeper_.Settings();
    {
        // Without the blockers a changed value would come back through its handler, and the sound
        // and the port would be sent to the keeper as if the user had changed them. The blocking
        // ends with the braces.
        const QSignalBlocker quietSound(eAlarmSound);
        const QSignalBlocker quietOnTop(cbOnTop);
        const QSignalBlocker quietHints(cbHints);
        const QSignalBlocker quietPort(cbModemPort);
        const QSignalBlocker quietFolder(eSyncFolder);
        const QSignalBlocker quietLength(eEventLength);
        eAlarmSound->setText(FromCp1250(settings_.alarmSound));
        eSyncFolder->setText(FromCp1250(settings_.syncFolder));
        // The field holds 0 to 1440, a day's minutes. A stored 2000 shows as 1440, but with the
        // signal blocked settings_ keeps 2000 until the user changes the field.
        eEventLength->setValue(settings_.eventLength);
        cbOnTop->setChecked(settings_.onTop);
        cbHints->setChecked(settings_.showHints);
        // The stored device is listed after "COM16"; the machine's ports join it when the
        // dialog opens.
        const QString device = FromCp1250(settings_.modemDevice);
        SetModemDevices(device.isEmpty() ? QStringList{} : QStringList{device});
        // A stored index outside the list shows no item, and dials as stored.
        const int port = settings_.modemPort;
        if (port == kDevicePortIndex)
            cbModemPort->setCurrentIndex(cbModemPort->findText(device, Qt::MatchExactly));
        else
            cbModemPort->setCurrentIndex(port >= 0 && port < kDevicePortIndex ? port : -1);
    }
    // Not a stored value: the entry on the desktop is the state, so removing it by hand
    // clears the box.
    cbAutostart->setChecked(AutostartEnabled());
    ShowSamples();
}

// Shows the colours of settings_, so a pick is seen here before it is applied. The first and last
// alarm labels get a text colour alone and lie on the panel's base colour; the two between also
// get the colour of today as their background.
void TPropertiesForm::ShowSamples() {
    const QPalette& pal = palette();
    SetBackground(CalSamplePanel, SettingsColour(settings_.colourCalendar, pal));
    SetBackground(TreeSamplePanel, SettingsColour(settings_.colourTree, pal));
    SetBackground(CalcSamplePanel, SettingsColour(settings_.colourCalculator, pal));
    const QColor overdue = SettingsColour(settings_.colourOverdue, pal);
    const QColor coming = SettingsColour(settings_.colourComingUp, pal);
    const QColor today = SettingsColour(settings_.colourToday, pal);
    SetTextColour(OverdueLabel, overdue);
    SetBackground(OverdueTodayLabel, today);
    SetTextColour(OverdueTodayLabel, overdue);
    SetBackground(ComingTodayLabel, today);
    SetTextColour(ComingTodayLabel, coming);
    SetTextColour(ComingLabel, coming);
}

void TPropertiesForm::PickColour(TColor UserSettings::*setting) {
    BuildDialogs();
    ColorDialog->setCurrentColor(SettingsColour(settings_.*setting, palette()));
    const FocusReturn back;
    if (ColorDialog->exec() != QDialog::Accepted)
        return;
    // Stored as plain red, green and blue, also where the default was a system colour.
    settings_.*setting = ToTColor(ColorDialog->selectedColor());
    ShowSamples();
}

void TPropertiesForm::bFontClick() {
    BuildDialogs();
    FontDialog->setCurrentFont(SettingsFont(settings_));
    const FocusReturn back;
    if (FontDialog->exec() != QDialog::Accepted)
        return;
    const QFont chosen = FontDialog->selectedFont();
    settings_.fontName = ToCp1250(chosen.family());
    // pointSize() is -1 for a font measured in pixels; the clamp then gives 8, just as it turns 30
    // into 24.
    settings_.fontSize = std::clamp(chosen.pointSize(), kMinFontSize, kMaxFontSize);
    settings_.fontStyle = StyleBits(chosen);
}

void TPropertiesForm::bSyncFolderClick() {
    if (!FolderDialog) {
        FolderDialog = new QFileDialog(this, gSync->title());
        FolderDialog->setObjectName(QStringLiteral("FolderDialog"));
        FolderDialog->setOption(QFileDialog::DontUseNativeDialog);
        FolderDialog->setFileMode(QFileDialog::Directory);
        FolderDialog->setOption(QFileDialog::ShowDirsOnly);
        FolderDialog->setAcceptMode(QFileDialog::AcceptOpen);
    }
    const QString current = eSyncFolder->text().trimmed();
    if (!current.isEmpty())
        FolderDialog->setDirectory(current);
    const FocusReturn back;
    if (FolderDialog->exec() != QDialog::Accepted || FolderDialog->selectedFiles().isEmpty())
        return;
    eSyncFolder->setText(FolderDialog->selectedFiles().constFirst());
}

void TPropertiesForm::bBrowseClick() {
    BuildDialogs();
    const QFileInfo current(eAlarmSound->text());
    if (!eAlarmSound->text().isEmpty()) {
        OpenDialog->setDirectory(current.absolutePath());
        OpenDialog->selectFile(current.fileName());
    }
    const FocusReturn back;
    if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty())
        return;
    // Set before playing: setText() hands the new path to the keeper through the field's handler,
    // so the keeper knows it when it is asked to play. The same path chosen again fires no signal,
    // but then the text has not changed either.
    eAlarmSound->setText(OpenDialog->selectedFiles().constFirst());
    keeper_.PlayAlarmSound();
}

void TPropertiesForm::bOKClick() {
    // A value the store refuses ends the click here: the dialog stays open and nothing
    // is applied; the error reaches the user through the general error handler.
    SettingsKeeper::Save(settings_);
    // Acts just on a difference, so a box left alone does not rewrite an entry the user has edited
    // by hand.
    if (cbAutostart->isChecked() != AutostartEnabled()) {
        const QString failed =
            SetAutostart(cbAutostart->isChecked(), QCoreApplication::applicationFilePath());
        // By now the settings are saved; the throw skips hide() and Apply, so the dialog stays
        // open with the box as the user set it.
        if (!failed.isEmpty())
            throw std::runtime_error(ToCp1250(failed));
    }
    hide();
    keeper_.Apply(settings_);
}

void TPropertiesForm::bApplyClick() {
    keeper_.Apply(settings_);
}

// Load() comes first because ShowSettings copies from the keeper; it also takes back the sound and
// the port, which reached the keeper while the user was editing. ApplyAll then replaces what
// bApplyClick may have put into effect.
void TPropertiesForm::bCancelClick() {
    keeper_.Load();
    hide();
    ShowSettings();
    keeper_.ApplyAll();
}

// A device item is stored as port 17 with its path, whatever its place: the third device, index
// 19, gives 17 and that item's text. No choice, index -1, becomes 0. Choosing a COM port leaves
// modemDevice as it was.
void TPropertiesForm::ModemPortChanged(int index) {
    // Read by the dialling at once, as the list shows it.
    if (index >= kDevicePortIndex) {
        settings_.modemPort = kDevicePortIndex;
        settings_.modemDevice = ToCp1250(cbModemPort->itemText(index));
    } else {
        settings_.modemPort = std::max(index, 0);
    }
    keeper_.SetModemPort(settings_.modemPort, settings_.modemDevice);
}

void TPropertiesForm::SetModemDevices(const QStringList& devices) {
    // Taking out the current item moves the choice, and that signal would overwrite the stored
    // port. A caller whose device was chosen must therefore set the index again; choices up to
    // index 16 are not affected.
    const QSignalBlocker quiet(cbModemPort);
    while (cbModemPort->count() > kDevicePortIndex) cbModemPort->removeItem(kDevicePortIndex);
    cbModemPort->addItems(devices);
    // Paths are longer than "COM16": the open list shows them whole.
    cbModemPort->view()->setMinimumWidth(cbModemPort->view()->sizeHintForColumn(0) + 24);
}

void TPropertiesForm::RefreshModemDevices() {
    if (!FindSerialPorts)
        return;
    // The path counts just while port 17 is chosen; with another port an old device that is no
    // longer found drops off the list.
    const QString stored =
        settings_.modemPort == kDevicePortIndex ? FromCp1250(settings_.modemDevice) : QString();
    SetModemDevices(ModemDeviceItems(FindSerialPorts(), stored));
    if (settings_.modemPort == kDevicePortIndex) {
        const QSignalBlocker quiet(cbModemPort);
        cbModemPort->setCurrentIndex(cbModemPort->findText(stored, Qt::MatchExactly));
    }
}

// The size at which nothing scrolls. At scale 1, with a button row 25 high and no wider than the
// panel, it is 209 + 3 by 449 + 3 + 25 + 3, or 212 x 480.
QSize TPropertiesForm::NaturalSize() const {
    const QMargins m = layout()->contentsMargins();
    return {std::max(Panel->width(), Buttons->sizeHint().width()) + m.left() + m.right(),
            Panel->height() + layout()->spacing() + Buttons->sizeHint().height() + m.top() +
                m.bottom()};
}

void TPropertiesForm::FitScreen() {
    const QSize natural = NaturalSize();
    const QRect free = FreeScreenArea(this);
    if (free.isEmpty()) {
        setMaximumSize(natural);
        resize(natural);
        return;
    }
    const QSize room = free.marginsRemoved(WindowFrameMargins(this)).size();
    QSize want = natural;
    // Too short: the controls scroll, and the scroll bar takes its width beside them.
    if (natural.height() > room.height())
        want.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                              PanelScroll->verticalScrollBar());
    // The limit is set before the size, as resize() obeys it, and is not cut to the room, so the
    // dialog can be made taller where there is space. A natural size of 212 x 480, a room of 800 x
    // 400 and a scroll bar of 16 give a limit of 228 x 480 and a size of 228 x 400.
    setMaximumSize(want);
    resize(want.boundedTo(room));
    KeepInsideFreeScreen(this);
}

// The form lives on while hidden, so ports plugged in since are found at the next show. The base
// class comes last, with the size already set.
void TPropertiesForm::showEvent(QShowEvent* event) {
    RefreshModemDevices();
    FitScreen();
    QDialog::showEvent(event);
}

// Hides without reloading: edits stay in settings_ and in the controls, unlike after bCancelClick.
void TPropertiesForm::CloseDialog() {
    hide();
}

void TPropertiesForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && OnHelp) {
        OnHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPropertiesForm::reject() {
    bCancelClick();
}

void TPropertiesForm::closeEvent(QCloseEvent* event) {
    // Ignored in either case, since Qt would otherwise hide the form by itself. A close from the
    // window system counts as Cancel; a close() called by the program leaves the form as it is.
    event->ignore();
    if (event->spontaneous())
        bCancelClick();
}

}  // namespace quimb
