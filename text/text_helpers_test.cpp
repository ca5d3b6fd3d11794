/*
 * Pins the exact results of the number, digit-field, hex and search helpers, mostly at their
 * edges: overflow, early stops, short fields and starts past the end. The first tests use fixed
 * inputs with answers worked out by hand. The last one generates its inputs and compares PosNoCase
 * with a naive loop, so it needs no expected values of its own. The tests share no state and can
 * run in any order.
 */
#include "text/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>

using namespace quimb;

TEST(TextHelpers, IntToTextAndBack) {
    struct Case {
        std::int32_t n;
        // INT32_MIN is the hard case: its magnitude, 2147483648, does not fit in int32_t, so
        // digits cannot come from simply negating n.
        const char* text;
    } cases[] = {{0, "0"}, {-5, "-5"}, {7, "7"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto& c : cases) {
        EXPECT_EQ(IntToText(c.n), c.text);
        EXPECT_EQ(TextToInt(c.text), c.n) << c.text;
    }
}

TEST(TextHelpers, TextToIntOddInput) {
    struct Case {
        const char* text;
        std::int32_t n;
    } cases[] = {
        {"", 0},           {"+7", 7},      {"-0", 0},       {"007", 7},         {"12ab", 12},
        {"abc", 0},        {"-", 0},       {" 5", 0},       {"--5", 0},         {"+-5", 0},
        {"4294967296", 0}, {"4294967295", -1},  // wraps modulo 2^32
        {"2147483648", INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.n) << '"' << c.text << '"';
}

TEST(TextHelpers, DigitFields) {
    EXPECT_EQ(DigitChar(7), '7');
    EXPECT_EQ(DigitChar(0), '0');
    // No range check: '0' is 48, and 48 + 12 = 60 is '<'.
    EXPECT_EQ(DigitChar(12), '<');
    EXPECT_EQ(DigitValue('9'), 9);
    EXPECT_EQ(DigitValue('x'), 0);
    // Where char is signed this byte is negative, so a check of the upper bound alone would let it
    // through.
    EXPECT_EQ(DigitValue('\xFF'), 0);

    EXPECT_EQ(TwoDigitText(0), "00");
    EXPECT_EQ(TwoDigitText(7), "07");
    EXPECT_EQ(TwoDigitText(99), "99");
    EXPECT_EQ(TwoDigitText(100), "??");
    EXPECT_EQ(TwoDigitText(255), "??");

    EXPECT_EQ(FourDigitText(0), "0000");
    EXPECT_EQ(FourDigitText(905), "0905");
    EXPECT_EQ(FourDigitText(2024), "2024");
    EXPECT_EQ(FourDigitText(2359), "2359");
    EXPECT_EQ(FourDigitText(10000), "??00");
    EXPECT_EQ(FourDigitText(65535), "??35");

    EXPECT_EQ(TwoDigitValue("3x", 1), 30);
    EXPECT_EQ(TwoDigitValue("a42", 2), 42);
    EXPECT_EQ(FourDigitValue("0930", 1), 930);
    EXPECT_EQ(FourDigitValue("1\t1\t0930\tX", 5), 930);
    EXPECT_EQ(FourDigitValue("9999", 1), 9999);
    EXPECT_EQ(FourDigitValue("12", 1), 1200);  // a position past the text reads as 0
}

TEST(TextHelpers, Hex) {
    EXPECT_EQ(HexTextToInt(""), 0u);
    EXPECT_EQ(HexTextToInt("1F"), 31u);
    EXPECT_EQ(HexTextToInt("1f"), 31u);
    EXPECT_EQ(HexTextToInt("7fG1"), 127u);
    EXPECT_EQ(HexTextToInt("0x10"), 0u);
    EXPECT_EQ(HexTextToInt("FFFFFFFF"), 0xFFFFFFFFu);
    // Each digit shifts the value by four bits, so beyond eight digits the earliest ones drop out:
    // 123456789 keeps 23456789.
    EXPECT_EQ(HexTextToInt("FFFFFFFFF"), 0xFFFFFFFFu);
    EXPECT_EQ(HexTextToInt("123456789"), 0x23456789u);

    EXPECT_EQ(IntToHexText(0), "0");
    EXPECT_EQ(IntToHexText(255), "FF");
    EXPECT_EQ(IntToHexText(0xFFFFFFFFu), "FFFFFFFF");
    EXPECT_EQ(IntToHexTextPadded(255, 4), "00FF");
    // The width is a minimum; longer numbers are never cut.
    EXPECT_EQ(IntToHexTextPadded(0x12345, 4), "12345");
    EXPECT_EQ(IntToHexTextPadded(0, 8), "00000000");
}

TEST(TextHelpers, Searches) {
    EXPECT_EQ(PosNoCase(1, "NOTE", "My notes"), 4);
    EXPECT_EQ(PosNoCase(4, "NOTE", "My notes"), 4);
    EXPECT_EQ(PosNoCase(5, "NOTE", "My notes"), 0);
    EXPECT_EQ(PosNoCase(1, "x", ""), 0);
    EXPECT_EQ(PosNoCase(1, "notes!", "My notes"), 0);  // would run past the end
    EXPECT_EQ(PosNoCase(1, "s", "S"), 1);
    // Only a..z fold: accented letters (Windows-1250 \x9A š, \x8A Š) compare as they are.
    EXPECT_EQ(PosNoCase(1, "\x9A", "\x8A"), 0);
    EXPECT_EQ(PosNoCase(1, "[", "{"), 0);

    EXPECT_EQ(CharPosFrom(1, '\\', "a\\b\\"), 2);
    EXPECT_EQ(CharPosFrom(3, '\\', "a\\b\\"), 4);
    EXPECT_EQ(CharPosFrom(5, '\\', "a\\b\\"), 0);
    EXPECT_EQ(CharPosFrom(1, 'z', "abc"), 0);
}

// The word-at-a-time search must give what comparing at every place gives, at
// every start, across the 16-byte steps and near the end of the text.
TEST(TextHelpers, PosNoCaseAgreesWithThePlainDefinition) {
    auto plain = [](int start, std::string_view pattern, std::string_view text) {
        // Signed arithmetic keeps the bound right when the pattern is longer than the text; a
        // start below 1 counts as 1.
        for (long s = std::max(start, 1); s + long(pattern.size()) - 1 <= long(text.size()); ++s) {
            std::size_t i = 0;
            while (i < pattern.size() && AsciiUpper(text[s - 1 + i]) == AsciiUpper(pattern[i])) ++i;
            if (i == pattern.size()) return int(s);
        }
        return 0;
    };
    // Letters of both cases, their neighbours that differ by 0x20 only ("[" and "{",
    // "@" and "`"), and accented letters whose cases differ by 0x10 or 0x20.
    const std::string alphabet = "aAbBzZ[{@`^~\x9a\x8a\xe8\xc8 \t\r\n";
    // A fixed seed makes every run repeat the same cases.
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
    for (int round = 0; round < 3000; ++round) {
        std::string text(next() % 80, ' ');
        for (char& c : text) c = alphabet[next() % alphabet.size()];
        std::string pattern(1 + next() % 5, ' ');
        // The first eight characters only, so chance matches are frequent.
        for (char& c : pattern) c = alphabet[next() % 8];
        // Often cuts the pattern from the text so that a match exists; near the end substr returns
        // fewer characters, but at least one.
        if (!text.empty() && next() % 2) pattern = text.substr(next() % text.size(), pattern.size());
        // Runs from 0 to two past the last position, covering starts outside the text.
        const int start = int(next() % (text.size() + 3));
        ASSERT_EQ(PosNoCase(start, pattern, text), plain(start, pattern, text))
            << "pattern '" << pattern << "' start " << start << " text '" << text << "'";
    }
}
