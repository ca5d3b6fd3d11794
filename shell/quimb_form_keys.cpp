// The main window's keys, find and help: every key of the window previewed before its
// controls, the pages' focus kept across page changes, the find window's moves of the pages.
#include "shell/quimb_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <cstdio>

#include "calculator/ui/calculator_page.h"
#include "diary/ui/day_page.h"
#include "notes/ui/notes_page.h"
#include "shell/help_window.h"
#include "shell/window_menu.h"

namespace quimb {

FindPage TQuimbForm::ActiveFindPage() const {
    const QWidget* page = PageControl->currentWidget();
    return page == CalendarPage    ? FindPage::Diary
           : page == NotesTreePage ? FindPage::Notes
                                   : FindPage::Other;
}

TDateTime TQuimbForm::PrepareDiarySearch() {
    return DayPage->PrepareFind();
}

void TQuimbForm::ShowDiaryHit(const DiaryHit& hit) {
    DayPage->ShowFindHit(hit);
}

void TQuimbForm::FocusDayGrid() {
    DayPage->FocusGrid();
}

void TQuimbForm::PrepareNotesSearch() {
    MakeNotesPage()->PrepareFind();
}

void TQuimbForm::ShowNotesHit(Category& node, bool byName) {
    MakeNotesPage()->ShowFindHit(node, byName);
}

void TQuimbForm::NotesFocus() {
    MakeNotesPage()->NotesFocus();
}

void TQuimbForm::ShowHelp(int context) {
    if (!help_)
        help_ = new HelpWindow(this);
    help_->ShowContext(context);
}

void TQuimbForm::ShowPageHelp() {
    const int index = PageControl->currentIndex();
    ShowHelp(index == 0 ? 4 : index == 1 ? 5 : 6);
}

void TQuimbForm::NextPage(int step) {
    const int n = PageControl->count();
    PageControl->setCurrentIndex(((PageControl->currentIndex() + step) % n + n) % n);
}

void TQuimbForm::RememberFocus(QWidget* now) {
    if (!now || now->window() != this)
        return;
    const QWidget* pages[] = {CalendarPage, NotesTreePage, CalculatorPage};
    for (std::size_t i = 0; i < pageFocus_.size(); ++i)
        if (pages[i]->isAncestorOf(now))
            pageFocus_[i] = now;
}

bool TQuimbForm::LeavesDiaryAlone(QObject* watched, QEvent* event) const {
    // The toolkit's animations of drawing and layout (nothing of ours animates).
    if (watched->inherits("QAbstractAnimation") || watched->inherits("QAnimationTimer") ||
        watched->inherits("QUnifiedTimer") || watched->property(kDrawingOnly).toBool())
        return true;
    switch (event->type()) {
        // Drawing, layout and the window's appearing, which the first paint needs.
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::Create:
        case QEvent::Polish:
        case QEvent::PolishRequest:
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::ChildRemoved:
        case QEvent::ParentChange:
        case QEvent::ParentAboutToChange:
        case QEvent::ZOrderChange:
        case QEvent::WinIdChange:
        case QEvent::PlatformSurface:
        case QEvent::Expose:
        case QEvent::ScreenChangeInternal:
        case QEvent::WindowStateChange:
        case QEvent::ContentsRectChange:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::ApplicationFontChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::ThemeChange:
        case QEvent::LanguageChange:
        case QEvent::LocaleChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::EnabledChange:
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ApplicationWindowIconChange:
        case QEvent::CursorChange:
        case QEvent::ToolTipChange:
        case QEvent::MouseTrackingChange:
        case QEvent::DynamicPropertyChange:
        case QEvent::StyleAnimationUpdate:
        // The window given the keyboard as it appears: it moves the focus, which a key
        // only then follows (the key itself joins).
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::ActivationChange:
        case QEvent::ApplicationStateChange:
        case QEvent::ApplicationActivate:
        case QEvent::ApplicationDeactivate:
        case QEvent::FocusAboutToChange:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::InputMethodQuery:
        // The pointer where the window appears, not moved.
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
            return true;
        // The item views' own calls queued as they lay out their rows (nothing of ours
        // queues calls to a view); the day grid's rows are the shown day, read whole.
        case QEvent::MetaCall:
        case QEvent::Timer:
            return watched->inherits("QAbstractItemView");
        // A control the layout hides (a scroll bar no longer needed); a window's hiding
        // joins.
        case QEvent::Hide:
            return watched->isWidgetType() && !static_cast<QWidget*>(watched)->isWindow();
        default:
            // The work of the first paint, which starts the diary's reading.
            return watched == this && event->type() == AfterPaintEvent();
    }
}

bool TQuimbForm::eventFilter(QObject* watched, QEvent* event) {
    if ((diary_.Partial() || diaryBytes_) && !LeavesDiaryAlone(watched, event)) {
        if (qEnvironmentVariableIsSet("QUIMB95_STARTUP_LOG"))
            std::fprintf(stderr, "quimb95: diary joined for event %d to %s %s\n", int(event->type()),
                         watched->metaObject()->className(), qPrintable(watched->objectName()));
        JoinDiary();
    }
    if (event->type() == QEvent::Show && idleWatching_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        WakeFromIdleWatch();
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key travels up from the focused widget; it is previewed once, at its first stop.
    QWidget* target = QApplication::focusWidget();
    if (watched != (target ? static_cast<QObject*>(target) : this))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (FormKeyDown(key))
        return true;
    return FormKeyPress(key);
}

bool TQuimbForm::FormKeyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_F1) {
        ShowPageHelp();
        return false;
    }
    if (WindowKeys->KeyDown(event))
        return true;
    // The page control would switch pages on these as well: they stop here.
    if (key == Qt::Key_Tab && mods == Qt::ControlModifier) {
        NextPage(1);
        return true;
    }
    if ((key == Qt::Key_Backtab || key == Qt::Key_Tab) &&
        mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        NextPage(-1);
        return true;
    }
    const bool ctrl = mods & Qt::ControlModifier;
    if (PageControl->currentWidget() == CalendarPage && ctrl && key == Qt::Key_S)
        ScheduleButtonClick();
    if (PageControl->currentWidget() == CalendarPage && ctrl && key == Qt::Key_F)
        DayPage->DiaryFindButtonClick();
    if (PageControl->currentWidget() == NotesTreePage)
        return MakeNotesPage()->FormKeyDown(event);
    return false;
}

bool TQuimbForm::FormKeyPress(QKeyEvent* event) {
    // Every character typed on the calculator page is the calculator's, whichever control
    // has the focus. The day page takes its Ctrl+X, Ctrl+C and Ctrl+V itself
    // (TDayPage::ClipboardKey): routing them here as well would cut or paste twice.
    if (PageControl->currentWidget() == CalculatorPage)
        return MakeCalcPage()->FormKeyPress(event);
    return false;
}

}  // namespace quimb
