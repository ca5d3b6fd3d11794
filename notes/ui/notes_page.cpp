/*
 * Shows a notebook as a category tree beside one page, which appears as text or as a table, and
 * routes tool buttons, menus and keys to it. One memo and one grid serve every page, so ShowPage
 * fills them and StorePage copies them back. Selection passes through Notes: the tree and the
 * buttons call Select, and NotesChange stores the old page before it shows the new one. The
 * checked view button tells which view counts; pageEdited_ and the memo's modified flag decide
 * whether text is written back. Tree changes arrive as notices before and after the core's own
 * change.
 */
#include "notes/ui/notes_page.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/message_box.h"
#include "controls/toggle_button_accessible.h"
#include "notes/table_operations.h"
#include "notes/ui/contact_actions.h"
#include "notes/ui/notes_contacts.h"
#include "notes/ui/notes_grid.h"
#include "notes/ui/notes_memo.h"
#include "notes/ui/notes_pictures.h"
#include "notes/ui/notes_tree_view.h"
#include "settings/user_settings.h"
#include "text/cp1250.h"
#include "text/date_locale.h"

namespace quimb {

namespace {

// Used twice: as the tree widget's own minimum and as the lower limit in SetTreeWidth, so that the
// remembered width cannot fall below what the splitter will allow.
constexpr int kMinTreeWidth = 32;

// The hint matters beyond the mouse: BuildTools copies each button's tooltip into its accessible
// name, so a button without one would have nothing for a screen reader to say.
QToolButton* NewToolButton(QWidget* parent, const char* name, int picture, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(NotesPictureIcon(picture));
    b->setIconSize(QSize(NotesPictureSize, NotesPictureSize));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    // Reached with Shift+Tab from the tree, so the page works without a mouse.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QAction* NewItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // Shown in the menu; the views take the keys themselves.
    a->setShortcut(shortcut);
    return a;
}

// Returns the separator so that it can be kept: UpdateNotesTools hides mGap4 and mGap5 with the
// table commands around them, which would be impossible with an unnamed, forgotten separator.
QAction* NewGap(QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// The names of a new user's notebook, in the language of the windows.
[[maybe_unused]] constexpr const char* kDefaultNames[] = {
    QT_TRANSLATE_NOOP("quimb::Notes", "My Notes"),
    QT_TRANSLATE_NOOP("quimb::Notes", "@Address Books"),
    QT_TRANSLATE_NOOP("quimb::Notes", "Business"),
    QT_TRANSLATE_NOOP("quimb::Notes", "Services"),
    QT_TRANSLATE_NOOP("quimb::Notes", "Personal"),
    QT_TRANSLATE_NOOP("quimb::Notes", "@To Do"),
    QT_TRANSLATE_NOOP("quimb::Notes", "Work"),
    QT_TRANSLATE_NOOP("quimb::Notes", "Home"),
};

// The default for TodayText. The pattern gives text such as "Fri, 7 Mar 2025", converted to
// Windows-1250 because the page's strings are held in that encoding.
std::string SystemToday() {
    return ToCp1250(DateText(QDate::currentDate(), u"ddd, d MMM yyyy", DateTextUse::DataFile));
}

}  // namespace

// Installs a hook on Notes itself, not on one notebook. The translation is looked up at each call
// of the hook, so the translator installed at that moment decides the language.
void TranslateDefaultNotes() {
    Notes::DefaultName = [](const char* name) {
        // The names go into NOTES.DAT, which holds Windows-1250: a translation it cannot
        // hold (Cyrillic) would be stored as question marks, so such a name stays as it is.
        const QString translated = QCoreApplication::translate("quimb::Notes", name);
        // Tested by whole code points instead of UTF-16 units, so a character outside the basic
        // plane is judged once and not as two surrogates. A single character that does not fit
        // rejects the whole translation; names are never half translated.
        for (const char32_t c : translated.toUcs4())
            if (UnicodeToCp1250(c) < 0)
                return std::string(name);
        return ToCp1250(translated);
    };
}

// Builds the widgets first, then becomes the observer, then shows a page. The notices use the
// views, menus and buttons without null checks, so none may arrive before all of them exist.
TNotesPage::TNotesPage(Notes& notes, QWidget* parent) : QWidget(parent), notes_(notes) {
    // Setting the tree up lets its selection go.
    Category* const selected = notes_.Selected();
    setObjectName(QStringLiteral("NotesPage"));
    // Ask, Error and TodayText are replaceable callables. The handlers go through them instead of
    // opening dialogs or reading the clock directly, so a caller can supply its own answers and a
    // fixed date.
    Ask = [](const std::string& text) { return AskYesNo(text); };
    Error = [](const std::string& text) { ShowError(text); };
    TodayText = SystemToday;
    // Names are stored as Windows-1250 bytes, and comparing those would put accented letters after
    // z. Both sides are converted so that the user's locale decides the order.
    notes_.CompareNames = [](const std::string& a, const std::string& b) {
        return FromCp1250(a).localeAwareCompare(FromCp1250(b));
    };

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    BuildTools();
    outer->addWidget(NotesTools);

    NotesSplitter = new QSplitter(Qt::Horizontal, this);
    NotesSplitter->setObjectName(QStringLiteral("NotesSplitter"));
    NotesSplitter->setOpaqueResize(true);
    NotesSplitter->setChildrenCollapsible(false);
    outer->addWidget(NotesSplitter, 1);

    NotesTreeView = new TNotesTreeView(notes_, this, NotesSplitter);
    NotesTreeView->setObjectName(QStringLiteral("NotesTreeView"));
    NotesTreeView->setMinimumWidth(kMinTreeWidth);
    NotesTreeView->setContextMenuPolicy(Qt::DefaultContextMenu);

    auto* views = new QWidget(NotesSplitter);
    views->setObjectName(QStringLiteral("NotesViews"));
    auto* viewLayout = new QGridLayout(views);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    NotesMemo = new TNotesMemo(this, views);
    NotesMemo->setObjectName(QStringLiteral("NotesMemo"));
    NotesGrid = new TNotesGrid(this, views);
    NotesGrid->setObjectName(QStringLiteral("NotesGrid"));
    // Named as the tools and the properties window call them.
    NotesTreeView->setAccessibleName(tr("NOTES DRVO"));
    NotesMemo->setAccessibleName(tr("TEKSTUALNI PRIKAZ"));
    NotesGrid->setAccessibleName(tr("TABELARNI PRIKAZ"));
    // The table covers the memo while it is shown.
    viewLayout->addWidget(NotesMemo, 0, 0);
    // Memo and grid share cell 0,0 of the layout, so they always have the same size, and switching
    // views is just a matter of showing or hiding the grid.
    viewLayout->addWidget(NotesGrid, 0, 0);
    NotesGrid->raise();
    NotesGrid->hide();

    NotesSplitter->addWidget(NotesTreeView);
    NotesSplitter->addWidget(views);
    NotesSplitter->setStretchFactor(0, 0);
    NotesSplitter->setStretchFactor(1, 1);
    // Follows the user's dragging of the handle, so treeWidth_ holds the latest width. The old
    // value is the fallback should the splitter report no sizes.
    connect(NotesSplitter, &QSplitter::splitterMoved, this,
            [this] { treeWidth_ = NotesSplitter->sizes().value(0, treeWidth_); });
    SetTreeWidth(treeWidth_);

    BuildMenus();
    connect(NotesMemo, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { pmNotes->popup(NotesMemo->viewport()->mapToGlobal(pos)); });
    // Table edits are recorded here; edits in the memo are not, since its document keeps a
    // modified flag of its own. PageEdited joins the two.
    connect(NotesGrid->GridModel(), &TNotesGridModel::Edited, this, [this] { pageEdited_ = true; });

    // From the tree into the page, and back with Esc.
    QList<QWidget*> order;
    // setTabOrder links just one pair at a time, so the chain is built from neighbours: the tool
    // buttons in bar order, then tree, memo and grid.
    for (QToolButton* b : ToolButtons()) order << b;
    order << NotesTreeView << NotesMemo << NotesGrid;
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    setFocusProxy(NotesTreeView);

    // From here on the core's notices reach this page. The default settings that follow give the
    // views a font and colour until the caller applies the user's.
    notes_.Observer = this;
    ApplySettings(UserSettings{});
    // A book read before the page was made is shown as it stands.
    if (Category* root = notes_.RootCategory())
        NotesTreeView->expand(NotesTreeView->IndexOf(root));
    // If building the tree lost the selection, selecting again brings the page up through the
    // observer. Otherwise no notice would come, so the page is shown by hand, with a null first
    // argument because the still empty memo must not be stored over a page.
    if (selected && notes_.Selected() != selected)
        notes_.Select(selected);  // which tells this page
    else
        NotesChange(nullptr, selected);
}

// The observer is cleared only if it is still this page, so a page made later for the same
// notebook keeps its notices. It happens before the child widgets are destroyed, while a notice
// could still reach them.
TNotesPage::~TNotesPage() {
    if (notes_.Observer == this)
        notes_.Observer = nullptr;
}

// The tool bar's buttons in their order, which is also the keyboard's.
std::array<QToolButton*, 19> TNotesPage::ToolButtons() const {
    // Copies the member pointers as they stand, so it is of use only after BuildTools has created
    // all of them. Positions matter: they set the tab order and the split into two rows.
    return {AddCategoryButton,
            DeleteCategoryButton,
            NotesAsMemoButton,
            NotesAsGridButton,
            bFind,
            bDial,
            bSend,
            bCut,
            bCopy,
            bPaste,
            bPasteDate,
            ChangeCaseButton,
            WordWrapButton,
            bInsert,
            bDelete,
            SortButton,
            SumButton,
            ProductButton,
            NotesHelpButton};
}

// Creates the buttons, groups and menus, and connects them last. The later steps walk
// ToolButtons(), so every button has to be created before the first of those loops.
void TNotesPage::BuildTools() {
    InstallToggleButtonAccessibility();
    NotesTools = new QWidget(this);
    NotesTools->setObjectName(QStringLiteral("NotesTools"));
    NotesTools->setWindowTitle(tr("NOTES ALATI"));
    NotesTools->setAccessibleName(tr("NOTES ALATI"));
    auto* rows = new QVBoxLayout(NotesTools);
    rows->setContentsMargins(1, 1, 1, 1);
    rows->setSpacing(0);
    auto* first = new QHBoxLayout();
    auto* second = new QHBoxLayout();
    for (QHBoxLayout* row : {first, second}) {
        row->setSpacing(0);
        rows->addLayout(row);
    }

    QWidget* t = NotesTools;
    AddCategoryButton = NewToolButton(t, "AddCategoryButton", npNewPage, tr("KREIRAJ NOVI LIST"));
    DeleteCategoryButton =
        NewToolButton(t, "DeleteCategoryButton", npDeletePage, tr("BRISI OZNACENI LIST"));
    NotesAsMemoButton = NewToolButton(t, "NotesAsMemoButton", npTextView, tr("TEKSTUALNI PRIKAZ"));
    NotesAsGridButton =
        NewToolButton(t, "NotesAsGridButton", npTableView, tr("TABELARNI PRIKAZ (TAB)"));
    bFind = NewToolButton(t, "bFind", npFind, tr("TRAŽI  (^F)"));
    bDial = NewToolButton(t, "bDial", npDial, tr("POZOVI BROJ  (^D)"));
    bSend = NewToolButton(t, "bSend", npSend, tr("SALJI EMAJL  (^S)"));
    bCut = NewToolButton(t, "bCut", npCut, tr("IZREŽI"));
    bCopy = NewToolButton(t, "bCopy", npCopy, tr("KOPIRAJ"));
    bPaste = NewToolButton(t, "bPaste", npPaste, tr("NALEPI"));
    bPasteDate = NewToolButton(t, "bPasteDate", npPasteDate, tr("UBACI DANASNJI DATUM"));
    ChangeCaseButton =
        NewToolButton(t, "ChangeCaseButton", npChangeCase, tr("mala -> VELIKA Slova"));
    WordWrapButton = NewToolButton(t, "WordWrapButton", npWordWrap, tr("FORMAT TEKSTA"));
    bInsert = NewToolButton(t, "bInsert", npInsertRow, tr("DODAJ NOVI RED"));
    bDelete = NewToolButton(t, "bDelete", npDeleteRow, tr("OVRISI OVAJ RED"));
    SortButton = NewToolButton(t, "SortButton", npSort, tr("SORTIRAJ abced No. "));
    SumButton = NewToolButton(t, "SumButton", npSum, tr("SABERI KOLONU"));
    ProductButton = NewToolButton(t, "ProductButton", npProduct, tr("POMNOŽI RED"));
    NotesHelpButton = NewToolButton(t, "NotesHelpButton", npHelp, tr("Pomoc  (F1)"));

    // Indexes 0 to 7 go into the first row, which therefore ends with bCut; bCopy, index 8, opens
    // the second. A button inserted earlier in ToolButtons() shifts this boundary.
    const std::array<QToolButton*, 19> all = ToolButtons();
    // The ninth button starts the second row.
    for (std::size_t i = 0; i < std::size(all); ++i) (i < 8 ? first : second)->addWidget(all[i]);
    first->addStretch(1);
    second->addStretch(1);

    NotesAsMemoButton->setCheckable(true);
    NotesAsGridButton->setCheckable(true);
    // The exclusive group unchecks one view button when the other is checked. That is why
    // TableView can look at the grid button alone.
    auto* viewGroup = new QButtonGroup(NotesTools);
    viewGroup->setExclusive(true);
    viewGroup->addButton(NotesAsMemoButton);
    viewGroup->addButton(NotesAsGridButton);
    NotesAsMemoButton->setChecked(true);
    WordWrapButton->setCheckable(true);

    // Created empty here and attached to the buttons' arrows; EnableContacts hands both menus to
    // TContactActions.
    pmDial = new QMenu(this);
    pmDial->setObjectName(QStringLiteral("pmDial"));
    pmEmail = new QMenu(this);
    pmEmail->setObjectName(QStringLiteral("pmEmail"));
    bDial->setMenu(pmDial);
    bSend->setMenu(pmEmail);
    // With MenuButtonPopup a plain click runs the handler and the arrow opens the menu. The event
    // filter adds the keyboard's way to that menu, see eventFilter.
    for (QToolButton* b : {bDial, bSend}) {
        b->setPopupMode(QToolButton::MenuButtonPopup);
        b->installEventFilter(this);
    }
    // Offered once their handlers are set (find window, dialling and e-mail, help).
    for (QToolButton* b : {bFind, bDial, bSend, NotesHelpButton}) b->setEnabled(false);

    // Pictures only: a screen reader says their hints. Named once the view buttons are
    // checkable: naming makes the button's accessible interface, which depends on that.
    for (QToolButton* b : ToolButtons()) b->setAccessibleName(b->toolTip());

    // All connections use clicked, which setChecked does not emit. ShowPage and SetWordWrap can
    // therefore set the checkable buttons from code without running NotesAsClick or
    // WordWrapButtonClick.
    connect(AddCategoryButton, &QToolButton::clicked, this, &TNotesPage::AddCategoryButtonClick);
    connect(DeleteCategoryButton, &QToolButton::clicked, this,
            &TNotesPage::DeleteCategoryButtonClick);
    connect(NotesAsMemoButton, &QToolButton::clicked, this, &TNotesPage::NotesAsClick);
    connect(NotesAsGridButton, &QToolButton::clicked, this, &TNotesPage::NotesAsClick);
    connect(bFind, &QToolButton::clicked, this, &TNotesPage::bFindClick);
    connect(bDial, &QToolButton::clicked, this, &TNotesPage::bDialClick);
    connect(bSend, &QToolButton::clicked, this, &TNotesPage::bSendClick);
    connect(bCut, &QToolButton::clicked, this, &TNotesPage::CutClick);
    connect(bCopy, &QToolButton::clicked, this, &TNotesPage::CopyClick);
    connect(bPaste, &QToolButton::clicked, this, &TNotesPage::PasteClick);
    connect(bPasteDate, &QToolButton::clicked, this, &TNotesPage::PasteDateClick);
    connect(ChangeCaseButton, &QToolButton::clicked, this, &TNotesPage::ChangeCaseButtonClick);
    connect(WordWrapButton, &QToolButton::clicked, this, &TNotesPage::WordWrapButtonClick);
    connect(bInsert, &QToolButton::clicked, this, &TNotesPage::InsertClick);
    connect(bDelete, &QToolButton::clicked, this, &TNotesPage::DeleteClick);
    connect(SortButton, &QToolButton::clicked, this, &TNotesPage::SortButtonClick);
    connect(SumButton, &QToolButton::clicked, this, &TNotesPage::SumButtonClick);
    connect(ProductButton, &QToolButton::clicked, this, &TNotesPage::ProductButtonClick);
    connect(NotesHelpButton, &QToolButton::clicked, this, &TNotesPage::HelpButtonClick);
}

// The items call the same slots as the tool buttons, so a command behaves alike from either place.
// The actions are kept in members because UpdateNotesTools shows or hides some of them with the
// view.
void TNotesPage::BuildMenus() {
    pmNotes = new QMenu(this);
    pmNotes->setObjectName(QStringLiteral("pmNotes"));
    mDial = NewItem(pmNotes, "mDial", tr("ZOVI BROJ TEL."), QKeySequence(Qt::CTRL | Qt::Key_D));
    mSend = NewItem(pmNotes, "mSend", tr("SALJI e-mail"), QKeySequence(Qt::CTRL | Qt::Key_S));
    pmNotes->addSeparator();
    mUndo = NewItem(pmNotes, "mUndo", tr("KORAK NAZAD"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mCut = NewItem(pmNotes, "mCut", tr("ISECI"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mCopy = NewItem(pmNotes, "mCopy", tr("KOPIRAJ"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mPaste = NewItem(pmNotes, "mPaste", tr("NALEPI"), QKeySequence(Qt::CTRL | Qt::Key_V));
    mPasteDate = NewItem(pmNotes, "mPasteDate", tr("UNESI DANASNJI DATUM"));
    mGap4 = NewGap(pmNotes, "mGap4");
    mInsertRow = NewItem(pmNotes, "mInsertRow", tr("UMETNI RED"));
    mDeleteRow = NewItem(pmNotes, "mDeleteRow", tr("BRISI RED"));
    mGap5 = NewGap(pmNotes, "mGap5");
    mSum = NewItem(pmNotes, "mSum", tr("SABERI CELIJE"));
    mProd = NewItem(pmNotes, "mProd", tr("POMNOŽI CELIJE"));
    // Disabled like bDial and bSend until a handler is set; SetDialHandler and SetSendHandler
    // switch the button and its menu item together.
    for (QAction* a : {mDial, mSend}) a->setEnabled(false);
    connect(mDial, &QAction::triggered, this, &TNotesPage::bDialClick);
    connect(mSend, &QAction::triggered, this, &TNotesPage::bSendClick);
    connect(mUndo, &QAction::triggered, this, &TNotesPage::mUndoClick);
    connect(mCut, &QAction::triggered, this, &TNotesPage::CutClick);
    connect(mCopy, &QAction::triggered, this, &TNotesPage::CopyClick);
    connect(mPaste, &QAction::triggered, this, &TNotesPage::PasteClick);
    connect(mPasteDate, &QAction::triggered, this, &TNotesPage::PasteDateClick);
    connect(mInsertRow, &QAction::triggered, this, &TNotesPage::InsertClick);
    connect(mDeleteRow, &QAction::triggered, this, &TNotesPage::DeleteClick);
    connect(mSum, &QAction::triggered, this, &TNotesPage::SumButtonClick);
    connect(mProd, &QAction::triggered, this, &TNotesPage::ProductButtonClick);

    pmNotesTree = new QMenu(this);
    pmNotesTree->setObjectName(QStringLiteral("pmNotesTree"));
    mCreateCat = NewItem(pmNotesTree, "mCreateCat", tr("NOVI LIST NOTESA"));
    mDeleteCat = NewItem(pmNotesTree, "mDeleteCat", tr("OBRISI OZNACEN LIST"));
    connect(mCreateCat, &QAction::triggered, this, &TNotesPage::AddCategoryButtonClick);
    connect(mDeleteCat, &QAction::triggered, this, &TNotesPage::DeleteCategoryButtonClick);
}

// Opens the drop-down of the dial and send buttons with Alt+Down or a plain F4. Modifiers are
// compared exactly, so Ctrl+Alt+Down passes through. A matching key is used up even if the button
// is disabled; everything else goes to QWidget.
bool TNotesPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == bDial || watched == bSend)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool altDown = key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier;
        if (altDown || (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier)) {
            auto* button = static_cast<QToolButton*>(watched);
            if (button->isEnabled())
                button->showMenu();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Wiring -----------------------------------------------------------------------

void TNotesPage::SetHelpHandler(std::function<void()> handler) {
    // An empty function is allowed and turns the button off again; the same holds for the find,
    // dial and send handlers below.
    onHelp_ = std::move(handler);
    NotesHelpButton->setEnabled(bool(onHelp_));
}

void TNotesPage::SetFindHandler(std::function<void()> handler) {
    onFind_ = std::move(handler);
    bFind->setEnabled(bool(onFind_));
}

// The handler also decides about the keyboard: FormKeyDown leaves Ctrl+D unused while onDial_ is
// empty.
void TNotesPage::SetDialHandler(std::function<void()> handler) {
    onDial_ = std::move(handler);
    bDial->setEnabled(bool(onDial_));
    mDial->setEnabled(bool(onDial_));
}

void TNotesPage::SetSendHandler(std::function<void()> handler) {
    onSend_ = std::move(handler);
    bSend->setEnabled(bool(onSend_));
    mSend->setEnabled(bool(onSend_));
}

// May be called again with other settings: the contact source is made once and reused, while the
// actions object is deleted and replaced. The handlers read contacts_ when they run, so they find
// the current object.
void TNotesPage::EnableContacts(std::function<const UserSettings&()> settings) {
    if (!contactSource_)
        contactSource_ = std::make_unique<NotesPageContacts>(*this);
    delete contacts_;
    contacts_ = new TContactActions(*contactSource_, std::move(settings), pmDial, pmEmail, this);
    // A cell being edited counts with what was typed into it.
    SetDialHandler([this] {
        // The open cell editor is closed first so that the contact actions see its text in the
        // table instead of the old content of the cell.
        NotesGrid->EndEditing();
        contacts_->bDialClick();
    });
    SetSendHandler([this] {
        NotesGrid->EndEditing();
        contacts_->bSendClick();
    });
}

// Fonts go to all three views, the colour to the tree alone. The application's palette is passed
// to SettingsColour, not the tree's own, so the result does not depend on a colour set by an
// earlier call.
void TNotesPage::ApplySettings(const UserSettings& settings) {
    const QFont font = SettingsFont(settings);
    NotesTreeView->setFont(font);
    NotesMemo->setFont(font);
    NotesGrid->SetGridFont(font);
    QPalette pal = NotesTreeView->palette();
    pal.setColor(QPalette::Base, SettingsColour(settings.colourTree, QApplication::palette()));
    NotesTreeView->setPalette(pal);
}

// Clamps the width and leaves at least 100 for the page. Asked for 10, it remembers 32, and with a
// splitter narrower than 132 it sets the sizes 32 and 100. With 200 in a splitter 600 wide they
// are 200 and 400.
void TNotesPage::SetTreeWidth(int width) {
    treeWidth_ = std::max(width, kMinTreeWidth);
    const int total = std::max(NotesSplitter->width(), treeWidth_ + 100);
    NotesSplitter->setSizes({treeWidth_, total - treeWidth_});
}

// Returns true when the key is used up. The keypad flag is masked out so that it cannot spoil the
// comparison. For the Ctrl keys it is enough that Ctrl is among the modifiers, so Ctrl+Shift+F
// finds too.
bool TNotesPage::FormKeyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        // In the tree Esc is the tree's own: it ends renaming without taking the name.
        QWidget* focus = QApplication::focusWidget();
        // The rename editor is a child of the tree, hence the ancestor test. With no focus widget
        // at all both tests fail, and the tree gets the focus.
        if (focus == NotesTreeView || NotesTreeView->isAncestorOf(focus))
            return false;
        NotesTreeView->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (!(mods & Qt::ControlModifier))
        return false;
    // Kept for the find, dial and send windows: used up only once they are wired.
    if (key == Qt::Key_F && onFind_) {
        bFindClick();
        return true;
    }
    if (key == Qt::Key_D && onDial_) {
        bDialClick();
        return true;
    }
    if (key == Qt::Key_S && onSend_) {
        bSendClick();
        return true;
    }
    return false;
}

// Ends both kinds of editing, the table cell and the category name, so that nothing typed is left
// in an open editor.
void TNotesPage::EndEditing() {
    NotesGrid->EndEditing();
    NotesTreeView->EndRenaming();
}

// Writes the views into the selected page without leaving it. StorePage has side effects here as
// well: it turns word wrap off and moves FindStart. pageEdited_ stays set, so an edited page is
// written again on the next call.
void TNotesPage::StoreShownPage() {
    EndEditing();
    Category* shown = notes_.Selected();
    if (shown && shown->Page)
        StorePage(*shown->Page);
}

// Word wrap is turned off here too because StoreShownPage does nothing to the memo when no page is
// selected.
void TNotesPage::PrepareFind() {
    SetWordWrap(false);
    StoreShownPage();
}

// A hit in the category already shown brings no change of selection, so NotesChange is called
// directly with the same node twice: the page is stored, then shown again, and ShowPage picks up
// PendingCaret. A hit in a name puts the focus on the tree, a hit in the text on the page.
void TNotesPage::ShowFindHit(Category& node, bool byName) {
    if (&node == notes_.Selected())
        NotesChange(&node, &node);
    else
        notes_.Select(&node);
    if (byName)
        NotesTreeView->setFocus(Qt::OtherFocusReason);
    else
        NotesFocus();
}

// ---- The page views ------------------------------------------------------------------

bool TNotesPage::TableView() const {
    // There is no separate mode flag. During a click on a view button this already gives the new
    // view while the grid's visibility still gives the old one; NotesAsClick relies on that gap.
    return NotesAsGridButton->isChecked();
}

// Every change of wrapping made by code goes through here so that the button never disagrees with
// the memo.
void TNotesPage::SetWordWrap(bool on) {
    NotesMemo->SetWordWrap(on);
    WordWrapButton->setChecked(on);
}

// Order matters: the view button is checked before TableView is asked, and the memo is filled
// before the grid. Edits of the former page must be stored already, since the flag is cleared and
// both views are overwritten.
void TNotesPage::ShowPage(TNotePage& page) {
    pageShown_ = true;
    pageEdited_ = false;
    NotesGrid->SetCurrent(1, 1);
    NotesGrid->SetColWidths(page.ColWidths);
    (page.AsTable == 0 ? NotesAsMemoButton : NotesAsGridButton)->setChecked(true);
    SetWordWrap(false);
    // Filled for a table page as well, because TextToGrid takes the rows from the memo's lines and
    // the current row from its caret.
    NotesMemo->SetLines(page.Lines);
    // PendingCaret serves one showing: it is used and reset to 0, so the next page opens at its
    // start unless someone sets it again.
    NotesMemo->SetCaret(notes_.PendingCaret);
    notes_.PendingCaret = 0;
    if (TableView())
        TextToGrid();
    else
        NotesMemo->ScrollToCaret();
    UpdateNotesTools();
}

bool TNotesPage::PageEdited() const {
    return pageEdited_ || NotesMemo->document()->isModified();
}

// Copies the views into the page. Text and view mode are written only after an edit, so merely
// looking at a table does not replace its stored lines with the grid's version of them. Column
// widths are stored every time.
void TNotesPage::StorePage(TNotePage& page) {
    // Closing the cell editor comes before PageEdited is asked, so that text just typed counts as
    // an edit.
    NotesGrid->EndEditing();
    pageEdited_ = PageEdited();
    SetWordWrap(false);
    // A provisional value from the memo's caret. In the table view GridToText, called next,
    // replaces it when the conversion yields a position of its own.
    notes_.FindStart = NotesMemo->Caret() + 2;
    if (TableView())
        GridToText();
    if (pageEdited_) {
        page.Lines = NotesMemo->Lines();
        page.AsTable = TableView() ? 1 : 0;
    }
    page.ColWidths = NotesGrid->ColWidths();
}

// Rebuilds the grid from the memo. The line with the caret becomes the current row, in column 1,
// so the user stays at the same place when changing views.
void TNotesPage::TextToGrid() {
    SetWordWrap(false);
    GridFromText grid = quimb::TextToGrid(NotesMemo->Lines(), NotesMemo->Caret());
    NotesGrid->GridModel()->SetRows(std::move(grid.Rows));
    NotesGrid->SetCurrent(1, grid.Row);
}

// The way back: table rows become the memo's lines, and the current row determines the caret.
// Besides switching views, StorePage uses it, since the page's lines are always read from the
// memo.
void TNotesPage::GridToText() {
    const TextFromGrid text = quimb::GridToText(NotesGrid->Rows(), NotesGrid->Row());
    // Kept across the memo's refill: the refill is no edit of the user's.
    pageEdited_ = PageEdited();
    NotesMemo->SetLines(text.Lines);
    // Optional: without a value, the FindStart set earlier stays.
    if (text.FindStart)
        notes_.FindStart = *text.FindStart;
    NotesMemo->SetCaret(text.Caret);
    NotesMemo->ScrollToCaret();
}

// The one place that fits buttons, menu items and views to the two facts pageShown_ and
// TableView(). It must be called after either changes. AddCategoryButton and the buttons with
// handlers are left alone here, as they do not depend on the page.
void TNotesPage::UpdateNotesTools() {
    const bool table = TableView();
    const bool shown = pageShown_;
    WordWrapButton->setEnabled(shown && !table);
    for (QToolButton* b : {bInsert, bDelete, SortButton, SumButton, ProductButton})
        b->setEnabled(shown && table);
    for (QToolButton* b : {DeleteCategoryButton, NotesAsMemoButton, NotesAsGridButton, bCut, bCopy,
                           bPaste, bPasteDate, ChangeCaseButton})
        b->setEnabled(shown);
    NotesGrid->setVisible(shown && table);
    // The memo stays in place under the grid, so it is disabled in the table view to keep focus
    // and keys away from it.
    NotesMemo->setEnabled(shown && !table);
    NotesMemo->SetWordWrap(NotesMemo->WordWrap());  // its scroll bars
    mUndo->setVisible(!table);
    for (QAction* a : {mInsertRow, mDeleteRow, mGap4, mSum, mProd, mGap5}) a->setVisible(table);
}

// Works on the grid's rows directly, behind the model's back, so GridChanged has to follow.
void TNotesPage::ClearGridRow(int row) {
    quimb::ClearGridRow(NotesGrid->Rows(), row);
    GridChanged();
}

// Empties both views and drops the edit flag without storing anything. Whoever wants the old page
// kept must store it first, as NotesChange does.
void TNotesPage::ShowNoPage() {
    pageShown_ = false;
    pageEdited_ = false;
    SetWordWrap(false);
    NotesMemo->SetLines({});
    NotesGrid->GridModel()->SetRows(Table(3));
    UpdateNotesTools();
}

// Called by the core when the selection moves. The old page has to be stored first because both
// pages use the same memo and grid. Either pointer may be null, and a category may have no page;
// then nothing is stored, or the empty views are shown.
void TNotesPage::NotesChange(Category* from, Category* to) {
    if (from && from->Page)
        StorePage(*from->Page);
    if (to && to->Page)
        ShowPage(*to->Page);
    else
        ShowNoPage();
    NotesTreeView->ShowSelected(to);
}

void TNotesPage::NotesFocus() {
    if (TableView()) {
        if (!NotesGrid->isHidden()) {
            NotesGrid->setFocus();
            // Runs the selection rule for the present cell, so there is a row below it even if the
            // cell was set by code.
            NotesGridSelectCell(NotesGrid->Col(), NotesGrid->Row());
        }
    } else if (!NotesMemo->isHidden()) {
        NotesMemo->setFocus();
    }
}

void TNotesPage::NotesAsClick() {
    if (!pageShown_)
        return;
    // The buttons have changed already, the grid's visibility has not. Table checked and grid
    // hidden, or text checked and grid shown, makes both sides equal: a real switch. Clicking the
    // active view's button gives unequal sides and leaves the page unedited.
    const bool switched = TableView() == NotesGrid->isHidden();
    if (TableView() && NotesGrid->isHidden())
        TextToGrid();
    if (!TableView() && !NotesGrid->isHidden())
        GridToText();
    // A switch counts as an edit because StorePage writes AsTable only for an edited page; without
    // this the chosen view would be lost.
    if (switched)
        pageEdited_ = true;
    // This shows or hides the grid, so it has to come after the conversions above, which test its
    // visibility.
    UpdateNotesTools();
    NotesFocus();
    if (Category* c = notes_.Selected())
        notes_.SetIcon(*c, TableView() ? 1 : 0);
}

void TNotesPage::WordWrapButtonClick() {
    NotesMemo->SetWordWrap(WordWrapButton->isChecked());
    UpdateNotesTools();
}

// ---- The tree ------------------------------------------------------------------------

void TNotesPage::NotesTreeViewChanging(Category* category) {
    // Only asks the core to select; the page itself changes when NotesChange comes back.
    notes_.Select(category);
}

// The new category goes under the selected one, or under the root if none is selected. Renaming is
// ended first, and the parent is expanded before Rename so that the new row is visible to be
// edited.
void TNotesPage::AddCategoryButtonClick() {
    NotesTreeView->EndRenaming();
    Category* parent = notes_.Selected() ? notes_.Selected() : notes_.RootCategory();
    Category* added = notes_.AddCategory(parent, ToCp1250(tr("New Category")));
    if (!added) {
        //: \\u...\\u underlines the word between them.
        Error(ToCp1250(tr("A Category can \\uNOT\\u lie deeper than nine levels.")));
        return;
    }
    if (parent)
        NotesTreeView->expand(NotesTreeView->IndexOf(parent));
    notes_.Select(added);
    NotesTreeView->setFocus();
    NotesTreeView->Rename(added);
}

// Refuses the root and any category with children before asking, so the question appears only for
// one that can go. The tree is brought up to date by the removal notices, not here.
void TNotesPage::DeleteCategoryButtonClick() {
    NotesTreeView->EndRenaming();
    Category* category = notes_.Selected();
    if (!category)
        return;
    if (category == notes_.RootCategory()) {
        //: \\u...\\u underlines the word between them.
        Error(ToCp1250(tr("Can \\uNOT\\u delete the root Category.")));
        return;
    }
    if (category->ChildCount() > 0) {
        //: \\u...\\u underlines the word between them.
        Error(ToCp1250(tr("You can \\uNOT\\u Delete a Category with sub Categories")));
        return;
    }
    //: %1 is the category's name, set in bold by the \\b before and after it.
    if (!Ask(ToCp1250(tr("Do you want to Delete \\b%1\\b ?").arg(FromCp1250(category->Name())))))
        return;
    notes_.DeleteCategory(*category);
}

// While a name is being edited, F2 is left to the editor. Otherwise it is used up even with
// nothing selected.
bool TNotesPage::NotesTreeViewKeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_F2 || NotesTreeView->Renaming())
        return false;
    if (Category* category = notes_.Selected())
        NotesTreeView->Rename(category);
    return true;
}

// The category under the pointer is selected before the menu opens, because the menu's commands
// act on the selection.
void TNotesPage::NotesTreeViewMouseDown(QPoint viewportPos, QPoint globalPos) {
    NotesTreeView->EndRenaming();
    notes_.Select(NotesTreeView->DropTargetAt(viewportPos));
    pmNotesTree->popup(globalPos);
}

// The selected category is the one being dragged; no other drag state is kept. The core decides
// whether the move is possible.
bool TNotesPage::NotesTreeViewDragOver(Category* target) const {
    const Category* dragged = notes_.Selected();
    return dragged && target && notes_.CanMoveCategory(*dragged, *target);
}

// MoveCategory has the last word, and on refusal the tree is left as it is. After a move the
// target is expanded first, so that scrollTo has a visible row to go to.
void TNotesPage::NotesTreeViewDragDrop(Category* target) {
    Category* dragged = notes_.Selected();
    if (!dragged || !target || !notes_.MoveCategory(*dragged, *target))
        return;
    NotesTreeView->expand(NotesTreeView->IndexOf(target));
    NotesTreeView->scrollTo(NotesTreeView->IndexOf(dragged));
}

// ---- The table and the memo -------------------------------------------------------------

void TNotesPage::NotesGridSelectCell(int, int row) {
    // The table grows as the user walks down: there is always a row below the current one.
    if (row >= NotesGrid->RowCount() - 1) {
        // With rows 0 to 2, selecting row 2 adds row 3, while selecting row 1 adds nothing. The
        // row is appended to the data directly, so the model must be told with RowsChanged.
        NotesGrid->Rows().emplace_back();
        NotesGrid->GridModel()->RowsChanged();
    }
}

// Returns true when the key is used up. The editing keys work with any modifiers, Delete and
// Backspace only without, and the clipboard keys only with Ctrl alone. Masking the keypad flag
// lets the keypad's Delete count as plain.
bool TNotesPage::NotesGridKeyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
        case Qt::Key_Menu:
            NotesGridMenuAtCell();
            return true;
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            NotesGrid->StartEditing(false);
            return true;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            if (mods != Qt::NoModifier)
                return false;
            ClearCutCopy(kClear);
            return true;
        default:
            break;
    }
    if (mods != Qt::ControlModifier)
        return false;
    switch (event->key()) {
        case Qt::Key_X:
            CutClick();
            return true;
        case Qt::Key_C:
            CopyClick();
            return true;
        case Qt::Key_V:
            PasteClick();
            return true;
        default:
            return false;
    }
}

void TNotesPage::NotesGridDblClick() {
    if (!NotesGrid->EditorOpen())
        NotesGrid->StartEditing(false);
}

// A right click inside the selection keeps it, so the menu can act on the whole block; outside,
// the clicked cell is selected first. With columns 1 to 2 and rows 1 to 2 selected, a click on 2,2
// changes nothing, one on 3,1 selects that cell. Headings, at index 0, are ignored.
void TNotesPage::NotesGridMouseDown(Qt::MouseButton button, int col, int row) {
    if (button != Qt::RightButton || col < 1 || row < 1 || NotesGrid->EditorOpen())
        return;
    const CellRange range = NotesGrid->Selection();
    const bool inside =
        col >= range.Left && col <= range.Right && row >= range.Top && row <= range.Bottom;
    if (!inside)
        NotesGrid->SelectCell(col, row);
}

void TNotesPage::NotesGridMenuAtCell() {
    // Row and Col count from 1 where the model counts from 0. Row() used unchanged is therefore
    // the row below the current one, while Col() - 1 is the current column: at column 2, row 1
    // this is index(1, 1).
    QModelIndex below = NotesGrid->GridModel()->index(NotesGrid->Row(), NotesGrid->Col() - 1);
    QPoint corner = NotesGrid->visualRect(below).topLeft();
    // On the last row there is no cell below, so the lower left corner of the current cell serves
    // instead.
    if (!below.isValid())
        corner = NotesGrid->visualRect(NotesGrid->currentIndex()).bottomLeft();
    pmNotes->popup(NotesGrid->viewport()->mapToGlobal(corner));
}

// A selection is kept so that cut and copy can use it. Without one the caret moves to the click,
// and a paste from the menu lands where the user pointed.
void TNotesPage::NotesMemoMouseDown(QPoint viewportPos) {
    NotesMemo->setFocus(Qt::MouseFocusReason);
    if (!NotesMemo->textCursor().hasSelection())
        NotesMemo->setTextCursor(NotesMemo->cursorForPosition(viewportPos));
}

void TNotesPage::HelpButtonClick() {
    if (onHelp_)
        onHelp_();
}

// Reached from the button and from FormKeyDown; the test covers a direct call while no handler is
// set.
void TNotesPage::bFindClick() {
    if (onFind_)
        onFind_();
}

void TNotesPage::bDialClick() {
    if (onDial_)
        onDial_();
}

void TNotesPage::bSendClick() {
    if (onSend_)
        onSend_();
}

// ---- The core's notices --------------------------------------------------------------------

void TNotesPage::TreeAboutToReset() {
    // BeginModelChange and the model's notice come before the core touches its data, the matching
    // calls afterwards, as Qt's item models require. Each notice that opens a change here needs
    // its closing partner.
    NotesTreeView->BeginModelChange();
    NotesTreeView->TreeModel()->AboutToReset();
}

void TNotesPage::TreeReset() {
    NotesTreeView->TreeModel()->Reset();
    NotesTreeView->EndModelChange();
    // A reset makes the view forget which nodes were open, so the root is expanded again, after
    // the model change has ended.
    if (Category* root = notes_.RootCategory())
        NotesTreeView->expand(NotesTreeView->IndexOf(root));
    // The pages of the old tree are gone: nothing typed may go to them.
    if (!notes_.Selected())
        ShowNoPage();
    NotesTreeView->ShowSelected(notes_.Selected());
}

void TNotesPage::CategoryAboutToBeAdded(Category* parent, int row) {
    NotesTreeView->BeginModelChange();
    NotesTreeView->TreeModel()->AboutToAdd(parent, row);
}

// Unlike removing, moving and sorting, adding does not restore the selection mark;
// AddCategoryButtonClick selects the new category right after.
void TNotesPage::CategoryAdded(Category&) {
    NotesTreeView->TreeModel()->Added();
    NotesTreeView->EndModelChange();
}

void TNotesPage::CategoryAboutToBeRemoved(Category& category) {
    NotesTreeView->BeginModelChange();
    NotesTreeView->TreeModel()->AboutToRemove(category);
}

// The selection is shown again once the row is gone, so the tree's highlight agrees with what the
// core has selected.
void TNotesPage::CategoryRemoved() {
    NotesTreeView->TreeModel()->Removed();
    NotesTreeView->EndModelChange();
    NotesTreeView->ShowSelected(notes_.Selected());
}

void TNotesPage::CategoryAboutToMove(Category& category, Category& newParent, int newRow) {
    NotesTreeView->BeginModelChange();
    NotesTreeView->TreeModel()->AboutToMove(category, newParent, newRow);
}

// The category itself is not needed: the model was given the move in CategoryAboutToMove and just
// completes it.
void TNotesPage::CategoryMoved(Category&) {
    NotesTreeView->TreeModel()->Moved();
    NotesTreeView->EndModelChange();
    NotesTreeView->ShowSelected(notes_.Selected());
}

void TNotesPage::TreeAboutToSort() {
    NotesTreeView->BeginModelChange();
    NotesTreeView->TreeModel()->AboutToSort();
}

// Sorting changes row numbers but not the selected category, so the highlight is set again from
// the core's selection.
void TNotesPage::TreeSorted() {
    NotesTreeView->TreeModel()->Sorted();
    NotesTreeView->EndModelChange();
    NotesTreeView->ShowSelected(notes_.Selected());
}

// No rows come or go, so the model is told of the one category without the begin and end calls.
void TNotesPage::CategoryChanged(Category& category) {
    NotesTreeView->TreeModel()->Changed(category);
}

}  // namespace quimb
