#include "settings/alarm_sound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>

using namespace quimb;

namespace {

void Put32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}
void Put16(QByteArray& b, std::uint16_t v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

// A PCM wave file of the given length: 8 kHz, mono, 16 bits; optionally with an extra
// chunk before the data and a data size that claims more than the file holds.
QByteArray Wave(int ms, bool extraChunk = false, std::uint32_t claimed = 0) {
    const std::uint32_t bytes = std::uint32_t(ms) * 16;  // 8000 samples/s * 2 bytes
    QByteArray b("RIFF");
    Put32(b, 0);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, 8000);
    Put32(b, 16000);
    Put16(b, 2);
    Put16(b, 16);
    if (extraChunk) {
        b += "LIST";
        Put32(b, 5);
        b += "abcde";
        b.append('\0');  // chunks are padded to an even size
    }
    b += "data";
    Put32(b, claimed ? claimed : bytes);
    b.append(QByteArray(int(bytes), '\0'));
    return b;
}

}  // namespace

class AlarmSoundTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::string Write(const char* name, const QByteArray& bytes) {
        QFile f(dir_.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName().toStdString();
    }

  private slots:
    void TheLengthComesFromTheHeader() {
        QCOMPARE(WaveDurationMs(Write("a.wav", Wave(250))), std::optional<int>(250));
        QCOMPARE(WaveDurationMs(Write("b.wav", Wave(1000, true))), std::optional<int>(1000));
        // A header that claims an hour is bounded by what the file holds.
        QCOMPARE(WaveDurationMs(Write("c.wav", Wave(100, false, 3600u * 16000u))),
                 std::optional<int>(100));
        QCOMPARE(WaveDurationMs(Write("d.wav", "not a wave file")), std::nullopt);
        QCOMPARE(WaveDurationMs(Write("e.wav", Wave(100).left(30))), std::nullopt);
        QCOMPARE(WaveDurationMs(dir_.filePath("missing.wav").toStdString()), std::nullopt);
    }

    void TheDefaultSoundStandsInForAMissingFile() {
        const std::string there = Write("ring.wav", Wave(10));
        QCOMPARE(AlarmSoundFile(there), there);
        QCOMPARE(AlarmSoundFile(""), std::string("Quimb95.wav"));
        QCOMPARE(AlarmSoundFile(dir_.filePath("gone.wav").toStdString()),
                 std::string("Quimb95.wav"));
    }

    void ThePlayerModuleSitsBesideTheProgram() {
        QLibrary module(QCoreApplication::applicationDirPath() + "/quimb95_sound");
        QVERIFY2(module.resolve("quimb_play_wave"), qPrintable(module.errorString()));
    }

    void PlayingNeverOutlastsTheSound() {
        // Whether or not this machine has a sound device, the call comes back.
        QElapsedTimer clock;
        clock.start();
        PlayWaveAndWait(Write("short.wav", Wave(200)));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!PlayWaveAndWait(Write("bad.wav", "RIFF....WAVE")));
    }
};

QTEST_MAIN(AlarmSoundTest)
#include "alarm_sound_test.moc"
