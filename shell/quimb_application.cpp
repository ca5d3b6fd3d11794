#include "shell/quimb_application.h"

#include <QCoreApplication>
#include <cctype>
#include <exception>

#include "shell/user_messages.h"
#include "text/cp1250.h"

namespace quimb {

std::string ErrorBoxText(std::string text) {
    if (!text.empty() && std::isalnum(static_cast<unsigned char>(text.back())))
        text += '.';
    return text;
}

namespace {

// The errors the core raises in English words, for the translations to find.
[[maybe_unused]] constexpr const char* kCoreErrors[] = {
    QT_TRANSLATE_NOOP("quimb::Errors", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("quimb::Errors", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("quimb::Errors", "Floating point overflow"),
};

// An error of the core in the language of the windows. Only plain ASCII texts are looked
// up: the others are Windows-1250 bytes made by the program's own words already.
std::string TranslatedError(const std::string& what) {
    for (const char c : what)
        if (static_cast<unsigned char>(c) >= 0x80)
            return what;
    return ToCp1250(QCoreApplication::translate("quimb::Errors", what.c_str()));
}

}  // namespace

void ReportUnhandledError(const std::string& what) {
    ShowApplicationError(ErrorBoxText(TranslatedError(what)));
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
