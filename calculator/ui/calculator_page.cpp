/*
 * Builds the calculator panel, lays it out and stands between the widgets and the calculator
 * engine. Clicks, typed keys, menu choices and grid actions are passed to calc_, mostly through
 * Guarded, which puts an exception off to the event loop. The engine answers through host methods
 * such as StackChanged and HexModeChanged, which bring the toggles, the enabled keys, the grid and
 * the screen readers up to date. Each button keeps a design rectangle that Place scales to the
 * current size. Rows count from e at the top and registers from X, so a row becomes register 7 -
 * row on its way to the engine.
 */
#include "calculator/ui/calculator_page.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "calculator/ui/calculator_accessible.h"
#include "calculator/ui/calculator_grid.h"
#include "controls/toggle_button_accessible.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

using Face = TCalcButton::Face;
using Picture = TCalcButton::Picture;

// Font sizes of the pad at the designed size, in pixels.
constexpr int kDigitPx = 19;     // digits, point, sign
constexpr int kOperatorPx = 16;  // + - × ÷, 1/x, root, square, x!
constexpr int kPiPx = 21;
constexpr int kEnterPx = 13;
constexpr int kHexPx = 15;
constexpr int kSmallPx = 11;  // everything else
// The grid's texts: labels 13 points bold, values 10 points, as pixels at 96 dpi.
constexpr double kLabelPx = 13 * 96 / 72.0;
// This comes to 13.33 pixels, and the labels to 17.33. Rounding waits until the scale is applied,
// so at scale 1.5 the sizes are 20 and 26.
constexpr double kValuePx = 10 * 96 / 72.0;
// Left indent at the designed size; the right side gets half of it.
constexpr double kTextIndent = 4;

// The size is the grid's own sizeHint; change both together, or the grid gets more or less than
// its minimum at the designed size.
const QRect kGridDesign(4, 4, 209, 237);

// Labels of registers 0 (X) to 7 (e); r and ø are the radius and angle the polar
// conversion leaves in X and Y.
const char16_t* const kCalcRegisterLabels[8] = {u"X r", u"Y \u00F8", u"Z", u"a",
                                                u"b",   u"c",        u"d", u"e"};

// Fields not named here keep the defaults of Face. Power and the Enter key start from this and add
// their picture afterwards.
Face Text(const QString& caption, int px, bool bold = false, bool italic = false) {
    Face f;
    f.caption = caption;
    f.pixelSize = px;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// The caption is the base alone, so a key made this way needs an entry in SpokenName: without one,
// CalcExp would be read out as "e".
Face Power(const QString& base, const QString& exponent, int px) {
    Face f = Text(base, px, true);
    f.picture = Picture::Power;
    f.exponent = exponent;
    return f;
}

// What a screen reader says for a key: what it does, where its caption is a sign or a
// raised exponent that speech would lose; digits and letters say themselves.
QString SpokenName(const char* button, const QString& caption) {
    // Keyed by the object name given to AddButton; a button renamed there but not here falls back
    // to its caption. The macro only marks the texts for translation. The table is built once,
    // while the translation is made at each lookup, in the language installed by then.
    static const std::pair<const char*, const char*> names[] = {
        {"CalcLog", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "logarithm")},
        {"CalcAntiLog", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "ten to the power x")},
        {"CalcLn", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "natural logarithm")},
        {"CalcExp", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "e to the power x")},
        {"CalculatorHelpButton", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "help")},
        {"CalcInvTrig", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "inverse trigonometric")},
        {"CalcSin", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "sine")},
        {"CalcCos", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "cosine")},
        {"CalcTan", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "tangent")},
        {"CalcPR", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "polar to rectangular")},
        {"CalcRP", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "rectangular to polar")},
        {"CalcRad", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "radians")},
        {"CalcInv", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "one over x")},
        {"CalcSqrt", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "square root")},
        {"CalcSqr", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "x squared")},
        {"CalcPi", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "pi")},
        {"CalcFac", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "factorial")},
        {"CalcHex", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "hexadecimal")},
        {"CalcAnd", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "and")},
        {"CalcOr", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "or")},
        {"CalcXor", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "exclusive or")},
        {"CalcNot", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "not")},
        {"CalcLeft", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "shift left")},
        {"CalcRight", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "shift right")},
        {"CalcPoint", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "point")},
        {"CalcSign", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "change sign")},
        {"CalcEnter", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "enter")},
        {"CalcRoll", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "roll down")},
        {"CalcKilo", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "kilo")},
        {"CalcMega", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "mega")},
        {"CalcGiga", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "giga")},
        {"CalcTera", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "tera")},
        {"CalcMilli", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "milli")},
        {"CalcMicro", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "micro")},
        {"CalcNano", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "nano")},
        {"CalcPico", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "pico")},
        {"CalcEng", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "engineering")},
        {"CalcRaise", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "y to the power x")},
        {"CalcDiv", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "divide")},
        {"CalcMult", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "multiply")},
        {"CalcMinus", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "minus")},
        {"CalcPlus", QT_TRANSLATE_NOOP("quimb::TCalculatorPage", "plus")},
    };
    // The characters are compared, not the pointers, because the names of the digit and letter
    // keys are put together at run time. Those keys have no entry and get their caption back.
    for (const auto& [object, spoken] : names)
        if (std::strcmp(object, button) == 0)
            return QCoreApplication::translate("quimb::TCalculatorPage", spoken);
    return caption;
}

// The locale's decimal separator as the calculator's 8-bit character; "." when the
// locale's is not one Windows-1250 character.
char LocaleSeparator() {
    // A '?' is taken as a failed conversion and refused, like a separator of two characters; a
    // comma passes and is returned as ','.
    const std::string sep = ToCp1250(QLocale::system().decimalPoint());
    return sep.size() == 1 && sep[0] != '?' ? sep[0] : '.';
}

}  // namespace

// The order matters: grid, buttons and menu are built first and only then does the engine get this
// page as its host, since the host methods use the toggles, the two button lists and the grid. The
// calculator is held by reference and must outlive the page, whose destructor still calls it.
TCalculatorPage::TCalculatorPage(Calculator& calc, QWidget* parent) : QWidget(parent), calc_(calc) {
    setObjectName(QStringLiteral("CalculatorPanel"));
    InstallToggleButtonAccessibility();
    grid_ = CalculatorGrid = new TCalculatorGrid(this);
    CalculatorGrid->setToolTip(tr("DIGITRON ZAUSTAVLJEN"));
    CalculatorGrid->setAccessibleName(tr("DIGITRON"));
    BuildButtons();
    BuildMenu();
    // Gives the grid the default colour until the caller applies the user's settings.
    ApplySettings(UserSettings{});

    calc_.DecimalSeparator = LocaleSeparator();
    // The last row, 7, is X.
    calc_.SelectedRow = TCalculatorGrid::RowCount - 1;
    calc_.SetHost(this);
    // The start state: decimal mode with the hex keys off, everything drawn once.
    calc_.CalcHexClick();
    // Later sizes come through resizeEvent; this places the children for the size the page has
    // now.
    Place();
}

// The page does not own the calculator, which may live on; without this it would keep a pointer to
// a destroyed host.
TCalculatorPage::~TCalculatorPage() {
    calc_.SetHost(nullptr);
}

QSize TCalculatorPage::sizeHint() const {
    return {DesignWidth, DesignHeight};
}

QSize TCalculatorPage::minimumSizeHint() const {
    return {DesignWidth, DesignHeight};
}

// The smaller factor, so that text still fits the tighter direction: a page twice as wide but of
// normal height keeps a font scale of 1.0.
double TCalculatorPage::FontScale() const {
    return std::min(scaleX_, scaleY_);
}

// The hint is the source text, marked by the callers and translated here. It may be empty but not
// null, as its first character is read. A key without a caption, such as roll down, offers its tip
// as the spoken name, though an entry in SpokenName wins over both. The rectangle is only stored
// here; Place gives the button its geometry.
TCalcButton* TCalculatorPage::AddButton(const char* name, QRect design, const Face& face,
                                        const char* hint) {
    auto* button = new TCalcButton(this, name, face);
    const QString tip = *hint ? tr(hint) : QString();
    if (!tip.isEmpty())
        button->setToolTip(tip);
    button->setAccessibleName(SpokenName(name, face.caption.isEmpty() ? tip : face.caption));
    button->setAccessibleDescription(tip);
    buttons_.push_back({button, design});
    return button;
}

// Three local helpers make the keys: key sends one character to the engine, function calls one
// engine method, and toggle makes a checkable button that its caller still has to connect. A
// toggle left unconnected would flip on screen without the engine knowing.
void TCalculatorPage::BuildButtons() {
    // Buttons that send a key to the engine.
    const auto key = [this](const char* name, QRect design, const Face& face, const char* hint,
                            char tag) {
        TCalcButton* b = AddButton(name, design, face, hint);
        // CalcClick reads the tag at the time of the click; it is the only thing the engine learns
        // about which key was pressed.
        b->Tag = tag;
        connect(b, &TCalcButton::clicked, this, [this, b] { CalcClick(b); });
        return b;
    };
    // Buttons with a handler of their own; Alt and a letter click them from the keyboard.
    const auto function = [this](const char* name, QRect design, const Face& face, const char* hint,
                                 QKeyCombination shortcut,
                                 std::function<void(Calculator&)> handler) {
        TCalcButton* b = AddButton(name, design, face, hint);
        // A shortcut may serve one button only: Qt treats two equal ones in a window as ambiguous
        // and clicks neither.
        b->setShortcut(QKeySequence(shortcut));
        // The handler travels as a std::function: with the sanitizers on, GCC 12 builds a
        // closure holding `this` beside a raw pointer to member function wrongly.
        connect(b, &TCalcButton::clicked, this,
                [this, handler] { Guarded([this, &handler] { handler(calc_); }); });
        return b;
    };
    const auto toggle = [this](const char* name, QRect design, const Face& face, const char* hint) {
        TCalcButton* b = AddButton(name, design, face, hint);
        // A checkable button flips before it emits clicked, so the handlers find the new state in
        // isChecked and in the signal's argument.
        b->setCheckable(true);
        return b;
    };
    const auto alt = [](Qt::Key k) { return QKeyCombination(Qt::AltModifier, k); };

    // Top row.
    CalcLog = function("CalcLog", {220, 4, 29, 22}, Text("log x", kSmallPx),
                       QT_TR_NOOP("LOGARITAM(x)"), alt(Qt::Key_L), &Calculator::CalcLogClick);
    CalcAntiLog =
        function("CalcAntiLog", {252, 4, 29, 22}, Power("10", "x", kSmallPx),
                 QT_TR_NOOP("ANTILOGARITAM(x)"), alt(Qt::Key_A), &Calculator::CalcAntiLogClick);
    CalcLn = function("CalcLn", {284, 4, 29, 22}, Text("ln x", kSmallPx),
                      QT_TR_NOOP("Natural Log (x)"), alt(Qt::Key_N), &Calculator::CalcLnClick);
    CalcExp = function("CalcExp", {316, 4, 29, 22}, Power("e", "x", kSmallPx),
                       QT_TR_NOOP("PRIRODNI ANTILOGARITAM (x)"), alt(Qt::Key_E),
                       &Calculator::CalcExpClick);
    CalculatorHelpButton = AddButton("CalculatorHelpButton", {348, 4, 33, 22}, Text("?", kSmallPx),
                                     QT_TR_NOOP("POMOC  (F1)"));
    CalculatorHelpButton->setEnabled(false);  // until the main window gives it the help
    connect(CalculatorHelpButton, &TCalcButton::clicked, this, &TCalculatorPage::HelpButtonClick);

    // Trigonometry row.
    CalcInvTrig = toggle("CalcInvTrig", {220, 28, 21, 22}, Text("inv", kSmallPx, false, true),
                         QT_TR_NOOP("INVERZNA TRIG.FUNKCIJA"));
    CalcInvTrig->setShortcut(QKeySequence(alt(Qt::Key_I)));
    // Connected to clicked, not toggled, so that ShowToggles can set the button without writing
    // back to the engine. Only the flag is stored; no engine method is called here or for the
    // radians toggle.
    connect(CalcInvTrig, &TCalcButton::clicked, this,
            [this](bool down) { calc_.InverseTrig = down; });
    CalcSin = function("CalcSin", {244, 28, 21, 22}, Text("sin", kSmallPx), QT_TR_NOOP("sin (x)"),
                       alt(Qt::Key_S), &Calculator::CalcSinClick);
    CalcCos = function("CalcCos", {268, 28, 21, 22}, Text("cos", kSmallPx), QT_TR_NOOP("cos (x)"),
                       alt(Qt::Key_C), &Calculator::CalcCosClick);
    CalcTan = function("CalcTan", {292, 28, 21, 22}, Text("tan", kSmallPx), QT_TR_NOOP("tan (x)"),
                       alt(Qt::Key_T), &Calculator::CalcTanClick);
    // The two conversions use X and O because Alt+P belongs to pi and Alt+R to radians.
    CalcPR = function("CalcPR", {316, 27, 21, 22}, Text("x,y", kSmallPx),
                      QT_TR_NOOP("Polar (r,\u00F8) to Rectangular (x,y) co-ordinates"),
                      alt(Qt::Key_X), &Calculator::CalcPRClick);
    CalcRP = function("CalcRP", {340, 27, 21, 22}, Text(QString::fromUtf8("r,\u00F8"), kSmallPx),
                      QT_TR_NOOP("Rectangular (x,y) to Polar (r,\u00F8) co-ordinates"),
                      alt(Qt::Key_O), &Calculator::CalcRPClick);
    CalcRad = toggle("CalcRad", {364, 28, 17, 22}, Text("R", kSmallPx, false, true),
                     QT_TR_NOOP("RADIANI"));
    CalcRad->setShortcut(QKeySequence(alt(Qt::Key_R)));
    connect(CalcRad, &TCalcButton::clicked, this, [this](bool down) { calc_.Radians = down; });

    // Function row.
    CalcInv = function("CalcInv", {220, 52, 33, 22}, Text("1/x", kOperatorPx, true),
                       QT_TR_NOOP("Inverzno"), alt(Qt::Key_1), &Calculator::CalcInvClick);
    CalcSqrt = function(
        "CalcSqrt", {256, 52, 33, 22}, Text(QString::fromUtf8("\u221A"), kOperatorPx, true),
        QT_TR_NOOP("KVADRATNI KOREN (x)"), alt(Qt::Key_Q), &Calculator::CalcSqrtClick);
    CalcSqr = function("CalcSqr", {292, 52, 33, 22},
                       Text(QString::fromUtf8("x\u00B2"), kOperatorPx, true),
                       QT_TR_NOOP("KVADRAT (x)"), alt(Qt::Key_2), &Calculator::CalcSqrClick);
    CalcPi = function("CalcPi", {328, 52, 25, 22}, Text(QString::fromUtf8("\u03C0"), kPiPx, true),
                      QT_TR_NOOP("Pi LUDOLFOV BROJ"), alt(Qt::Key_P), &Calculator::CalcPiClick);
    CalcFac = function("CalcFac", {356, 52, 25, 22}, Text("x!", kOperatorPx, true),
                       QT_TR_NOOP("FAKTORIAL (x)"), alt(Qt::Key_F), &Calculator::CalcFacClick);

    // Hex block.
    CalcHex = toggle("CalcHex", {220, 80, 41, 37}, Text("Hex", kHexPx, true, true),
                     QT_TR_NOOP("HEKSA-DECIMALNI MOD"));
    // Goes to the page's own method, which copies the button's state to the engine before calling
    // it.
    connect(CalcHex, &TCalcButton::clicked, this, &TCalculatorPage::CalcHexClick);
    // Pointers to the members let one loop create each key and store it: i = 0 gives CalcA at x
    // 264 with tag 'A', i = 5 gives CalcF at x 364 with tag 'F'.
    TCalcButton** letters[6] = {&CalcA, &CalcB, &CalcC, &CalcD, &CalcE, &CalcF};
    // Steps of 20 with keys 17 wide leave gaps of 3; the logic and shift keys below reuse the same
    // positions.
    const int blockX[6] = {264, 284, 304, 324, 344, 364};
    for (int i = 0; i < 6; ++i) {
        const char letter = char('A' + i);
        const std::string name = std::string("Calc") + letter;
        *letters[i] = key(name.c_str(), {blockX[i], 80, 17, 17},
                          Text(QString(QChar(letter)), kSmallPx, true), "", letter);
    }
    CalcAnd = key("CalcAnd", {blockX[0], 100, 17, 17}, Text("&", kSmallPx),
                  QT_TR_NOOP("KOMANDA (I) (AND)"), '&');
    CalcOr = key("CalcOr", {blockX[1], 100, 17, 17}, Text("|", kSmallPx),
                 QT_TR_NOOP("KOMANDA (ILI)(OR)"), '|');
    // The caption is ^ but the tag is a backslash, because '^' is the tag of CalcRaise and the
    // engine could not tell the two apart.
    CalcXor = key("CalcXor", {blockX[2], 100, 17, 17}, Text("^", kSmallPx),
                  QT_TR_NOOP("KOMANDA Exclusive(ILI)OR"), '\\');
    CalcNot = key("CalcNot", {blockX[3], 100, 17, 17}, Text("~", kSmallPx),
                  QT_TR_NOOP("KOMANDA (NE)(NOT)"), '~');
    CalcLeft = key("CalcLeft", {blockX[4], 100, 17, 17}, Text("<<", kSmallPx),
                   QT_TR_NOOP("Shift Left"), '<');
    CalcRight = key("CalcRight", {blockX[5], 100, 17, 17}, Text(">>", kSmallPx),
                    QT_TR_NOOP("Shift Right"), '>');

    // Digit block.
    const int digitX[3] = {220, 248, 276};
    const int digitY[4] = {124, 148, 172, 196};
    for (int d = 0; d <= 9; ++d) {
        // Puts 7, 8 and 9 in the top row. For 7, col = 6 % 3 = 0 and row = 2 - 6 / 3 = 0, so it
        // sits at 220, 124; 5 gives col 1 and row 1, at 248, 148. Zero is handled apart, since d -
        // 1 would be negative, and goes to the left of the bottom row.
        const int col = d == 0 ? 0 : (d - 1) % 3;
        const int row = d == 0 ? 3 : 2 - (d - 1) / 3;
        const std::string name = "Calc" + std::to_string(d);
        CalcDigits[d] = key(name.c_str(), {digitX[col], digitY[row], 25, 22},
                            Text(QString::number(d), kDigitPx, true), "", char('0' + d));
    }
    CalcPoint = key("CalcPoint", {248, 196, 25, 22}, Text(".", kDigitPx, true), "", '.');
    // The tag is 'S' because '-' is already the tag of the subtraction key.
    CalcSign =
        key("CalcSign", {276, 196, 25, 22}, Text(QString::fromUtf8("\u00B1"), kDigitPx, true),
            QT_TR_NOOP("NEGATIVNOST"), 'S');
    // AddButton translates hints but not captions, so this one is translated here.
    Face enter = Text(tr("UNOS"), kEnterPx, true);
    enter.picture = Picture::EnterArrow;
    // Tag 13 is the carriage return that FormKeyPress sends for Return and Enter, so a click and
    // the key are the same to the engine.
    CalcEnter =
        key("CalcEnter", {220, 220, 57, 22}, enter, QT_TR_NOOP("PRITISNUTI (IZMEDJU BROJEVA)"), 13);
    Face roll;
    roll.picture = Picture::RollDown;
    CalcRoll = function("CalcRoll", {280, 220, 21, 22}, roll, QT_TR_NOOP("Roll Down"),
                        alt(Qt::Key_D), &Calculator::CalcRollClick);

    // Prefix block.
    CalcKilo = key("CalcKilo", {308, 124, 17, 22}, Text("k", kSmallPx), QT_TR_NOOP("kilo"), 'k');
    // Case matters in these tags: 'M' is mega and 'm' is milli, so they must not be folded to one
    // case.
    CalcMega = key("CalcMega", {308, 148, 17, 22}, Text("M", kSmallPx), QT_TR_NOOP("Mega"), 'M');
    CalcGiga = key("CalcGiga", {308, 172, 17, 22}, Text("G", kSmallPx), QT_TR_NOOP("Giga"), 'G');
    CalcTera = key("CalcTera", {308, 196, 17, 22}, Text("T", kSmallPx), QT_TR_NOOP("Tera"), 'T');
    CalcMilli = key("CalcMilli", {328, 124, 17, 22}, Text("m", kSmallPx), QT_TR_NOOP("milli"), 'm');
    // The caption's sign is not ASCII; the tag is the plain letter u.
    CalcMicro = key("CalcMicro", {328, 148, 17, 22}, Text(QString::fromUtf8("\u00B5"), kSmallPx),
                    QT_TR_NOOP("micro"), 'u');
    CalcNano = key("CalcNano", {328, 172, 17, 22}, Text("n", kSmallPx), QT_TR_NOOP("nano"), 'n');
    CalcPico = key("CalcPico", {328, 196, 17, 22}, Text("p", kSmallPx), QT_TR_NOOP("pico"), 'p');
    CalcEng = toggle("CalcEng", {308, 220, 37, 22}, Text("Eng", kSmallPx, false, true),
                     QT_TR_NOOP("INZENJERSKA OZNAKA"));
    CalcEng->setShortcut(QKeySequence(alt(Qt::Key_G)));
    // Like Hex, this goes through a method of the page that stores the flag first.
    connect(CalcEng, &TCalcButton::clicked, this, &TCalculatorPage::CalcEngClick);

    // Operator column.
    CalcRaise = key("CalcRaise", {352, 124, 29, 22}, Power("y", "x", kEnterPx),
                    QT_TR_NOOP("Raise Y to power X"), '^');
    CalcDiv = key("CalcDiv", {352, 148, 29, 22},
                  Text(QString::fromUtf8("\u00F7"), kOperatorPx, true), QT_TR_NOOP("Y / X"), '/');
    CalcMult = key("CalcMult", {352, 172, 29, 22},
                   Text(QString::fromUtf8("\u00D7"), kOperatorPx, true), QT_TR_NOOP("Y * X"), '*');
    CalcMinus = key("CalcMinus", {352, 196, 29, 22}, Text("-", kOperatorPx, true),
                    QT_TR_NOOP("Y - X"), '-');
    CalcPlus =
        key("CalcPlus", {352, 220, 29, 22}, Text("+", kOperatorPx, true), QT_TR_NOOP("Y + X"), '+');

    // HexModeChanged switches these two lists. Digits, point, sign, Enter, roll down, the four
    // basic operators and Hex itself are in neither, so the mode leaves them enabled. A new key
    // that makes sense in one mode only has to be added to its list; a key in both would follow
    // the decimal one, which is set last.
    hexButtons_ = {CalcA,   CalcB,  CalcC,   CalcD,   CalcE,    CalcF,
                   CalcAnd, CalcOr, CalcXor, CalcNot, CalcLeft, CalcRight};
    decimalButtons_ = {CalcKilo, CalcMega,    CalcGiga, CalcTera,    CalcMilli, CalcMicro, CalcNano,
                       CalcPico, CalcEng,     CalcRad,  CalcInvTrig, CalcSin,   CalcCos,   CalcTan,
                       CalcLog,  CalcAntiLog, CalcLn,   CalcExp,     CalcPR,    CalcRP,    CalcInv,
                       CalcSqrt, CalcSqr,     CalcPi,   CalcFac,     CalcRaise};
}

// Built once and reused for every popup. The page owns the menu, and the menu its actions, through
// their Qt parents.
void TCalculatorPage::BuildMenu() {
    pmCalculator = new QMenu(this);
    pmCalculator->setObjectName(QStringLiteral("pmCalculator"));
    CalcMenuRecall = pmCalculator->addAction(tr("PONOVI POZIV"));
    CalcMenuRecall->setObjectName(QStringLiteral("CalcMenuRecall"));
    pmCalculator->setDefaultAction(CalcMenuRecall);  // drawn in bold
    pmCalculator->addSeparator()->setObjectName(QStringLiteral("N1"));
    CalcMenuCopy = pmCalculator->addAction(tr("KOPIRAJ X"));
    CalcMenuCopy->setObjectName(QStringLiteral("CalcMenuCopy"));
    CalcMenuPaste = pmCalculator->addAction(tr("NALEPI X"));
    CalcMenuPaste->setObjectName(QStringLiteral("CalcMenuPaste"));
    // Recall shares the double click's slot, which reads the selected row when it runs. A right
    // click selects its row before the menu opens, so the row recalled is the one clicked.
    connect(CalcMenuRecall, &QAction::triggered, this, &TCalculatorPage::CalculatorGridDblClick);
    connect(CalcMenuCopy, &QAction::triggered, this, &TCalculatorPage::CalcMenuCopyClick);
    connect(CalcMenuPaste, &QAction::triggered, this, &TCalculatorPage::CalcMenuPasteClick);
}

// ---- Layout ---------------------------------------------------------------------

void TCalculatorPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

// Works from the design rectangles each time, not from the current geometry, so rounding errors do
// not add up over many resizes.
void TCalculatorPage::Place() {
    scaleX_ = width() / double(DesignWidth);
    scaleY_ = height() / double(DesignHeight);
    // Edges are scaled, not sizes, so that neighbours stay neighbours at any size.
    const auto scaled = [this](const QRect& d) {
        const int left = int(std::lround(d.left() * scaleX_));
        const int top = int(std::lround(d.top() * scaleY_));
        // Left plus width is used because QRect::right() is one less than the true edge. At scale
        // 1.5 a key at 220 with width 29 runs from 330 to round(373.5) = 374 and is 44 wide.
        const int right = int(std::lround((d.left() + d.width()) * scaleX_));
        const int bottom = int(std::lround((d.top() + d.height()) * scaleY_));
        return QRect(left, top, right - left, bottom - top);
    };
    const double fontScale = FontScale();
    grid_->setGeometry(scaled(kGridDesign));
    grid_->SetScale(fontScale);
    for (const Placement& p : buttons_) {
        p.button->setGeometry(scaled(p.design));
        p.button->SetScale(fontScale);
    }
}

// ---- Wiring ---------------------------------------------------------------------

void TCalculatorPage::SetHelpHandler(std::function<void()> handler) {
    // An empty handler is allowed and disables the button again.
    onHelp_ = std::move(handler);
    CalculatorHelpButton->setEnabled(bool(onHelp_));
}

void TCalculatorPage::ApplySettings(const UserSettings& settings) {
    grid_->SetColour(settings.colourCalculator);
}

void TCalculatorPage::HelpButtonClick() {
    // Calling an empty std::function throws, hence the test, even though the button is disabled
    // without a handler.
    if (onHelp_)
        onHelp_();
}

// The action runs at once, before this returns, so callers may capture their locals by reference.
// After a fault the caller carries on as if the action had ended; the exception_ptr keeps the
// exception alive until the queued call throws it again. That call is bound to the page, so Qt
// drops it if the page is destroyed first.
void TCalculatorPage::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        // The engine has already repainted what the fault left; the message follows from
        // the event loop, where the general error handler catches it.
        const std::exception_ptr fault = std::current_exception();
        QMetaObject::invokeMethod(
            this, [fault] { std::rethrow_exception(fault); }, Qt::QueuedConnection);
    }
}

// ---- Keys -------------------------------------------------------------------------

bool TCalculatorPage::FormKeyPress(const QKeyEvent* event) {
    // Returns true when the key was taken and false when it should travel on, as keyPressEvent
    // then lets it.
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Alt and the logo key make no characters: Alt with a letter clicks a function button.
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event->key();
    // Collects what the engine is to be sent, in its 8-bit characters; Backspace, Return and
    // Escape become their ASCII codes.
    std::string chars;
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;  // the focus moves
        case Qt::Key_Backspace:
            chars = "\b";
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chars = "\r";
            break;
        case Qt::Key_Escape:
            chars = "\x1B";
            break;
        default:
            // Ctrl with a letter becomes a control code from 1 to 26: Ctrl+C gives 3, the code the
            // menu's copy sends too.
            if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
                // Paste is a call of its own, as in the menu, and not code 22 sent as a key.
                if (key == Qt::Key_V) {
                    Guarded([this] { calc_.CalcPaste(); });
                    return true;
                }
                chars = char(key - Qt::Key_A + 1);
                break;
            }
            // Keys such as the arrows and function keys carry no text and are left to others.
            QString text = event->text();
            if (text.isEmpty())
                return false;
            // The separator key of the user's locale types the decimal point.
            const QString separator = FromCp1250(std::string(1, calc_.DecimalSeparator));
            // With a comma as the separator, a typed "," reaches the engine as "."; the point key
            // works as well. With "." there is nothing to replace.
            if (separator != QLatin1String("."))
                text.replace(separator, QStringLiteral("."));
            chars = ToCp1250(text);
            break;
    }
    // The whole loop is one guarded action: if a character faults, the rest of the text is not
    // sent.
    Guarded([this, &chars] {
        for (char c : chars) calc_.CalcKey(c);
    });
    // Taken even when the engine faulted, so that no parent handles the same key again.
    return true;
}

// Keys the grid ignored arrive here too, since the grid is a child of the page. What is not taken
// goes to QWidget, which ignores it and so passes it to the parent.
void TCalculatorPage::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyPress(event))
        QWidget::keyPressEvent(event);
}

// ---- Buttons ----------------------------------------------------------------------

void TCalculatorPage::CalcClick(const TCalcButton* button) {
    const char tag = button->Tag;
    Guarded([this, tag] { calc_.CalcKey(tag); });
}

// The button has flipped by now. The mode is stored first, so that the engine's method of the same
// name finds it already set.
void TCalculatorPage::CalcHexClick() {
    calc_.HexMode = CalcHex->isChecked();
    Guarded([this] { calc_.CalcHexClick(); });
}

// The same order as for Hex: the flag first, then the engine's method.
void TCalculatorPage::CalcEngClick() {
    calc_.EngDisplay = CalcEng->isChecked();
    Guarded([this] { calc_.CalcEngClick(); });
}

// ---- The calculator's host ----------------------------------------------------------

void TCalculatorPage::ShowToggles() {
    // setChecked does not emit clicked, so bringing the toggles into line does not run their
    // handlers and call the engine again from inside its own notification.
    CalcHex->setChecked(calc_.HexMode);
    CalcEng->setChecked(calc_.EngDisplay);
    CalcRad->setChecked(calc_.Radians);
    CalcInvTrig->setChecked(calc_.InverseTrig);
}

// The toggles are refreshed with each stack change, so a mode changed other than by its button
// shows as well. update() only schedules a paint, and several calls before that paint come to one.
void TCalculatorPage::StackChanged() {
    // Copy takes what the X cell shows; it may come before the repaint does.
    calc_.CalcCellText(regX);
    ShowToggles();
    grid_->update();
    NotifyStackChanged(grid_);
}

// The two loops set opposite states. A disabled key loses its Alt shortcut too, but typed
// characters still reach the engine through FormKeyPress. The notice is needed because the mode is
// part of what screen readers are told.
void TCalculatorPage::HexModeChanged() {
    for (TCalcButton* b : hexButtons_) b->setEnabled(calc_.HexMode);
    for (TCalcButton* b : decimalButtons_) b->setEnabled(!calc_.HexMode);
    NotifyStackChanged(grid_);
}

// The text goes out with the separator the engine gave it; the change to "." is made on the way
// in, by ClipboardText.
void TCalculatorPage::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(FromCp1250(text));
}

// No value means that the clipboard holds no text; an empty text comes back as an empty string.
std::optional<std::string> TCalculatorPage::ClipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return std::nullopt;
    QString text = data->text();
    // A copied X carries the locale's separator; it pastes back as the point key.
    const QString separator = FromCp1250(std::string(1, calc_.DecimalSeparator));
    if (separator != QLatin1String("."))
        text.replace(separator, QStringLiteral("."));
    return ToCp1250(text);
}

// ---- The stack display ----------------------------------------------------------------

void TCalculatorPage::CalculatorGridDrawCell(QPainter& painter, int col, int row,
                                             const QRect& rect) {
    // Row 0 is register 7 (e) and row 7 is register 0 (X). Both the labels and the engine's texts
    // are looked up by register.
    const int reg = TCalculatorGrid::RowCount - 1 - row;
    const double scale = grid_->Scale();
    QFont font(CalcSymbolFamily());
    double px;
    QString text;
    if (col == 0) {
        px = kLabelPx * scale;
        font.setBold(true);
        text = QString::fromUtf16(kCalcRegisterLabels[reg]);
    } else {
        px = kValuePx * scale;
        // Among the values only X is drawn in bold.
        font.setBold(reg == regX);
        text = FromCp1250(calc_.CalcCellText(reg));
    }
    // Qt accepts only pixel sizes above zero, and at a very small scale the rounding could give 0.
    font.setPixelSize(std::max(1, int(std::lround(px))));
    const int indent = int(std::lround(kTextIndent * scale));
    // At scale 1 the text keeps 4 pixels free on the left and 2 on the right.
    const QRect area = rect.adjusted(indent, 0, -indent / 2, 0);
    // A long number is drawn smaller rather than cut off.
    const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
    // Text 200 wide at 13 pixels in an area of 160 gives 13 * 160 / 200 = 10.4, taken down to 10,
    // since rounding up could overrun the cell. An area with no width left is skipped, as it would
    // give no usable size.
    if (wide > area.width() && area.width() > 0)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * area.width() / wide))));
    // The pen is left as the grid set it, so the text takes the ink of its cell.
    painter.setFont(font);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// Any button selects the row, in the label column as well, so the column is not used. The
// selection comes before the menu, whose recall depends on it.
void TCalculatorPage::CalculatorGridMouseDown(Qt::MouseButton button, int, int row,
                                              QPoint globalPos) {
    grid_->SelectRow(row);
    if (button == Qt::RightButton)
        OpenMenu(globalPos);
}

// popup returns at once; the chosen action arrives later, from the event loop.
void TCalculatorPage::OpenMenu(QPoint globalPos) {
    pmCalculator->popup(globalPos);
}

// Serves the double click and the menu's recall. Neither passes a row, so it is taken from the
// selection.
void TCalculatorPage::CalculatorGridDblClick() {
    const int reg = TCalculatorGrid::RowCount - 1 - grid_->Row();
    Guarded([this, reg] { calc_.CalcRecall(reg); });
}

// Both indices are turned round: a drag from row 2 to row 5 moves register 5 to register 2. The
// grid has adjusted the selected row before this call.
void TCalculatorPage::CalculatorGridRowMoved(int fromIndex, int toIndex) {
    const int last = TCalculatorGrid::RowCount - 1;
    Guarded([this, fromIndex, toIndex, last] {
        calc_.CalcMoveRegister(last - fromIndex, last - toIndex);
    });
}

// 3 is what Ctrl+C sends through FormKeyPress, so the menu and the key take the same path in the
// engine.
void TCalculatorPage::CalcMenuCopyClick() {
    Guarded([this] { calc_.CalcKey(3); });
}

// The same call as Ctrl+V makes.
void TCalculatorPage::CalcMenuPasteClick() {
    Guarded([this] { calc_.CalcPaste(); });
}

}  // namespace quimb
