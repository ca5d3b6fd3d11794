#include "diary/entry_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

namespace quimb {
namespace {

// Sizes on both sides of what fits in the entry, and every way from one to another:
// assignment, copy, move, shortening, and a text taken from its own bytes.
TEST(EntryTextTest, KeepsItsTextWhereverItLives) {
    const std::size_t fits = EntryText::kInlineBytes;
    std::vector<std::string> texts = {"",
                                      "a",
                                      std::string(fits - 1, 'b'),
                                      std::string(fits, 'c'),
                                      std::string(fits + 1, 'd'),
                                      std::string(500, 'e')};
    texts[4][7] = '\0';  // a NUL byte is text like any other
    for (const std::string& from : texts) {
        for (const std::string& to : texts) {
            SCOPED_TRACE(testing::Message() << from.size() << " -> " << to.size());
            EntryText t(from);
            EXPECT_EQ(t, from);
            EXPECT_EQ(t.size(), from.size());
            t = to;
            EXPECT_EQ(t, to);

            EntryText copy(t);
            EntryText assigned("x");
            assigned = copy;
            EXPECT_EQ(copy, to);
            EXPECT_EQ(assigned, to);

            EntryText moved(std::move(copy));
            EXPECT_EQ(moved, to);
            EXPECT_TRUE(copy.empty());  // a moved-from text is empty
            EntryText target(from);
            target = std::move(moved);
            EXPECT_EQ(target, to);
            EXPECT_TRUE(moved.empty());

            // Its own tail and its own head, read from the bytes being replaced.
            EntryText self(from);
            self = std::string_view(self).substr(from.size() / 2);
            EXPECT_EQ(self, from.substr(from.size() / 2));
            EntryText cut(from);
            cut.erase(to.size());
            EXPECT_EQ(cut, from.substr(0, std::min(to.size(), from.size())));
        }
    }
}

TEST(EntryTextTest, ReadsLikeAString) {
    EntryText t("time  ");
    EXPECT_EQ(t.back(), ' ');
    EXPECT_EQ(t.find_last_not_of(' '), 3u);
    EXPECT_EQ(t.find('m'), 2u);
    EXPECT_EQ(std::string("at ") + t, "at time  ");
    const std::string copy(t);
    EXPECT_EQ(copy, "time  ");
    EXPECT_TRUE(t == EntryText("time  "));
    EXPECT_FALSE(t == "time");
    std::ostringstream out;
    out << t;
    EXPECT_EQ(out.str(), "time  ");
    t.clear();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(std::string_view(t), "");
}

}  // namespace
}  // namespace quimb
