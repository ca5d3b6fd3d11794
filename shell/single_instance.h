// One running instance per user. The running instance holds a lock beside its socket for
// its whole life and listens on the socket, named after the main window's class and the
// user; a second start connects, asks it to restore its window and ends.
//
// The lock decides, not the socket: a socket whose owner is alive is never taken for a
// stale one, even when that owner is still starting and not yet listening (a loaded
// machine, a slow X server). The kernel drops the lock when its process ends, however it
// ends, so a socket left behind by a crash is known as such at once.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QSocketNotifier;

namespace quimb {

// The socket's path: the user's runtime directory, "TQuimbForm-" and the user id. The
// lock is the same path with ".lock" after it.
QString InstanceServerName();
// Where the lock and the socket may go, in order: the runtime directory, the temporary
// folder, the data folder. Every start tries them in the same order, so all meet at the
// first that can hold a lock.
QStringList InstanceServerNames(const QString& dataFolder);

// The request a second start sends, and the running instance's answer.
inline constexpr char kRestoreRequest[] = "WMRestoreRequest\n";
inline constexpr char kRestoreAnswer[] = "ok\n";

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Start {
        Instance,    // this process is the instance now: it holds the lock
        HandedOver,  // the running instance took the request: this process ends
        NoAnswer,    // an instance is alive but did not listen within the wait
        NoLock,      // no place takes a lock and nobody answered: running could make two
    };

    explicit SingleInstance(QString name = InstanceServerName());
    explicit SingleInstance(QStringList names);
    ~SingleInstance() override;

    // Before anything else of the program. A running instance that is still starting is
    // waited for, up to waitMs, and handed over to once it listens.
    Start HandOver(int waitMs = 10000);
    // Becomes the running instance (an event loop is needed from here on).
    bool Listen();
    // The places tried and why each refused a lock (for the message at Start::NoLock).
    QString LockProblem() const { return lockProblem_; }

  signals:
    void RestoreRequested();

  private:
    struct Peer;
    bool TakeLock();
    void Accept();
    void Read(int fd);

    QStringList names_;
    QString name_;  // the place in use
    QString lockProblem_;
    int lockFd_ = -1;
    // A plain Unix socket: Qt's network module would cost every start its libraries.
    int listenFd_ = -1;
    QSocketNotifier* listening_ = nullptr;
    std::map<int, std::unique_ptr<Peer>> peers_;
};

}  // namespace quimb
