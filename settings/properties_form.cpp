#include "settings/properties_form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "controls/message_symbol.h"
#include "settings/alarm_sound.h"
#include "settings/autostart.h"
#include "settings/settings_store.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 24;
// The first item after "COM16": serial devices by path, stored as port 17.
constexpr int kDevicePortIndex = 17;

TColor ToTColor(const QColor& c) {
    return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
}

int StyleBits(const QFont& font) {
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
           (font.strikeOut() ? 8 : 0);
}

// Eats tool tips while hints are off.
class HintSwitch : public QObject {
  public:
    using QObject::QObject;
    bool on = true;
    bool eventFilter(QObject*, QEvent* event) override {
        return !on && event->type() == QEvent::ToolTip;
    }
};

HintSwitch* Hints() {
    static QPointer<HintSwitch> hints;
    if (!hints && qApp) {
        hints = new HintSwitch(qApp);
        qApp->installEventFilter(hints);
    }
    return hints;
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

void ShowHints(bool on) {
    if (HintSwitch* hints = Hints())
        hints->on = on;
}

void SetStayOnTop(QWidget* window, bool on) {
    if (!window || !window->isVisible())
        return;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    // A change of window flags takes the window down; it comes back where it was, as
    // large as it was, and the keyboard stays where it was.
    const QPoint pos = window->pos();
    const QSize size = window->size();
    const Qt::WindowStates state = window->windowState();
    const bool wasActive = window->isActiveWindow();
    const bool quietShow = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->move(pos);
    window->resize(size);
    window->setWindowState(state);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, quietShow);
    if (wasActive)
        window->activateWindow();
}

QStringList ModemDeviceItems(const QStringList& found, const QString& stored) {
    QStringList items;
    for (const QString& path : found) {
        bool comPort = false;
        for (int n = 0; n < 16 && !comPort; ++n)
            comPort = path == QStringLiteral("/dev/ttyS%1").arg(n);
        if (!comPort && !path.isEmpty() && !items.contains(path))
            items.append(path);
    }
    if (!stored.isEmpty() && !items.contains(stored))
        items.prepend(stored);
    return items;
}

QStringList SerialPortsOfThisMachine() {
    QStringList paths;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        paths.append(port.systemLocation());
    return paths;
}

TPropertiesForm::TPropertiesForm(QWidget* mainWindow) : mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("PropertiesForm"));
    FindSerialPorts = SerialPortsOfThisMachine;
    setWindowTitle(QStringLiteral("PRAVILA"));
    // A tool window without a close box: OK and Cancel close it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(SettingsFont(UserSettings{}));
    // Laid out for a narrow 8-point font: a wider one widens the whole dialog alike,
    // so that no caption is cut.
    const QFontMetrics fm(font());
    const std::pair<const char*, int> captions[] = {
        {"KALENDAR", 57}, {"NOTES DRVO", 57}, {"DIGITRON", 57}, {"PROTEKLI", 57},
        {"DANAŠNJI", 57}, {"DOLAZNI", 57},    {"PONISTI", 53},  {"PRIMENI", 53}};
    for (const auto& [caption, width] : captions)
        scale_ =
            std::max(scale_, (fm.horizontalAdvance(QString::fromUtf8(caption)) + 10.0) / width);
    setFixedSize(Scaled(0, 0, 209, 398).size());
    BuildControls();
}

TPropertiesForm::~TPropertiesForm() = default;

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
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };

    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setGeometry(Scaled(0, 0, 209, 369));
    panelFrame(Panel);

    gAlarmSound = new QGroupBox(QStringLiteral("ZVUK ALARMA"), Panel);
    gAlarmSound->setObjectName(QStringLiteral("gAlarmSound"));
    gAlarmSound->setGeometry(Scaled(8, 8, 193, 77));
    eAlarmSound = new QLineEdit(gAlarmSound);
    eAlarmSound->setObjectName(QStringLiteral("eAlarmSound"));
    eAlarmSound->setGeometry(Scaled(8, 20, 177, 21));
    connect(eAlarmSound, &QLineEdit::textChanged, this,
            [this](const QString& text) { settings_.alarmSound = ToCp1250(text); });
    bBrowse = button(gAlarmSound, "bBrowse", QStringLiteral("&TRAŽI"), Scaled(8, 48, 57, 21),
                     &TPropertiesForm::bBrowseClick);

    ColoursBox = new QGroupBox(QStringLiteral("BOJE"), Panel);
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
    TreeSamplePanel = sample("TreeSamplePanel", QStringLiteral("---NOTES"), 40);
    CalcSamplePanel = sample("CalcSamplePanel", QStringLiteral("011 555 0123"), 64);
    bCalendar = button(ColoursBox, "bCalendar", QStringLiteral("&KALENDAR"),
                       Scaled(128, 16, 57, 21), &TPropertiesForm::bCalendarClick);
    bTree = button(ColoursBox, "bTree", QStringLiteral("NOTES &DRVO"), Scaled(128, 40, 57, 21),
                   &TPropertiesForm::bTreeClick);
    bCalculator = button(ColoursBox, "bCalculator", QStringLiteral("DI&GITRON"),
                         Scaled(128, 64, 57, 21), &TPropertiesForm::bCalculatorClick);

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
    OverdueLabel = schedLabel("OverdueLabel", QStringLiteral("PROSLI ALARMI"), 4);
    OverdueTodayLabel = schedLabel("OverdueTodayLabel", QStringLiteral("DANASNJI ALARMI"), 20);
    ComingTodayLabel =
        schedLabel("ComingTodayLabel", QStringLiteral("DANASNJI DOLAZNI ALARMI"), 36);
    ComingLabel = schedLabel("ComingLabel", QStringLiteral("PREDSTOJECI ALARMI"), 52);
    bOverdue = button(ColoursBox, "bOverdue", QStringLiteral("&PROTEKLI"), Scaled(128, 92, 57, 21),
                      &TPropertiesForm::bOverdueClick);
    bToday = button(ColoursBox, "bToday", QStringLiteral("DA&NAŠNJI"), Scaled(128, 116, 57, 21),
                    &TPropertiesForm::bTodayClick);
    bComing = button(ColoursBox, "bComing", QStringLiteral("D&OLAZNI"), Scaled(128, 140, 57, 21),
                     &TPropertiesForm::bComingClick);

    gModem = new QGroupBox(QStringLiteral("MODEMSKI PORT"), Panel);
    gModem->setObjectName(QStringLiteral("gModem"));
    gModem->setGeometry(Scaled(8, 268, 93, 49));
    cbModemPort = new QComboBox(gModem);
    cbModemPort->setObjectName(QStringLiteral("cbModemPort"));
    cbModemPort->setGeometry(Scaled(8, 20, 77, 21));
    cbModemPort->addItem(QStringLiteral("TAPI"));
    for (int n = 1; n <= 16; ++n) cbModemPort->addItem(QStringLiteral("COM%1").arg(n));
    connect(cbModemPort, &QComboBox::currentIndexChanged, this, &TPropertiesForm::ModemPortChanged);

    bFont = button(Panel, "bFont", QStringLiteral("&FONT"), Scaled(112, 272, 89, 45),
                   &TPropertiesForm::bFontClick);
    bFont->setIcon(FontPicture());
    bFont->setIconSize(QSize(32, 24));

    cbOnTop = new QCheckBox(QStringLiteral("NA &VRHU"), Panel);
    cbOnTop->setObjectName(QStringLiteral("cbOnTop"));
    cbOnTop->move(Scaled(8, 324, 0, 0).topLeft());
    cbOnTop->adjustSize();
    connect(cbOnTop, &QCheckBox::toggled, this, [this](bool on) { settings_.onTop = on; });
    cbHints = new QCheckBox(QStringLiteral("&UPUTSTVA"), Panel);
    cbHints->setObjectName(QStringLiteral("cbHints"));
    cbHints->move(std::max(Scaled(76, 0, 0, 0).x(), cbOnTop->geometry().right() + 8), cbOnTop->y());
    cbHints->adjustSize();
    connect(cbHints, &QCheckBox::toggled, this, [this](bool on) { settings_.showHints = on; });
    // Alarms ring only while the program runs: it can start with the user's desktop.
    cbAutostart = new QCheckBox(QStringLiteral("POK&RENI SA SISTEMOM"), Panel);
    cbAutostart->setObjectName(QStringLiteral("cbAutostart"));
    cbAutostart->move(Scaled(8, 344, 0, 0).topLeft());
    cbAutostart->adjustSize();
    cbAutostart->setToolTip(QStringLiteral("POKRECE QUIMB95 KADA SE PRIJAVITE NA RACUNAR"));

    bOK = button(this, "bOK", QStringLiteral("OK"), Scaled(0, 372, 53, 25),
                 &TPropertiesForm::bOKClick);
    bOK->setIcon(TickIcon());
    bOK->setDefault(true);
    bCancel = button(this, "bCancel", QStringLiteral("PONI&STI"), Scaled(56, 372, 53, 25),
                     &TPropertiesForm::bCancelClick);
    bApply = button(this, "bApply", QStringLiteral("PRI&MENI"), Scaled(112, 372, 53, 25),
                    &TPropertiesForm::bApplyClick);

    // The keyboard walks the dialog from top to bottom.
    const QList<QWidget*> order = {eAlarmSound, bBrowse, bCalendar,   bTree, bCalculator, bOverdue,
                                   bToday,      bComing, cbModemPort, bFont, cbOnTop,     cbHints,
                                   cbAutostart, bOK,     bCancel,     bApply};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TPropertiesForm::BuildDialogs() {
    // Made when first needed: the file chooser alone costs a start several milliseconds
    // and a watcher thread for the rest of the program's life.
    if (OpenDialog)
        return;
    OpenDialog = new QFileDialog(this, QStringLiteral("ZVUK ALARMA"));
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setNameFilter(QStringLiteral("Wave Files (*.wav)"));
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
    FontDialog->setOption(QFontDialog::DontUseNativeDialog);
    // Sizes from 8 to 24 points: the size field takes nothing else.
    for (QLineEdit* edit : FontDialog->findChildren<QLineEdit*>())
        if (auto* v = qobject_cast<const QIntValidator*>(edit->validator()))
            const_cast<QIntValidator*>(v)->setRange(kMinFontSize, kMaxFontSize);
}

void TPropertiesForm::AddOnTopWindow(QWidget* window) {
    onTopWindows_.append(window);
}

void TPropertiesForm::FormCreate() {
    LoadSettings();
    ShowSamples();
    ApplySettings();
}

void TPropertiesForm::LoadSettings() {
    SettingsBatch batch;
    const int port = ReadSettingInteger("ModemPort", 0);
    eAlarmSound->setText(FromCp1250(ReadSettingString("AlarmSound")));
    if (eAlarmSound->text().isEmpty())
        eAlarmSound->setText(QString::fromLatin1(kDefaultAlarmSound));
    settings_.colourCalendar = TColor(ReadSettingInteger("ColourCalendar", 0x80000000u));
    settings_.colourTree = TColor(ReadSettingInteger("ColourTree", 0x80000000u));
    settings_.colourCalculator = TColor(ReadSettingInteger("ColourCalculator", 0x80000005u));
    settings_.colourComingUp = TColor(ReadSettingInteger("ColourComingUp", 0xFF0000));
    settings_.colourOverdue = TColor(ReadSettingInteger("ColourOverdue", 0x0000FF));
    settings_.colourToday = TColor(ReadSettingInteger("ColourToday", 0x00FFFF));
    // An empty name in the store leaves the font's name as it was.
    if (std::string name = ReadSettingString("FontName"); !name.empty())
        settings_.fontName = std::move(name);
    if (settings_.fontName.empty())
        settings_.fontName = "MS Sans Serif";
    settings_.fontSize = ReadSettingInteger("FontSize", 8);
    settings_.fontStyle = ReadSettingInteger("FontStyle", 0);
    cbOnTop->setChecked(ReadSettingInteger("OnTop", 0) != 0);
    cbHints->setChecked(ReadSettingInteger("ShowHints", 1) != 0);
    // Not a stored value: the entry on the desktop is the state, so removing it by hand
    // clears the box.
    cbAutostart->setChecked(AutostartEnabled());

    // The stored device is listed after "COM16"; the machine's ports join it when the
    // dialog opens (looking for them is no work for every start).
    const std::string device = ReadSettingString("ModemDevice");
    const QString deviceText = FromCp1250(device);
    SetModemDevices(deviceText.isEmpty() ? QStringList{} : QStringList{deviceText});
    // A stored index outside the list shows no item, and dials as stored.
    if (port == kDevicePortIndex)
        cbModemPort->setCurrentIndex(cbModemPort->findText(deviceText, Qt::MatchExactly));
    else
        cbModemPort->setCurrentIndex(port >= 0 && port < kDevicePortIndex ? port : -1);
    settings_.modemPort = port;
    settings_.modemDevice = device;
}

void TPropertiesForm::SaveSettings() {
    SettingsBatch batch;
    WriteSettingInteger("ModemPort", settings_.modemPort);
    if (settings_.modemPort == kDevicePortIndex)
        WriteSettingString("ModemDevice", settings_.modemDevice);
    WriteSettingString("AlarmSound", ToCp1250(eAlarmSound->text()));
    WriteSettingInteger("ColourCalendar", std::int32_t(settings_.colourCalendar));
    WriteSettingInteger("ColourTree", std::int32_t(settings_.colourTree));
    WriteSettingInteger("ColourCalculator", std::int32_t(settings_.colourCalculator));
    WriteSettingInteger("ColourComingUp", std::int32_t(settings_.colourComingUp));
    WriteSettingInteger("ColourOverdue", std::int32_t(settings_.colourOverdue));
    WriteSettingInteger("ColourToday", std::int32_t(settings_.colourToday));
    WriteSettingString("FontName", settings_.fontName);
    WriteSettingInteger("FontSize", settings_.fontSize);
    WriteSettingInteger("FontStyle", settings_.fontStyle);
    WriteSettingInteger("OnTop", cbOnTop->isChecked() ? 1 : 0);
    WriteSettingInteger("ShowHints", cbHints->isChecked() ? 1 : 0);
}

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

void TPropertiesForm::ApplySettings() {
    const bool onTop = cbOnTop->isChecked();
    SetStayOnTop(mainWindow_, onTop);
    for (const QPointer<QWidget>& w : onTopWindows_) SetStayOnTop(w, onTop);
    SetStayOnTop(this, onTop);
    ShowHints(cbHints->isChecked());
    targets_.ApplyAll(settings_);
}

void TPropertiesForm::PlayAlarmSound() {
    QCoreApplication::processEvents();
    const QString text = eAlarmSound->text();
    if (text.isEmpty() || !QFileInfo(text).isFile())
        eAlarmSound->setText(QString::fromLatin1(kDefaultAlarmSound));
    PlayWaveAndWait(ToCp1250(eAlarmSound->text()));
}

void TPropertiesForm::PickColour(TColor UserSettings::*setting) {
    BuildDialogs();
    ColorDialog->setCurrentColor(SettingsColour(settings_.*setting, palette()));
    if (ColorDialog->exec() != QDialog::Accepted)
        return;
    // Stored as plain red, green and blue, also where the default was a system colour.
    settings_.*setting = ToTColor(ColorDialog->selectedColor());
    ShowSamples();
}

void TPropertiesForm::bFontClick() {
    BuildDialogs();
    FontDialog->setCurrentFont(SettingsFont(settings_));
    if (FontDialog->exec() != QDialog::Accepted)
        return;
    const QFont chosen = FontDialog->selectedFont();
    settings_.fontName = ToCp1250(chosen.family());
    settings_.fontSize = std::clamp(chosen.pointSize(), kMinFontSize, kMaxFontSize);
    settings_.fontStyle = StyleBits(chosen);
}

void TPropertiesForm::bBrowseClick() {
    BuildDialogs();
    const QFileInfo current(eAlarmSound->text());
    if (!eAlarmSound->text().isEmpty()) {
        OpenDialog->setDirectory(current.absolutePath());
        OpenDialog->selectFile(current.fileName());
    }
    if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty())
        return;
    eAlarmSound->setText(OpenDialog->selectedFiles().constFirst());
    PlayAlarmSound();
}

void TPropertiesForm::bOKClick() {
    // A value the store refuses ends the click here: the dialog stays open and nothing
    // is applied; the error reaches the user through the general error handler.
    SaveSettings();
    if (cbAutostart->isChecked() != AutostartEnabled()) {
        const QString failed =
            SetAutostart(cbAutostart->isChecked(), QCoreApplication::applicationFilePath());
        if (!failed.isEmpty())
            throw std::runtime_error(ToCp1250(failed));
    }
    hide();
    ApplySettings();
}

void TPropertiesForm::bCancelClick() {
    LoadSettings();
    hide();
    ShowSamples();
    ApplySettings();
}

void TPropertiesForm::ModemPortChanged(int index) {
    // Read by the dialling at once, as the list shows it.
    if (index >= kDevicePortIndex) {
        settings_.modemPort = kDevicePortIndex;
        settings_.modemDevice = ToCp1250(cbModemPort->itemText(index));
    } else {
        settings_.modemPort = std::max(index, 0);
    }
}

void TPropertiesForm::SetModemDevices(const QStringList& devices) {
    const QSignalBlocker quiet(cbModemPort);
    while (cbModemPort->count() > kDevicePortIndex) cbModemPort->removeItem(kDevicePortIndex);
    cbModemPort->addItems(devices);
    // Paths are longer than "COM16": the open list shows them whole.
    cbModemPort->view()->setMinimumWidth(cbModemPort->view()->sizeHintForColumn(0) + 24);
}

void TPropertiesForm::RefreshModemDevices() {
    if (!FindSerialPorts)
        return;
    const QString stored =
        settings_.modemPort == kDevicePortIndex ? FromCp1250(settings_.modemDevice) : QString();
    SetModemDevices(ModemDeviceItems(FindSerialPorts(), stored));
    if (settings_.modemPort == kDevicePortIndex) {
        const QSignalBlocker quiet(cbModemPort);
        cbModemPort->setCurrentIndex(cbModemPort->findText(stored, Qt::MatchExactly));
    }
}

void TPropertiesForm::showEvent(QShowEvent* event) {
    RefreshModemDevices();
    QDialog::showEvent(event);
}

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
    event->ignore();
    if (event->spontaneous())
        bCancelClick();
}

}  // namespace quimb
