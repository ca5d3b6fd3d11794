// The category tree of the notes page: the model following the core, selecting,
// adding, renaming, deleting and dragging categories.
#include "notes/ui/notes_tree_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "notes/ui/testing/notes_page_fixture.h"
#include "settings/user_settings.h"

using namespace quimb;
using namespace quimb::testing;
using LineList = PageLines;

namespace {

// Walks column 0 in row order without sorting, so a comparison with the result checks the order of
// the siblings too. An invalid parent stands for the top level, which is how a test reads the name
// of the root itself.
QStringList Names(const QAbstractItemModel& model, const QModelIndex& parent) {
    QStringList names;
    for (int r = 0; r < model.rowCount(parent); ++r)
        names << model.index(r, 0, parent).data().toString();
    return names;
}

// A chain of nine levels: Root, L2, ..., L9; and a "Side" child of the root with a
// child of its own.
std::string DeepBook() {
    // A level puts a record below the nearest earlier record one level up. Side, at level 2 right
    // after L9, therefore leaves the chain and becomes the root's second child, and Leaf at level
    // 3 goes below Side. Nine is also the highest level Record can write as a single digit.
    std::string book = Record(1, 0, "Root");
    for (int level = 2; level <= 9; ++level) book += Record(level, 0, "L" + std::to_string(level));
    book += Record(2, 0, "Side") + Record(3, 0, "Leaf");
    return book;
}

// Drags the selected category to the point, as the desktop's drag and drop delivers it.
bool DropAt(TNotesTreeView* tree, QPoint point) {
    // The dragged category is the tree's current item, so a test must click it first. The caller
    // owns what mimeData returns, and the events only point at it, so it has to outlive all three
    // of them.
    std::unique_ptr<QMimeData> mime(tree->TreeModel()->mimeData({tree->currentIndex()}));
    QDragEnterEvent enter(point, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(point, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &move);
    // The answer is taken from the move, but the drop is sent either way. A refused point thus
    // also tests that the drop itself leaves the tree alone.
    const bool accepted = move.isAccepted();
    QDropEvent drop(point, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &drop);
    return accepted;
}

// The centre of the category's row in viewport coordinates. A row below a collapsed parent has no
// rectangle, so the tests expand the tree before asking for deeper categories.
QPoint At(PageFixture& f, Category* c) {
    return f.tree()->visualRect(f.tree()->IndexOf(c)).center();
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Every one builds its own PageFixture, with
// a fresh folder, book and page, so no test depends on what another left behind.
class NotesTreeViewTest : public QObject {
    Q_OBJECT
  private slots:
    void theTreeShowsTheBookWithTheRootOpen() {
        PageFixture f;
        const QAbstractItemModel& m = *f.tree()->model();
        QCOMPARE(Names(m, {}), QStringList{"My Notes"});
        const QModelIndex root = m.index(0, 0);
        QVERIFY(f.tree()->isExpanded(root));
        QCOMPARE(Names(m, root), (QStringList{"@Address Books", "@To Do"}));
        QVERIFY(!f.tree()->isExpanded(m.index(0, 0, root)));
        QCOMPARE(f.tree()->CurrentCategory(), f.root());
        QCOMPARE(f.tree()->indentation(), 15);
        QVERIFY(!f.tree()->rootIsDecorated());
        // The selection shows without the focus.
        const QPalette p = f.tree()->palette();
        QCOMPARE(p.color(QPalette::Inactive, QPalette::Highlight),
                 p.color(QPalette::Active, QPalette::Highlight));
    }

    void selectingACategoryStoresTheOneLeft() {
        // B stands before A on purpose: reading keeps the order of the records, so the first
        // Key_Down reaches B and the second A. A has no lines of its own.
        PageFixture f(Record(1, 0, "Root") + Lines({"root text"}) + Record(2, 0, "B") +
                      Lines({"b text"}) + Record(2, 0, "A"));
        f.memo()->setFocus();
        // The memo ends every line with a newline, so Ctrl+End lands on the empty line after "root
        // text". What is typed there becomes a second line and does not lengthen the first.
        QTest::keyClick(f.memo(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f.memo(), "more");
        f.tree()->setFocus();
        QTest::keyClick(f.tree(), Qt::Key_Down);  // the first child
        QCOMPARE(f.notes.Selected(), f.root()->Child(0));
        QCOMPARE(f.root()->Page->Lines, (LineList{"root text", "more"}));
        QCOMPARE(f.memo()->toPlainText(), QString("b text\n"));
        // A category never shown gets an empty page, as text, all widths 64.
        QTest::keyClick(f.tree(), Qt::Key_Down);
        const TNotePage& fresh = *f.root()->Child(1)->Page;
        QVERIFY(fresh.Lines.empty());
        QCOMPARE(int(fresh.AsTable), 0);
        // The last of the ten widths. The casts give both sides of QCOMPARE the same type, which
        // it requires.
        QCOMPARE(int(fresh.ColWidths[9]), 64);
        QVERIFY(!f.page->TableView());
    }

    void addingNamesTheNewCategoryInPlace() {
        PageFixture f;
        Category* toDo = f.Child("@To Do");
        f.Click(toDo);
        QTest::mouseClick(f.page->AddCategoryButton, Qt::LeftButton);
        QVERIFY(f.tree()->Renaming());
        Category* added = f.notes.Selected();
        QCOMPARE(added->Parent(), toDo);
        QCOMPARE(added->Name(), std::string("New Category"));
        // "@To Do" starts collapsed, so adding has to open it, or the new child would have no
        // visible row to be named in.
        QVERIFY(f.tree()->isExpanded(f.tree()->IndexOf(toDo)));
        QVERIFY(f.memo()->toPlainText().isEmpty());
        // The name taken sorts the siblings.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Errands");
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor closes only once the event loop has run, so the test waits here before it
        // looks at the sorted names.
        QTRY_VERIFY(!f.tree()->Renaming());
        QCOMPARE(Names(*f.tree()->model(), f.tree()->IndexOf(toDo)),
                 (QStringList{"Errands", "Home", "Work"}));
        // Sorting puts "Errands" in the first row; the current item must follow the category there
        // and not stay with a row number.
        QCOMPARE(f.tree()->CurrentCategory(), added);
    }

    void renamingTakesEnterAndKeepsTheOldNameOnEsc() {
        PageFixture f;
        Category* work = f.Child("Work", f.Child("@To Do"));
        f.tree()->expandAll();
        f.Click(work);
        QTest::keyClick(f.tree(), Qt::Key_F2);
        QVERIFY(f.tree()->Renaming());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        // QTest::keyClicks passes its characters on as Latin-1, which has no check mark, hence
        // TypeText.
        TypeText(editor, QString("Posao✓"));
        QCOMPARE(editor->text(), QString("Posao?"));  // shown as it will be kept
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!f.tree()->Renaming());
        QCOMPARE(work->Name(), std::string("Work"));
        // An empty name is a name too.
        QTest::keyClick(f.tree(), Qt::Key_F2);
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->clear();
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!f.tree()->Renaming());
        QCOMPARE(work->Name(), std::string());
    }

    void deletingAsksFirstAndRefusesTheRootAndParents() {
        PageFixture f;
        Category* toDo = f.Child("@To Do");
        f.tree()->expandAll();
        // The fixture selected the root, so no click is needed first.
        f.page->DeleteCategoryButtonClick();  // the root
        f.Click(toDo);
        f.page->mDeleteCat->trigger();  // has children
        QCOMPARE(f.errors,
                 (QStringList{"Can \\uNOT\\u delete the root Category.",
                              "You can \\uNOT\\u Delete a Category with sub Categories"}));
        // Both refusals come before the question: a category that cannot be deleted is never asked
        // about.
        QVERIFY(f.asked.isEmpty());

        Category* home = f.Child("Home", toDo);
        f.Click(home);
        f.answer = false;
        QTest::mouseClick(f.page->DeleteCategoryButton, Qt::LeftButton);
        QCOMPARE(f.asked, QStringList{"Do you want to Delete \\bHome\\b ?"});
        // Answering no keeps both children, Home and Work.
        QCOMPARE(toDo->ChildCount(), 2);
        f.answer = true;
        QTest::mouseClick(f.page->DeleteCategoryButton, Qt::LeftButton);
        QCOMPARE(toDo->ChildCount(), 1);
        // The neighbour is selected, and its page shown.
        QCOMPARE(f.notes.Selected()->Name(), std::string("Work"));
        // The core's selection and the view's current item are kept apart, so both are checked to
        // have moved to the same neighbour.
        QCOMPARE(f.tree()->CurrentCategory(), f.notes.Selected());
        QVERIFY(f.memo()->isEnabled());
    }

    void dragsAreRefusedOntoADescendantOrPastNineLevels() {
        PageFixture f(DeepBook());
        f.tree()->expandAll();
        // The whole book as bytes, so that a refused drop which changed anything at all would
        // show.
        const std::string before = f.notes.NotesBytes();
        Category* l2 = f.root()->Child(0);
        Category* l3 = l2->Child(0);
        Category* side = f.Child("Side");
        Category* l9 = f.root();
        while (l9->ChildCount() > 0 && l9->Child(0)->Name() != "Side") l9 = l9->Child(0);
        QCOMPARE(l9->Level(), 9);

        f.Click(l2);
        QVERIFY(!DropAt(f.tree(), At(f, l3)));  // its own child
        QVERIFY(!DropAt(f.tree(), At(f, l2)));  // itself
        f.Click(side);
        QVERIFY(!DropAt(f.tree(), At(f, l9)));  // Side and Leaf would reach level 11
        QCOMPARE(f.notes.NotesBytes(), before);
        Category* l8 = l9->Parent();
        // The limit counts the deepest descendant, not just the category dragged: below L8 Side
        // would fit at level 9, but its child would not.
        QVERIFY(!DropAt(f.tree(), At(f, l8)));  // Leaf at level 10
        Category* leaf = f.Child("Leaf", side);
        f.Click(leaf);
        QVERIFY(DropAt(f.tree(), At(f, l8)));  // Leaf alone at level 9
        QCOMPARE(leaf->Parent(), l8);
        QCOMPARE(leaf->Level(), 9);
    }

    void aDropMakesTheLastChildAndSortsTheSiblings() {
        // Target holds b and d, so a c merely appended would read b, d, c; only sorting puts it in
        // the middle.
        PageFixture f(Record(1, 0, "Root") + Record(2, 0, "Target") + Record(3, 0, "b") +
                      Record(3, 0, "d") + Record(2, 0, "c") + Lines({"c's page"}) +
                      Record(3, 0, "c child"));
        f.tree()->expandAll();
        Category* target = f.Child("Target");
        Category* c = f.Child("c");
        f.Click(c);
        // Collapsed after the click, so that the drop itself has to open the target again. The
        // dragged category is not inside it and stays current.
        f.tree()->collapse(f.tree()->IndexOf(target));
        QVERIFY(DropAt(f.tree(), At(f, target)));
        QCOMPARE(c->Parent(), target);
        QCOMPARE(Names(*f.tree()->model(), f.tree()->IndexOf(target)),
                 (QStringList{"b", "c", "d"}));
        QVERIFY(f.tree()->isExpanded(f.tree()->IndexOf(target)));
        // The subtree travels with its parent.
        QCOMPARE(Names(*f.tree()->model(), f.tree()->IndexOf(c)), QStringList{"c child"});
        // The moved category stays selected, its page in the views.
        QCOMPARE(f.notes.Selected(), c);
        QCOMPARE(f.tree()->CurrentCategory(), c);
        QCOMPARE(f.memo()->toPlainText(), QString("c's page\n"));
        // Dropped where there is no category: nothing moves.
        QVERIFY(!DropAt(f.tree(), QPoint(5, f.tree()->viewport()->height() - 2)));
        QCOMPARE(c->Parent(), target);
    }

    void aDragFromElsewhereIsNotTaken() {
        PageFixture f;
        QMimeData foreign;
        foreign.setData("application/x-quimb95-category", "1");  // another process
        // A point over a real category, so the refusal can only come from the data and not from a
        // missing target.
        const QPoint p = At(f, f.Child("@To Do"));
        QDragEnterEvent enter(p, Qt::MoveAction, &foreign, Qt::LeftButton, {});
        QApplication::sendEvent(f.tree()->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
    }

    void rightClickSelectsAndOpensTheTreeMenu() {
        PageFixture f;
        Category* toDo = f.Child("@To Do");
        QTest::mouseClick(f.tree()->viewport(), Qt::RightButton, {}, At(f, toDo));
        QCOMPARE(f.notes.Selected(), toDo);
        // The click has returned while the menu is open, so opening it does not block the caller.
        QTRY_VERIFY(f.page->pmNotesTree->isVisible());
        QCOMPARE(f.page->pmNotesTree->actions().size(), 2);
        QCOMPARE(f.page->mCreateCat->text(), QString("NOVI LIST NOTESA"));
        f.page->pmNotesTree->close();
        // With nothing selected, a new category goes under the root.
        QTest::mouseClick(f.tree()->viewport(), Qt::RightButton, {},
                          QPoint(5, f.tree()->viewport()->height() - 2));
        // A right click below the last row clears the selection, and the two actions that follow
        // must cope with having none.
        QCOMPARE(f.notes.Selected(), nullptr);
        f.page->pmNotesTree->close();
        f.page->mDeleteCat->trigger();  // nothing to delete
        QVERIFY(f.asked.isEmpty() && f.errors.isEmpty());
        f.page->mCreateCat->trigger();
        QCOMPARE(f.notes.Selected()->Parent(), f.root());
    }

    void aTenthLevelIsRefusedWithAMessage() {
        PageFixture f(DeepBook());
        Category* l9 = f.root();
        // Eight steps lead from the root at level 1 to level 9.
        for (int i = 1; i < 9; ++i) l9 = l9->Child(0);
        // Selected through the core, as the chain has not been expanded here and L9 may have no
        // row to click.
        f.notes.Select(l9);
        f.page->AddCategoryButtonClick();
        QCOMPARE(l9->ChildCount(), 0);
        QCOMPARE(f.errors.size(), 1);
        QCOMPARE(f.notes.Selected(), l9);
    }

    void renamingTheRootSortsEveryLevel() {
        PageFixture f(Record(1, 0, "Root") + Record(2, 0, "z") + Record(3, 0, "y") +
                      Record(3, 0, "x") + Record(2, 0, "a"));
        f.tree()->expandAll();
        QCOMPARE(Names(*f.tree()->model(), f.tree()->IndexOf(f.root())), (QStringList{"z", "a"}));
        // The name stays the same, yet setting it still sorts the whole tree. The call goes
        // through the base class, whose setData defaults to the edit role; the model's own
        // override declares no default.
        f.tree()->model()->setData(f.tree()->IndexOf(f.root()), "Root");
        QCOMPARE(Names(*f.tree()->model(), f.tree()->IndexOf(f.root())), (QStringList{"a", "z"}));
        QCOMPARE(Names(*f.tree()->model(), f.tree()->IndexOf(f.Child("z"))),
                 (QStringList{"x", "y"}));
        QCOMPARE(f.tree()->CurrentCategory(), f.root());
    }

    void settingsGiveTheFontRowsAndColour() {
        PageFixture f;
        UserSettings s;
        s.fontSize = 16;
        // Blue is 00, green FF and red FF, which makes QColor(255, 255, 0).
        s.colourTree = 0x00FFFF;  // yellow as 0x00BBGGRR
        f.page->ApplySettings(s);
        QCOMPARE(f.tree()->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(f.tree()->font().pointSize(), 16);
        // Rows follow the font's real pixel size plus 7: a font of 21 pixels gives rows of 28.
        // QFontInfo is needed because a QFont set in points reports no pixel size.
        QCOMPARE(f.grid()->DefaultRowHeight(), QFontInfo(f.grid()->font()).pixelSize() + 7);
        QCOMPARE(f.memo()->font().pointSize(), 16);
    }

    void theTreeWidthIsKept() {
        PageFixture f;
        f.page->SetTreeWidth(150);
        QCOMPARE(f.page->TreeWidth(), 150);
        // The width is remembered at once, while the widget itself may take it only when the
        // layout has run.
        QTRY_COMPARE(f.tree()->width(), 150);
        f.page->SetTreeWidth(5);
        // Widths below 32 are raised to 32, so the tree cannot be shrunk to nothing.
        QCOMPARE(f.page->TreeWidth(), 32);
        f.page->NotesSplitter->setSizes({100, 400});
        // setSizes does not emit splitterMoved, so the test emits it as a user's drag of the
        // handle would; the page learns the new width from that signal.
        f.page->NotesSplitter->splitterMoved(100, 1);
        QCOMPARE(f.page->TreeWidth(), 100);
    }
};

// Supplies a main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(NotesTreeViewTest)
#include "notes_tree_view_test.moc"
