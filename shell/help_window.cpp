#include "shell/help_window.h"

#include <QFile>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "controls/focus_return.h"
#include "i18n/desktop_language.h"

// The pages are compiled into the shell's static library; the linker keeps them only
// when something names their initialiser.
static void InitHelpPages() {
    Q_INIT_RESOURCE(shell);
}

namespace quimb {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    InitHelpPages();
    FocusReturnOnHide::Install(this);
    setWindowTitle(tr("Quimb95 - POMOC"));
    setObjectName(QStringLiteral("HelpWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);
    resize(420, 360);
    // Closed from the keyboard as other reading windows are.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

QString HelpWindow::PagePath() {
    // The page in the windows' language where there is one; else the page of the texts
    // in the code.
    InitHelpPages();
    for (const QString& name : LanguageFileNames(InstalledUiLanguage())) {
        const QString path = QStringLiteral(":/help/quimb95_%1.html").arg(name);
        if (QFile::exists(path))
            return path;
    }
    return QStringLiteral(":/help/quimb95.html");
}

void HelpWindow::ShowContext(int context) {
    QUrl url(QStringLiteral("qrc") + PagePath());
    switch (context) {
        case 1:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            url.setFragment(QStringLiteral("context%1").arg(context));
            break;
        default:
            break;
    }
    browser_->setSource(url);
    if (url.hasFragment())
        browser_->scrollToAnchor(url.fragment());
    show();
    raise();
    activateWindow();
}

}  // namespace quimb
