// The alarm sound's player, a module of its own: the sound back end (Qt Multimedia and
// the audio libraries under it) is loaded when the first alarm sounds, not at every
// start of the program.
#include <QCoreApplication>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// Kept once loaded: the effect keeps its decoded sound for the next alarm.
QSoundEffect& Effect() {
    static QSoundEffect* effect = new QSoundEffect(QCoreApplication::instance());
    return *effect;
}

}  // namespace

// Plays the wave file and returns when it has ended, at the latest after boundMs (a
// machine without a sound device never holds the caller up). Returns 1 when it played.
extern "C" Q_DECL_EXPORT int quimb_play_wave(const char* utf8Path, int boundMs) {
    QSoundEffect& effect = Effect();
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(boundMs);
    bool started = false;
    const auto onStatus = [&] {
        if (effect.status() == QSoundEffect::Error)
            loop.quit();
        if (effect.status() == QSoundEffect::Ready && !started) {
            started = true;
            effect.play();
        }
    };
    const auto onPlaying = [&] {
        if (!effect.isPlaying() && started)
            loop.quit();
    };
    const auto c1 = QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, onStatus);
    const auto c2 = QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, onPlaying);
    const QUrl url = QUrl::fromLocalFile(QString::fromUtf8(utf8Path));
    if (effect.source() != url)
        effect.setSource(url);
    onStatus();
    if (effect.status() != QSoundEffect::Error)
        loop.exec();
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    effect.stop();
    return started ? 1 : 0;
}
