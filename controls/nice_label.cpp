#include "controls/nice_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>

#include "text/cp1250.h"
#include "text/text_helpers.h"

namespace quimb {

namespace {

// The sixteen colours of the codes "\0" to "\?", as 0x00BBGGRR values: the stored
// order puts red in the low byte.
constexpr std::array<std::uint32_t, 16> kCodeColors = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

QColor ColorFromBgr(std::uint32_t value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// One walk serves drawing and measuring, so the size a label takes before its first
// paint is the size that paint measures. canvas is null when only measuring.
MarkupExtent WalkMarkup(QPainter* canvas, QFont font, const QPaintDevice* device, int x, int y,
                        std::string_view text) {
    // The cell height of "Ag" (ascent and descent) in the starting font; later style
    // changes do not alter it.
    const int lineHeight = QFontMetrics(font, device).height();
    int penX = x;
    int penY = y;
    int widest = 0;
    const int length = int(text.size());
    int position = 1;
    while (position <= length) {
        const int backslash = CharPosFrom(position, '\\', text);
        const int segmentEnd = backslash != 0 ? backslash : length + 1;
        if (segmentEnd > position) {
            const QString segment = FromCp1250(
                text.substr(std::size_t(position - 1), std::size_t(segmentEnd - position)));
            const QFontMetrics metrics(font, device);
            if (canvas != nullptr)
                canvas->drawText(penX, penY + metrics.ascent(), segment);
            penX += metrics.horizontalAdvance(segment);
        }
        widest = std::max(widest, penX);
        if (backslash == 0)
            break;
        if (backslash < length) {
            const char code = AsciiUpper(text[std::size_t(backslash)]);
            bool fontChanged = true;
            switch (code) {
                case 'B':
                    font.setBold(!font.bold());
                    break;
                case 'I':
                    font.setItalic(!font.italic());
                    break;
                case 'U':
                    font.setUnderline(!font.underline());
                    break;
                case 'N':
                    fontChanged = false;
                    penX = 0;
                    penY += lineHeight;
                    break;
                default:
                    fontChanged = false;
                    if (canvas != nullptr && code >= '0' && code <= '?') {
                        canvas->setPen(MarkupColor(code));
                    }
                    break;
            }
            if (fontChanged && canvas != nullptr)
                canvas->setFont(font);
        }
        position = backslash + 2;
    }
    return {penY + lineHeight, widest};
}

}  // namespace

QColor MarkupColor(char code) {
    if (code < '0' || code > '?')
        return {};
    return ColorFromBgr(kCodeColors[std::size_t(code - '0')]);
}

MarkupExtent DrawMarkup(QPainter& canvas, int x, int y, std::string_view text) {
    return WalkMarkup(&canvas, canvas.font(), canvas.device(), x, y, text);
}

MarkupExtent MeasureMarkup(const QFont& font, const QPaintDevice* device, std::string_view text) {
    return WalkMarkup(nullptr, font, device, 0, 0, text);
}

std::string CaptionWithLineBreaks(std::string text) {
    std::string result;
    result.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' || i == 0) {
            result.push_back(text[i]);
            continue;
        }
        // An LF takes the byte before it. When that byte was itself an LF already turned
        // into a line break, there is nothing left to take: the second LF gets a code of
        // its own, so two LFs give two line breaks instead of a stray "n".
        const bool afterConvertedLf = i >= 2 && text[i - 1] == '\n';
        if (!afterConvertedLf)
            result.pop_back();
        result += "\\n";
    }
    return result;
}

TNiceLabel::TNiceLabel(QWidget* parent) : QWidget(parent) {}

void TNiceLabel::SetCaption(std::string text) {
    caption_ = CaptionWithLineBreaks(std::move(text));
    if (autoSize_)
        FitToExtent(MeasureMarkup(font(), this, caption_));
    update();
}

void TNiceLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    if (autoSize_)
        FitToExtent(MeasureMarkup(font(), this, caption_));
    update();
}

QSize TNiceLabel::sizeHint() const {
    const MarkupExtent extent = MeasureMarkup(font(), this, caption_);
    return {extent.width, extent.height};
}

void TNiceLabel::paintEvent(QPaintEvent*) {
    // A fresh painter each time: no style or colour is carried over from the last paint.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBrush(palette().brush(backgroundRole()));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.setBackgroundMode(Qt::OpaqueMode);
    const MarkupExtent extent = DrawMarkup(painter, 0, 0, caption_);
    if (autoSize_)
        FitToExtent(extent);
}

void TNiceLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && autoSize_) {
        FitToExtent(MeasureMarkup(font(), this, caption_));
    }
    QWidget::changeEvent(event);
}

void TNiceLabel::FitToExtent(MarkupExtent extent) {
    if (width() != extent.width || height() != extent.height) {
        resize(extent.width, extent.height);
    }
}

}  // namespace quimb
