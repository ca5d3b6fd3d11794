#include "shell/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <algorithm>

namespace quimb {

namespace {

// Sends the restore request; true once the instance has read it.
bool AskToRestore(const QString& name, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRestoreRequest);
    QElapsedTimer waited;
    waited.start();
    socket.waitForBytesWritten(timeoutMs);
    // The answer says the request was read; a busy instance reads it later all the same.
    while (!socket.canReadLine() && waited.elapsed() < timeoutMs)
        if (!socket.waitForReadyRead(int(timeoutMs - waited.elapsed())))
            break;
    return true;
}

}  // namespace

QString InstanceServerName() {
    // The runtime directory belongs to the user alone, so nobody else can take the name.
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/TQuimbForm-") + QString::number(::getuid());
}

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool SingleInstance::TakeLock() {
    if (lockFd_ < 0) {
        // Not followed when it is a link, and not handed to the programs we start.
        lockFd_ = ::open(QFile::encodeName(name_ + QStringLiteral(".lock")).constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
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
            // A lock we cannot even open (another user's file in a shared temporary
            // folder): the socket alone has to tell.
            return AskToRestore(name_, 1500) ? Start::HandedOver : Start::Instance;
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
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    bool ok = server_->listen(name_);
    if (!ok && server_->serverError() == QAbstractSocket::AddressInUseError) {
        // We hold the lock (or, where none can be had, nobody answered on the socket):
        // whoever made it is gone.
        QLocalServer::removeServer(name_);
        ok = server_->listen(name_);
    }
    return ok;
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine();
                if (line == kRestoreRequest) {
                    socket->write(kRestoreAnswer);
                    socket->flush();
                    emit RestoreRequested();
                }
            }
            // A peer that sends rubbish or too much is dropped.
            if (socket->bytesAvailable() > 256)
                socket->abort();
        });
    }
}

}  // namespace quimb
