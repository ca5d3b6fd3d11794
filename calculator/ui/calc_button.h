// A key of the calculator's pad. It draws its own caption, so that its font, the raised
// exponents of y^x, 10^x and e^x and the little triangles of Enter and roll grow with the
// page and stay sharp on any screen.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QString>

namespace quimb {

// A family of the desktop that has the signs the pad shows (× ÷ √ π ± ² ø µ): the general
// font when it has them, else the first installed family that does.
QString CalcSymbolFamily();

class TCalcButton : public QAbstractButton {
    Q_OBJECT
  public:
    enum class Picture {
        Text,        // the caption alone
        Power,       // the caption with `exponent` raised after it
        EnterArrow,  // the caption with a small upward triangle to its right
        RollDown,    // a downward triangle, no caption
    };
    struct Face {
        QString caption;
        int pixelSize = 11;  // at the designed size of the page
        bool bold = false;
        bool italic = false;
        Picture picture = Picture::Text;
        QString exponent;
    };

    TCalcButton(QWidget* parent, const char* name, const Face& face);

    const Face& face() const { return face_; }
    // The character the button sends to the calculator's key engine; 0 for the buttons
    // that call a handler of their own.
    char Tag = 0;
    // The caption's font at `scale` times its designed size.
    void SetScale(double scale);
    QFont CaptionFont() const { return font_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Face face_;
    QFont font_;
};

}  // namespace quimb
