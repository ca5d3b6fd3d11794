// SIGTERM, SIGINT and SIGHUP end the program the orderly way. The handler itself only
// writes a byte to a socket pair; the event loop reads it and emits Requested.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace quimb {

class ExitSignals : public QObject {
    Q_OBJECT
  public:
    explicit ExitSignals(QObject* parent = nullptr);
    ~ExitSignals() override;

  signals:
    void Requested(int signal);

  private:
    void Drain();

    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quimb
