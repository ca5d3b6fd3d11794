// The three-way decision of the vdir's sync for one entry: the diary's side (ours), the
// folder's side (theirs) and what both were when last in step (the base).
#pragma once

namespace quimb {

struct SyncSides {
    bool ours = false;           // the diary holds the entry
    bool theirs = false;         // the folder holds its file
    bool base = false;           // the two were in step once
    bool oursChanged = false;    // the entry differs from the base
    bool theirsChanged = false;  // the file differs from the base
    bool same = false;           // the file says exactly what the entry says
};

enum class SyncAction {
    Nothing,
    WriteOurs,    // the entry is written to its file
    TakeTheirs,   // the file's event becomes the entry
    RemoveEntry,  // the file was removed: so is the entry
    RemoveFile,   // the entry was removed: so is the file
    AddTheirs,    // the file's event becomes an entry (new, or changed after ours went)
    KeepBoth,     // both changed: ours stays, theirs becomes a second entry marked "(!) "
    Record,       // both hold the same already: only the base moves on
    Forget,       // neither holds it any more
};

// Nothing is lost: a change on one side wins over a removal on the other, and two
// different changes keep both.
constexpr SyncAction Decide(const SyncSides& s) {
    if (!s.ours && !s.theirs)
        return s.base ? SyncAction::Forget : SyncAction::Nothing;
    if (!s.theirs)
        return !s.base || s.oursChanged ? SyncAction::WriteOurs : SyncAction::RemoveEntry;
    if (!s.ours)
        return !s.base || s.theirsChanged ? SyncAction::AddTheirs : SyncAction::RemoveFile;
    if (!s.base)
        return s.same ? SyncAction::Record : SyncAction::KeepBoth;
    if (!s.oursChanged && !s.theirsChanged)
        return SyncAction::Nothing;
    if (!s.theirsChanged)
        return SyncAction::WriteOurs;
    if (!s.oursChanged)
        return SyncAction::TakeTheirs;
    return s.same ? SyncAction::Record : SyncAction::KeepBoth;
}

}  // namespace quimb
