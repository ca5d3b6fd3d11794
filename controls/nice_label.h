// A label whose one-string caption carries inline markup: "\b", "\i", "\u" toggle
// bold, italic and underline, "\n" breaks the line, "\0" to "\?" pick one of sixteen
// text colours. Any other backslash code is dropped together with its character.
// Captions are Windows-1250 bytes, as everywhere in the model.
#pragma once

#include <QColor>
#include <QWidget>
#include <string>
#include <string_view>

class QPainter;
class QPaintDevice;

namespace quimb {

struct MarkupExtent {
    int height = 0;
    int width = 0;
};

// Draws `text` with its pen at (x, y) in the painter's current font, pen colour and
// background, and returns what it covered: lines times the line height of "Ag" in
// the starting font, and the pen's furthest right position. A line break returns the
// pen to 0, not to x. The painter's font and pen are left as the markup left them.
MarkupExtent DrawMarkup(QPainter& canvas, int x, int y, std::string_view text);
// The same walk without drawing, for layout before the first paint.
MarkupExtent MeasureMarkup(const QFont& font, const QPaintDevice* device, std::string_view text);

// The colour of a colour code's character ('0' to '?'); invalid for any other.
QColor MarkupColor(char code);

// The caption's line-feed rule: an LF from the second byte on takes the byte before
// it and becomes the code "\n", so CR LF reads as one line break. An LF at the first
// byte stays as it is.
std::string CaptionWithLineBreaks(std::string text);

class TNiceLabel : public QWidget {
    Q_OBJECT
  public:
    explicit TNiceLabel(QWidget* parent = nullptr);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string text);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void FitToExtent(MarkupExtent extent);

    std::string caption_;
    bool autoSize_ = false;
};

}  // namespace quimb
