/*
 * Supplies an icon engine that renders its picture through a callback instead of scaling stored
 * pixmaps. QIcon's requests, whether for a pixmap or to paint, end in scaledPixmap, which picks
 * the drawing ratio, centres the result in a transparent image, applies the mode's look and caches
 * it. Sizes there are device pixels, while the engine's own size is logical; paint converts
 * between the two.
 */
#include "controls/drawn_icon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quimb {

namespace {

class DrawnIconEngine : public QIconEngine {
  public:
    DrawnIconEngine(QSize logical, PictureDrawer draw)
        : logical_(logical), draw_(std::move(draw)) {}

    // The copy takes the drawer and the pixmaps cached so far with it.
    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuimbDrawnIcon"); }
    // scaledPixmap relies on this before it divides by the logical size and calls the drawer.
    bool isNull() override { return !draw_ || logical_.isEmpty(); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (logical_.width() <= size.width() && logical_.height() <= size.height())
            return logical_;
        // A 16 x 16 picture asked to fit 12 x 8 reports 8 x 8.
        return logical_.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {logical_}; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels; the result is exactly that size, the picture centred.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        if (size.isEmpty() || isNull())
            return {};
        if (scale <= 0)
            scale = 1.0;
        // Never larger than the place: a small place gets the picture drawn smaller.
        const qreal ratio = std::min({scale, qreal(size.width()) / logical_.width(),
                                      qreal(size.height()) / logical_.height()});
        // The ratio belongs in the key because one device size can need different pictures: for a
        // 16-pixel icon, 32 x 32 at scale 1 holds a 16-pixel drawing, at scale 2 a 32-pixel one.
        // The state is left out, as it changes nothing here.
        const QString cacheKey = QStringLiteral("%1x%2@%3/%4")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(ratio)
                                     .arg(int(mode));
        if (auto it = cache_.constFind(cacheKey); it != cache_.constEnd())
            return *it;
        QImage picture = draw_(ratio);
        // Placed pixel for pixel, whatever density the drawing says it has.
        picture.setDevicePixelRatio(1);
        QImage placed(size, QImage::Format_ARGB32_Premultiplied);
        placed.fill(Qt::transparent);
        {
            // The painter has to be finished before the image is moved into the pixmap, hence the
            // block.
            QPainter painter(&placed);
            painter.drawImage(QPoint((size.width() - picture.width()) / 2,
                                     (size.height() - picture.height()) / 2),
                              picture);
        }
        QPixmap result = QPixmap::fromImage(std::move(placed));
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            // Disabled and selected pictures look as the style makes them for any icon.
            QStyleOption option;
            option.palette = QApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        cache_.insert(cacheKey, result);
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // A 16-pixel rect at 1.5 asks for 24 device pixels.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QSize device(int(std::lround(rect.width() * ratio)),
                           int(std::lround(rect.height() * ratio)));
        QPixmap pm = scaledPixmap(device, mode, state, ratio);
        // Without this the 24 pixels would count as logical ones and be painted over 36 device
        // pixels.
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), pm);
    }

  private:
    QSize logical_;
    PictureDrawer draw_;
    QHash<QString, QPixmap> cache_;
};

}  // namespace

QIcon DrawnIcon(QSize logical, PictureDrawer draw) {
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(logical, std::move(draw)));
}

}  // namespace quimb
