// notes/ui/: the notes' windows: the notes page with its tree and page views, the find
// window, dialling and e-mail to contacts.
//
// The notes page of the main window: the tool bar "NOTES ALATI" above the category
// tree and the page view, which shows the selected category's page as text
// (NotesMemo) or as a table (NotesGrid). The page moves a TNotePage between its
// record and the views, switches the views, and runs the tree's and the tool bar's
// handlers on the core (notes/). It is the core's one observer: the tree model and
// the page views follow every change of the tree through it.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "notes/notes.h"

class QAction;
class QKeyEvent;
class QMenu;
class QSplitter;
class QToolButton;

namespace quimb {

struct UserSettings;
class NotesPageContacts;
class TContactActions;
class TNotesGrid;
class TNotesMemo;
class TNotesTreeView;

// A new user's notebook gets its names in the language of the windows; before the notes
// are read.
void TranslateDefaultNotes();

class TNotesPage : public QWidget, public NotesObserver {
    Q_OBJECT
  public:
    explicit TNotesPage(Notes& notes, QWidget* parent = nullptr);
    ~TNotesPage() override;

    Notes& notes() const { return notes_; }

    // ---- Components -------------------------------------------------------
    QWidget* NotesTools = nullptr;  // caption "NOTES ALATI", two rows
    QToolButton* AddCategoryButton = nullptr;
    QToolButton* DeleteCategoryButton = nullptr;
    QToolButton* NotesAsMemoButton = nullptr;
    QToolButton* NotesAsGridButton = nullptr;
    QToolButton* bFind = nullptr;  // disabled until SetFindHandler
    QToolButton* bDial = nullptr;  // disabled until SetDialHandler; drop-down pmDial
    QToolButton* bSend = nullptr;  // disabled until SetSendHandler; drop-down pmEmail
    QToolButton* bCut = nullptr;
    QToolButton* bCopy = nullptr;
    QToolButton* bPaste = nullptr;
    QToolButton* bPasteDate = nullptr;
    QToolButton* ChangeCaseButton = nullptr;
    QToolButton* WordWrapButton = nullptr;
    QToolButton* bInsert = nullptr;
    QToolButton* bDelete = nullptr;
    QToolButton* SortButton = nullptr;
    QToolButton* SumButton = nullptr;
    QToolButton* ProductButton = nullptr;
    QToolButton* NotesHelpButton = nullptr;  // disabled until SetHelpHandler

    QSplitter* NotesSplitter = nullptr;
    TNotesTreeView* NotesTreeView = nullptr;
    TNotesMemo* NotesMemo = nullptr;
    TNotesGrid* NotesGrid = nullptr;

    QMenu* pmNotes = nullptr;
    QAction* mDial = nullptr;
    QAction* mSend = nullptr;
    QAction* mUndo = nullptr;
    QAction* mCut = nullptr;
    QAction* mCopy = nullptr;
    QAction* mPaste = nullptr;
    QAction* mPasteDate = nullptr;
    QAction* mGap4 = nullptr;
    QAction* mInsertRow = nullptr;
    QAction* mDeleteRow = nullptr;
    QAction* mGap5 = nullptr;
    QAction* mSum = nullptr;
    QAction* mProd = nullptr;
    QMenu* pmNotesTree = nullptr;
    QAction* mCreateCat = nullptr;
    QAction* mDeleteCat = nullptr;
    // The histories that drop down from the dial and send buttons.
    QMenu* pmDial = nullptr;
    QMenu* pmEmail = nullptr;

    // ---- What the desktop hands in ------------------------------------------
    // The questions and errors; the program's message boxes unless a test sets others.
    std::function<bool(const std::string&)> Ask;
    std::function<void(const std::string&)> Error;
    // Today as the status bar shows it ("ddd, d mmm yyyy", Windows-1250); the
    // system's date in the user's locale unless the main window hands in its own.
    std::function<std::string()> TodayText;

    // ---- Wiring from the main window -----------------------------------------
    // Each enables its button (and menu item); an empty handler disables them again.
    void SetHelpHandler(std::function<void()> handler);
    void SetFindHandler(std::function<void()> handler);
    void SetDialHandler(std::function<void()> handler);
    void SetSendHandler(std::function<void()> handler);
    // Dialling and e-mail from the page (the dial and send buttons, their menu items,
    // Ctrl+D and Ctrl+S, and the two history menus); the settings name the modem port.
    void EnableContacts(std::function<const UserSettings&()> settings);
    TContactActions* Contacts() const { return contacts_; }
    // The font of the tree, memo and table (rows its pixel height + 7 high) and the
    // tree's colour "ColourTree".
    void ApplySettings(const UserSettings& settings);
    // The tree's width, kept as "WinSplit".
    void SetTreeWidth(int width);
    int TreeWidth() const { return treeWidth_; }
    // The main window's key preview on this page: Esc to the tree, Ctrl+F, Ctrl+D and
    // Ctrl+S for find, dial and send. True when the key was used up here.
    bool FormKeyDown(QKeyEvent* event);
    // Ends in-place editing in the table and the tree, keeping what was typed.
    void EndEditing();
    // Stores the page being shown into the selected category (before a save or a search).
    void StoreShownPage();
    // Find: word wrap off and the page shown stored, which sets where the search begins.
    void PrepareFind();
    // Find's hit: the category shown (again, when it is the selected one) with the caret
    // at the notes' PendingCaret; the tree focused for a hit by name, else the page.
    void ShowFindHit(Category& node, bool byName);

    // ---- The page views ---------------------------------------------------------
    bool TableView() const;
    void ShowPage(TNotePage& page);
    void StorePage(TNotePage& page);
    void TextToGrid();
    void GridToText();
    void UpdateNotesTools();
    void ClearGridRow(int row);
    // The selection moves from `from` to `to` (the core's Select calls this; Find
    // selects through notes().Select as well).
    void NotesChange(Category* from, Category* to) override;
    void NotesFocus();
    void NotesAsClick();
    void WordWrapButtonClick();

    // ---- The tree ------------------------------------------------------------------
    void AddCategoryButtonClick();
    void DeleteCategoryButtonClick();
    void NotesTreeViewChanging(Category* category);
    bool NotesTreeViewKeyDown(QKeyEvent* event);
    void NotesTreeViewMouseDown(QPoint viewportPos, QPoint globalPos);
    // Whether the selected category may be dropped onto `target`.
    bool NotesTreeViewDragOver(Category* target) const;
    void NotesTreeViewDragDrop(Category* target);

    // ---- The table and the memo --------------------------------------------------
    void NotesGridSelectCell(int col, int row);
    // Keys while no cell is being edited; true when used up.
    bool NotesGridKeyDown(QKeyEvent* event);
    void NotesGridDblClick();
    void NotesGridMouseDown(Qt::MouseButton button, int col, int row);
    // pmNotes at the top-left corner of the cell below the current one.
    void NotesGridMenuAtCell();
    void NotesMemoMouseDown(QPoint viewportPos);

    // ---- Table and text operations -------------------------------------------------
    void InsertClick();
    void DeleteClick();
    void SortButtonClick();
    void SumButtonClick();
    void ProductButtonClick();
    void ChangeCaseButtonClick();
    void ClearCutCopy(int what);  // 1 clear, 2 copy, 3 cut
    void CutClick();
    void CopyClick();
    void PasteClick();
    void PasteDateClick();
    void mUndoClick();
    void bFindClick();
    void bDialClick();
    void bSendClick();
    void HelpButtonClick();

    // The decimal separator of the user's locale, as a Windows-1250 byte.
    char DecimalSeparator() const;

    // ---- The core's notices of the tree ---------------------------------------------
    void TreeAboutToReset() override;
    void TreeReset() override;
    void CategoryAboutToBeAdded(Category* parent, int row) override;
    void CategoryAdded(Category& category) override;
    void CategoryAboutToBeRemoved(Category& category) override;
    void CategoryRemoved() override;
    void CategoryAboutToMove(Category& category, Category& newParent, int newRow) override;
    void CategoryMoved(Category& category) override;
    void TreeAboutToSort() override;
    void TreeSorted() override;
    void CategoryChanged(Category& category) override;

  protected:
    // Alt+Down or F4 on the dial or send button drops its history down.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildTools();
    std::array<QToolButton*, 19> ToolButtons() const;
    void BuildMenus();
    void SetWordWrap(bool on);
    // With no category selected the views are empty and closed to typing: an edit
    // there would belong to no page.
    void ShowNoPage();
    // The table's cells changed by an operation: the views repaint, and the page is
    // stored from the views at the next store.
    void GridChanged();
    bool PageEdited() const;

    Notes& notes_;
    std::function<void()> onHelp_, onFind_, onDial_, onSend_;
    std::unique_ptr<NotesPageContacts> contactSource_;
    TContactActions* contacts_ = nullptr;
    int treeWidth_ = 129;
    bool pageShown_ = false;
    // Whether the user changed the page shown (typing, an operation, the other view).
    // A page only looked at is stored as it was read, byte for byte: the views would
    // otherwise drop what they cannot show, such as a table's empty last lines.
    bool pageEdited_ = false;
};

}  // namespace quimb
