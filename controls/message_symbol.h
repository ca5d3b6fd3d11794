// The pictures of the message boxes, drawn in code: the large symbol of each kind of
// box and the tick on its OK button.
#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

namespace quimb {

enum class MessageSymbol { TickedBox, CrossedBox, Drop };

// Draws the symbol into `area` (the symbol's place on the box) in `color`.
void PaintMessageSymbol(QPainter& painter, const QRectF& area, MessageSymbol symbol,
                        const QColor& color);

// The OK button's glyph: a green tick, drawn for every device pixel ratio.
QIcon TickIcon();

// The symbol's place on the box: a fixed square-ish area that paints one symbol.
class TMessageSymbolView : public QWidget {
    Q_OBJECT
  public:
    explicit TMessageSymbolView(QWidget* parent = nullptr);

    MessageSymbol Symbol() const { return symbol_; }
    QColor Color() const { return color_; }
    void SetSymbol(MessageSymbol symbol, const QColor& color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    MessageSymbol symbol_ = MessageSymbol::TickedBox;
    QColor color_;
};

}  // namespace quimb
