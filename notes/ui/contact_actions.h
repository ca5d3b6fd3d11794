// Dialling the number and mailing the address at the caret or in the current cell of
// the notes page, with the two history menus that drop down from the dial and send
// buttons.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "notes/contact_pick.h"
#include "notes/ui/desktop_opener.h"

class QAction;
class QMenu;
class QWidget;

namespace quimb {

struct UserSettings;

// What the notes page tells about the page it shows.
class ContactSource {
  public:
    virtual ~ContactSource() = default;
    virtual bool ShowsTable() const = 0;
    // Text view: the page's text with CR LF line ends, the caret in that count.
    virtual std::string PageText() const = 0;
    virtual long PageCaret() const = 0;
    // Empties the selection, leaving the caret at `caret` (same count).
    virtual void PlaceCaret(long caret) = 0;
    // Table view.
    virtual std::string CurrentCell() const = 0;
    virtual std::string FirstCellOfCurrentRow() const = 0;
    virtual int CurrentColumn() const = 0;
};

class TContactActions : public QObject {
    Q_OBJECT
  public:
    using SettingsSource = std::function<const UserSettings&()>;
    // With menus of its own, owned by `parent`.
    TContactActions(ContactSource& source, SettingsSource settings, QWidget* parent);
    // Filling the menus that drop down from the page's own dial and send buttons.
    TContactActions(ContactSource& source, SettingsSource settings, QMenu* dialMenu,
                    QMenu* emailMenu, QObject* parent);

    QMenu* const pmDial;
    QMenu* const pmEmail;
    // Hands a tel: or mailto: URL to the desktop; false when no program takes it.
    std::function<bool(const QUrl&)> OpenUrl = &OpenWithDesktop;

    void bDialClick();
    void bSendClick();
    void DialNumber(const std::string& number);
    void SendMail(const std::string& address);
    void AddToHistory(QMenu* menu, const std::string& caption);
    void HistoryClick(QAction* item);

  private:
    ContactSource& source_;
    SettingsSource settings_;
    ContactHistory dialHistory_;
    ContactHistory emailHistory_;
};

}  // namespace quimb
