// The modem on a serial port: opened for one dial only, 9600 baud, 8 data bits, no
// parity, one stop bit, every other setting of the port kept.
#pragma once

#include <QSerialPort>
#include <QString>
#include <string>

namespace quimb {

// Port 1 to 16 of the setting is /dev/ttyS0 to /dev/ttyS15; 17 names a device by
// path (USB modems). Anything else names no device.
QString ModemDevicePath(int port, const std::string& device);

class TComms {
  public:
    // False when the device does not open or refuses its settings; a port that opened
    // is closed again before returning false.
    bool OpenPort(const QString& devicePath);
    bool SetPortParams(qint32 baud, QSerialPort::Parity parity, QSerialPort::DataBits dataBits,
                       QSerialPort::StopBits stopBits);
    // The bytes go out before it returns (bounded by a second), since the caller may
    // sit in a modal box next.
    void WritePort(const std::string& bytes);
    void ClosePort();
    bool IsOpen() const { return port_.isOpen(); }

  private:
    QSerialPort port_;
};

}  // namespace quimb
