#include "text/text_helpers.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quimb {

namespace {

// A byte of the pattern as a test on text bytes: (c | orMask) == target. For a
// letter that holds for exactly its small and capital form; any other byte
// must be equal.
struct FoldedByte {
    unsigned char orMask, target;
    explicit FoldedByte(char p) {
        const auto lower = static_cast<unsigned char>(AsciiUpper(p) | 0x20);
        const bool letter = lower >= 'a' && lower <= 'z';
        orMask = letter ? 0x20 : 0;
        target = letter ? lower : static_cast<unsigned char>(p);
    }
};

}  // namespace

int PosNoCase(int start, std::string_view pattern, std::string_view text) {
    const long n = long(text.size());
    const long m = long(pattern.size());
    if (m == 0) return 0;  // no caller asks for an empty pattern; "nothing found" is the safe answer
    const long last = n - m;  // the last 0-based place where the pattern fits
    long s = long(std::max(start, 1)) - 1;
    auto matchesAt = [&](long at) {
        long i = 0;
        while (i < m && AsciiUpper(text[at + i]) == AsciiUpper(pattern[i])) ++i;
        return i == m;
    };
#ifdef __SSE2__
    // Sixteen places at a time: only those whose first and last bytes fit are
    // compared in full. Searching pages is bound by memory, not by comparing.
    const FoldedByte first(pattern[0]), final(pattern[m - 1]);
    const __m128i firstOr = _mm_set1_epi8(char(first.orMask));
    const __m128i firstTarget = _mm_set1_epi8(char(first.target));
    const __m128i finalOr = _mm_set1_epi8(char(final.orMask));
    const __m128i finalTarget = _mm_set1_epi8(char(final.target));
    for (; s + 15 <= last; s += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + s));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + s + m - 1));
        unsigned mask = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, firstOr), firstTarget),
                          _mm_cmpeq_epi8(_mm_or_si128(b, finalOr), finalTarget))));
        while (mask != 0) {
            const long at = s + std::countr_zero(mask);
            if (matchesAt(at)) return int(at + 1);
            mask &= mask - 1;
        }
    }
#endif
    for (; s <= last; ++s)
        if (matchesAt(s)) return int(s + 1);
    return 0;
}

int CharPosFrom(int start, char c, std::string_view text) {
    for (long s = std::max(start, 1); s <= long(text.size()); ++s)
        if (text[s - 1] == c) return int(s);
    return 0;
}

char DigitChar(std::uint8_t d) { return char(std::uint8_t(d + 48)); }

int DigitValue(char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; }

std::string TwoDigitText(unsigned n) {
    if (n >= 100) return "??";
    return {char('0' + n / 10), char('0' + n % 10)};
}

std::string FourDigitText(std::uint16_t n) { return TwoDigitText(n / 100u) + TwoDigitText(n % 100u); }

static int DigitAt(std::string_view text, int p) {
    return (p >= 1 && p <= int(text.size())) ? DigitValue(text[p - 1]) : 0;
}

int TwoDigitValue(std::string_view text, int p) { return 10 * DigitAt(text, p) + DigitAt(text, p + 1); }

int FourDigitValue(std::string_view text, int p) {
    return 100 * TwoDigitValue(text, p) + TwoDigitValue(text, p + 2);
}

std::string IntToText(std::int32_t n) {
    // Work on the magnitude as unsigned so that -2147483648 has its digits too.
    std::uint32_t v = n < 0 ? 0u - std::uint32_t(n) : std::uint32_t(n);
    char buf[12];
    int i = sizeof buf;
    do {
        buf[--i] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (n < 0) buf[--i] = '-';
    return std::string(buf + i, sizeof buf - i);
}

std::int32_t TextToInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    std::uint32_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10u + std::uint32_t(text[i] - '0');
    if (negative) v = 0u - v;
    return std::int32_t(v);
}

std::uint32_t HexTextToInt(std::string_view text) {
    std::uint32_t v = 0;
    for (char c : text) {
        unsigned d;
        if (c >= '0' && c <= '9')
            d = unsigned(c - '0');
        else if (c >= 'A' && c <= 'F')
            d = unsigned(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            d = unsigned(c - 'a' + 10);
        else
            break;
        v = v * 16u + d;
    }
    return v;
}

std::string IntToHexText(std::uint32_t n) { return IntToHexTextPadded(n, 0); }

std::string IntToHexTextPadded(std::uint32_t n, int width) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    do {
        out.push_back(kDigits[n & 15u]);
        n >>= 4;
    } while (n != 0);
    if (int(out.size()) < width) out.append(std::size_t(width) - out.size(), '0');
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace quimb
