#include "shell/user_messages.h"

#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "controls/message_box.h"

using namespace quimb;

// Unattended is one way, so the order of these tests is the order of a program's life.
class UserMessagesTest : public QObject {
    Q_OBJECT

    // A box that is still open after this long would have held up the exit: close it,
    // and let the test fail rather than hang.
    QTimer watchdog_;
    bool hung_ = false;

    // Standard error into a file for the length of `f`; returns what was written.
    template <typename F>
    QByteArray StandardErrorOf(F&& f) {
        QTemporaryFile file;
        if (!file.open())
            return "no temporary file";
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(file.handle(), STDERR_FILENO);
        f();
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        file.seek(0);
        return file.readAll();
    }

  private slots:
    void initTestCase() {
        watchdog_.setInterval(5000);
        connect(&watchdog_, &QTimer::timeout, this, [this] {
            hung_ = true;
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    }

    void ABoxOpenWhenTheExitTurnsUnattendedClosesAndTellsStandardError() {
        QVERIFY(!Unattended());
        QTimer::singleShot(100, [] { SetUnattended(); });
        watchdog_.start();
        bool answer = true;
        const QByteArray err = StandardErrorOf([&] {
            answer = AskYesNo(
                "Delete \\b\\i\x8A"
                "ef\\n for good?");
        });
        watchdog_.stop();
        QVERIFY(!hung_);
        QVERIFY(!answer);
        QVERIFY(Unattended());
        QCOMPARE(err, QByteArray("quimb95: Delete Šef  for good?\n"));
    }

    // The exit must not free the data under a box's caller that has yet to resume.
    void WhatFollowsWaitsForTheBoxesCallerToResume() {
        bool callerResumed = false, ranAfterCaller = false, ran = false, boxWasOpen = false;
        // Queued ahead of the box's own dismissal, so it runs while the box is open.
        QTimer::singleShot(0, [&] {
            boxWasOpen = QApplication::activeModalWidget() != nullptr;
            AfterOpenBoxesClose(this, [&] {
                ran = true;
                ranAfterCaller = callerResumed;
            });
        });
        watchdog_.start();
        StandardErrorOf([&] { AskYesNo("Delete this category?"); });
        callerResumed = true;
        watchdog_.stop();
        QVERIFY(!hung_);
        QVERIFY(boxWasOpen);
        QTRY_VERIFY(ran);
        QVERIFY(ranAfterCaller);
        // With no box open it runs at once.
        ran = false;
        AfterOpenBoxesClose(this, [&] { ran = true; });
        QVERIFY(ran);
    }

    void LaterBoxesNeverWait() {
        watchdog_.start();
        bool answer = true;
        const QByteArray err = StandardErrorOf([&] {
            ShowErrorMessage("Invalid Parameter: \\b\\ibogus");
            ShowApplicationError("Failed to set data for 'WinLeft'");
            answer = AskYesNo("Save?");  // a box of another part of the program
        });
        watchdog_.stop();
        QVERIFY(!hung_);
        QVERIFY(!answer);
        QCOMPARE(err, QByteArray("quimb95: Invalid Parameter: bogus\n"
                                 "quimb95: Failed to set data for 'WinLeft'\n"
                                 "quimb95: Save?\n"));
    }

    void PlainTextDropsTheMarkup_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("codes") << QByteArray("\\b\\i\\ubold\\0red\\?") << QByteArray("boldred");
        QTest::newRow("breaks") << QByteArray("a\\nb\r\nc") << QByteArray("a b  c");
        QTest::newRow("backslash at the end") << QByteArray("C:\\") << QByteArray("C:\\");
    }
    void PlainTextDropsTheMarkup() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, plain);
        QCOMPARE(QByteArray::fromStdString(PlainMessageText(text.toStdString())), plain);
    }
};

QTEST_MAIN(UserMessagesTest)
#include "user_messages_test.moc"
