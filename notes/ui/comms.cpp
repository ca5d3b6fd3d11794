/*
 * Opens a serial device as a raw terminal line, sends short commands to it and gives it up again.
 * ModemDevicePath turns the port setting into a path, and OpenPort opens that path and sets the
 * line through SetPortParams. The methods share one descriptor, fd_, where -1 means closed;
 * SetPortParams and WritePort do nothing on a closed port, so OpenPort has to succeed first.
 */
#include "notes/ui/comms.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QFile>
#include <cerrno>

#include "text/cp1250.h"

namespace quimb {

QString ModemDevicePath(int port, const std::string& device) {
    if (port >= 1 && port <= 16)
        return QStringLiteral("/dev/ttyS%1").arg(port - 1);
    if (port == 17)
        return FromCp1250(device);
    return {};
}

bool TComms::OpenPort(const QString& devicePath) {
    // Opening twice on one object would otherwise lose the descriptor still held.
    ClosePort();
    if (devicePath.isEmpty())
        return false;
    // Never our controlling terminal; not blocked waiting for a carrier the modem has
    // not raised yet.
    fd_ = ::open(QFile::encodeName(devicePath).constData(),
                 O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return false;
    // Only a terminal can be a modem; and while we dial, nobody else opens it.
    if (!::isatty(fd_) || ::ioctl(fd_, TIOCEXCL) != 0 || !SetPortParams(9600, 'N', 8, 1)) {
        ClosePort();
        return false;
    }
    return true;
}

bool TComms::SetPortParams(int baud, char parity, int dataBits, int stopBits) {
    if (fd_ < 0)
        return false;
    speed_t speed = 0;
    switch (baud) {
        case 1200: speed = B1200; break;
        case 2400: speed = B2400; break;
        case 4800: speed = B4800; break;
        case 9600: speed = B9600; break;
        case 19200: speed = B19200; break;
        case 38400: speed = B38400; break;
        case 57600: speed = B57600; break;
        case 115200: speed = B115200; break;
        default: return false;
    }
    tcflag_t size = 0;
    switch (dataBits) {
        case 5: size = CS5; break;
        case 6: size = CS6; break;
        case 7: size = CS7; break;
        case 8: size = CS8; break;
        default: return false;
    }
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0)
        return false;
    // Raw bytes: the dial command's return must reach the modem as it is.
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // Old bits are cleared first because the size is a field of several bits: CS7 or-ed onto a
    // leftover CS8 stays CS8.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= size;
    if (parity == 'E' || parity == 'O')
        tio.c_cflag |= PARENB | (parity == 'O' ? PARODD : 0);
    else if (parity != 'N')
        return false;
    if (stopBits == 2)
        tio.c_cflag |= CSTOPB;
    else if (stopBits != 1)
        return false;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return ::cfsetispeed(&tio, speed) == 0 && ::cfsetospeed(&tio, speed) == 0 &&
           ::tcsetattr(fd_, TCSANOW, &tio) == 0;
}

void TComms::WritePort(const std::string& bytes) {
    if (fd_ < 0)
        return;
    // The modem's command buffer: a length byte's worth at most.
    const std::string cut = bytes.substr(0, 255);
    // One clock covers the whole write, so retries share the second instead of getting one each.
    QElapsedTimer waited;
    waited.start();
    std::size_t sent = 0;
    while (sent < cut.size()) {
        const ssize_t n = ::write(fd_, cut.data() + sent, cut.size() - sent);
        if (n > 0) {
            sent += std::size_t(n);
            continue;
        }
        // A full output queue or a signal is worth another try; on other errors the rest is
        // dropped.
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        const int left = int(1000 - waited.elapsed());
        if (left <= 0)
            return;
        pollfd p{fd_, POLLOUT, 0};
        ::poll(&p, 1, left);
    }
}

// The exclusive mark belongs to the terminal, not to this descriptor, and would outlast the close
// while another process has the device open. A second call finds -1 and returns, so the destructor
// may follow an explicit close.
void TComms::ClosePort() {
    if (fd_ < 0)
        return;
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace quimb
