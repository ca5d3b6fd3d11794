// The pictures of the notes page, drawn here in code: the tool bar's at 16 x 16
// logical pixels and the tree's at 12 x 12, each sharp at the normal and at twice
// the pixel density.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quimb {

enum NotesPicture {
    npNewPage,     // a sheet with a green plus
    npDeletePage,  // a sheet with a red cross
    npTextView,    // a sheet of text lines
    npTableView,   // a small table
    npFind,        // a magnifying glass
    npDial,        // a telephone receiver
    npSend,        // an envelope
    npCut,         // scissors
    npCopy,        // two sheets
    npPaste,       // a clipboard
    npPasteDate,   // a calendar leaf
    npChangeCase,  // "Aa"
    npWordWrap,    // lines with a return arrow
    npInsertRow,   // a table with a green plus
    npDeleteRow,   // a table with a red minus
    npSort,        // a down arrow beside rising bars
    npSum,         // a sigma
    npProduct,     // a multiplication cross
    npHelp,        // a question mark
    NotesPictureCount,
};

// The tree's pictures: a page shown as text (0) and as a table (1).
enum TreePicture { tpText = 0, tpTable = 1, TreePictureCount };

constexpr int NotesPictureSize = 16;
constexpr int TreePictureSize = 12;

QPixmap NotesPicturePixmap(int picture, qreal devicePixelRatio = 1.0);
QIcon NotesPictureIcon(int picture);
QPixmap TreePicturePixmap(int picture, qreal devicePixelRatio = 1.0);
QIcon TreePictureIcon(int picture);

}  // namespace quimb
