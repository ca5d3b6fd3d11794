// Our own pictures of the two history kinds: a telephone handset and an envelope.
#pragma once

#include <QIcon>

namespace quimb {

enum class ContactKind { Phone, Email };

// Drawn for 1x to 3x screens, so menus and tool buttons stay crisp.
QIcon ContactPicture(ContactKind kind);

}  // namespace quimb
