#include "shell/single_instance.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "shell/exit_signals.h"

using namespace quimb;

class SingleInstanceTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString Name() const { return dir_.path() + "/TQuimbForm-test"; }

  private slots:
    void TheNameBelongsToTheUser() {
        const QString name = InstanceServerName();
        QVERIFY(name.endsWith("/TQuimbForm-" + QString::number(::getuid())));
    }

    void ASecondStartHandsOverToTheRunningInstance() {
        SingleInstance first(Name());
        QVERIFY(!first.HandOver(200));
        QVERIFY(first.Listen());
        QSignalSpy restores(&first, &SingleInstance::RestoreRequested);

        // Both ends live in this one thread here, so the answer can only come once the
        // second start has stopped waiting for it; the request is delivered all the same.
        SingleInstance second(Name());
        QVERIFY(second.HandOver(100));
        QVERIFY(restores.wait(2000));
        QCOMPARE(restores.count(), 1);
    }

    void ASocketLeftByACrashDoesNotLockTheUserOut() {
        // A bound socket whose process went away: the file stays, nobody listens.
        const QByteArray path = QFile::encodeName(Name());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
        QVERIFY(QFile::exists(Name()));

        SingleInstance next(Name());
        QVERIFY(!next.HandOver(200));
        QVERIFY(next.Listen());
        SingleInstance another(Name());
        QVERIFY(another.HandOver(100));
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
