/*
 * Checks the text-to-number step of number entry on texts as they arise key by key, so unfinished
 * ones such as "5." and "1E" count as values. One table covers digits, exponents and range limits;
 * a second test varies the separator.
 */
#include "calculator/calc_entry.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>

namespace quimb {
namespace {

// No value means the text must be refused, which differs from 0: "." gives 0.0 while "E" gives
// nothing.
struct EntryCase {
    std::string text;
    std::optional<double> value;
};

TEST(DecimalEntryValue, Table) {
    const std::optional<double> none;
    const EntryCase cases[] = {
        {"", none},
        {".", 0.0},
        {"0", 0.0},
        {"00012", 12.0},
        {"12.5", 12.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.2.", none},
        {"1E3", 1000.0},
        {"1e3", 1000.0},
        {"1.5E2", 150.0},
        {".5e1", 5.0},
        {"1E", 1.0},
        {".E", 0.0},
        {"E", none},
        {"e5", none},
        {"1EE", none},
        {"1E2E", none},
        {"1E2.", none},
        {"12a", none},
        {"1B", none},
        {"1F", none},
        {"1E400", none},
        {"1E499", none},
        {"0E500", none},
        {"0E499", 0.0},
        {"1E308", 1e308},
        {"1.7976931348623157E308", DBL_MAX},
        {"1.7976931348623159E308", none},
        {"1" + std::string(308, '0'), 1e308},
        {"1" + std::string(309, '0'), none},
        // Too small for a double: subnormal or 0, never a failure.
        {"0." + std::string(322, '0') + "5", 5e-323},
        {"0." + std::string(400, '0') + "1", 0.0},
        {"0." + std::string(400, '0') + "1E300", 1e-101},
        {"0.1", 0.1},
        {"0.30000000000000004", 0.30000000000000004},
    };
    for (const auto& c : cases) {
        // Comparing optionals is exact, with no tolerance, and fails when just one side holds a
        // value. The printed text is cut because some rows have hundreds of digits.
        EXPECT_EQ(DecimalEntryValue(c.text, '.'), c.value) << c.text.substr(0, 40);
    }
}

TEST(DecimalEntryValue, UsesTheGivenSeparatorOnly) {
    EXPECT_EQ(DecimalEntryValue("1,5", ','), 1.5);
    EXPECT_EQ(DecimalEntryValue("1.5", ','), std::nullopt);
    EXPECT_EQ(DecimalEntryValue("1,5", '.'), std::nullopt);
}

}  // namespace
}  // namespace quimb
