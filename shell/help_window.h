// The program's help: short pages of our own, shown in a window of our own at the
// anchor of a context (1 the tray menu, 4 the diary, 5 the notes, 6 the calculator, 7 the
// properties dialog, 8 the about box), in the language of the windows.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace quimb {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the window at the context's section; an unknown context shows the start.
    void ShowContext(int context);
    QTextBrowser* Browser() const { return browser_; }
    // The resource path of the page in the language of the windows.
    static QString PagePath();

  private:
    QTextBrowser* browser_;
};

}  // namespace quimb
