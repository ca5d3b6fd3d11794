// Any bytes as "NOTES.DAT": reading never fails, the tree has one root and at
// most nine levels, and what is written reads back as the same tree and the same
// bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "notes/notes.h"

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

void ExpectSame(const quimb::Category& a, const quimb::Category& b) {
    Check(a.Name() == b.Name());
    Check(a.ImageIndex == b.ImageIndex);
    Check(a.Level() <= quimb::kMaxCategoryLevel);
    Check(bool(a.Page) && bool(b.Page));
    Check(a.Page->Lines == b.Page->Lines);
    Check(a.Page->AsTable == b.Page->AsTable);
    Check(a.Page->ColWidths == b.Page->ColWidths);
    Check(a.ChildCount() == b.ChildCount());
    for (int i = 0; i < a.ChildCount(); ++i) {
        Check(a.Child(i)->Parent() == &a);
        ExpectSame(*a.Child(i), *b.Child(i));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quimb::Notes first;
    first.ReadNotes(std::string_view(reinterpret_cast<const char*>(data), size));
    Check(first.RootCategory() != nullptr);
    Check(first.RootCategory()->Parent() == nullptr);
    const std::string written = first.NotesBytes();

    quimb::Notes second;
    second.ReadNotes(written);
    ExpectSame(*first.RootCategory(), *second.RootCategory());
    Check(second.NotesBytes() == written);
    return 0;
}
