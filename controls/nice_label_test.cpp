/*
 * Checks the label's inline markup on three levels: the caption as stored, the text runs handed to
 * the paint engine, and the painted pixels. For the runs, RunsOf renders a label onto a
 * RecordingDevice, whose RunRecorder notes the text, font, pen colour and baseline of each run
 * instead of drawing it. The expected positions are worked out apart from the label, with
 * QFontMetrics on the same font, so no pixel widths are written into the tests.
 */
#include "controls/nice_label.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>
#include <climits>
#include <cstdlib>
#include <vector>

using namespace quimb;

namespace {

// A run of text as the label handed it to the paint engine.
struct DrawnRun {
    QString text;
    QFont font;
    QColor color;
    // As handed over by the painter: y is the baseline, not the top of the line.
    QPointF baseline;
};

// Records the text runs a widget draws, with the font and pen colour of each.
class RunRecorder : public QPaintEngine {
  public:
    // Claiming all features keeps QPainter from emulating any of them with other drawing calls.
    RunRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // QPainter does not start on an engine whose begin returns false.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // The painter flags the pen only when it has changed, so the last one is kept for the runs
    // that follow.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyPen)
            pen_ = state.pen();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // The item is valid only during this call, so its text and font are copied out.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        runs.push_back({item.text(), item.font(), pen_.color(), p});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnRun> runs;

  private:
    QPen pen_;
};

class RecordingDevice : public QPaintDevice {
  public:
    explicit RecordingDevice(int dpi) : dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RunRecorder engine;

  protected:
    // Reports a page of 2000 by 500 pixels. The millimetres follow from 25.4 to the inch, kept in
    // whole numbers: at 96 dpi the width is 508000 / 960 = 529.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return 2000;
            case PdmHeight:
                return 500;
            case PdmWidthMM:
                return 2000 * 254 / (dpi_ * 10);
            case PdmHeightMM:
                return 500 * 254 / (dpi_ * 10);
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return dpi_;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    int dpi_;
};

std::vector<DrawnRun> RunsOf(TNiceLabel& label) {
    // With the label's own dpi, fonts measure the same on the device as on the label.
    RecordingDevice device(label.logicalDpiY());
    // Paints at once through paintEvent, even on a label that was never shown. With AutoSize on,
    // this can also resize the label.
    label.render(&device);
    return device.engine.runs;
}

// An expected run: its text, its styles as letters of "biu", its colour code
// ('-' for the label's own colour) and its line.
struct Run {
    QString text;
    QString styles;
    char color;
    int line;
};

QFont StyledFont(QFont font, const QString& styles) {
    font.setBold(styles.contains('b'));
    font.setItalic(styles.contains('i'));
    font.setUnderline(styles.contains('u'));
    return font;
}

// A pixel size keeps the metrics independent of a device's dpi.
QFont LabelFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    return font;
}

// Differs from the sixteen code colours, so a run in the label's own colour cannot pass for a
// coded one.
const QColor kLabelInk(40, 90, 140);

// The label paints its text in the WindowText colour and the cells behind it in the Window colour,
// so both are fixed here.
void PrepareLabel(TNiceLabel& label) {
    label.setFont(LabelFont());
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, kLabelInk);
    palette.setColor(QPalette::Window, Qt::white);
    label.setPalette(palette);
    label.resize(600, 200);
}

int LineHeight(const QFont& font) {
    return QFontMetrics(font).height();
}

}  // namespace

// Lets a vector of Run be a test column. The macro must stand at global scope, after Run is
// complete.
Q_DECLARE_METATYPE(std::vector<Run>)

class NiceLabelTest : public QObject {
    Q_OBJECT
  private slots:
    void markup_data();
    void markup();
    void colorCodes_data();
    void colorCodes();
    void lineFeeds_data();
    void lineFeeds();
    void everyPaintStartsFromTheLabelsFont();
    void autoSizeFollowsTheCaption();
    void autoSizeRestoresItsSizeWhenPainting();
    void paintedPixelsHaveTheCodedColours();
    void penStartsAtXButLinesStartAtZero();
};

// The runs are what must be drawn, in order; lines counts line breaks plus one, so even an empty
// caption has one line. A doubled backslash in these literals is a single one in the caption.
void NiceLabelTest::markup_data() {
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<std::vector<Run>>("runs");
    QTest::addColumn<int>("lines");

    QTest::newRow("empty") << QByteArray("") << std::vector<Run>{} << 1;
    QTest::newRow("plain") << QByteArray("Plain text")
                           << std::vector<Run>{{"Plain text", "", '-', 0}} << 1;
    QTest::newRow("styles left on")
        << QByteArray("Invalid Parameter: \\b\\iWord")
        << std::vector<Run>{{"Invalid Parameter: ", "", '-', 0}, {"Word", "bi", '-', 0}} << 1;
    QTest::newRow("underline toggles off")
        << QByteArray("\\uNot\\u a valid phone number")
        << std::vector<Run>{{"Not", "u", '-', 0}, {" a valid phone number", "", '-', 0}} << 1;
    QTest::newRow("bold twice is plain")
        << QByteArray("\\b\\bplain") << std::vector<Run>{{"plain", "", '-', 0}} << 1;
    QTest::newRow("upper-case codes")
        << QByteArray("\\Bbold\\Nnext\\I it")
        << std::vector<Run>{{"bold", "b", '-', 0}, {"next", "b", '-', 1}, {" it", "bi", '-', 1}}
        << 2;
    QTest::newRow("widest line wins")
        << QByteArray("ab\\nWWWWWW\\nc")
        << std::vector<Run>{{"ab", "", '-', 0}, {"WWWWWW", "", '-', 1}, {"c", "", '-', 2}} << 3;
    // Both lines have six Ms; the first is wider only when its bold run is measured in bold.
    QTest::newRow("bold run widens the line")
        << QByteArray("MM\\bMMMM\\b\\nMMMMMM")
        << std::vector<Run>{{"MM", "", '-', 0}, {"MMMM", "b", '-', 0}, {"MMMMMM", "", '-', 1}} << 2;
    QTest::newRow("trailing line break")
        << QByteArray("one\\n") << std::vector<Run>{{"one", "", '-', 0}} << 2;
    // The backslash has no code after it, so it is dropped and the walk ends.
    QTest::newRow("trailing backslash")
        << QByteArray("abc\\") << std::vector<Run>{{"abc", "", '-', 0}} << 1;
    // The second backslash is taken as the code of the first, which is an unknown one, so both
    // vanish.
    QTest::newRow("two backslashes") << QByteArray("\\\\") << std::vector<Run>{} << 1;
    QTest::newRow("unknown code eats a character")
        << QByteArray("x\\zy") << std::vector<Run>{{"x", "", '-', 0}, {"y", "", '-', 0}} << 1;
    QTest::newRow("doubled backslash eats the next letter")
        << QByteArray("a\\\\b") << std::vector<Run>{{"a", "", '-', 0}, {"b", "", '-', 0}} << 1;
    // '9' is entry 9, red, and '<' is entry 12, blue, since the characters after '9' are ':', ';'
    // and '<'.
    QTest::newRow("colour stays until changed") << QByteArray("\\9red \\bbold\\b\\nstill\\<blue")
                                                << std::vector<Run>{{"red ", "", '9', 0},
                                                                    {"bold", "b", '9', 0},
                                                                    {"still", "", '9', 1},
                                                                    {"blue", "", '<', 1}}
                                                << 2;
    QTest::newRow("CR LF breaks the line")
        << QByteArray("one\r\ntwo") << std::vector<Run>{{"one", "", '-', 0}, {"two", "", '-', 1}}
        << 2;
    QTest::newRow("LF alone takes the byte before it")
        << QByteArray("one\ntwo") << std::vector<Run>{{"on", "", '-', 0}, {"two", "", '-', 1}} << 2;
    QTest::newRow("Windows-1250 bytes") << QByteArray("\x8a\x9e \\bKo\x9a")
                                        << std::vector<Run>{{QString::fromUtf8("Šž "), "", '-', 0},
                                                            {QString::fromUtf8("Koš"), "b", '-', 0}}
                                        << 1;
}

// What the label draws, where it draws it, and what DrawMarkup measures.
void NiceLabelTest::markup() {
    QFETCH(QByteArray, caption);
    QFETCH(std::vector<Run>, runs);
    QFETCH(int, lines);

    TNiceLabel label;
    PrepareLabel(label);
    label.SetCaption(caption.toStdString());
    const std::vector<DrawnRun> drawn = RunsOf(label);

    const int lineHeight = LineHeight(LabelFont());
    // Must hold before the loop, which indexes drawn by the count of runs.
    QCOMPARE(int(drawn.size()), int(runs.size()));
    // Doubles as the expected pen position: each run starts where its line's earlier runs ended,
    // and its width is added after the check.
    std::vector<int> lineWidths(std::size_t(lines), 0);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& want = runs[i];
        const DrawnRun& got = drawn[i];
        const QFont font = StyledFont(LabelFont(), want.styles);
        QCOMPARE(got.text, want.text);
        QCOMPARE(got.font.bold(), font.bold());
        QCOMPARE(got.font.italic(), font.italic());
        QCOMPARE(got.font.underline(), font.underline());
        QCOMPARE(got.color, want.color == '-' ? kLabelInk : MarkupColor(want.color));
        int& x = lineWidths[std::size_t(want.line)];
        QCOMPARE(qRound(got.baseline.x()), x);
        // The line height is that of the starting font, but the ascent is that of the run's own
        // styled font.
        QCOMPARE(qRound(got.baseline.y()), want.line * lineHeight + QFontMetrics(font).ascent());
        x += QFontMetrics(font).horizontalAdvance(want.text);
    }
    const int widest = *std::max_element(lineWidths.begin(), lineWidths.end());

    const MarkupExtent measured = MeasureMarkup(label.font(), &label, label.Caption());
    QCOMPARE(measured.width, widest);
    QCOMPARE(measured.height, lines * lineHeight);

    // Drawing must report the same extent as measuring. The image's pixels are never looked at, so
    // it is left unfilled.
    QImage image(600, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(LabelFont());
    const MarkupExtent drawnExtent = DrawMarkup(painter, 0, 0, label.Caption());
    QCOMPARE(drawnExtent.width, widest);
    QCOMPARE(drawnExtent.height, lines * lineHeight);
}

// Written as red, green, blue, while the label stores red in the low byte. A swapped order would
// show at once: code 1 must give (128, 0, 0), not (0, 0, 128).
void NiceLabelTest::colorCodes_data() {
    QTest::addColumn<char>("code");
    QTest::addColumn<QColor>("color");
    // Red, green, blue as they appear on screen.
    const QColor colors[16] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                               {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
                               {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                               {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i) {
        const char code = char('0' + i);
        QTest::newRow(QByteArray(1, code).constData()) << code << colors[i];
    }
}

void NiceLabelTest::colorCodes() {
    QFETCH(char, code);
    QFETCH(QColor, color);
    TNiceLabel label;
    PrepareLabel(label);
    label.SetCaption(std::string("\\") + code + "X");
    const std::vector<DrawnRun> drawn = RunsOf(label);
    QCOMPARE(int(drawn.size()), 1);
    QCOMPARE(drawn[0].color, color);
}

// A doubled backslash before n in the stored column is the two-character code, not a line feed.
void NiceLabelTest::lineFeeds_data() {
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QByteArray("a\\nb");
    QTest::newRow("two CR LF") << QByteArray("a\r\n\r\nb") << QByteArray("a\\n\\nb");
    QTest::newRow("LF loses the byte before") << QByteArray("ab\nc") << QByteArray("a\\nc");
    QTest::newRow("LF first stays") << QByteArray("\nab") << QByteArray("\nab");
    // The first LF is kept as a byte, and the second then takes it.
    QTest::newRow("LF first and second") << QByteArray("\n\nab") << QByteArray("\\nab");
    // The first LF takes the a; the second finds an LF just turned into a break, takes nothing and
    // adds its own.
    QTest::newRow("two LFs, two breaks") << QByteArray("a\n\nb") << QByteArray("\\n\\nb");
    QTest::newRow("LF last") << QByteArray("ab\n") << QByteArray("a\\n");
    QTest::newRow("no LF") << QByteArray("a\rb") << QByteArray("a\rb");
}

void NiceLabelTest::lineFeeds() {
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, stored);
    TNiceLabel label;
    label.SetCaption(given.toStdString());
    QCOMPARE(QByteArray::fromStdString(label.Caption()), stored);
}

// Styles and colour left on by one paint must not leak into the next, and the label's
// own font and colour are where each paint starts.
void NiceLabelTest::everyPaintStartsFromTheLabelsFont() {
    TNiceLabel label;
    PrepareLabel(label);
    label.SetCaption("Invalid Parameter: \\b\\i\\9Word");
    // The second round fails if the first left bold, italic or red on.
    for (int paint = 0; paint < 2; ++paint) {
        const std::vector<DrawnRun> drawn = RunsOf(label);
        QCOMPARE(int(drawn.size()), 2);
        QVERIFY(!drawn[0].font.bold());
        QVERIFY(!drawn[0].font.italic());
        QCOMPARE(drawn[0].color, kLabelInk);
        QVERIFY(drawn[1].font.bold());
        QCOMPARE(drawn[1].color, QColor(255, 0, 0));
    }

    // The codes toggle against the label's font, so in a bold label the first bold code switches
    // bold off.
    QFont bold = LabelFont();
    bold.setBold(true);
    label.setFont(bold);
    label.SetCaption("Bold \\bplain");
    const std::vector<DrawnRun> drawn = RunsOf(label);
    QCOMPARE(int(drawn.size()), 2);
    QVERIFY(drawn[0].font.bold());
    QVERIFY(!drawn[1].font.bold());
}

void NiceLabelTest::autoSizeFollowsTheCaption() {
    TNiceLabel label;
    PrepareLabel(label);
    const QFontMetrics metrics(LabelFont());
    const QSize before = label.size();
    label.SetCaption("Two\r\nlines");
    QCOMPARE(label.size(), before);  // AutoSize is off when created

    label.SetAutoSize(true);
    QCOMPARE(label.size(), QSize(metrics.horizontalAdvance("lines"), 2 * metrics.height()));

    label.SetCaption("");
    QCOMPARE(label.size(), QSize(0, metrics.height()));

    label.SetCaption("\\bWide");
    QFont bold = LabelFont();
    bold.setBold(true);
    QCOMPARE(label.width(), QFontMetrics(bold).horizontalAdvance("Wide"));

    QFont larger = LabelFont();
    larger.setPixelSize(28);
    // The font change alone must refit the label; no caption is set and nothing is painted.
    label.setFont(larger);
    // Bold is set after the label took its copy, so only the expected width uses it; in the label
    // it comes from the caption's code.
    larger.setBold(true);
    QCOMPARE(label.width(), QFontMetrics(larger).horizontalAdvance("Wide"));
    QCOMPARE(label.height(), QFontMetrics(larger).height());
}

void NiceLabelTest::autoSizeRestoresItsSizeWhenPainting() {
    TNiceLabel label;
    PrepareLabel(label);
    label.SetAutoSize(true);
    label.SetCaption("Some text");
    const QSize fitted = label.size();
    label.resize(3, 3);
    // Called for the paint alone: resizing does not refit the label, painting does.
    RunsOf(label);
    QCOMPARE(label.size(), fitted);
}

// The colour codes reach the screen in the right byte order, on the label's colour.
void NiceLabelTest::paintedPixelsHaveTheCodedColours() {
    QWidget parent;
    parent.resize(600, 200);
    QPalette white = parent.palette();
    white.setColor(QPalette::Window, Qt::white);
    parent.setPalette(white);
    // Fills the parent with white, so the colour of pixels the label leaves alone is known.
    parent.setAutoFillBackground(true);
    auto* label = new TNiceLabel(&parent);
    PrepareLabel(*label);
    QFont large = LabelFont();
    large.setPixelSize(40);
    label->setFont(large);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    label->setPalette(palette);
    label->SetCaption("\\9MMMM\\<MMMM");
    const QImage image = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where the red half ends and the blue begins, as both hold the same four letters in the same
    // font.
    const int split = QFontMetrics(large).horizontalAdvance("MMMM");
    const int lineHeight = QFontMetrics(large).height();
    // Glyph edges are blended with the background; the stems carry the colour itself.
    auto near = [](QRgb pixel, QRgb color) {
        return std::abs(qRed(pixel) - qRed(color)) < 24 &&
               std::abs(qGreen(pixel) - qGreen(color)) < 24 &&
               std::abs(qBlue(pixel) - qBlue(color)) < 24;
    };
    auto count = [&](int from, int to, QRgb color) {
        int n = 0;
        for (int y = 0; y < lineHeight; ++y)
            for (int x = from; x < to; ++x) n += near(image.pixel(x, y), color);
        return n;
    };
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb background = qRgb(10, 200, 30);
    QVERIFY(count(0, split, red) > 50);
    QCOMPARE(count(0, split, blue), 0);
    QVERIFY(count(split, 2 * split, blue) > 50);
    QCOMPARE(count(split, 2 * split, red), 0);
    // The text cells are filled with the label's colour, and nothing else is.
    QVERIFY(count(0, 2 * split, background) > 50);
    // To the right of the text the label paints nothing, so the parent's white shows through.
    QCOMPARE(count(2 * split, 3 * split, background), 0);
    QCOMPARE(image.pixel(5, lineHeight + 5), qRgb(255, 255, 255));
}

// The pen starts where it is told, but a line break returns it to the left edge.
void NiceLabelTest::penStartsAtXButLinesStartAtZero() {
    QImage image(400, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(LabelFont());
    const QFontMetrics metrics(LabelFont());
    // The first line ends at 50 plus the width of ab. The second starts at 0, and abc stays short
    // of that, so the first sets the width. The extent counts from the origin: 10 above plus two
    // lines.
    const MarkupExtent extent = DrawMarkup(painter, 50, 10, "ab\\nabc");
    QCOMPARE(extent.width, 50 + metrics.horizontalAdvance("ab"));
    QCOMPARE(extent.height, 10 + 2 * metrics.height());
}

QTEST_MAIN(NiceLabelTest)
#include "nice_label_test.moc"
