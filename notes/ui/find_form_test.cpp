/*
 * Drives the find window by key presses and checks what it asks of its host, what message it shows
 * and what its history keeps. FakeHost stands in for the main window's pages: it records each hit
 * and moves its own selection there, so a repeated search goes on from the last hit. Search
 * presses Enter, answers a message box and waits for a notes search to end, which makes the
 * threaded search look like a plain call to the tests.
 */
#include "notes/ui/find_form.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "controls/message_box.h"
#include "controls/nice_label.h"
#include "settings/user_settings.h"
#include "text/date_time.h"

using namespace quimb;

namespace {

// Builds the header line of one category: the byte 0xFF, the level, a "0", ten groups of "0064",
// then the name and a line end. The text that follows it, up to the next such line, is the
// category's page.
std::string Record(int level, const std::string& name) {
    std::string line = "\xff" + std::to_string(level) + "0";
    for (int i = 0; i < 10; ++i) line += "0064";
    return line + name + "\r\n";
}

struct FakeHost : FindHost {
    Notes& notes;
    FindPage page = FindPage::Notes;
    TDateTime selected = 0;
    // Counts the preparations of both kinds, so an unchanged value shows that neither the diary
    // nor the notes were searched.
    int prepared = 0;
    std::vector<DiaryHit> diaryHits;
    std::vector<std::pair<Category*, long>> notesHits;  // node, caret shown
    bool byName = false;
    QString focused;

    explicit FakeHost(Notes& n) : notes(n) {}
    FindPage ActiveFindPage() const override { return page; }
    TDateTime PrepareDiarySearch() override {
        ++prepared;
        return selected;
    }
    void ShowDiaryHit(const DiaryHit& hit) override {
        diaryHits.push_back(hit);
        // The next PrepareDiarySearch gives this date, as the calendar would after jumping to the
        // hit.
        selected = EncodeDate(hit.Year, hit.Month, hit.Day);
        focused = QStringLiteral("grid");
    }
    void FocusDayGrid() override { focused = QStringLiteral("grid"); }
    void PrepareNotesSearch() override {
        // As storing the page does: the search skips the character after the caret.
        ++prepared;
        const long caret = notesHits.empty() ? 0 : notesHits.back().second;
        // With no hit yet this is 2; after a hit at caret 4 it is 6, past the start of that match,
        // so the same word is not found again.
        notes.FindStart = caret + 2;
    }
    void ShowNotesHit(Category& node, bool name) override {
        notes.Select(&node);
        // FinishNotesSearch sets PendingCaret just before it calls the host, so the value read
        // here belongs to this hit.
        notesHits.emplace_back(&node, notes.PendingCaret);
        byName = name;
        focused = name ? QStringLiteral("tree") : QStringLiteral("page");
    }
    void NotesFocus() override { focused = QStringLiteral("page"); }
};

// Presses Enter in the search field and answers any box that opens; gives its message.
QString Search(TFindForm& form, const QString& text) {
    QString seen;
    // The diary search reports a failure from inside the key press itself, so the watcher has to
    // be running before Enter is sent.
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        if (auto* box = qobject_cast<TMessageBoxForm*>(QApplication::activeModalWidget())) {
            seen = QString::fromLatin1(box->lMessage->Caption().c_str());
            box->bOK->click();
        }
    });
    watcher.start();
    // A null text means "search again": the field keeps what it holds and only Enter is pressed.
    if (!text.isNull()) {
        form.FindTarget->lineEdit()->selectAll();
        QTest::keyClicks(form.FindTarget->lineEdit(), text);
    }
    // Return reaches FindNextClick because FindNext is the dialog's default button.
    QTest::keyClick(form.FindTarget->lineEdit(), Qt::Key_Return);
    // The notes are searched beside the window: the outcome comes when the search ends.
    if (!QTest::qWaitFor([&form] { return !form.Searching(); }, 5000))
        return QStringLiteral("the search did not end");
    watcher.stop();
    return seen;
}

}  // namespace

// Each slot builds its own diary, notes, host and form, so no history or hit carries over from one
// test to the next.
class FindFormTest : public QObject {
    Q_OBJECT
  private slots:
    void notesEnterTwiceFindsTheSecondThenTheNextCategoryThenFails() {
        Diary diary;
        Notes notes;
        notes.ReadNotes(Record(1, "Notes") + "one word\r\nanother Word\r\n" + Record(2, "Later") +
                        "no\r\nthe last WORD\r\n");
        notes.Select(notes.RootCategory());
        FakeHost host(notes);
        // Declared before the form, which is its child: the form is destroyed first and leaves the
        // parent's list, so the parent does not try to delete an object on the stack.
        QWidget main;
        TFindForm form(diary, notes, host, &main);
        form.ShowFindWindow();
        // The window has to be visible, since FinishNotesSearch drops the outcome of a hidden one.
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QCOMPARE(Search(form, QStringLiteral("word")), QString());
        QCOMPARE(Search(form, QString()), QString());
        QCOMPARE(host.notesHits.size(), std::size_t(2));
        QCOMPARE(host.notesHits[0].second, 4L);
        // The first line with its line end is 10 characters and "another " is 8, so the second hit
        // is at 18.
        QCOMPARE(host.notesHits[1].second, long(std::string("one word\r\nanother ").size()));
        QCOMPARE(host.focused, QStringLiteral("page"));
        QCOMPARE(Search(form, QString()), QString());
        QCOMPARE(host.notesHits.back().first->Name(), std::string("Later"));
        // Counted from the start of the page "Later": "no" and its line end make 4, "the last "
        // makes 9.
        QCOMPARE(host.notesHits.back().second, 13L);
        QCOMPARE(Search(form, QString()), QStringLiteral("\\bword \\b NOT Found"));
        QCOMPARE(host.notesHits.size(), std::size_t(3));
        // Four searches for the same text leave a single entry.
        QCOMPARE(form.History().Entries(), std::vector<std::string>{"word"});
    }

    void diaryHitGoesToThePageAndOtherPagesSearchNothing() {
        Diary diary;
        diary.TodayYear = 2026;
        diary.TodayMonth = 12;
        diary.TodayDay = 15;
        diary.DiarySlots[SlotIndex(1, 5)] = Diary::NewEntry();
        // The slot is chosen without a year. Seen from 15 December 2026 the entry is expected in
        // 2027, so the search has to pass the end of the year. Typing "OPERA" also shows that case
        // is ignored.
        diary.DiarySlots[SlotIndex(1, 5)]->Text = "Opera night";
        Notes notes;
        FakeHost host(notes);
        host.page = FindPage::Diary;
        host.selected = EncodeDate(2026, 12, 15);
        QWidget main;
        TFindForm form(diary, notes, host, &main);
        form.show();
        QCOMPARE(Search(form, QStringLiteral("OPERA")), QString());
        QCOMPARE(host.diaryHits.size(), std::size_t(1));
        QCOMPARE(host.diaryHits[0].Year, 2027);
        QCOMPARE(host.diaryHits[0].Day, 5);
        QCOMPARE(host.diaryHits[0].Row, 1);

        host.page = FindPage::Other;
        const int prepared = host.prepared;
        // FindNextClick stores the text in the history before it looks at the page, so this one is
        // remembered although nothing is searched. With "OPERA" it makes the two entries counted
        // below.
        QCOMPARE(Search(form, QStringLiteral("nothing here")), QString());
        QCOMPARE(host.prepared, prepared);

        // An empty text does nothing at all, not even the history.
        host.page = FindPage::Diary;
        form.FindTarget->setEditText(QString());
        QCOMPARE(Search(form, QString()), QString());
        QCOMPARE(host.prepared, prepared);
        QCOMPARE(form.History().Entries().size(), std::size_t(2));

        // Escape goes through reject to FindCloseClick, which hides the window and then, the page
        // being Diary again, calls FocusDayGrid.
        QTest::keyClick(form.FindTarget->lineEdit(), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(host.focused, QStringLiteral("grid"));
    }

    void historyFromTheListKeepsItsOrder() {
        Diary diary;
        Notes notes;
        FakeHost host(notes);
        host.page = FindPage::Other;
        QWidget main;
        TFindForm form(diary, notes, host, &main);
        form.show();
        Search(form, QStringLiteral("alpha"));
        Search(form, QStringLiteral("beta"));
        Search(form, QStringLiteral("beta"));
        QCOMPARE(form.FindTarget->count(), 2);
        // Choosing "alpha" from the list and searching twice changes nothing.
        form.FindTarget->setCurrentIndex(1);
        // Setting the index from code does not emit activated, so it is emitted by hand to set
        // chosenIndex_ to 1. The field then equals that entry, the search counts as chosen from
        // the list, and "alpha" stays second. Without a refill chosenIndex_ survives for the
        // second search too.
        emit form.FindTarget->activated(1);
        Search(form, QString());
        Search(form, QString());
        QCOMPARE(form.History().Entries(), (std::vector<std::string>{"beta", "alpha"}));
        // A character the 8-bit texts cannot hold becomes "?".
        form.FindTarget->setEditText(
            QString::fromUtf8("\xe2\x82\xac\xe2\x98\x83"));  // euro, snowman
        Search(form, QString());
        // The euro sign is 0x80 in code page 1250. chosenIndex_ may still be 1 here, but the field
        // no longer matches that entry, so the text counts as new and goes to the front.
        QCOMPARE(form.History().Entries().front(), std::string("\x80?"));
    }

    // The designed size where the fonts allow it; captions and the field never cut.
    void captionsAndFieldFitTheirFonts() {
        Diary diary;
        Notes notes;
        FakeHost host(notes);
        QWidget main;
        const QFont normal = QApplication::font();
        for (int points : {8, 14, 24}) {
            QFont f = normal;
            f.setPointSize(points);
            // Set before the form is built, because the buttons take the application's font; the
            // field gets its own through ApplySettings, which lays the window out again.
            QApplication::setFont(f);
            TFindForm form(diary, notes, host, &main);
            UserSettings settings;
            settings.fontSize = points;
            form.ApplySettings(settings);
            for (const QPushButton* b : {form.FindNext, form.FindClose}) {
                // LayOut adds 12 to the caption's width; 8 is the least accepted here.
                QVERIFY(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 8);
                QVERIFY(b->height() >= b->fontMetrics().height());
                QVERIFY(form.rect().contains(b->geometry()));
            }
            QVERIFY(form.FindTarget->height() >= form.FindTarget->fontMetrics().height() + 4);
            QVERIFY(!form.FindTarget->geometry().intersects(form.FindNext->geometry()));
            QVERIFY(form.FindNext->geometry().right() < form.FindClose->geometry().left());
            // With small fonts each minimum in LayOut holds, and the height is 4 + 22 + 2 + 21 + 2
            // = 51.
            QVERIFY(form.width() >= 227 && form.height() >= 51);
            if (points == 8)
                QCOMPARE(form.size(), QSize(227, 51));
        }
        QApplication::setFont(normal);
    }
};

QTEST_MAIN(FindFormTest)
#include "find_form_test.moc"
