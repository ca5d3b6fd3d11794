// What the notes page's tests share: a page on its own notes book in an empty
// folder, shown on the offscreen screen, whose questions and errors are answered
// and noted instead of opening boxes, and NOTES.DAT records to build books from.
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "notes/notes.h"
#include "notes/ui/notes_grid.h"
#include "notes/ui/notes_memo.h"
#include "notes/ui/notes_page.h"
#include "notes/ui/notes_tree_view.h"

namespace quimb::testing {

// A record line: the mark, level, view, ten widths (64 unless given) and the name.
inline std::string Record(int level, int view, const std::string& name,
                          const std::vector<int>& widths = {}) {
    std::string line = "\xff" + std::to_string(level) + std::to_string(view);
    for (std::size_t i = 0; i < 10; ++i) {
        const int w = i < widths.size() ? widths[i] : 64;
        char field[8];
        std::snprintf(field, sizeof field, "%04d", w);
        line += field;
    }
    return line + name + "\r\n";
}

inline std::string Lines(const PageLines& lines) {
    std::string out;
    for (std::string_view l : lines) (out += l) += "\r\n";
    return out;
}

// Types text of any script, one key event a character, as a keyboard layout would.
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class PageFixture {
  public:
    // A book read from these bytes (the default tree when empty), its root selected.
    explicit PageFixture(const std::string& bytes = {}) {
        notes.DataFolder = dir.path().toStdString();
        page = std::make_unique<TNotesPage>(notes);
        page->Ask = [this](const std::string& text) {
            asked << QString::fromLatin1(text.c_str());
            return answer;
        };
        page->Error = [this](const std::string& text) {
            errors << QString::fromLatin1(text.c_str());
        };
        page->TodayText = [] { return std::string("Fri, 7 Mar 2025"); };
        page->resize(640, 400);
        page->show();
        exposed = QTest::qWaitForWindowExposed(page.get());
        if (bytes.empty())
            notes.BuildDefaultTree();
        else
            notes.ReadNotes(bytes);
        notes.Select(notes.RootCategory());
    }

    TNotesTreeView* tree() const { return page->NotesTreeView; }
    TNotesMemo* memo() const { return page->NotesMemo; }
    TNotesGrid* grid() const { return page->NotesGrid; }
    Category* root() const { return notes.RootCategory(); }
    // The child of the root with this name, or of `parent`.
    Category* Child(const std::string& name, Category* parent = nullptr) const {
        Category* p = parent ? parent : root();
        for (int i = 0; i < p->ChildCount(); ++i)
            if (p->Child(i)->Name() == name)
                return p->Child(i);
        return nullptr;
    }
    // Selects through the tree, as a click does.
    void Click(Category* category) {
        const QRect r = tree()->visualRect(tree()->IndexOf(category));
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Enter in the cell editor: the editor closes once the event loop has run.
    bool CommitCell() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return QTest::qWaitFor([this] { return !grid()->EditorOpen(); }, 1000);
    }
    // The shown page as it would be written now.
    TNotePage Stored() {
        page->StoreShownPage();
        return *notes.Selected()->Page;
    }
    // Cell text of the table (row 0 the heading).
    std::string Cell(int col, int row) const {
        return grid()->Rows()[std::size_t(row)][std::size_t(col)];
    }
    void ClickCell(int col, int row, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers mods = {}) {
        const QRect r = grid()->visualRect(grid()->GridModel()->index(row - 1, col - 1));
        QTest::mouseClick(grid()->viewport(), button, mods, r.center());
    }

    // The right button as the desktop sends it: the press, then the menu's event.
    void RightClickCell(int col, int row) {
        const QRect r = grid()->visualRect(grid()->GridModel()->index(row - 1, col - 1));
        QTest::mousePress(grid()->viewport(), Qt::RightButton, {}, r.center());
        QContextMenuEvent menu(QContextMenuEvent::Mouse, r.center(),
                               grid()->viewport()->mapToGlobal(r.center()));
        QApplication::sendEvent(grid()->viewport(), &menu);
        QTest::mouseRelease(grid()->viewport(), Qt::RightButton, {}, r.center());
    }

    QTemporaryDir dir;
    Notes notes;
    std::unique_ptr<TNotesPage> page;
    QStringList asked, errors;
    bool answer = true;
    bool exposed = false;
};

}  // namespace quimb::testing
