// Hands a tel: or mailto: URL to the desktop's program for it. The toolkit's opener
// reports success whenever it could start xdg-open, which then fails on its own when no
// program is registered for the scheme: the user would see nothing at all. So the
// desktop is asked first whether it has a program for the scheme.
#pragma once

#include <QString>
#include <QUrl>

namespace quimb {

// The desktop file registered for x-scheme-handler/<scheme>, by `xdg-mime query default`;
// empty when there is none. `known` becomes false when the desktop could not be asked
// (no xdg-mime, or it failed): then nothing is known either way.
QString SchemeHandler(const QString& scheme, bool* known = nullptr);

// Opens the URL with the desktop's program; false when the desktop has none for its
// scheme or could not start one.
bool OpenWithDesktop(const QUrl& url);

}  // namespace quimb
