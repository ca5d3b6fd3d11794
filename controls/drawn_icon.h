// Icons of our own pictures, drawn anew for each size and pixel density they are shown
// at. An icon made of fixed pixmaps is scaled when the density has none of its own (a
// 16-pixel picture at 1.5 becomes a blurred 32 or a 16 sitting in a 24-pixel place); this
// one asks its drawing for exactly the device pixels the place has.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <functional>

namespace quimb {

// Draws the picture for a device pixel ratio: an image of about logical size x ratio
// device pixels.
using PictureDrawer = std::function<QImage(qreal ratio)>;

// The icon of a picture of `logical` size. Asked for a larger place it centres the
// picture drawn at the place's density, never enlarging it; asked for a smaller one it
// draws the picture smaller to fit.
QIcon DrawnIcon(QSize logical, PictureDrawer draw);

}  // namespace quimb
