/*
 * Tries the box guard from outside, because the guard ends the program it watches. RunChild starts
 * this same executable again with one test function as its argument and the wanted mode in the
 * environment, then hands back exit code, duration and output for the parent to judge. Both sides
 * live in one class: InChild makes the child functions skip in an ordinary run, and makes the
 * functions that start a child skip inside one, so children never start children. The last test
 * needs no child and asks IsAnswerBox directly.
 */
#include "controls/box_guard.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "controls/message_box.h"

using namespace quimb;

namespace {

// The boxes are opened by this program run again as a child for one test function (the
// guard ends the program it watches), with QUIMB95_TEST_BOXES as the case gives it.
constexpr const char* kChildCase = "QUIMB_BOX_GUARD_CHILD";

struct ChildRun {
    int exitCode = -1;
    qint64 ms = 0;
    QString output;
};

ChildRun RunChild(const char* function, const QString& mode) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildCase), QStringLiteral("1"));
    // Replaces any value the parent was started with. A null mode leaves the variable empty, which
    // InstallBoxGuard treats like an unset one.
    env.insert(QStringLiteral("QUIMB95_TEST_BOXES"), mode);
    child.setProcessEnvironment(env);
    // The guard's report and the test log may use different streams; merged, one search covers
    // both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
    ChildRun run;
    // A child that hangs is killed after a minute. The second wait lets the process end before its
    // output and status are read.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    run.ms = clock.elapsed();
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

bool InChild() {
    return qEnvironmentVariableIsSet(kChildCase);
}

}  // namespace

class BoxGuardTest : public QObject {
    Q_OBJECT
  private slots:
    // Run as children: a box nobody answers, one answered at once, a file chooser.
    void childLeavesABoxOpen() {
        if (!InChild())
            QSKIP("opens a box for the tests below, in a program of its own");
        // Markup and a CR LF are in the text on purpose: the parent looks for "The disk is full.
        // Nothing was saved.", which appears only if the guard strips both.
        ShowError("The disk is \\bfull\\b.\r\nNothing was saved.");
        QFAIL("the box returned although nobody answered it");
    }
    void childAnswersABoxAtOnce() {
        if (!InChild())
            QSKIP("opens a box for the tests below, in a program of its own");
        // Set before the box opens, because ShowInformation does not return until the box is
        // closed; the timer fires in the box's own event loop, 50 ms into a grace of 300.
        QTimer::singleShot(50, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->done(QDialog::Accepted);
        });
        ShowInformation("Saved.");
        QTest::qWait(500);  // past the grace the parent gives this child
    }
    void childOpensAFileChooser() {
        if (!InChild())
            QSKIP("opens a box for the tests below, in a program of its own");
        QFileDialog chooser(nullptr, QStringLiteral("Alarm sound"));
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        chooser.exec();
        QFAIL("the chooser returned although nobody answered it");
    }

    void aBoxLeftOpenFailsAfterTheGraceWithItsText() {
        if (InChild())
            QSKIP("the parent's test");
        const ChildRun run = RunChild("childLeavesABoxOpen", QStringLiteral("300"));
        QCOMPARE(run.exitCode, 70);
        // The function's name comes from Qt Test's prefix, so this also shows that the report went
        // through Qt's messages.
        QVERIFY2(run.output.contains(QStringLiteral("BoxGuardTest::childLeavesABoxOpen")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("still open after 300 ms")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("The disk is full. Nothing was saved.")),
                 qPrintable(run.output));
        // Well below the 60 seconds after which RunChild kills the child, so the guard must have
        // ended it.
        QVERIFY2(run.ms < 20000, qPrintable(QString::number(run.ms)));
    }

    void aBoxAnsweredWithinTheGracePasses() {
        if (InChild())
            QSKIP("the parent's test");
        const ChildRun run = RunChild("childAnswersABoxAtOnce", QStringLiteral("300"));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }

    void underFailAnyChooserFailsAsItOpens() {
        if (InChild())
            QSKIP("the parent's test");
        const ChildRun run = RunChild("childOpensAFileChooser", QStringLiteral("fail"));
        QCOMPARE(run.exitCode, 70);
        QVERIFY2(
            run.output.contains(QStringLiteral("opened under test (QFileDialog): \"Alarm sound\"")),
            qPrintable(run.output));
    }

    void withoutTheVariableNothingIsWatched() {
        if (InChild())
            QSKIP("the parent's test");
        const ChildRun run = RunChild("childAnswersABoxAtOnce", QString());
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }

    void answerBoxesAreTheDialogsThatWaitForAnAnswer() {
        TMessageBoxForm box(TMessageBoxForm::Kind::Error);
        QFileDialog chooser;
        // A bare QDialog could be run modally too, but it belongs to none of the listed classes.
        QDialog window;
        QWidget plain;
        QVERIFY(IsAnswerBox(&box));
        QVERIFY(IsAnswerBox(&chooser));
        QVERIFY(!IsAnswerBox(&window));
        QVERIFY(!IsAnswerBox(&plain));
    }
};

QTEST_MAIN(BoxGuardTest)
#include "box_guard_test.moc"
