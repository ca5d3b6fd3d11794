// The about box: the program's picture, title and version, two notices and the
// project's web page and e-mail address. It is filled anew every time it becomes
// active; OK (Enter, Esc) closes it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>

class QFrame;
class QPushButton;

namespace quimb {

class TNiceLabel;

// The version of the program as four numbers joined by ".".
std::string FileVersionText();

// The application's title.
inline constexpr const char* kApplicationTitle = "Quimb95";

// The project's addresses that the box shows.
inline constexpr const char* kProjectWebPage = "https://quimb95.example.org";
inline constexpr const char* kProjectMail = "quimb95@example.org";

// The address as a mailto: URL whose path is the address: nothing in it can add
// headers, recipients or attachments.
QUrl MailToUrl(const QString& address);

// A label that works as a link: underlined, in the highlight colour, a hand over it;
// clicked with the mouse, or with Space once the keyboard has reached it.
class TLinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TLinkLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class TAboutAddForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutAddForm(QWidget* parent = nullptr);

    void FillAboutBox();
    void OKButtonClick() { accept(); }
    void Contact1Click();
    void Contact2Click();
    // F1 in the box.
    std::function<void()> OnHelp;

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* AboutIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Revision = nullptr;
    TNiceLabel* License = nullptr;
    TNiceLabel* Add = nullptr;
    TLinkLabel* Contact1 = nullptr;
    TLinkLabel* Contact2 = nullptr;
    QLabel* WebPicture = nullptr;
    QLabel* MailPicture = nullptr;
    QPushButton* OKButton = nullptr;

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Esc presses OK.
    void reject() override { OKButtonClick(); }
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // A place of the design, in this font's measure.
    QRect Scaled(int x, int y, int w, int h) const;
    double scale_ = 1.0;
};

}  // namespace quimb
