// Alarm pop-ups and stick-on reminder notes: small strips along the left edge of
// the screen that stay above every other window and never take the keyboard focus.
#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <string>

#include "diary/entry_key.h"
#include "settings/user_settings.h"
#include "text/date_time.h"

class QLabel;
class QToolButton;
class QWidget;

namespace quimb {

// The moment of the last clock tick, as the pop-up shows and remembers it.
struct AlarmClock {
    int hour = 0;
    int minute = 0;
    TDateTime now = 0;
};

// What a pop-up needs from the main window; the main window implements it so that
// this folder never depends on the shell.
class AlarmHost {
  public:
    virtual void AcknowledgeAlarm() = 0;
    // Brings the main window back on the day of date with the entry selected: the one the
    // key names where the day still holds it, else the given row.
    virtual void GotoEvent(int row, TDateTime date, const EntryKey& entry) = 0;
    virtual AlarmClock AlarmClockNow() const = 0;
    // A part of the screen the strips keep off (the main window's title bar), in
    // screen coordinates; none by default.
    virtual QRect KeepClear() const { return {}; }

  protected:
    ~AlarmHost() = default;
};

// The pictures of the strip's buttons, drawn here rather than taken from anywhere, for a
// device pixel ratio (16 x 16 logical pixels), and as icons drawn for wherever they show.
QPixmap GotoEventPicture(qreal ratio = 2);
QPixmap ClosePicture(qreal ratio = 2);
QIcon GotoEventIcon();
QIcon CloseIcon();

// One pop-up. It deletes itself when closed.
class TAlarmForm : public QFrame {
    Q_OBJECT
  public:
    explicit TAlarmForm(AlarmHost& host);

    QLabel* Image = nullptr;
    QLabel* Time = nullptr;
    QLabel* Message = nullptr;
    QWidget* ClosePanel = nullptr;
    QToolButton* bGotoEvent = nullptr;
    QToolButton* bClose = nullptr;

    TDateTime AlarmDate = 0;
    // The entry's position in its day, 0 for a reminder note.
    int AlarmRow = 0;
    // The entry itself: its row changes when its day is compacted before go-to.
    EntryKey AlarmEntry;

    void bCloseClick();
    void bGotoEventClick();
    // Fits the strip's width to its parts.
    void FormActivate();

  protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    AlarmHost& host_;
    // Where a drag began, for platforms where the window manager cannot move us.
    bool dragging_ = false;
    QPoint dragOffset_;
};

// The text broken into lines no wider than `width` (between words where it can, anywhere
// in a word longer than a line); past maxLines the last line ends in an ellipsis and
// `cut` says so.
QString WrapToWidth(const QString& text, const QFont& font, int width, int maxLines,
                    bool* cut = nullptr);

// The least width of the reminder's input box: its title shows whole in the title bar.
int ReminderInputWidth(const QWidget& box);

// Creates the pop-ups and keeps the place of the next one. The main window owns one
// of these; pop-ups still open when it goes are released with it.
class AlarmPopups : public QObject {
    Q_OBJECT
  public:
    explicit AlarmPopups(AlarmHost& host, QObject* parent = nullptr);
    ~AlarmPopups() override;

    // message: Windows-1250 bytes. row: the entry's position in today's list, 0 for a note;
    // entry: what finds the entry again for go-to.
    TAlarmForm* ShowAlarm(const std::string& message, int row, const EntryKey& entry = {});
    // Asks for the text of a reminder note; cancel or an empty text shows nothing.
    void MenuReminderClick(QWidget* dialogParent);

    int NextAlarmTop() const { return NextAlarmTop_; }
    // The pop-ups still open, oldest first.
    QList<TAlarmForm*> OpenPopups() const;

    // The time's colour of pop-ups shown from now on: "ColourOverdue".
    void ApplySettings(const UserSettings& settings) { overdueColour_ = settings.colourOverdue; }

  private:
    AlarmHost& host_;
    TColor overdueColour_ = UserSettings{}.colourOverdue;
    int NextAlarmTop_ = 0;
    QList<QPointer<TAlarmForm>> popups_;
};

}  // namespace quimb
