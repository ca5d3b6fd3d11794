/*
 * Feeds Decide a table of situations and compares each answer with the action expected; every
 * value of SyncAction is the answer of at least one row. Decide depends on its argument alone, so
 * the rows share no state and their order does not matter.
 */
#include "diary/sync/sync_decision.h"

#include <gtest/gtest.h>

namespace quimb {
namespace {

TEST(SyncDecision, TableOfCases) {
    using A = SyncAction;
    struct Case {
        const char* what;
        SyncSides sides;  // ours, theirs, base, oursChanged, theirsChanged, same
        A action;
    };
    // The six flags are given by position, so a reordered SyncSides would change what the rows
    // mean without a compile error. In {true, false, true, true, false, false} the file is gone
    // but the entry changed: Decide ends at its !s.theirs test with WriteOurs.
    const Case cases[] = {
        {"in step", {true, true, true, false, false, false}, A::Nothing},
        {"edited here", {true, true, true, true, false, false}, A::WriteOurs},
        {"edited there", {true, true, true, false, true, false}, A::TakeTheirs},
        {"edited on both sides", {true, true, true, true, true, false}, A::KeepBoth},
        {"the same edit on both sides", {true, true, true, true, true, true}, A::Record},
        {"new here", {true, false, false, false, false, false}, A::WriteOurs},
        {"removed there", {true, false, true, false, false, false}, A::RemoveEntry},
        {"removed there, edited here", {true, false, true, true, false, false}, A::WriteOurs},
        {"new there", {false, true, false, false, false, false}, A::AddTheirs},
        {"removed here", {false, true, true, false, false, false}, A::RemoveFile},
        {"removed here, edited there", {false, true, true, false, true, false}, A::AddTheirs},
        {"removed on both sides", {false, false, true, false, false, false}, A::Forget},
        {"on both sides, never in step, alike", {true, true, false, true, true, true}, A::Record},
        {"on both sides, never in step, unlike", {true, true, false, true, true, false}, A::KeepBoth},
        {"nothing anywhere", {false, false, false, false, false, false}, A::Nothing},
    };
    for (const Case& c : cases) EXPECT_EQ(Decide(c.sides), c.action) << c.what;
}

}  // namespace
}  // namespace quimb
