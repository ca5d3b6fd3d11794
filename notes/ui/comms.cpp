#include "notes/ui/comms.h"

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
    if (devicePath.isEmpty())
        return false;
    port_.setPortName(devicePath);
    if (!port_.open(QIODevice::ReadWrite))
        return false;
    // Reads are non-blocking in Qt, so there are no read time-outs to set: nothing is
    // read from the modem anyway.
    if (!SetPortParams(QSerialPort::Baud9600, QSerialPort::NoParity, QSerialPort::Data8,
                       QSerialPort::OneStop)) {
        ClosePort();
        return false;
    }
    return true;
}

bool TComms::SetPortParams(qint32 baud, QSerialPort::Parity parity, QSerialPort::DataBits dataBits,
                           QSerialPort::StopBits stopBits) {
    return port_.setBaudRate(baud) && port_.setParity(parity) && port_.setDataBits(dataBits) &&
           port_.setStopBits(stopBits);
}

void TComms::WritePort(const std::string& bytes) {
    // The modem's command buffer: a length byte's worth at most.
    const std::string cut = bytes.substr(0, 255);
    port_.write(cut.data(), qint64(cut.size()));
    port_.waitForBytesWritten(1000);
}

void TComms::ClosePort() {
    if (port_.isOpen())
        port_.close();
}

}  // namespace quimb
