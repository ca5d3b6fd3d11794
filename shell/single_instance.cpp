#include "shell/single_instance.h"

#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace quimb {

QString InstanceServerName() {
    // The runtime directory belongs to the user alone, so nobody else can take the name.
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/TQuimbForm-") + QString::number(::getuid());
}

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::HandOver(int timeoutMs) {
    startLock_ = std::make_unique<QLockFile>(name_ + QStringLiteral(".lock"));
    // A lock left by a crashed start is taken over as soon as its process is gone.
    startLock_->setStaleLockTime(0);
    if (!startLock_->tryLock(timeoutMs))
        startLock_.reset();
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRestoreRequest);
    QElapsedTimer waited;
    waited.start();
    // The answer says the request was read; a busy instance reads it later all the same.
    socket.waitForBytesWritten(timeoutMs);
    while (!socket.canReadLine() && waited.elapsed() < timeoutMs)
        if (!socket.waitForReadyRead(int(timeoutMs - waited.elapsed())))
            break;
    return true;
}

bool SingleInstance::Listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    bool ok = server_->listen(name_);
    if (!ok && server_->serverError() == QAbstractSocket::AddressInUseError) {
        // Nobody answered on it (HandOver found no instance): a crash left it behind.
        QLocalServer::removeServer(name_);
        ok = server_->listen(name_);
    }
    startLock_.reset();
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
