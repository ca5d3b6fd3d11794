#include "text/cp1250.h"

#include <gtest/gtest.h>
#include <iconv.h>

using namespace quimb;

TEST(Cp1250, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(char(b));
    const QString text = FromCp1250(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1250(text), all);
}

// The table is written by hand; check it against the C library's own converter.
TEST(Cp1250, AgreesWithIconvOnDefinedBytes) {
    iconv_t cd = iconv_open("UTF-32LE", "CP1250");
    ASSERT_NE(cd, iconv_t(-1));
    int checked = 0;
    for (int b = 0x80; b < 256; ++b) {
        char in = char(b);
        char32_t out = 0;
        char* ip = &in;
        char* op = reinterpret_cast<char*>(&out);
        size_t il = 1, ol = sizeof out;
        if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1)) {
            // Undefined in the code page: we keep the byte as the C1 control.
            EXPECT_EQ(Cp1250ToUnicode(static_cast<unsigned char>(b)), char32_t(b));
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        EXPECT_EQ(Cp1250ToUnicode(static_cast<unsigned char>(b)), out) << std::hex << b;
        ++checked;
    }
    iconv_close(cd);
    EXPECT_GE(checked, 123);
}

TEST(Cp1250, UnmappableBecomesQuestionMark) {
    EXPECT_EQ(ToCp1250(QString::fromUtf8("Šta ž €")), "\x8Ata \x9E \x80");
    EXPECT_EQ(ToCp1250(QString::fromUtf8("日本")), "??");
    EXPECT_EQ(ToCp1250(QString::fromUtf8("a😀b")), "a?b");  // one emoji, one "?"
    EXPECT_EQ(UnicodeToCp1250(U'Đ'), 0xD0);
    EXPECT_EQ(UnicodeToCp1250(U'Ω'), -1);
}
