// The application object: its one addition is the general error handler, the last
// stop for an error that no handler caught.
#pragma once

#include <QApplication>
#include <string>

namespace quimb {

// The error's text as the box shows it: a full stop added when it ends in a letter or
// a digit.
std::string ErrorBoxText(std::string text);

// Shows an error that reached the top of an event handler; the program goes on.
void ReportUnhandledError(const std::string& what);

class QuimbApplication : public QApplication {
  public:
    QuimbApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace quimb
