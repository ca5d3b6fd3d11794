#include "notes/ui/find_form.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "controls/focus_return.h"
#include "controls/message_box.h"
#include "settings/settings_keeper.h"
#include "settings/user_settings.h"
#include "text/cp1250.h"

namespace quimb {

TFindForm::TFindForm(Diary& diary, Notes& notes, FindHost& host, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      FindTarget(new QComboBox(this)),
      FindNext(new QPushButton(tr("JOS DALJE"), this)),
      FindClose(new QPushButton(tr("ZATVORI"), this)),
      diary_(diary),
      notes_(notes),
      host_(host) {
    FocusReturnOnHide::Install(this);
    setObjectName(QStringLiteral("TFindForm"));
    setWindowTitle(tr("TRAZI?"));
    setModal(false);
    FindTarget->setObjectName(QStringLiteral("FindTarget"));
    FindTarget->setEditable(true);
    FindTarget->setInsertPolicy(QComboBox::NoInsert);  // the history has rules of its own
    FindTarget->setMaxCount(int(FindHistory::kMaxEntries));
    // The window's caption is the field's label.
    FindTarget->setAccessibleName(tr("TRAZI"));
    FindTarget->lineEdit()->setAccessibleName(tr("TRAZI"));
    FindTarget->view()->setAccessibleName(tr("history"));
    FindNext->setObjectName(QStringLiteral("FindNext"));
    FindNext->setDefault(true);
    FindNext->setAutoDefault(true);
    FindClose->setObjectName(QStringLiteral("FindClose"));
    FindClose->setAutoDefault(false);
    LayOut();
    setFocusProxy(FindTarget);

    connect(FindNext, &QPushButton::clicked, this, &TFindForm::FindNextClick);
    connect(FindClose, &QPushButton::clicked, this, &TFindForm::FindCloseClick);
    connect(FindTarget, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { chosenIndex_ = index; });
}

// The designed places (a 225-pixel field, two 57 x 21 buttons under it, 227 x 51 in all),
// grown only where the fonts need more, so that the captions are never cut.
void TFindForm::LayOut() {
    const auto buttonWidth = [](const QPushButton* b) {
        return std::max(57, b->fontMetrics().horizontalAdvance(b->text()) + 12);
    };
    const int nextWidth = buttonWidth(FindNext);
    const int closeWidth = buttonWidth(FindClose);
    const int buttonHeight = std::max(21, FindNext->fontMetrics().height() + 6);
    const int fieldHeight = std::max(22, FindTarget->fontMetrics().height() + 8);
    const int width = std::max(227, nextWidth + closeWidth + 20);
    FindTarget->setGeometry(0, 4, width - 2, fieldHeight);
    const int buttonsTop = 4 + fieldHeight + 2;
    FindNext->setGeometry(0, buttonsTop, nextWidth, buttonHeight);
    FindClose->setGeometry(width - 2 - closeWidth, buttonsTop, closeWidth, buttonHeight);
    setFixedSize(width, buttonsTop + buttonHeight + 2);
}

void TFindForm::ShowFindWindow() {
    QPoint at = QCursor::pos();
    if (const QScreen* screen = QGuiApplication::screenAt(at)) {
        const QRect area = screen->availableGeometry();
        const QSize size = frameSize().isValid() ? frameSize() : this->size();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    }
    move(at);
    SetStayOnTop(this, true);  // while hidden: it comes up on top rather than being taken down
    show();
    raise();
    activateWindow();
}

void TFindForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FindTarget->setFocus(Qt::OtherFocusReason);
    FindTarget->lineEdit()->selectAll();
}

// Whatever the properties say of the other windows, the find window is on top whenever
// it is in use.
void TFindForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetStayOnTop(this, true);
}

void TFindForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && OnHelp) {
        OnHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFindForm::reject() {
    FindCloseClick();
}

void TFindForm::FindCloseClick() {
    hide();
    switch (host_.ActiveFindPage()) {
        case FindPage::Diary:
            host_.FocusDayGrid();
            break;
        case FindPage::Notes:
            host_.NotesFocus();
            break;
        case FindPage::Other:
            break;
    }
}

void TFindForm::FindNextClick() {
    if (Searching())
        return;
    // Characters the 8-bit texts cannot hold become "?", as when they are typed.
    const std::string text = ToCp1250(FindTarget->currentText());
    if (text.empty())
        return;
    // A text chosen from the list leaves the list, and the choice, as they are.
    const bool chosen =
        chosenIndex_ >= 0 && FindTarget->currentText() == FindTarget->itemText(chosenIndex_);
    if (history_.Searched(text, chosen))
        RefillHistory();

    switch (host_.ActiveFindPage()) {
        case FindPage::Diary:
            if (!SearchDiary(text))
                NotFound(text);
            break;
        case FindPage::Notes:
            SearchNotes(text);
            break;
        case FindPage::Other:
            return;
    }
}

void TFindForm::NotFound(const std::string& text) {
    //: %1 is the text looked for, set in bold by the \\b before and after it.
    ShowError(ToCp1250(tr("\\b%1 \\b NOT Found").arg(FromCp1250(text))));
}

bool TFindForm::SearchDiary(const std::string& text) {
    const TDateTime selected = host_.PrepareDiarySearch();
    const std::optional<DiaryHit> hit = FindInDiary(diary_, selected, text);
    if (hit)
        host_.ShowDiaryHit(*hit);
    return hit.has_value();
}

void TFindForm::SearchNotes(const std::string& text) {
    host_.PrepareNotesSearch();
    // A large book takes longer than a frame to search: a thread searches a copy of it
    // (its pages shared) and the window goes on.
    notesSearch_ = std::make_unique<NotesSearch>(notes_, text);
    const unsigned serial = ++searchSerial_;
    searcher_ = SideThread([this, search = notesSearch_.get(), serial] {
        search->Run();
        QMetaObject::invokeMethod(
            this,
            [this, serial] {
                if (serial == searchSerial_)  // not one put away since
                    FinishNotesSearch();
            },
            Qt::QueuedConnection);
    });
    searchedText_ = text;
}

void TFindForm::FinishNotesSearch() {
    if (!notesSearch_)
        return;
    searcher_.Join();
    const std::unique_ptr<NotesSearch> search = std::move(notesSearch_);
    // Closed meanwhile: the user no longer waits for it.
    if (!isVisible())
        return;
    const std::optional<NotesHit> hit = search->Hit(notes_);
    if (!hit) {
        NotFound(searchedText_);
        return;
    }
    notes_.PendingCaret = hit->Caret;
    host_.ShowNotesHit(*hit->Node, hit->ByName);
}

void TFindForm::hideEvent(QHideEvent* event) {
    // The book may go (a reload, the end) once the window is put away.
    if (notesSearch_) {
        searcher_.Join();
        notesSearch_.reset();
    }
    QDialog::hideEvent(event);
}

void TFindForm::RefillHistory() {
    const QString typed = FindTarget->currentText();
    const QSignalBlocker quiet(FindTarget);
    FindTarget->clear();
    for (const std::string& entry : history_.Entries()) FindTarget->addItem(FromCp1250(entry));
    FindTarget->setCurrentIndex(-1);
    FindTarget->setEditText(typed);
    chosenIndex_ = -1;
}

void TFindForm::ApplySettings(const UserSettings& settings) {
    FindTarget->setFont(SettingsFont(settings));
    LayOut();
}

}  // namespace quimb
