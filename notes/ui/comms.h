// The modem on a serial port: opened for one dial only, 9600 baud, 8 data bits, no
// parity, one stop bit, raw bytes, the modem's control lines not waited for.
#pragma once

#include <QString>
#include <string>

namespace quimb {

// Port 1 to 16 of the setting is /dev/ttyS0 to /dev/ttyS15; 17 names a device by
// path (USB modems). Anything else names no device.
QString ModemDevicePath(int port, const std::string& device);

class TComms {
  public:
    TComms() = default;
    TComms(const TComms&) = delete;
    TComms& operator=(const TComms&) = delete;
    ~TComms() { ClosePort(); }

    // False when the device does not open, is held by another program or refuses its
    // settings; a port that opened is closed again before returning false.
    bool OpenPort(const QString& devicePath);
    // Parity 'N', 'E' or 'O'.
    bool SetPortParams(int baud, char parity, int dataBits, int stopBits);
    // The bytes go out before it returns (bounded by a second), since the caller may
    // sit in a modal box next.
    void WritePort(const std::string& bytes);
    void ClosePort();
    bool IsOpen() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace quimb
