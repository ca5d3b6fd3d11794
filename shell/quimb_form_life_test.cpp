// The main window's life with its data: the notes read beside the start, hiding and
// restoring with the versions other programs put in place meanwhile, the close box
// without a tray, and the exit.
#include "shell/quimb_form.h"
#include "shell/testing/shell_fixtures.h"

#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "controls/simple_calendar.h"
#include "diary/testing/chains.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/day_page.h"
#include "notes/ui/notes_page.h"
#include "settings/settings_store.h"

using namespace quimb;
using namespace quimb::testing;

class QuimbFormLifeTest : public FormTest {
    Q_OBJECT

  public:
    QuimbFormLifeTest() : FormTest({"-NOTRAY"}) {}

    // A window started as the program starts it: with what its first paint shows of the
    // diary read ahead, and the rest read after that paint.
    std::unique_ptr<TQuimbForm> MakeReadInPart(TDateTime now) {
        auto clock = std::make_unique<FixedClock>();
        clock->now = now;
        clock_ = clock.get();
        auto form = std::make_unique<TQuimbForm>(QStringList{"-NOTRAY"}, std::move(clock),
                                                 DiaryReadAhead::ShownPart({}, now));
        form->TrayHostPresent = [] { return true; };
        return form;
    }

    // 40 entries on every day but 7 March (15,320 in all); gives the file's bytes.
    std::string WriteFullDiary() {
        std::map<int, std::vector<std::string>> days;
        for (int s = 0; s < SlotCount; ++s)
            if (s != SlotIndex(3, 7))
                for (int i = 0; i < 40; ++i)
                    days[s].push_back("01" + std::to_string(1000 + i) + "Entry " + std::to_string(i));
        WriteDiary(days);
        return FileText("DIARY.DAT");
    }

    // Whether the diary was still being read when the window was first painted.
    struct FirstPaint : QObject {
        explicit FirstPaint(TQuimbForm* form) : form_(form) { form->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                diaryStillReading = form_->DiaryStillReading();
            }
            return false;
        }
        TQuimbForm* form_;
        bool seen = false;
        bool diaryStillReading = false;
    };

  private slots:
    void init() { QVERIFY(EnterEmptyFolder()); }

    void TheNotesReadBesideTheStartAreInPlaceBeforeAnythingUsesThem() {
        const std::string book =
            "\xff"
            "10"
            "0064006400640064006400640064006400640064Book\r\nline one\r\n";
        { std::ofstream("NOTES.DAT", std::ios::binary) << book; }
        // A hide at once saves the notes read, not an empty book.
        auto form = Make(At(2025, 3, 7, 10, 0, 0), {});
        form->show();
        form->HideToTray();
        form->WaitForSaves();
        QCOMPARE(FileText("NOTES.DAT"), book);
        // Shown after the first paint without being asked for.
        auto second = Make(At(2025, 3, 7, 10, 0, 0), {});
        second->show();
        QVERIFY(second->NotesStillLoading());
        QTRY_VERIFY(!second->NotesStillLoading());
        QCOMPARE(second->notes().RootCategory()->Name(), std::string("Book"));
    }

    void AHideBeforeTheFirstTickKeepsTheDayGridShown() {
        {
            SettingsBatch batch;
            WriteSettingInteger("Month", 11);  // last run in November
        }
        auto form = Make(At(2025, 3, 7, 10, 0, 0), {});
        form->show();
        QVERIFY(form->DayPage->CalendarGrid->isVisible());
        form->HideToTray();  // before the first tick
        form->RestoreFromTray();
        QVERIFY(form->DayPage->CalendarGrid->isVisible());
        // The change of month still runs at the first tick.
        Tick(*form, At(2025, 3, 7, 10, 0, 1));
        form->WaitForMonthChange();
        QVERIFY(QFile::exists("DiaryOld.txt"));
        SettingsBatch batch;
        QCOMPARE(ReadSettingInteger("Month", 99), 3);
    }

    void HidingWritesTheDiaryAndRestoringTakesAReplacedOne() {
        auto form = Make(At(2025, 3, 7, 10, 0, 0), {});
        form->show();
        form->HideToTray();
        QVERIFY(form->HiddenInTray);
        QVERIFY(!form->isVisible());
        // Written behind the hidden window, without being waited for.
        QTRY_COMPARE(FileText("DIARY.DAT").size(), std::size_t(SlotCount * 3));

        // Not changed on disk: what is in memory stays.
        form->diary().DiarySlots[0] = Diary::NewEntry();
        form->diary().DiarySlots[0]->Text = "in memory";
        form->RestoreFromTray();
        QVERIFY(form->isVisible());
        QVERIFY(!form->HiddenInTray);
        QVERIFY(form->diary().DiarySlots[0]);

        // Replaced while hidden: the new file's entries are shown.
        form->HideToTray();
        form->WaitForSaves();  // the other program writes after our save, not during it
        WriteDiary({{SlotIndex(3, 6), {"011800From the other program"}}});
        form->RestoreFromTray();
        // Read beside the window, which stays hidden until the new diary is in place.
        QVERIFY(form->Restoring());
        QVERIFY(!form->isVisible());
        form->RestoreFromTray();  // asked again meanwhile: nothing more
        QTRY_VERIFY(form->isVisible());
        QVERIFY(!form->Restoring());
        const TEvents* e = form->diary().DiarySlots[SlotIndex(3, 6)].get();
        QVERIFY(e);
        QCOMPARE(e->Text, std::string("From the other program"));
        QVERIFY(!form->diary().DiarySlots[0]);
        QCOMPARE(form->StatusPanels[2]->text(), QString("1 Overdue Events"));
    }

    // What other programs do to the files while the window is hidden never costs the user
    // data: a removed file is written back, a replaced NOTES.DAT is read like a replaced
    // diary, a version that came while our edits were not on the disk waits beside ours,
    // and a file rewritten with the very same bytes is no change.
    void WhatOtherProgramsDoWhileHiddenLosesNothing() {
        const std::string otherNotes =
            "\xff" "10" + std::string(40, '0') + "Their book\r\nTheir page\r\n";
        auto mine = [](TQuimbForm& form) {
            const TEvents* e = form.diary().DiarySlots[SlotIndex(3, 8)].get();
            return e && e->Text == "mine";
        };
        auto hidden = [&](TQuimbForm& form) {
            form.HideToTray();
            form.WaitForSaves();
        };
        auto form = Make(At(2025, 3, 7, 10, 0, 0), {});
        form->show();
        // On a day that is not shown: the day page would store its own list over it.
        form->diary().DiarySlots[SlotIndex(3, 8)] = Diary::NewEntry();
        form->diary().DiarySlots[SlotIndex(3, 8)]->Text = "mine";
        ModalBoxCloser boxes;

        hidden(*form);  // removed: kept and written back
        QFile::remove("DIARY.DAT");
        form->RestoreFromTray();
        QVERIFY(mine(*form));
        QTRY_COMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].contains("was removed by another program"));
        hidden(*form);
        QVERIFY(FileText("DIARY.DAT").find("mine") != std::string::npos);

        QFile::remove("DIARY.DAT.copy");  // rewritten with the same bytes: nothing to tell
        QVERIFY(QFile::copy("DIARY.DAT", "DIARY.DAT.copy"));
        QFile::remove("DIARY.DAT");
        QVERIFY(QFile::rename("DIARY.DAT.copy", "DIARY.DAT"));
        form->RestoreFromTray();
        hidden(*form);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(QDir().entryList(QStringList{"*.changed-*"}, QDir::Files), QStringList());

        {  // NOTES.DAT replaced alone: read again
            std::ofstream("NOTES.DAT", std::ios::binary) << otherNotes;
        }
        form->RestoreFromTray();
        QCOMPARE(form->notes().RootCategory()->Name(), std::string("Their book"));
        QVERIFY(mine(*form));
        hidden(*form);

        // A save that failed (a folder in the file's place), then another program's diary:
        // ours stays on screen and goes into the file; theirs is kept beside it.
        form->RestoreFromTray();
        QFile::remove("DIARY.DAT");
        QVERIFY(QDir().mkdir("DIARY.DAT"));
        hidden(*form);
        QVERIFY(form->DataUnsaved());
        QVERIFY(QDir().rmdir("DIARY.DAT"));
        WriteDiary({{SlotIndex(3, 6), {"011800From the other program"}}});
        const int before = int(boxes.seen.size());
        form->RestoreFromTray();
        QVERIFY(mine(*form));
        QTRY_VERIFY(boxes.seen.size() > before);
        QVERIFY(boxes.seen.last().contains("while your changes were not in it"));
        hidden(*form);
        QVERIFY(!form->DataUnsaved());
        QVERIFY(FileText("DIARY.DAT").find("mine") != std::string::npos);
        const QStringList kept = QDir().entryList(QStringList{"DIARY.DAT.changed-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY(FileText(kept[0].toLocal8Bit().constData()).find("From the other program") !=
                std::string::npos);
    }

    // No tray host: the window goes to the task bar, saved as on hiding, and coming back
    // from there is a restore (a diary replaced meanwhile is taken).
    void WithoutATrayHostClosingMinimises() {
        auto form = Make(At(2025, 3, 7, 10, 0, 0), {});
        form->TrayHostPresent = [] { return false; };
        form->show();
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QVERIFY(form->isMinimized());
        QVERIFY(form->HiddenInTray);
        QVERIFY(!form->Exited());
        QTRY_COMPARE(FileText("DIARY.DAT").size(), std::size_t(SlotCount * 3));
        WriteDiary({{SlotIndex(3, 6), {"011800From the other program"}}});
        form->showNormal();
        QTRY_VERIFY(!form->HiddenInTray);
        QVERIFY(form->diary().DiarySlots[SlotIndex(3, 6)]);
    }

    void TheCloseBoxHidesOrEndsWithoutTray() {
        auto form = Make(At(2025, 3, 7, 10, 0, 0), {});
        form->show();
        QVERIFY(!form->close());
        QVERIFY(form->HiddenInTray);
        QVERIFY(!form->Exited());
        // The hide's saves of both files finish before a second window reads the folder:
        // a NOTES.DAT landing after its load would be a change by "another program".
        form->WaitForSaves();
        QVERIFY(QFile::exists("DIARY.DAT"));

        auto plain = Make(At(2025, 3, 7, 10, 0, 0));
        plain->show();
        QVERIFY(plain->close());
        QVERIFY(plain->Exited());
        QVERIFY(!plain->Second.isActive());
    }

    void ExitWritesThePlacementAndTheDataOnlyWhenShown() {
        auto form = Make(At(2025, 3, 7, 10, 0, 0), {});
        form->move(20, 30);
        form->resize(500, 400);
        form->show();
        form->PageControl->setCurrentWidget(form->NotesTreePage);
        QVERIFY(form->NotesPage);
        form->NotesPage->SetTreeWidth(150);
        form->HideToTray();
        form->WaitForSaves();
        const QDateTime written = QFileInfo("DIARY.DAT").lastModified();
        QTest::qWait(20);
        form->ExitClick();
        QCOMPARE(QFileInfo("DIARY.DAT").lastModified(), written);
        QVERIFY(!form->Second.isActive());
        SettingsBatch batch;
        QCOMPARE(ReadSettingInteger("WinLeft", 0), form->x());
        QCOMPARE(ReadSettingInteger("WinTop", 0), form->y());
        QCOMPARE(ReadSettingInteger("WinWidth", 0), 500);
        QCOMPARE(ReadSettingInteger("WinHeight", 0), 400);
        QCOMPARE(ReadSettingInteger("WinSplit", 0), 150);

        auto shown = Make(At(2025, 3, 7, 10, 0, 0));
        QFile::remove("DIARY.DAT");
        shown->ExitClick();
        QVERIFY(QFile::exists("DIARY.DAT"));

        // Removed by another program while hidden: no new version, written back.
        auto hidden = Make(At(2025, 3, 7, 10, 0, 0), {});
        hidden->HideToTray();
        hidden->WaitForSaves();
        QFile::remove("DIARY.DAT");
        hidden->ExitClick();
        QVERIFY(QFile::exists("DIARY.DAT"));
    }

    void AChangeOfMonthWhileHiddenIsWrittenAtExit() {
        WriteDiary({{SlotIndex(1, 20), {"000900Old meeting"}}});
        {
            SettingsBatch batch;
            WriteSettingInteger("Month", 2);
        }
        auto form = Make(At(2025, 2, 28, 23, 59, 0), {});
        form->HideToTray();
        Tick(*form, At(2025, 3, 1, 0, 0, 1));
        form->ExitClick();
        QVERIFY(FileText("DIARY.DAT").find("Old meeting") == std::string::npos);
    }

    // The start reads only what the first paint shows and the whole diary after it: the
    // paint is right from the part, and the whole diary is in place once anything but
    // drawing happens.
    void TheFirstPaintShowsThePartReadAndTheWholeDiaryComesAfterIt() {
        WriteDiary({{SlotIndex(3, 7), {"010900Dentist", "001800Dinner"}},
                    {SlotIndex(2, 20), {"011000Overdue since February"}},
                    {SlotIndex(5, 2), {"010800May one", "010900May two"}}});
        // The one-second timers of the windows of earlier tests, which would come before
        // the first paint, go first.
        QTest::qWait(1100);
        auto form = MakeReadInPart(At(2025, 3, 7, 10, 0, 0));
        QVERIFY(form->DiaryStillReading());
        const TDayPage* page = form->DayPage;
        QCOMPARE(page->CalendarGridAccessibleText(dcText, 1), QStringLiteral("Dentist"));
        QCOMPARE(page->CalendarGridAccessibleText(dcText, 2), QStringLiteral("Dinner"));
        QCOMPARE(form->StatusPanels[2]->text(), QStringLiteral("2 Overdue Events"));
        QCOMPARE(page->Calendar->DayNote(EncodeDate(2025, 5, 2)), QStringLiteral("has entries"));
        QCOMPARE(page->Calendar->DayNote(EncodeDate(2025, 5, 3)), QString());

        FirstPaint paint(form.get());
        form->show();
        QTRY_VERIFY(paint.seen);
        QVERIFY(paint.diaryStillReading);
        QTRY_VERIFY(!form->DiaryStillReading());
        QCOMPARE(Chain(form->diary().DiarySlots[SlotIndex(5, 2)].get()).size(), std::size_t(2));
        QCOMPARE(page->CalendarGridAccessibleText(dcText, 1), QStringLiteral("Dentist"));
        QCOMPARE(page->CalendarGridAccessibleText(dcText, 2), QStringLiteral("Dinner"));
        QCOMPARE(form->StatusPanels[2]->text(), QStringLiteral("2 Overdue Events"));
    }

    // A key typed the moment the window appears, while the diary is still being read, goes
    // into the whole diary: the save that follows writes it with every other entry.
    void AKeyTypedAsTheWindowAppearsIsSavedWithTheWholeDiary() {
        const std::string before = WriteFullDiary();
        auto form = MakeReadInPart(At(2025, 3, 7, 10, 0, 0));
        FirstPaint paint(form.get());
        form->show();
        QTRY_VERIFY(paint.seen);
        TCalendarGrid* grid = form->DayPage->CalendarGrid;
        grid->SelectCell(dcText, 1);
        QTest::keyClick(grid, 'G');
        QVERIFY(!form->DiaryStillReading());
        QVERIFY(grid->EditorOpen());
        QTest::keyClicks(grid->indexWidget(grid->currentIndex()), "ym");
        form->HideToTray();  // with -NOTRAY: saves, the window stays
        form->WaitForSaves();
        std::string after = FileText("DIARY.DAT");
        const std::size_t typed = after.find("Gym\r\n");
        QVERIFY(typed != std::string::npos && typed >= 6);
        after.erase(typed - 6, 6 + 5);
        QVERIFY(after == before);
    }

    // While a save makes the diary's bytes beside the window, drawing goes on and anything
    // else waits for them: the save holds the diary as it was, the key typed after it goes
    // into the next one.
    void WhileASaveMakesTheDiarysBytesOnlyDrawingGoesOn() {
        const std::string before = WriteFullDiary();
        auto form = Make(At(2025, 3, 7, 10, 0, 0), {});
        form->show();
        TCalendarGrid* grid = form->DayPage->CalendarGrid;
        grid->SelectCell(dcText, 1);
        form->HideToTray();  // with -NOTRAY: saves, the window stays
        QVERIFY(form->DiaryBytesPending());
        grid->viewport()->repaint();
        QVERIFY(form->DiaryBytesPending());  // drawing leaves the diary alone
        QTest::keyClick(grid, 'G');
        QVERIFY(!form->DiaryBytesPending());  // the key waited for the bytes
        QVERIFY(grid->EditorOpen());
        form->WaitForSaves();
        QVERIFY(FileText("DIARY.DAT") == before);
        form->HideToTray();
        form->WaitForSaves();
        QVERIFY(FileText("DIARY.DAT").find("G\r\n") != std::string::npos);
    }

    // An exit before the diary was read whole, and the first tick of a window never
    // painted (started hidden), have the whole diary first.
    void NothingWritesOrWatchesADiaryReadInPart() {
        WriteDiary({{SlotIndex(3, 7), {"010900Dentist"}},
                    {SlotIndex(8, 1), {"001800August", "001900August again"}}});
        const std::string before = FileText("DIARY.DAT");
        {
            auto form = MakeReadInPart(At(2025, 3, 7, 10, 0, 0));
            QVERIFY(form->DiaryStillReading());
            form->ExitClick();
            QVERIFY(form->Exited());
            QCOMPARE(FileText("DIARY.DAT"), before);
        }
        auto form = MakeReadInPart(At(2025, 3, 7, 10, 0, 0));
        Tick(*form, At(2025, 3, 7, 10, 0, 1));
        QVERIFY(!form->DiaryStillReading());
        QCOMPARE(Chain(form->diary().DiarySlots[SlotIndex(8, 1)].get()).size(), std::size_t(2));
        QCOMPARE(form->StatusPanels[2]->text(), QStringLiteral("1 Overdue Events"));
    }
};

int main(int argc, char** argv) {
    return quimb::testing::RunFormTest<QuimbFormLifeTest>(argc, argv);
}

#include "quimb_form_life_test.moc"
