#include "shell/quimb_application.h"

#include <cctype>
#include <exception>

#include "shell/user_messages.h"

namespace quimb {

std::string ErrorBoxText(std::string text) {
    if (!text.empty() && std::isalnum(static_cast<unsigned char>(text.back())))
        text += '.';
    return text;
}

void ReportUnhandledError(const std::string& what) {
    ShowApplicationError(ErrorBoxText(what));
}

QuimbApplication::QuimbApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QuimbApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportUnhandledError(e.what());
    }
    return false;
}

}  // namespace quimb
