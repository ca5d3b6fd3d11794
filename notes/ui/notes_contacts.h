// What the dial and send buttons read from the notes page: the memo's text and caret
// in the page's count (CR LF), or the table's current cell and its row's first cell.
#pragma once

#include "notes/ui/contact_actions.h"

namespace quimb {

class TNotesPage;

class NotesPageContacts : public ContactSource {
  public:
    explicit NotesPageContacts(TNotesPage& page) : page_(page) {}

    bool ShowsTable() const override;
    std::string PageText() const override;
    long PageCaret() const override;
    void PlaceCaret(long caret) override;
    std::string CurrentCell() const override;
    std::string FirstCellOfCurrentRow() const override;
    int CurrentColumn() const override;

  private:
    std::string Cell(int col) const;

    TNotesPage& page_;
};

}  // namespace quimb
