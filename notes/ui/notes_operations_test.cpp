// The table and text operations of the notes page, reached as the user reaches them:
// the tool buttons, pmNotes and the keys.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "controls/keyboard_menus.h"
#include "notes/ui/testing/notes_page_fixture.h"

using namespace quimb;
using namespace quimb::testing;
using LineList = PageLines;

namespace {

std::string TableBook(const LineList& lines) {
    return Record(1, 1, "Root") + Lines(lines);
}

void Click(QToolButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

class NotesOperationsTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void sortChoosesNumbersOrTextByTheCurrentCell_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("order");
        QTest::newRow("42: numeric") << "42"
                                     << "9 10 42 100";
        QTest::newRow("042: text") << "042"
                                   << "042 10 100 9";
        QTest::newRow("4.5: text") << "4.5"
                                   << "10 100 4.5 9";
    }
    void sortChoosesNumbersOrTextByTheCurrentCell() {
        QFETCH(QString, current);
        QFETCH(QString, order);
        PageFixture f(TableBook({"No", "100", current.toStdString(), "9", "10"}));
        f.ClickCell(1, 2);
        Click(f.page->SortButton);
        QStringList got;
        for (int r = 1; r <= 4; ++r) got << QString::fromStdString(f.Cell(1, r));
        QCOMPARE(got.join(' '), order);
        QCOMPARE(f.grid()->Row(), 2);  // the current cell does not move
    }

    void textSortFoldsCaseKeepsEqualsAndPutsEmptiesLast() {
        PageFixture f(TableBook({"Fruit", "cherry\t1", "\tempty 1", "Banana\t2", "apple\t3",
                                 "banana\t4", "\tempty 2"}));
        f.ClickCell(1, 1);
        f.page->SortButtonClick();
        QCOMPARE(f.Stored().Lines, (LineList{"Fruit", "apple\t3", "Banana\t2", "banana\t4",
                                             "cherry\t1", "\tempty 1", "\tempty 2"}));
    }

    void sumAndProductUseTheLocalesSeparator() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        PageFixture f(TableBook({"h", "0,1\t2\t3", "0,2", "", "x", "1", "2"}));
        f.ClickCell(1, 3);
        Click(f.page->SumButton);
        QCOMPARE(f.Cell(1, 3), std::string("0,3"));
        f.ClickCell(3, 1);
        Click(f.page->ProductButton);  // 0,1 * 2
        QCOMPARE(f.Cell(3, 1), std::string("0,2"));
        // Sum stops at a cell that is no number; nothing when the one above is none.
        f.ClickCell(1, 7);
        f.page->mSum->trigger();
        QCOMPARE(f.Cell(1, 7), std::string("3"));
        f.ClickCell(1, 5);
        f.page->mSum->trigger();
        QCOMPARE(f.Cell(1, 5), std::string("1"));
        f.ClickCell(1, 2);
        f.page->mProd->trigger();  // column 1 has nothing on its left
        QCOMPARE(f.Cell(1, 2), std::string("0,2"));
    }

    void insertAndDeleteRowAskingFirst() {
        const LineList lines = {"h", "one", "two"};
        PageFixture f(TableBook(lines));
        f.ClickCell(1, 1);
        Click(f.page->bInsert);
        QCOMPARE(f.Cell(1, 1), std::string());
        QCOMPARE(f.Cell(1, 2), std::string("one"));
        QCOMPARE(f.grid()->Row(), 1);
        f.answer = false;
        f.page->mDeleteRow->trigger();
        QCOMPARE(f.asked, QStringList{"Do you want to Delete this Row ?"});
        QCOMPARE(f.Cell(1, 1), std::string());
        f.answer = true;
        Click(f.page->bDelete);
        QCOMPARE(f.Stored().Lines, lines);
    }

    void copyCutAndPasteBlocks() {
        PageFixture f(TableBook({"h", "a\tb\tx", "c\td"}));
        f.ClickCell(1, 1);
        f.ClickCell(2, 2, Qt::LeftButton, Qt::ShiftModifier);
        QTest::keyClick(f.grid(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("a\tb\r\nc\td"));
        // Into the last row: the table grows, one empty row below the block.
        f.ClickCell(2, 3);
        const int rows = f.grid()->RowCount();
        QTest::keyClick(f.grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.grid()->RowCount(), rows + 1);
        QCOMPARE(f.Cell(2, 3), std::string("a"));
        QCOMPARE(f.Cell(3, 4), std::string("d"));
        // Cut empties the range; copying one empty cell leaves the clipboard alone.
        f.ClickCell(1, 1);
        f.ClickCell(2, 2, Qt::LeftButton, Qt::ShiftModifier);
        Click(f.page->bCut);
        QCOMPARE(QApplication::clipboard()->text(), QString("a\tb\r\nc\td"));
        f.ClickCell(1, 1);
        Click(f.page->bCopy);
        QCOMPARE(QApplication::clipboard()->text(), QString("a\tb\r\nc\td"));
        QCOMPARE(f.Stored().Lines, (LineList{"h", "\t\tx", "", "\ta\tb", "\tc\td"}));
    }

    void aPastedBlockGrowsTheTableBelowIt() {
        PageFixture f(TableBook({"h", "a"}));
        // Clicking a cell of the last row leaves a row below it; the block from there
        // grows the table so that one empty row follows it again.
        f.ClickCell(1, 2);
        const int rows = f.grid()->RowCount();
        QApplication::clipboard()->setText("1\n2\n3");
        Click(f.page->bPaste);
        QCOMPARE(f.grid()->RowCount(), rows + 2);
        QCOMPARE(f.Cell(1, rows), std::string("3"));
        QCOMPARE(f.Cell(1, rows + 1), std::string());
        QCOMPARE(f.Stored().Lines, (LineList{"h", "a", "1", "2", "3"}));
        // An empty clipboard empties the current cell.
        f.ClickCell(1, 1);
        QApplication::clipboard()->clear();
        f.page->PasteClick();
        QCOMPARE(f.Cell(1, 1), std::string());
    }

    void deleteAndBackspaceClearTheSelectedCells() {
        PageFixture f(TableBook({"h", "a\tb", "c\td"}));
        f.ClickCell(2, 1);
        f.ClickCell(2, 2, Qt::LeftButton, Qt::ShiftModifier);
        QTest::keyClick(f.grid(), Qt::Key_Delete);
        QCOMPARE(f.Stored().Lines, (LineList{"h", "a", "c"}));
        f.ClickCell(1, 2);
        QTest::keyClick(f.grid(), Qt::Key_Backspace);
        QCOMPARE(f.Stored().Lines, (LineList{"h", "a"}));
    }

    void changeCaseCyclesACellAndTheWordAtTheCaret() {
        PageFixture f(TableBook({"h", "hello world"}));
        f.ClickCell(1, 1);
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            Click(f.page->ChangeCaseButton);
            seen << QString::fromStdString(f.Cell(1, 1));
        }
        QCOMPARE(seen, (QStringList{"Hello World", "HELLO WORLD", "hello world"}));

        Click(f.page->NotesAsMemoButton);
        f.memo()->setFocus();
        QTest::keyClick(f.memo(), Qt::Key_End);
        Click(f.page->ChangeCaseButton);  // the word ending the line, up to its last letter
        QCOMPARE(f.memo()->toPlainText(), QString("h\nhello World\n"));
        QCOMPARE(f.memo()->textCursor().selectedText(), QString("World"));
        // A selection across a line break keeps the break.
        f.memo()->selectAll();
        Click(f.page->ChangeCaseButton);
        QCOMPARE(f.memo()->toPlainText(), QString("H\nHELLO WORLD\n"));
    }

    void todaysDateGoesIntoTheCellOrAtTheCaret() {
        PageFixture f(TableBook({"h", "x"}));
        f.ClickCell(2, 1);
        Click(f.page->bPasteDate);
        QCOMPARE(f.Cell(2, 1), std::string("Fri, 7 Mar 2025"));
        Click(f.page->NotesAsMemoButton);
        QTest::keyClick(f.memo(), Qt::Key_Home, Qt::ControlModifier);
        f.page->mPasteDate->trigger();
        QCOMPARE(f.memo()->toPlainText(), QString("Fri, 7 Mar 2025h\nx\tFri, 7 Mar 2025\n"));
    }

    void cutCopyAndPasteInTheMemo() {
        PageFixture f(Record(1, 0, "Root") + Lines({"abc def"}));
        f.memo()->setFocus();
        QTest::keyClick(f.memo(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(f.memo(), Qt::Key_Right, Qt::ShiftModifier);
        f.page->mCut->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("ab"));
        QTest::keyClick(f.memo(), Qt::Key_End);
        f.page->mPaste->trigger();
        QCOMPARE(f.Stored().Lines, LineList{"c defab"});
    }

    void theMenuKeyOpensTheMenuBelowTheCurrentCell() {
        PageFixture f(TableBook({"h", "a"}));
        f.ClickCell(2, 1);
        QTest::keyClick(f.grid(), Qt::Key_Menu);
        QTRY_VERIFY(f.page->pmNotes->isVisible());
        const QRect below = f.grid()->visualRect(f.grid()->model()->index(1, 1));
        QCOMPARE(f.page->pmNotes->pos(), f.grid()->viewport()->mapToGlobal(below.topLeft()));
        f.page->pmNotes->close();
    }

    // The text page and the tree have their menus on the keyboard too: Shift+F10, as the
    // main window installs it, and the menu key, which the window system turns into a
    // keyboard request for a menu at the caret of the focused control.
    void theTextAndTreeMenusOpenFromTheKeyboard_data() {
        QTest::addColumn<bool>("inTree");
        QTest::addColumn<bool>("menuKey");
        QTest::newRow("text, Shift+F10") << false << false;
        QTest::newRow("text, menu key") << false << true;
        QTest::newRow("tree, Shift+F10") << true << false;
        QTest::newRow("tree, menu key") << true << true;
    }
    void theTextAndTreeMenusOpenFromTheKeyboard() {
        QFETCH(bool, inTree);
        QFETCH(bool, menuKey);
        KeyboardMenus::Install();
        PageFixture f(Record(1, 0, "Root") + Lines({"first line", "second line"}));
        QWidget* target = inTree ? static_cast<QWidget*>(f.tree()) : f.memo();
        QMenu* menu = inTree ? f.page->pmNotesTree : f.page->pmNotes;
        target->activateWindow();
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        if (menuKey) {
            const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &request);
        } else {
            QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
        }
        QTRY_VERIFY(menu->isVisible());
        // At the caret or the selected category, inside the widget, not at the screen's corner.
        QVERIFY2(target->rect().adjusted(-2, -2, 2, 2).contains(target->mapFromGlobal(menu->pos())),
                 qPrintable(QStringLiteral("menu at %1,%2").arg(menu->pos().x()).arg(menu->pos().y())));
        menu->close();
    }
};

QTEST_MAIN(NotesOperationsTest)
#include "notes_operations_test.moc"
