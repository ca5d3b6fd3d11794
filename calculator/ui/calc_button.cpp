/*
 * Paints the keys of the calculator pad and chooses a font family that can show their signs.
 * SetScale derives the key's font from its Face and the page's scale, and paintEvent shrinks a
 * copy of it when the caption is too wide. The style supplies only the bevel; caption, exponent
 * and triangles are drawn here, centred on the same rectangle.
 */
#include "calculator/ui/calc_button.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <cmath>

namespace quimb {

namespace {

// A single missing sign rules the family out. The size of 12 has no bearing on the answer, which
// is about glyphs and not widths.
bool HasPadSigns(const QString& family) {
    const QFontMetricsF metrics(QFont(family, 12));
    for (char32_t sign : {U'×', U'÷', U'√', U'π', U'±', U'²', U'ø', U'µ'})
        if (!metrics.inFontUcs4(sign))
            return false;
    return true;
}

QString FindSymbolFamily() {
    const QString general = QApplication::font().family();
    if (HasPadSigns(general))
        return general;
    // A few common families are tried by name before the costlier walk through every installed
    // one.
    for (const char* known : {"DejaVu Sans", "Noto Sans", "Liberation Sans", "FreeSans"}) {
        const QString family = QString::fromLatin1(known);
        if (QFontDatabase::hasFamily(family) && HasPadSigns(family))
            return family;
    }
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family) && HasPadSigns(family))
            return family;
    return general;  // the font machinery's own fallback has to do
}

// Takes its colour from the pen, so the caller must set the pen first; the triangle then greys out
// together with the caption.
void FillTriangle(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& c) {
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    p.fillPath(path, p.pen().color());
}

// The font made smaller where the caption would not fit the width, as in a narrow window
// or a language with a longer word; `beside` is what is drawn next to the caption, in
// parts of the font's pixel size.
QFont Fitted(QFont font, const QString& text, qreal width, qreal beside = 0) {
    // The font must have been sized in pixels, because pixelSize() gives -1 for one sized in
    // points.
    const qreal wide = QFontMetricsF(font).horizontalAdvance(text) + beside * font.pixelSize();
    // At 20 pixels, a caption 120 wide in a room of 100 gets floor(16.67) = 16. Rounding down
    // keeps it from ending up too wide again, and a room of zero or less leaves the font alone.
    if (wide > width && width > 0)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * width / wide))));
    return font;
}

}  // namespace

QString CalcSymbolFamily() {
    // The search runs once, at the first call, which needs a QApplication to exist. A later change
    // of the general font is not noticed.
    static const QString family = FindSymbolFamily();
    return family;
}

TCalcButton::TCalcButton(QWidget* parent, const char* name, const Face& face)
    : QAbstractButton(parent), face_(face) {
    setObjectName(QString::fromLatin1(name));
    // The keyboard reaches every key through the engine; a focused button would take
    // space and Enter for itself.
    setFocusPolicy(Qt::NoFocus);
    // Painting uses face_.caption, so calling setText later would not change what the key shows.
    setText(face.caption);
    SetScale(1.0);
}

void TCalcButton::SetScale(double scale) {
    QFont font(CalcSymbolFamily());
    // An 11 pixel face at scale 1.5 gives 16.5, rounded to 17. The lower bound of 1 matters
    // because Qt refuses a pixel size of zero.
    font.setPixelSize(std::max(1, int(std::lround(face_.pixelSize * scale))));
    font.setBold(face_.bold);
    font.setItalic(face_.italic);
    // Small changes of scale often round to the same pixel size, and then no repaint is needed.
    if (font == font_)
        return;
    font_ = font;
    setFont(font);
    update();
}

QSize TCalcButton::sizeHint() const {
    return {25, 22};
}

void TCalcButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    const bool sunken = isDown() || isChecked();
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isChecked())
        option.state |= QStyle::State_On;
    // Draws the bevel without a label, which leaves the caption to the code below.
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    if (isChecked()) {
        // A toggle that is down must read as down at a glance, whatever the style.
        QColor shade = palette().color(QPalette::Highlight);
        shade.setAlpha(60);
        p.fillRect(QRectF(rect()).adjusted(2, 2, -2, -2), shade);
    }

    // Never the Inactive group, so the captions keep their colour when the window loses focus.
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    p.setPen(palette().color(group, QPalette::ButtonText));
    QRectF area(rect());
    // Every picture is placed from this rectangle, so caption and triangle move together with the
    // press.
    if (sunken)
        area.translate(1, 1);
    const qreal room = area.width() - 4;
    // Enter's triangle and the gap before it: 0.55 and half that of the pixel size.
    const QFont font = Fitted(font_, face_.caption, room,
                              face_.picture == Picture::EnterArrow ? 0.55 * 1.5 : 0);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const QPointF centre = area.center();

    switch (face_.picture) {
        case Picture::Text:
            p.drawText(area, Qt::AlignCenter, face_.caption);
            break;
        case Picture::Power: {
            QFont small = font;
            small.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * 0.72))));
            const QFontMetricsF smallMetrics(small);
            const qreal baseWidth = metrics.horizontalAdvance(face_.caption);
            const qreal expWidth = smallMetrics.horizontalAdvance(face_.exponent);
            // Caption and exponent are centred as one piece: widths of 10 and 6 start 8 to the
            // left of the centre.
            const qreal left = centre.x() - (baseWidth + expWidth) / 2;
            const qreal baseline = centre.y() + (metrics.ascent() - metrics.descent()) / 2 + 1;
            p.drawText(QPointF(left, baseline), face_.caption);
            p.setFont(small);
            p.drawText(QPointF(left + baseWidth, baseline - metrics.ascent() * 0.45),
                       face_.exponent);
            break;
        }
        case Picture::EnterArrow: {
            const qreal textWidth = metrics.horizontalAdvance(face_.caption);
            // Side and gap together are 0.825 of the pixel size, the same share that Fitted was
            // given above; change both places together.
            const qreal side = font.pixelSize() * 0.55;
            const qreal gap = side * 0.5;
            const qreal left = centre.x() - (textWidth + gap + side) / 2;
            const qreal baseline = centre.y() + (metrics.ascent() - metrics.descent()) / 2;
            p.drawText(QPointF(left, baseline), face_.caption);
            const qreal x = left + textWidth + gap;
            const qreal bottom = baseline - 1;
            FillTriangle(p, {x, bottom}, {x + side, bottom}, {x + side / 2, bottom - side * 0.9});
            break;
        }
        case Picture::RollDown: {
            // Sized from the key and not from the font. In a 25 by 22 key the side is 9.9, and the
            // triangle reaches from about 4 above the centre to 4.5 below it.
            const qreal side = std::min(area.width(), area.height()) * 0.45;
            const qreal top = centre.y() - side * 0.4;
            FillTriangle(p, {centre.x() - side / 2, top}, {centre.x() + side / 2, top},
                         {centre.x(), top + side * 0.85});
            break;
        }
    }
}

}  // namespace quimb
