// The notes page's views: showing and storing a page, the switch between text and
// table, the memo's typing and the table's editing model.
#include "notes/ui/notes_page.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <tuple>

#include "notes/ui/contact_actions.h"
#include "notes/ui/testing/notes_page_fixture.h"
#include "settings/user_settings.h"

using namespace quimb;
using namespace quimb::testing;
using LineList = PageLines;

namespace {

// A root shown as text with these lines, and an empty child "Other" to switch to.
std::string TextBook(const LineList& lines, int view = 0) {
    return Record(1, view, "Root") + Lines(lines) + Record(2, 0, "Other");
}

LineList Numbered(int n) {
    LineList lines;
    for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

// Stands in for the desktop's dialer and mail program.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    UrlRecorder() {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("tel"), this, "open");
    }
    ~UrlRecorder() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("tel"));
    }
    QStringList urls;
  public slots:
    void open(const QUrl& url) { urls.append(url.toString(QUrl::FullyEncoded)); }
};

QStringList Captions(QMenu* menu) {
    QStringList captions;
    for (QAction* a : menu->actions()) captions.append(a->data().toString());
    return captions;
}

}  // namespace

class NotesPageTest : public QObject {
    Q_OBJECT
  private slots:
    void showsThePageInItsView() {
        PageFixture f(Record(1, 1, "Root", {120, 30}) + Lines({"Name\tPhone", "Ana\t011"}) +
                      Record(2, 0, "Other") + Lines({"plain"}));
        QVERIFY(f.page->TableView());
        QVERIFY(f.page->NotesAsGridButton->isChecked());
        QVERIFY(f.grid()->isVisible());
        QVERIFY(!f.memo()->isEnabled());
        QCOMPARE(f.grid()->horizontalHeader()->sectionSize(0), 120);
        QCOMPARE(f.grid()->horizontalHeader()->sectionSize(1), 30);
        // The heading row is the fixed row; the first line is no body row.
        QCOMPARE(f.grid()->GridModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString("Phone"));
        QCOMPARE(f.grid()->model()->index(0, 0).data().toString(), QString("Ana"));
        QCOMPARE(f.grid()->Row(), 1);
        QCOMPARE(f.grid()->Col(), 1);
        // The fixed column is as wide as a row is high.
        QCOMPARE(f.grid()->verticalHeader()->width(), f.grid()->DefaultRowHeight());
        QCOMPARE(f.grid()->verticalHeader()->defaultSectionSize(), f.grid()->DefaultRowHeight());

        f.Click(f.Child("Other"));
        QVERIFY(!f.page->TableView());
        QVERIFY(f.grid()->isHidden());
        QVERIFY(f.memo()->isEnabled());
        QCOMPARE(f.memo()->toPlainText(), QString("plain\n"));
        QVERIFY(f.page->WordWrapButton->isEnabled());
        QVERIFY(!f.page->SortButton->isEnabled());
    }

    // The window makes its notes page when first shown, often after the book was read.
    void aPageMadeAfterTheBookWasReadShowsItsSelectedPage() {
        Notes notes;
        notes.ReadNotes(TextBook({"first", "second"}));
        notes.Select(notes.RootCategory());
        TNotesPage page(notes);
        QVERIFY(page.NotesMemo->isEnabled());
        QCOMPARE(page.NotesMemo->toPlainText(), QString("first\nsecond\n"));
        const QModelIndex root = page.NotesTreeView->IndexOf(notes.RootCategory());
        QVERIFY(page.NotesTreeView->isExpanded(root));
        QCOMPARE(page.NotesTreeView->currentIndex(), root);
    }

    void toolsFollowTheView() {
        PageFixture f(TextBook({"x"}));
        const auto check = [&](bool table) {
            QCOMPARE(f.page->WordWrapButton->isEnabled(), !table);
            for (QToolButton* b : {f.page->bInsert, f.page->bDelete, f.page->SortButton,
                                   f.page->SumButton, f.page->ProductButton})
                QCOMPARE(b->isEnabled(), table);
            QCOMPARE(f.page->mUndo->isVisible(), !table);
            for (QAction* a : {f.page->mInsertRow, f.page->mDeleteRow, f.page->mGap4, f.page->mSum,
                               f.page->mProd, f.page->mGap5})
                QCOMPARE(a->isVisible(), table);
        };
        check(false);
        QTest::mouseClick(f.page->NotesAsGridButton, Qt::LeftButton);
        check(true);
        QVERIFY(f.grid()->hasFocus());
        QTest::mouseClick(f.page->NotesAsMemoButton, Qt::LeftButton);
        check(false);
        QVERIFY(f.memo()->hasFocus());
        // A screen reader's toggle of a view button switches the view as a click does.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.page->NotesAsGridButton);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("TABELARNI PRIKAZ (TAB)"));
        table->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(table->state().checked);
        check(true);
    }

    // The view is the page's: stored as 1 or 0 and shown as the tree's picture.
    void theViewIsStoredWithThePageAndShownInTheTree() {
        PageFixture f(TextBook({"a\tb"}));
        QTest::mouseClick(f.page->NotesAsGridButton, Qt::LeftButton);
        QCOMPARE(f.root()->ImageIndex, 1);
        f.Click(f.Child("Other"));
        QCOMPARE(int(f.root()->Page->AsTable), 1);
        QCOMPARE(f.root()->Page->Lines, LineList{"a\tb"});
        f.Click(f.root());
        QVERIFY(f.page->TableView());
        QTest::mouseClick(f.page->NotesAsMemoButton, Qt::LeftButton);
        QCOMPARE(f.root()->ImageIndex, 0);
        QCOMPARE(int(f.Stored().AsTable), 0);
        const QIcon icon =
            f.tree()->TreeModel()->IndexOf(f.root()).data(Qt::DecorationRole).value<QIcon>();
        QVERIFY(!icon.isNull());
    }

    void caretChoosesTheRowAndTheRowTheCaret_data() {
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<int>("row");
        QTest::newRow("first line: row 1, never the heading") << 0 << 1;
        QTest::newRow("line 5 of 10: row 5") << 5 << 5;
        QTest::newRow("last line") << 9 << 9;
    }
    void caretChoosesTheRowAndTheRowTheCaret() {
        QFETCH(int, caretLine);
        QFETCH(int, row);
        PageFixture f(TextBook(Numbered(10)));
        // Into the middle of the line, with the keys.
        f.memo()->setFocus();
        QTest::keyClick(f.memo(), Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < caretLine; ++i) QTest::keyClick(f.memo(), Qt::Key_Down);
        QTest::keyClick(f.memo(), Qt::Key_Right);
        QTest::mouseClick(f.page->NotesAsGridButton, Qt::LeftButton);
        QCOMPARE(f.grid()->Row(), row);
        QCOMPARE(f.grid()->Col(), 1);

        // Back to text: the caret at the start of the current row's line.
        f.ClickCell(2, 3);
        QTest::mouseClick(f.page->NotesAsMemoButton, Qt::LeftButton);
        QCOMPARE(f.memo()->textCursor().blockNumber(), 3);
        QCOMPARE(f.memo()->textCursor().positionInBlock(), 0);
        // Find next resumes at the row below (1-based, CR LF counted).
        QCOMPARE(f.notes.FindStart, long(4 * 8 + 1));
    }

    void textToTableAndBackLosesNothing() {
        const LineList lines = {"Name\tPhone\t\tNote",
                                "",
                                "Ana\t011",
                                "\t\tc",
                                "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl",
                                "last"};
        PageFixture f(TextBook(lines));
        QTest::mouseClick(f.page->NotesAsGridButton, Qt::LeftButton);
        QCOMPARE(f.Cell(3, 3), std::string("c"));
        // The tenth cell keeps the rest of a long line.
        QCOMPARE(f.Cell(10, 4), std::string("j\tk\tl"));
        QTest::mouseClick(f.page->NotesAsMemoButton, Qt::LeftButton);
        QCOMPARE(f.memo()->Lines(), lines);
        QCOMPARE(f.Stored().Lines, lines);
    }

    // Empty rows between filled ones come back as empty lines; at the end, as nothing.
    void emptyRowsAreHeldBack() {
        PageFixture f(TextBook({"head"}, 1));
        f.ClickCell(1, 1);
        QTest::keyClicks(f.grid(), "x");
        QVERIFY(f.CommitCell());
        for (int i = 0; i < 4; ++i) QTest::keyClick(f.grid(), Qt::Key_Down);
        QTest::keyClicks(f.grid(), "y");
        QVERIFY(f.CommitCell());
        QTest::keyClick(f.grid(), Qt::Key_Down);
        QTest::keyClick(f.grid(), Qt::Key_Down);
        QCOMPARE(f.Stored().Lines, (LineList{"head", "x", "", "", "", "y"}));
    }

    void theTableGrowsAtTheBottom() {
        PageFixture f(TextBook({"h", "a"}, 1));
        QCOMPARE(f.grid()->RowCount(), 3);
        f.ClickCell(1, 2);  // a cell of the last row
        QCOMPARE(f.grid()->RowCount(), 4);
        QTest::keyClick(f.grid(), Qt::Key_Down);
        QCOMPARE(f.grid()->Row(), 3);
        QCOMPARE(f.grid()->RowCount(), 5);
        // TAB walks the cells to the row's end and on to the next row.
        for (int i = 0; i < 10; ++i) QTest::keyClick(f.grid(), Qt::Key_Tab);
        QCOMPARE(f.grid()->Row(), 4);
        QCOMPARE(f.grid()->Col(), 1);
        QCOMPARE(f.grid()->RowCount(), 6);
        // Walking is no edit: the page is stored as it was.
        QCOMPARE(f.Stored().Lines, (LineList{"h", "a"}));
    }

    void columnWidthsStayWithThePage() {
        PageFixture f(TextBook({"a"}, 1));
        QHeaderView* header = f.grid()->horizontalHeader();
        // A drag of the border between the headings of columns 2 and 3.
        const int edge = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(edge + 40, 5),
                         header->viewport()->mapToGlobal(QPointF(edge + 40, 5)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &move);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, 5));
        QCOMPARE(header->sectionSize(1), 104);
        f.Click(f.Child("Other"));
        QCOMPARE(header->sectionSize(1), 64);
        f.Click(f.root());
        QCOMPARE(header->sectionSize(1), 104);
        QCOMPARE(int(f.Stored().ColWidths[1]), 104);
    }

    // A page only looked at is written back as it was read, even what the views
    // cannot show: a table's empty last lines, a line feed inside a line (the file
    // keeps it escaped), a view 7.
    void aPageOnlyLookedAtStaysByteForByte() {
        const std::string book = Record(1, 7, "Root", {0, 9999, 64, 1}) +
                                 Lines({"a\tb",
                                        "\xff\xffx\xff"
                                        "0Ay",
                                        "", ""}) +
                                 Record(2, 0, "Other") +
                                 Lines({"\xff\xfft\xff"
                                        "0Au",
                                        ""});
        PageFixture f(book);
        f.ClickCell(2, 2);
        f.Click(f.Child("Other"));
        f.memo()->setFocus();
        QTest::keyClick(f.memo(), Qt::Key_End, Qt::ControlModifier);
        f.page->StoreShownPage();
        QCOMPARE(f.notes.NotesBytes(), book);
    }

    void wordWrapIsOffWhenAPageIsShown() {
        PageFixture f(TextBook({std::string(300, 'w')}));
        QTest::mouseClick(f.page->WordWrapButton, Qt::LeftButton);
        QVERIFY(f.memo()->WordWrap());
        QCOMPARE(f.memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        f.Click(f.Child("Other"));
        f.Click(f.root());
        QVERIFY(!f.memo()->WordWrap());
        QVERIFY(!f.page->WordWrapButton->isChecked());
        QCOMPARE(f.memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    void pendingCaretIsUsedOnce() {
        PageFixture f(TextBook({"abc", "def"}) + Lines({}));
        f.notes.PendingCaret = 6;  // "d" as the page counts: abc CR LF d
        f.Click(f.Child("Other"));
        f.notes.PendingCaret = 6;
        f.Click(f.root());
        QCOMPARE(f.memo()->textCursor().blockNumber(), 1);
        QCOMPARE(f.memo()->textCursor().positionInBlock(), 1);
        QCOMPARE(f.notes.PendingCaret, 0L);
        f.page->StoreShownPage();
        QCOMPARE(f.notes.FindStart, 6L + 2);
    }

    void theMemoTypesTabsAndOnlyWhatThePageCanHold() {
        PageFixture f(TextBook({}));
        f.memo()->setFocus();
        QTest::keyClicks(f.memo(), "a\tb");
        QCOMPARE(f.memo()->toPlainText(), QString("a\tb"));
        QVERIFY(f.memo()->hasFocus());
        // Typed or pasted, a character the page cannot hold shows as "?" at once.
        TypeText(f.memo(), QString("✓š"));
        QApplication::clipboard()->setText(QString("x中y"));
        QTest::keyClick(f.memo(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.memo()->toPlainText(), QString("a\tb?šx?y"));
        QCOMPARE(f.Stored().Lines, LineList{"a\tb?\x9ax?y"});
    }

    // Typing on a page changes its bytes only where the user typed: no-break spaces
    // elsewhere on the page stay what they are.
    void anEditChangesOnlyWhatWasTyped() {
        PageFixture f(TextBook({"a\xa0" "b", "\xa0\xa0"}));
        f.memo()->setFocus();
        QTest::keyClick(f.memo(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(f.memo(), Qt::Key_Left);  // the end of the last line
        QTest::keyClicks(f.memo(), "c");
        QCOMPARE(f.Stored().Lines, (LineList{"a\xa0" "b", "\xa0\xa0" "c"}));
    }

    void undoTakesBackTheLastStep() {
        PageFixture f(TextBook({"keep"}));
        f.memo()->setFocus();
        QTest::keyClick(f.memo(), Qt::Key_End);
        QTest::keyClicks(f.memo(), " more");
        f.page->mUndo->trigger();
        QCOMPARE(f.memo()->toPlainText(), QString("keep\n"));
        // Nothing to undo in a freshly shown page: its text is not the user's step.
        f.page->mUndo->trigger();
        QCOMPARE(f.memo()->toPlainText(), QString("keep\n"));
    }

    void aCellIsEditedOnlyOnRequest() {
        PageFixture f(TextBook({"h", "one\ttwo"}, 1));
        f.grid()->setFocus();
        QVERIFY(!f.grid()->EditorOpen());
        // F2 opens the editor at the end of the text; Enter takes it.
        QTest::keyClick(f.grid(), Qt::Key_F2);
        QVERIFY(f.grid()->EditorOpen());
        QTest::keyClicks(QApplication::focusWidget(), "!");
        QVERIFY(f.CommitCell());
        QVERIFY(!f.grid()->EditorOpen());
        QCOMPARE(f.Cell(1, 1), std::string("one!"));
        // Enter opens it too, and is swallowed: the current cell stays.
        QTest::keyClick(f.grid(), Qt::Key_Return);
        QVERIFY(f.grid()->EditorOpen());
        QCOMPARE(f.grid()->Row(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.grid()->EditorOpen());
        QCOMPARE(f.Cell(1, 1), std::string("one!"));
        // Typing over a cell replaces it; TAB in the editor moves on without editing.
        QTest::keyClick(f.grid(), Qt::Key_Right);
        QTest::keyClicks(f.grid(), "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.Cell(2, 1), std::string("2"));
        QCOMPARE(f.grid()->Col(), 3);
        QVERIFY(!f.grid()->EditorOpen());
        // A double click opens it; another cell becoming current ends it, keeping the text.
        const QRect r = f.grid()->visualRect(f.grid()->model()->index(1, 0));
        QTest::mouseDClick(f.grid()->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(f.grid()->EditorOpen());
        QTest::keyClicks(QApplication::focusWidget(), "new");
        f.ClickCell(3, 1);
        QVERIFY(!f.grid()->EditorOpen());
        QCOMPARE(f.Cell(1, 2), std::string("new"));
        QCOMPARE(f.Stored().Lines, (LineList{"h", "one!\t2", "new"}));
    }

    // A cell holds what the line can give back: no TAB (but in the last column), no
    // line break, only Windows-1250.
    void aCellHoldsOnlyWhatTheLineCanGiveBack() {
        PageFixture f(TextBook({"h"}, 1));
        f.grid()->setFocus();
        QApplication::clipboard()->setText(QString("a\tb\nc✓"));
        QTest::keyClick(f.grid(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QVERIFY(!editor->text().contains('\t'));
        QVERIFY(editor->text().endsWith("c?"));
        QVERIFY(f.CommitCell());
        const LineList lines = f.Stored().Lines;
        QCOMPARE(lines.size(), std::size_t(2));
        QVERIFY(lines[1].find('\t') == std::string::npos);
    }

    void escFocusesTheTreeButNotWhileRenaming() {
        PageFixture f(TextBook({"x"}));
        f.memo()->setFocus();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(f.page->FormKeyDown(&esc));
        QVERIFY(f.tree()->hasFocus());
        f.tree()->Rename(f.root());
        QVERIFY(!f.page->FormKeyDown(&esc));
    }

    void findDialAndSendWaitForTheirWindows() {
        PageFixture f(TextBook({"x"}));
        for (QToolButton* b : {f.page->bFind, f.page->bDial, f.page->bSend}) {
            QVERIFY(b->isVisible());
            QVERIFY(!b->isEnabled());
        }
        QVERIFY(f.page->mDial->isVisible() && !f.page->mDial->isEnabled());
        QVERIFY(f.page->mSend->isVisible() && !f.page->mSend->isEnabled());
        QKeyEvent ctrlD(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!f.page->FormKeyDown(&ctrlD));
        int dialled = 0;
        f.page->SetDialHandler([&] { ++dialled; });
        QVERIFY(f.page->bDial->isEnabled() && f.page->mDial->isEnabled());
        QVERIFY(f.page->FormKeyDown(&ctrlD));
        f.page->mDial->trigger();
        QCOMPARE(dialled, 2);
    }

    void dialAndSendTakeWhatTheShownViewHolds() {
        PageFixture f(TextBook({"Ana 011 234 567", "mail: ana@x.rs, end"}) + Record(2, 1, "Table") +
                      Lines({"Name\tPhone\tMail", "Jovan\t(011) 234-567\tj@x.rs"}));
        const UserSettings settings;  // the desktop's dialer
        f.page->EnableContacts([&]() -> const UserSettings& { return settings; });
        // Straight to the recorder, whatever this machine's desktop has registered.
        f.page->Contacts()->OpenUrl = [](const QUrl& url) {
            return QDesktopServices::openUrl(url);
        };
        UrlRecorder desktop;
        QCOMPARE(f.page->bDial->menu(), f.page->pmDial);
        QCOMPARE(f.page->bSend->menu(), f.page->pmEmail);
        for (QToolButton* b : {f.page->bDial, f.page->bSend}) QVERIFY(b->isEnabled());
        QVERIFY(f.page->mDial->isEnabled() && f.page->mSend->isEnabled());

        // Text view: the caret inside the digits; the blank before them is the number's.
        f.memo()->SetCaret(6);
        QKeyEvent ctrlD(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(f.page->FormKeyDown(&ctrlD));
        // The caret inside the address, counted as the file counts (CR LF is two).
        f.memo()->SetCaret(17 + 8);
        QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(f.page->FormKeyDown(&ctrlS));
        QCOMPARE(desktop.urls, (QStringList{"tel:011234567", "mailto:ana@x.rs,"}));
        QCOMPARE(f.memo()->Caret(), 17L + 6);  // at the start of the run, nothing selected
        QVERIFY(!f.memo()->textCursor().hasSelection());

        // Table view: the current cell, labelled by the row's first cell.
        f.Click(f.Child("Table"));
        f.grid()->SetCurrent(2, 1);
        f.page->bDial->click();
        f.grid()->SetCurrent(3, 1);
        f.page->mSend->trigger();
        // A cell being edited counts with what was typed.
        f.grid()->SetCurrent(2, 2);
        f.grid()->StartEditing(true);
        TypeText(QApplication::focusWidget(), "064 111");
        QVERIFY(f.page->FormKeyDown(&ctrlD));
        QCOMPARE(desktop.urls.mid(2),
                 (QStringList{"tel:011234567", "mailto:j@x.rs", "tel:064111"}));
        QCOMPARE(f.Cell(2, 2), std::string("064 111"));

        // The histories are the menus of the page's own buttons, newest first.
        QCOMPARE(Captions(f.page->pmDial),
                 (QStringList{"064 111\t", "(011) 234-567\tJovan", " 011 234 567\tAna"}));
        QCOMPARE(Captions(f.page->pmEmail), (QStringList{"j@x.rs", "ana@x.rs,"}));
        desktop.urls.clear();
        f.page->pmDial->actions().last()->trigger();
        QCOMPARE(desktop.urls, QStringList{"tel:011234567"});

        // Without the mouse: Alt+Down or F4 on the button drops its history down.
        for (auto [button, key, mods] : {std::tuple{f.page->bDial, Qt::Key_Down, Qt::AltModifier},
                                         std::tuple{f.page->bSend, Qt::Key_F4, Qt::NoModifier}}) {
            QWidget* shown = nullptr;
            QTimer::singleShot(0, [&] {
                shown = QApplication::activePopupWidget();
                if (shown)
                    shown->close();
            });
            QTest::keyClick(button, key, mods);
            QCOMPARE(shown, static_cast<QWidget*>(button->menu()));
        }
    }

    void toolBarHasTwoRowsInOrder() {
        PageFixture f;
        const QToolButton* first[] = {f.page->AddCategoryButton,
                                      f.page->DeleteCategoryButton,
                                      f.page->NotesAsMemoButton,
                                      f.page->NotesAsGridButton,
                                      f.page->bFind,
                                      f.page->bDial,
                                      f.page->bSend,
                                      f.page->bCut};
        const QToolButton* second[] = {f.page->bCopy,          f.page->bPaste,
                                       f.page->bPasteDate,     f.page->ChangeCaseButton,
                                       f.page->WordWrapButton, f.page->bInsert,
                                       f.page->bDelete,        f.page->SortButton,
                                       f.page->SumButton,      f.page->ProductButton,
                                       f.page->NotesHelpButton};
        for (std::size_t i = 0; i < std::size(first); ++i) {
            QCOMPARE(first[i]->y(), first[0]->y());
            if (i > 0)
                QVERIFY(first[i]->x() > first[i - 1]->x());
        }
        for (std::size_t i = 0; i < std::size(second); ++i) {
            QVERIFY(second[i]->y() > first[0]->y());
            if (i > 0)
                QVERIFY(second[i]->x() > second[i - 1]->x());
        }
        QCOMPARE(f.page->NotesTools->windowTitle(), QString("NOTES ALATI"));
        QCOMPARE(f.page->bFind->toolTip(), QString("TRAŽI  (^F)"));
        QCOMPARE(f.page->SortButton->toolTip(), QString("SORTIRAJ abced No. "));
    }

    void rightClickSelectsACellOutsideTheRange() {
        PageFixture f(TextBook({"h", "a\tb", "c\td"}, 1));
        f.ClickCell(1, 1);
        f.ClickCell(2, 2, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(f.grid()->Selection().Bottom, 2);
        f.RightClickCell(2, 1);  // inside: the range stays
        QCOMPARE(f.grid()->Selection().Right, 2);
        QCOMPARE(f.grid()->Selection().Left, 1);
        QTRY_VERIFY(f.page->pmNotes->isVisible());
        f.page->pmNotes->close();
        f.RightClickCell(4, 3);  // outside: that cell alone
        const CellRange r = f.grid()->Selection();
        QCOMPARE(r.Left, 4);
        QCOMPARE(r.Right, 4);
        QCOMPARE(r.Top, 3);
        QCOMPARE(r.Bottom, 3);
        f.page->pmNotes->close();
    }

    void noSelectedCategoryLeavesNothingToTypeInto() {
        PageFixture f(TextBook({"x"}));
        f.tree()->setFocus();
        QTest::mouseClick(f.tree()->viewport(), Qt::RightButton, {},
                          QPoint(5, f.tree()->viewport()->height() - 3));
        QCOMPARE(f.notes.Selected(), nullptr);
        QVERIFY(!f.memo()->isEnabled());
        QCOMPARE(f.memo()->toPlainText(), QString());
        QCOMPARE(f.root()->Page->Lines, LineList{"x"});
        f.page->pmNotesTree->close();
    }

    // A new notebook's names are translated where NOTES.DAT's code page holds the
    // translation, and stay as they are where it does not.
    void defaultNamesFitTheNotesFile() {
        class Names : public QTranslator {
          public:
            QString translate(const char* context, const char* source, const char*,
                              int) const override {
                if (QByteArray(context) != "quimb::Notes")
                    return {};
                if (QByteArray(source) == "My Notes")
                    return QString::fromUtf8("Moje beleške");
                if (QByteArray(source) == "Work")
                    return QString::fromUtf8("Посао");
                return {};
            }
            bool isEmpty() const override { return false; }
        } names;
        QCoreApplication::installTranslator(&names);
        TranslateDefaultNotes();
        const std::string mine = Notes::DefaultName("My Notes");
        const std::string work = Notes::DefaultName("Work");
        const std::string home = Notes::DefaultName("Home");
        QCoreApplication::removeTranslator(&names);
        Notes::DefaultName = nullptr;
        QCOMPARE(mine, std::string("Moje bele\x9A" "ke"));  // š is 0x9A in Windows-1250
        QCOMPARE(work, std::string("Work"));
        QCOMPARE(home, std::string("Home"));
    }

    void rowsAndColumnsMoveByTheirFixedCells() {
        PageFixture f(Record(1, 1, "Root", {10, 20, 30}) +
                      Lines({"A\tB\tC", "1\t2\t3", "4\t5\t6"}));
        f.grid()->horizontalHeader()->moveSection(0, 2);  // as a drag of heading A does
        QCOMPARE(f.grid()->horizontalHeader()->visualIndex(0), 0);
        QCOMPARE(f.grid()->horizontalHeader()->sectionSize(2), 10);
        f.grid()->verticalHeader()->moveSection(1, 0);
        QCOMPARE(f.Stored().Lines, (LineList{"B\tC\tA", "5\t6\t4", "2\t3\t1"}));
        QCOMPARE(int(f.Stored().ColWidths[0]), 20);
        QCOMPARE(int(f.Stored().ColWidths[2]), 10);
    }
};

QTEST_MAIN(NotesPageTest)
#include "notes_page_test.moc"
