// controls/: widgets every window shares: the formatted label, message boxes, the month
// calendar, drawn icons and the tray picture, keyboard and screen-reader helpers.
//
// The program's own message boxes: a small frameless window that opens at the mouse
// pointer, stays on top, shows a symbol and a message with the label markup ("\b",
// "\i", "\u", "\n", colour codes; CR LF breaks the line) and waits for the user.
// Texts are Windows-1250 bytes.
#pragma once

#include <QDialog>
#include <QPoint>
#include <string>

class QPushButton;

namespace quimb {

class TMessageSymbolView;
class TNiceLabel;

class TMessageBoxForm : public QDialog {
    Q_OBJECT
  public:
    enum class Kind { Information, Error, Question };

    // Sets up the symbol and the buttons of the kind; the message comes with
    // PrepareMessageBox.
    explicit TMessageBoxForm(Kind kind);

    // The area inside the thin frame, where the symbol, message and buttons sit.
    int ClientWidth() const;
    int ClientHeight() const;

    // Fits the client width to the message and moves the window back inside the
    // screen where its right or bottom edge lies outside.
    void FitWindow();

    TMessageSymbolView* const lSymbol;
    TNiceLabel* const lMessage;
    QPushButton* const bOK;
    QPushButton* const bCancel;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* client_ = nullptr;
    bool dragging_ = false;
    QPoint dragOffset_;
};

// Puts the message into the box, gives the OK button the focus and moves the box's
// top-left corner to the mouse pointer.
void PrepareMessageBox(TMessageBoxForm& box, const std::string& text);

void ShowInformation(const std::string& text);
void ShowError(const std::string& text);
// True only when the user answered "Yes"; "No", Esc and closing the box give false.
bool AskYesNo(const std::string& text);

}  // namespace quimb
