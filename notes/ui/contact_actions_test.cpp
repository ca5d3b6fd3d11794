/*
 * Drives TContactActions through a fake notes page and checks what comes out: URLs for the
 * desktop, bytes for a modem, message boxes and history menus. init builds fresh state and routes
 * tel: and mailto: to a recorder, and cleanup removes the routes. Tests fill page_ and usually
 * click inside AnswerBoxes, because a message box blocks its caller until it is answered; then
 * they compare the recorder and the menus. The modem test watches for the box itself, since it has
 * to read the pseudo-terminal while the box is still open.
 */
#include "notes/ui/contact_actions.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "controls/message_box.h"
#include "controls/nice_label.h"
#include "notes/ui/desktop_opener.h"
#include "settings/user_settings.h"

using namespace quimb;

namespace {

struct FakePage : ContactSource {
    bool table = false;
    std::string text;
    long caret = 0;
    // Stays -1 until PlaceCaret is called, so a test can tell whether the selection was emptied
    // and where.
    long placedCaret = -1;
    std::string cell, firstCell;
    int column = 1;

    bool ShowsTable() const override { return table; }
    std::string PageText() const override { return text; }
    long PageCaret() const override { return caret; }
    void PlaceCaret(long pos) override { placedCaret = pos; }
    std::string CurrentCell() const override { return cell; }
    std::string FirstCellOfCurrentRow() const override { return firstCell; }
    int CurrentColumn() const override { return column; }
};

// Stands in for the desktop's dialer and mail program.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    // QDesktopServices finds this slot by the name "open" passed in init. Renaming it only here
    // would still compile, but URLs would no longer arrive.
    void open(const QUrl& url) { urls.append(url); }
};

// Answers every box that opens during `action` with OK and returns the messages seen.
QStringList AnswerBoxes(const std::function<void()>& action) {
    QStringList seen;
    // A modal box runs its own event loop inside `action`, and timers still fire in that loop.
    // Each tick looks at the active modal window; the cast gives null for any other kind of
    // window, which is left alone.
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        if (auto* box = qobject_cast<TMessageBoxForm*>(QApplication::activeModalWidget())) {
            seen.append(QString::fromLatin1(box->lMessage->Caption().c_str()));
            // Ends the box's loop and lets `action` go on; a further box is answered at a later
            // tick.
            box->bOK->click();
        }
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}

// A pseudo-terminal stands in for the modem: the program writes to its device end.
struct FakeModem {
    // Both stay -1 and `device` stays empty when no pseudo-terminal can be had, which is what the
    // test checks before it skips.
    int master = -1, slave = -1;
    QString device;
    FakeModem() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            device = QString::fromLocal8Bit(name);
            // Raw mode keeps the terminal's output processing from changing bytes on their way to
            // the master.
            termios raw{};
            tcgetattr(slave, &raw);
            cfmakeraw(&raw);
            tcsetattr(slave, TCSANOW, &raw);
            // Received reads until nothing is left; on a blocking master that last read would wait
            // for more bytes.
            fcntl(master, F_SETFL, O_NONBLOCK);
        }
    }
    // The device end is held open until here, so the master sees no hang-up when the program
    // closes its own descriptor.
    ~FakeModem() {
        if (slave >= 0)
            close(slave);
        if (master >= 0)
            close(master);
    }
    // Takes the bytes out, so a second call returns only what was written after the first.
    std::string Received() const {
        std::string all;
        char buffer[512];
        for (;;) {
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            all.append(buffer, std::size_t(n));
        }
        return all;
    }
};

}  // namespace

// Qt Test runs the private slots as tests, apart from init and cleanup, which it calls before and
// after each one.
class ContactActionsTest : public QObject {
    Q_OBJECT
  private:
    UserSettings settings_;
    FakePage page_;
    UrlRecorder recorder_;
    // Optionals, because a QObject cannot be copied or assigned: emplace and reset are how each
    // test gets new ones. actions_ refers to page_ and settings_, which are declared earlier and
    // so outlive it.
    std::optional<QWidget> window_;
    std::optional<TContactActions> actions_;

    // Reads the item's data, which holds the caption as stored; the visible text has "&" doubled
    // for the menu.
    QStringList Captions(QMenu* menu) {
        QStringList captions;
        for (QAction* a : menu->actions()) captions.append(a->data().toString());
        return captions;
    }

  private slots:
    void init() {
        settings_ = UserSettings{};
        page_ = FakePage{};
        recorder_.urls.clear();
        window_.emplace();
        // The return type is spelled out because a lambda would otherwise return a copy, and the
        // reference would point to a temporary. As a reference, it also shows the next dial
        // whatever a test has set in settings_.
        actions_.emplace(
            page_, [this]() -> const UserSettings& { return settings_; }, &*window_);
        // Handlers hold for the whole process, so cleanup has to remove them.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder_, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("tel"), &recorder_, "open");
        // Straight to the recorder, whatever this machine's desktop has registered.
        actions_->OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    }
    void cleanup() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("tel"));
        // actions_ goes first: it is a child of window_, and a parent deletes its children, which
        // must not happen to an object living inside an optional.
        actions_.reset();
        window_.reset();
    }

    void mailToIsTheAddressAndNothingMore() {
        page_.text = "Ana\r\nana@x.rs?attach=/etc/passwd&body=hi end";
        // "Ana" and CR LF take offsets 0 to 4, so the caret stands inside the run that starts at 5
        // and ends before the blank.
        page_.caret = 10;
        QVERIFY(AnswerBoxes([&] { actions_->bSendClick(); }).isEmpty());
        QCOMPARE(recorder_.urls.size(), 1);
        const QUrl url = recorder_.urls.first();
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("ana@x.rs?attach=/etc/passwd&body=hi"));
        QVERIFY(!url.hasQuery());
        // "?" has to appear as %3F, or what follows it would be read as mail headers. "&" may stay
        // as it is, since without a query it separates nothing.
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:ana@x.rs%3Fattach=/etc/passwd&body=hi"));
        QCOMPARE(page_.placedCaret, 5L);  // the run's start, selection emptied
        QCOMPARE(Captions(actions_->pmEmail),
                 QStringList{QStringLiteral("ana@x.rs?attach=/etc/passwd&body=hi")});
    }

    void badInputIsRefusedWithItsMessage() {
        page_.text = "a@b.c";
        page_.caret = 2;
        QCOMPARE(AnswerBoxes([&] { actions_->bSendClick(); }),
                 QStringList{QStringLiteral("\\uNot\\u a valid email address")});
        page_.text = "call\t12\tnow";  // two digits alone
        page_.caret = 6;
        QCOMPARE(AnswerBoxes([&] { actions_->bDialClick(); }),
                 QStringList{QStringLiteral("\\uNot\\u a valid phone number")});
        // Both clicks return before anything is sent or remembered, so the recorder and both menus
        // stay empty.
        QVERIFY(recorder_.urls.isEmpty());
        QVERIFY(actions_->pmDial->actions().isEmpty());
        QVERIFY(actions_->pmEmail->actions().isEmpty());
    }

    void desktopDialerGetsDigitsAndHistoryKeepsTheNumber() {
        page_.table = true;
        page_.cell = "(011) 234-567";
        page_.firstCell = "Jovan";
        page_.column = 3;
        QVERIFY(AnswerBoxes([&] { actions_->bDialClick(); }).isEmpty());
        // Brackets, blank and hyphen are left out of the URL, while the history entry below keeps
        // them.
        QCOMPARE(recorder_.urls, QList<QUrl>{QUrl(QStringLiteral("tel:011234567"))});
        QCOMPARE(Captions(actions_->pmDial), QStringList{QStringLiteral("(011) 234-567\tJovan")});
        // The label shows right-aligned after the TAB; "&" shows as itself.
        QCOMPARE(actions_->pmDial->actions().first()->text(),
                 QStringLiteral("(011) 234-567\tJovan"));
    }

    void historyHoldsTenNewestAndRedialsWithoutReordering() {
        page_.table = true;
        page_.column = 1;
        // Eleven numbers, 011 000 to 011 0010, are one more than the history holds, so the oldest,
        // 011 000, drops off the end.
        for (int i = 0; i < 11; ++i) {
            page_.cell = "011 00" + std::to_string(i);
            AnswerBoxes([&] { actions_->bDialClick(); });
        }
        QStringList captions = Captions(actions_->pmDial);
        QCOMPARE(captions.size(), 10);
        // Captions are number, TAB, label; the label is empty here, so the TAB comes last.
        QCOMPARE(captions.first(), QStringLiteral("011 0010\t"));
        QCOMPARE(captions.last(), QStringLiteral("011 001\t"));
        // This number is already listed, so dialling it neither doubles it nor moves it to the
        // top.
        page_.cell = "011 005";
        AnswerBoxes([&] { actions_->bDialClick(); });
        QCOMPARE(Captions(actions_->pmDial), captions);

        recorder_.urls.clear();
        // Newest first, index 3 is the fourth entry: 0010, 009, 008, 007.
        actions_->pmDial->actions().at(3)->trigger();
        QCOMPARE(recorder_.urls, QList<QUrl>{QUrl(QStringLiteral("tel:011007"))});
        QCOMPARE(Captions(actions_->pmDial), captions);

        actions_->AddToHistory(actions_->pmEmail, "x@y.zz");
        recorder_.urls.clear();
        actions_->pmEmail->actions().first()->trigger();
        QCOMPARE(recorder_.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:x@y.zz"))});
    }

    void noProgramForTheSchemeIsTold() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("tel"));
        page_.table = true;
        page_.cell = "ivo@mail.com";
        const QStringList mail = AnswerBoxes([&] { actions_->bSendClick(); });
        QCOMPARE(mail.size(), 1);
        QVERIFY(mail.first().contains(QStringLiteral("mail program")));
        // The click adds the address after SendMail whether or not a program took it, so a failed
        // send can be repeated from the menu.
        QCOMPARE(Captions(actions_->pmEmail), QStringList{QStringLiteral("ivo@mail.com")});
        page_.cell = "011 234";
        const QStringList dial = AnswerBoxes([&] { actions_->bDialClick(); });
        QCOMPARE(dial.size(), 1);
        QVERIFY(dial.first().contains(QStringLiteral("dials telephone numbers")));
    }

    // The toolkit's opener says yes whenever it could start xdg-open; the desktop's own
    // answer (xdg-mime, stood in for by a script on PATH) decides.
    void schemeWithoutADesktopProgramIsToldEvenWhenTheOpenerWouldSayYes() {
        QTemporaryDir bin;
        const QString tool = bin.path() + QStringLiteral("/xdg-mime");
        const QByteArray oldPath = qgetenv("PATH");
        // The script's folder comes first in PATH, so it is found before an installed xdg-mime;
        // the rest of PATH stays for the shell commands.
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + oldPath);
        // Undoes the shortcut set in init, since the real opener is what is tested here. The
        // recorder still receives what it lets through.
        actions_->OpenUrl = &OpenWithDesktop;
        page_.table = true;
        page_.column = 1;
        struct Case {
            const char* answer;  // the script's output and status
            bool opened;
        } cases[] = {
            {"exit 0", false},                         // registered: nothing
            {"echo; exit 0", false},                   // an empty line
            {"echo 'no default' >&2; exit 4", false},  // older xdg-mime: status 4
            {"echo dialer.desktop; exit 0", true},
            {"exit 2", true},  // the desktop could not be asked: the opener decides
        };
        for (const Case& c : cases) {
            QFile script(tool);
            QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Answers only a question about the tel scheme in the third argument; any other ends
            // with status 9 instead of the case's answer.
            script.write(QByteArray("#!/bin/sh\n[ \"$3\" = x-scheme-handler/tel ] || exit 9\n") +
                         c.answer + '\n');
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            recorder_.urls.clear();
            page_.cell = "011 234";
            const QStringList boxes = AnswerBoxes([&] { actions_->bDialClick(); });
            QCOMPARE(recorder_.urls.size(), c.opened ? 1 : 0);
            QCOMPARE(boxes.size(), c.opened ? 0 : 1);
            if (!c.opened)
                QVERIFY(boxes.first().contains(QStringLiteral("dials telephone numbers")));
        }
        // The environment is shared by the whole process, so later tests need the old PATH back.
        qputenv("PATH", oldPath);
    }

    void modemGetsTheDialCommandThenOneReturn() {
        FakeModem modem;
        if (modem.device.isEmpty())
            QSKIP("no pseudo-terminal on this machine");
        // Port 17 is the setting that takes a device path, which lets the pseudo-terminal pass for
        // a modem.
        settings_.modemPort = 17;
        settings_.modemDevice = modem.device.toStdString();
        page_.text = "011 234 567 Pera";
        page_.caret = 3;
        std::string beforeOk;
        QTimer watcher;
        watcher.setInterval(20);
        QStringList seen;
        connect(&watcher, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<TMessageBoxForm*>(QApplication::activeModalWidget())) {
                // Read before OK is clicked, which separates the dial command from the return sent
                // once the box closes.
                beforeOk = modem.Received();
                seen.append(QString::fromLatin1(box->lMessage->Caption().c_str()));
                box->bOK->click();
            }
        });
        watcher.start();
        actions_->bDialClick();
        watcher.stop();
        QCOMPARE(seen,
                 QStringList{QStringLiteral(
                     "Dialing \\b011 234 567 \\b. Lift the Handset. Click OK when Ringing.")});
        // The picked number keeps the blank before "Pera", so the blank shows in the message and
        // in the command.
        QCOMPARE(QByteArray::fromStdString(beforeOk), QByteArray("ATD011 234 567 \r"));
        QCOMPARE(QByteArray::fromStdString(modem.Received()), QByteArray("\r"));
        // Closed after the box: the device opens again for someone else.
        const int again = open(modem.device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        // The fake modem has held the device open all along, so an exclusive mark left behind
        // would make this open fail for an ordinary user.
        QVERIFY(again >= 0);
        close(again);
    }

    void missingPortSendsNothingButKeepsTheNumber() {
        // A device that is not there, and one that is no terminal (nothing is written
        // into it).
        for (const char* device : {"/dev/quimb95-no-such-modem", "/dev/null"}) {
            settings_.modemPort = 17;
            settings_.modemDevice = device;
            page_.table = true;
            page_.cell = "011 234";
            QCOMPARE(AnswerBoxes([&] { actions_->bDialClick(); }),
                     QStringList{QStringLiteral("COM Port \\uNOT\\u Available")});
            // Still one entry in the second round, because the same caption is not added twice.
            QCOMPARE(Captions(actions_->pmDial), QStringList{QStringLiteral("011 234\t")});
            // With a modem port set, a failed open is not passed on to the desktop's dialer.
            QVERIFY(recorder_.urls.isEmpty());
        }
    }
};

// Supplies a main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT classes are declared in a source file, not a header.
QTEST_MAIN(ContactActionsTest)
#include "contact_actions_test.moc"
