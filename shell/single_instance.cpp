#include "shell/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quimb {

namespace {

// The socket's address; false when the path is too long for one.
bool AddressOf(const QString& name, sockaddr_un& address) {
    const QByteArray path = QFile::encodeName(name);
    address = {};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Waits for `events` on fd; false at the timeout or on an error.
bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, std::max(timeoutMs, 0));
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 && (p.revents & events);
    }
}

// Sends the restore request; true once the instance has taken it.
bool AskToRestore(const QString& name, int timeoutMs) {
    sockaddr_un address;
    if (!AddressOf(name, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    QElapsedTimer waited;
    waited.start();
    bool sent = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ||
        ((errno == EINPROGRESS || errno == EAGAIN) && WaitFor(fd, POLLOUT, timeoutMs))) {
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
        const std::size_t size = std::strlen(kRestoreRequest);
        sent = error == 0 && ::send(fd, kRestoreRequest, size, MSG_NOSIGNAL) == ssize_t(size);
    }
    if (sent) {
        // The answer says the request was read; a busy instance reads it later all the same.
        char answer[8];
        if (WaitFor(fd, POLLIN, int(timeoutMs - waited.elapsed())))
            (void)::recv(fd, answer, sizeof answer, 0);
    }
    ::close(fd);
    return sent;
}

}  // namespace

struct SingleInstance::Peer {
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray received;
};

QString InstanceServerName() {
    // The runtime directory belongs to the user alone, so nobody else can take the name.
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/TQuimbForm-") + QString::number(::getuid());
}

QStringList InstanceServerNames(const QString& dataFolder) {
    const QString own = QStringLiteral("TQuimbForm-") + QString::number(::getuid());
    QStringList names;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        names << runtime + QLatin1Char('/') + own;
    names << QDir::tempPath() + QLatin1Char('/') + own;
    if (!dataFolder.isEmpty())
        names << dataFolder + QStringLiteral("/.") + own;
    names.removeDuplicates();
    return names;
}

SingleInstance::SingleInstance(QString name) : SingleInstance(QStringList{std::move(name)}) {}

SingleInstance::SingleInstance(QStringList names) : names_(std::move(names)) {
    if (!names_.isEmpty())
        name_ = names_.first();
}

SingleInstance::~SingleInstance() {
    for (auto& [fd, peer] : peers_) {
        peer->notifier.reset();
        ::close(fd);
    }
    if (listenFd_ >= 0) {
        delete listening_;
        ::close(listenFd_);
        ::unlink(QFile::encodeName(name_).constData());
    }
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool SingleInstance::TakeLock() {
    if (lockFd_ < 0) {
        // The first place that can hold the lock file; a place that cannot (a folder in
        // the way, no right to write, another user's file) passes to the next.
        lockProblem_.clear();
        for (const QString& name : names_) {
            // Not followed when it is a link, and not handed to the programs we start.
            lockFd_ = ::open(QFile::encodeName(name + QStringLiteral(".lock")).constData(),
                             O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (lockFd_ >= 0) {
                name_ = name;
                break;
            }
            lockProblem_ += QStringLiteral("\n%1.lock: %2")
                                .arg(name, QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (lockFd_ < 0)
            return false;
    }
    return ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::Start SingleInstance::HandOver(int waitMs) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Nobody holds the lock: no instance is alive, whatever files lie about.
        if (TakeLock())
            return Start::Instance;
        if (lockFd_ < 0) {
            // No lock anywhere: an instance that answers on any of the sockets takes over;
            // otherwise running could put two instances on the same files.
            for (const QString& name : names_)
                if (AskToRestore(name, 500))
                    return Start::HandedOver;
            return Start::NoLock;
        }
        // An instance is alive; it may not listen yet.
        const int left = int(waitMs - waited.elapsed());
        if (AskToRestore(name_, std::clamp(left, 1, 1500)))
            return Start::HandedOver;
        if (waited.elapsed() >= waitMs)
            return Start::NoAnswer;
        QThread::msleep(50);
    }
}

bool SingleInstance::Listen() {
    sockaddr_un address;
    if (!AddressOf(name_, address))
        return false;
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0)
        return false;
    auto bind = [&] {
        // Only this user may connect (the file is made with these rights).
        const mode_t before = ::umask(0177);
        const int result = ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::umask(before);
        return result == 0;
    };
    bool ok = bind();
    if (!ok && errno == EADDRINUSE) {
        // We hold the lock (or, where none can be had, nobody answered on the socket):
        // whoever made it is gone.
        ::unlink(address.sun_path);
        ok = bind();
    }
    if (!ok || ::listen(listenFd_, 8) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    listening_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &SingleInstance::Accept);
    return true;
}

void SingleInstance::Accept() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        auto peer = std::make_unique<Peer>();
        peer->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(peer->notifier.get(), &QSocketNotifier::activated, this, [this, fd] { Read(fd); });
        peers_[fd] = std::move(peer);
    }
}

void SingleInstance::Read(int fd) {
    const auto found = peers_.find(fd);
    if (found == peers_.end())
        return;
    Peer& peer = *found->second;
    char bytes[512];
    ssize_t n;
    bool ended = false;
    while ((n = ::recv(fd, bytes, sizeof bytes, 0)) != 0) {
        if (n < 0) {
            ended = errno != EAGAIN && errno != EINTR;
            break;
        }
        peer.received.append(bytes, n);
    }
    if (n == 0)
        ended = true;
    qsizetype end;
    bool restore = false;
    while ((end = peer.received.indexOf('\n')) >= 0) {
        const QByteArray line = peer.received.left(end + 1);
        peer.received.remove(0, end + 1);
        if (line == kRestoreRequest) {
            (void)::send(fd, kRestoreAnswer, std::strlen(kRestoreAnswer), MSG_NOSIGNAL);
            restore = true;
        }
    }
    // A peer that sends rubbish or too much is dropped, as is one that is done.
    if (ended || peer.received.size() > 256) {
        peer.notifier.reset();
        ::close(fd);
        peers_.erase(fd);
    }
    // Last, with the peer put away: a restore may show a box, whose event loop can bring
    // this peer's end here again meanwhile.
    if (restore)
        emit RestoreRequested();
}

}  // namespace quimb
