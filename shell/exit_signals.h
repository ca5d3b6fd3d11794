// SIGTERM, SIGINT and SIGHUP end the program the orderly way. The handler itself only
// writes a byte to a socket pair; the event loop reads it and emits Requested.
//
// The handlers are set first thing in main(), before there is an event loop: a signal
// that comes early waits in the pair until Attach lets the loop see it.
//
// Nobody may be left waiting at the end of a session, so the second signal does not queue
// behind the first: once the user's data are on disk (ExitDataSaved), it ends the process
// there and then, from the handler itself; before that, the save finishes first and the
// process ends right after it.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace quimb {

class ExitSignals : public QObject {
    Q_OBJECT
  public:
    explicit ExitSignals(QObject* parent = nullptr);
    ~ExitSignals() override;

    // Lets the event loop see the signals (an application object must exist); a signal
    // that came before is delivered as soon as the loop runs.
    void Attach();
    // Signals caught so far.
    static int Count();

  signals:
    void Requested(int signal);

  private:
    void Drain();

    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

// Whether ending the process now would lose nothing of the user's. True from the start
// (nothing is loaded or changed before the main window exists) until the main window is
// whole, and again once the exit has saved the data. With two signals already in,
// ExitDataSaved(true) ends the process at once.
void ExitDataSaved(bool saved = true);

}  // namespace quimb
