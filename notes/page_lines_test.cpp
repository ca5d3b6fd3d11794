/*
 * Checks PageLines against a plain vector of strings, which serves as the model of what each
 * change should give. The first test runs every change on every starting page and compares the two
 * results, along with a copy taken beforehand. The second reads lines by index, iterator and raw
 * bytes, and covers the edges of equality.
 */
#include "notes/page_lines.h"

#include <gtest/gtest.h>

#include <functional>

namespace quimb {
namespace {

using Lines = std::vector<std::string>;

// Each change against the same change on a list of strings, from pages whose edges
// differ: no line, one line, empty lines first and last, a line holding a line break.
// A copy made before the change (as a save holds the book's pages) keeps the lines.
TEST(PageLinesTest, ChangesAgreeWithAListOfStrings) {
    // The same change written twice, once for the page and once for the model; the name appears in
    // the trace when a comparison fails.
    struct Change {
        const char* name;
        std::function<void(PageLines&)> onPage;
        std::function<void(Lines&)> onList;
    };
    const std::vector<Change> changes = {
        {"push an empty line", [](PageLines& p) { p.push_back(""); },
         [](Lines& l) { l.push_back(""); }},
        {"push a line", [](PageLines& p) { p.push_back("new\tline"); },
         [](Lines& l) { l.push_back("new\tline"); }},
        {"replace the first longer",
         [](PageLines& p) {
             // Replacing needs an existing line, so the empty page is left alone on both sides.
             if (!p.empty())
                 p.replace(0, "longer first");
         },
         [](Lines& l) {
             if (!l.empty())
                 l[0] = "longer first";
         }},
        {"replace the middle shorter",
         [](PageLines& p) {
             if (!p.empty())
                 p.replace(p.size() / 2, "m");
         },
         [](Lines& l) {
             if (!l.empty())
                 l[l.size() / 2] = "m";
         }},
        {"empty the last",
         [](PageLines& p) {
             if (!p.empty())
                 p.replace(p.size() - 1, "");
         },
         [](Lines& l) {
             if (!l.empty())
                 l.back() = "";
         }},
        {"insert in front",
         [](PageLines& p) {
             p.insert(0, PageLines{"a", "", "b"});
         },
         [](Lines& l) {
             l.insert(l.begin(), {"a", "", "b"});
         }},
        {"insert in the middle",
         [](PageLines& p) {
             // On a page of no lines or one this is position 0, so the lines go in front.
             p.insert(p.size() / 2, PageLines{"x", "y"});
         },
         [](Lines& l) {
             l.insert(l.begin() + std::ptrdiff_t(l.size() / 2), {"x", "y"});
         }},
        {"append by insert", [](PageLines& p) { p.insert(p.size(), PageLines{"z"}); },
         [](Lines& l) { l.push_back("z"); }},
        {"insert nothing", [](PageLines& p) { p.insert(0, PageLines{}); }, [](Lines&) {}},
        {"insert a copy of itself",
         [](PageLines& p) {
             // The copy shares the page's block, so the insert has to read the old lines while the
             // page moves to a block of its own.
             const PageLines copy = p;
             p.insert(p.size() / 2, copy);
         },
         [](Lines& l) {
             const Lines copy = l;
             l.insert(l.begin() + std::ptrdiff_t(l.size() / 2), copy.begin(), copy.end());
         }},
        {"assign", [](PageLines& p) { p.assign(3, "same"); },
         [](Lines& l) { l.assign(3, "same"); }},
        {"clear", [](PageLines& p) { p.clear(); }, [](Lines& l) { l.clear(); }},
    };
    const std::vector<Lines> pages = {
        {}, {"one"}, {""}, {"", "middle", ""}, {"first", "a\nb", "third", "fourth"}};
    for (const Lines& start : pages) {
        for (const Change& change : changes) {
            // Names the change and prints the starting page for any failure in this round.
            SCOPED_TRACE(testing::Message() << change.name << " on " << PageLines(start));
            PageLines page(start);
            // Shares the block with page until the change, which must therefore not write into it.
            const PageLines before = page;
            Lines list = start;
            change.onPage(page);
            change.onList(list);
            EXPECT_EQ(before, start);
            EXPECT_EQ(page, list);
            EXPECT_EQ(page.ToVector(), list);
            // Equality of two pages also compares the whole text, so bytes left over from a
            // removed line would show here though each line reads correctly.
            EXPECT_EQ(page, PageLines(list));  // nothing stale behind the last line
            // Giving back spare room may move the text and the ends, so the lines are compared
            // once more.
            page.shrink_to_fit();
            EXPECT_EQ(page, list);
        }
    }
}

TEST(PageLinesTest, LinesAreReadByIndexAndInOrder) {
    // Held as the five bytes of the first and third line with ends 1, 1, 4, 4; an empty line
    // repeats the end before it.
    const PageLines page{"a", "", "\tc\t", ""};
    ASSERT_EQ(page.size(), 4u);
    EXPECT_EQ(page.front(), "a");
    EXPECT_EQ(page[1], "");
    EXPECT_EQ(page[2], "\tc\t");
    EXPECT_EQ(page.back(), "");
    EXPECT_EQ(page.Bytes(), "a\tc\t");
    EXPECT_EQ(page.end() - page.begin(), 4);
    EXPECT_EQ(*(page.begin() + 2), "\tc\t");
    // Same bytes, other line ends: not the same page.
    EXPECT_FALSE(page == (PageLines{"a", "\tc\t", "", ""}));
    // The list is a prefix of the page, so only the count tells them apart.
    EXPECT_FALSE(page == (Lines{"a", "", "\tc\t"}));
    // A page that never had a line equals an empty list, while one empty line, below, is already a
    // line.
    EXPECT_TRUE(PageLines{} == Lines{});
    EXPECT_FALSE(PageLines{""} == Lines{});
}

}  // namespace
}  // namespace quimb
