#include "shell/single_instance.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <memory>
#include <thread>

#include "shell/exit_signals.h"

using namespace quimb;

class SingleInstanceTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString Name() const { return dir_.path() + "/TQuimbForm-test"; }

    // A socket file whose process went away: bound, nobody listening.
    void BindDeadSocket() {
        QFile::remove(Name());
        const QByteArray path = QFile::encodeName(Name());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
        QVERIFY(QFile::exists(Name()));
    }

  private slots:
    void TheNameBelongsToTheUser() {
        const QString name = InstanceServerName();
        QVERIFY(name.endsWith("/TQuimbForm-" + QString::number(::getuid())));
    }

    void ASecondStartHandsOverToTheRunningInstance() {
        SingleInstance first(Name());
        QCOMPARE(first.HandOver(200), SingleInstance::Start::Instance);
        QVERIFY(first.Listen());
        QSignalSpy restores(&first, &SingleInstance::RestoreRequested);

        // Both ends live in this one thread here, so the answer can only come once the
        // second start has stopped waiting for it; the request is delivered all the same.
        SingleInstance second(Name());
        QCOMPARE(second.HandOver(100), SingleInstance::Start::HandedOver);
        QVERIFY(restores.wait(2000));
        QCOMPARE(restores.count(), 1);
    }

    void ASocketAndLockLeftByACrashDoNotLockTheUserOut() {
        // A bound socket whose process went away: the file stays, nobody listens. Its lock
        // file stays too, but nobody holds it.
        BindDeadSocket();
        QFile lock(Name() + ".lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();

        SingleInstance next(Name());
        QCOMPARE(next.HandOver(200), SingleInstance::Start::Instance);
        QVERIFY(next.Listen());
        SingleInstance another(Name());
        QCOMPARE(another.HandOver(100), SingleInstance::Start::HandedOver);
    }

    // The first instance holds the lock but takes longer to listen than the second start
    // used to allow: the second waits and hands over instead of taking the socket.
    void AFirstInstanceSlowToListenIsWaitedFor() {
        SingleInstance first(Name());
        QCOMPARE(first.HandOver(200), SingleInstance::Start::Instance);
        BindDeadSocket();  // what a crash before this start left behind
        QSignalSpy restores(&first, &SingleInstance::RestoreRequested);

        std::atomic<int> result{-1};
        std::thread secondStart([&] {
            SingleInstance second(Name());
            result = int(second.HandOver(10000));
        });
        QTest::qWait(2000);  // the first start is slow
        QCOMPARE(result.load(), -1);
        QVERIFY(first.Listen());
        QTRY_VERIFY_WITH_TIMEOUT(result.load() != -1, 10000);
        secondStart.join();
        QCOMPARE(result.load(), int(SingleInstance::Start::HandedOver));
        QTRY_COMPARE(restores.count(), 1);
    }

    void AnInstanceThatNeverListensIsNotTakenOver() {
        auto first = std::make_unique<SingleInstance>(Name());
        QCOMPARE(first->HandOver(200), SingleInstance::Start::Instance);
        BindDeadSocket();
        SingleInstance second(Name());
        QCOMPARE(second.HandOver(300), SingleInstance::Start::NoAnswer);
        QVERIFY(QFile::exists(Name()));  // the socket was left alone
        // Once the first is gone, its lock goes with it.
        first.reset();
        QCOMPARE(second.HandOver(300), SingleInstance::Start::Instance);
        QVERIFY(second.Listen());
    }

    // A place that cannot hold the lock (a folder in the way, a folder nobody can write)
    // passes to the next; all starts meet there. With no place at all nobody runs beside
    // a running instance.
    void TheLockMovesToTheNextPlaceThatTakesIt() {
        const QString blocked = dir_.path() + "/blocked/TQuimbForm-test";
        QVERIFY(QDir().mkpath(blocked + ".lock"));  // a folder where the lock file goes
        const QStringList names{blocked, dir_.path() + "/missing/TQuimbForm-test", Name()};
        SingleInstance first(names);
        QCOMPARE(first.HandOver(200), SingleInstance::Start::Instance);
        QVERIFY(first.Listen());
        QVERIFY(QFile::exists(Name() + ".lock"));
        QSignalSpy restores(&first, &SingleInstance::RestoreRequested);
        std::atomic<int> result{-1};
        std::thread second([&] { result = int(SingleInstance(names).HandOver(2000)); });
        QTRY_COMPARE(result.load(), int(SingleInstance::Start::HandedOver));
        second.join();
        QTRY_COMPARE(restores.count(), 1);

        const QStringList nowhere{blocked};
        QCOMPARE(SingleInstance(nowhere).HandOver(200), SingleInstance::Start::NoLock);
        SingleInstance noLock(nowhere);
        QCOMPARE(noLock.HandOver(200), SingleInstance::Start::NoLock);
        QVERIFY(noLock.LockProblem().contains("blocked/TQuimbForm-test.lock"));
    }

    void TerminationSignalsArriveAsEvents() {
        ExitSignals signals_;
        QSignalSpy requested(&signals_, &ExitSignals::Requested);
        // Caught before the event loop may see it: delivered once attached.
        ::raise(SIGTERM);
        QVERIFY(!requested.wait(100));
        signals_.Attach();
        QVERIFY(requested.wait(2000));
        QCOMPARE(requested.takeFirst().at(0).toInt(), SIGTERM);
        // Unsaved data keep a second signal from ending this process at once.
        ExitDataSaved(false);
        for (int s : {SIGHUP, SIGINT}) {
            ::raise(s);
            QVERIFY(requested.wait(2000));
            QCOMPARE(requested.takeFirst().at(0).toInt(), s);
        }
        QCOMPARE(ExitSignals::Count(), 3);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
