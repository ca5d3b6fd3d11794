// The find window: one small tool window for the diary and the notes. It drives the
// searches of the two cores and asks the main window's pages to show what it found.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "diary/diary_find.h"
#include "files/side_thread.h"
#include "notes/notes_find.h"

class QComboBox;
class QPushButton;

namespace quimb {

struct UserSettings;

enum class FindPage { Diary, Notes, Other };

// What the find window needs of the main window's pages.
class FindHost {
  public:
    virtual ~FindHost() = default;
    virtual FindPage ActiveFindPage() const = 0;
    // Stores the day shown into the diary and gives the calendar's selected date.
    virtual TDateTime PrepareDiarySearch() = 0;
    // Selects the day in the calendar and the row's text cell, and focuses the grid.
    virtual void ShowDiaryHit(const DiaryHit& hit) = 0;
    // Focuses the day grid when it is shown.
    virtual void FocusDayGrid() = 0;
    // Word wrap off and the page shown stored (which sets the notes' FindStart).
    virtual void PrepareNotesSearch() = 0;
    // Shows the category's page (again, when it is the selected one) with the caret at
    // the notes' PendingCaret; focuses the tree for a hit by name, else the page.
    virtual void ShowNotesHit(Category& node, bool byName) = 0;
    virtual void NotesFocus() = 0;
};

class TFindForm : public QDialog {
    Q_OBJECT
  public:
    TFindForm(Diary& diary, Notes& notes, FindHost& host, QWidget* parent);

    QComboBox* const FindTarget;
    QPushButton* const FindNext;
    QPushButton* const FindClose;

    // Top-left corner at the mouse pointer, pulled back inside its screen.
    void ShowFindWindow();
    void FindNextClick();
    void FindCloseClick();
    void ApplySettings(const UserSettings& settings);

    const FindHistory& History() const { return history_; }
    // A search of the notes runs beside the window and tells its outcome when done; a
    // press of "JOS DALJE" meanwhile is not a second search.
    bool Searching() const { return notesSearch_ != nullptr; }
    // Waits for the search under way and tells its outcome now.
    void FinishNotesSearch();

    // F1: the window's help page.
    std::function<void()> OnHelp;

  protected:
    void hideEvent(QHideEvent* event) override;
    void reject() override;  // Esc is "ZATVORI"
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void LayOut();
    bool SearchDiary(const std::string& text);
    void SearchNotes(const std::string& text);
    void NotFound(const std::string& text);
    void RefillHistory();

    Diary& diary_;
    Notes& notes_;
    FindHost& host_;
    FindHistory history_;
    // The list entry the user chose, while the field still shows it.
    int chosenIndex_ = -1;
    std::unique_ptr<NotesSearch> notesSearch_;
    std::string searchedText_;
    unsigned searchSerial_ = 0;  // read on the window's thread only
    SideThread searcher_;
};

}  // namespace quimb
