// One running instance per user. The running instance listens on a local socket named
// after the main window's class and the user; a second start connects, asks it to
// restore its window and ends. A socket left behind by a crash answers nobody, so the
// next start removes it and takes over.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace quimb {

// The socket's path: the user's runtime directory, "TQuimbForm-" and the user id.
QString InstanceServerName();

// The request a second start sends, and the running instance's answer.
inline constexpr char kRestoreRequest[] = "WMRestoreRequest\n";
inline constexpr char kRestoreAnswer[] = "ok\n";

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    explicit SingleInstance(QString name = InstanceServerName());
    ~SingleInstance() override;

    // Before anything else of the program: true when a running instance took the
    // request (then this process should end). Holds a start lock until Listen, so that
    // two starts at the same moment cannot both become the instance.
    bool HandOver(int timeoutMs = 1500);
    // Becomes the running instance (an event loop is needed from here on).
    bool Listen();

  signals:
    void RestoreRequested();

  private:
    void Accept();

    QString name_;
    std::unique_ptr<QLockFile> startLock_;
    QLocalServer* server_ = nullptr;
};

}  // namespace quimb
