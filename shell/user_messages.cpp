#include "shell/user_messages.h"

#include <QCoreApplication>

#include "controls/message_box.h"

namespace quimb {

void ShowErrorMessage(const std::string& text) {
    ShowError(text);
}

void ShowApplicationError(const std::string& text) {
    TMessageBoxForm box(TMessageBoxForm::Kind::Error);
    PrepareMessageBox(box, text);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.exec();
}

}  // namespace quimb
