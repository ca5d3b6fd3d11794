// text/: text as the data files hold it (Windows-1250 bytes): byte-string and number
// helpers, the general number format, the codec, dates and their names.
//
// Small, stateless conversions between numbers and 8-bit text. The data files
// are read back through these, so each one is exact on odd input and never fails.
// Positions count from 1; 0 means "not found".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quimb {

// First occurrence of pattern in text at or after start; only "a".."z" fold.
int PosNoCase(int start, std::string_view pattern, std::string_view text);
// First position at or after start holding exactly c.
int CharPosFrom(int start, char c, std::string_view text);

char DigitChar(std::uint8_t d);
int DigitValue(char c);
// Two digits with a leading zero, "??" from 100 on.
std::string TwoDigitText(unsigned n);
std::string FourDigitText(std::uint16_t n);
// Fixed-position digit fields; a non-digit, or a position past the text, reads as 0.
int TwoDigitValue(std::string_view text, int p);
int FourDigitValue(std::string_view text, int p);

std::string IntToText(std::int32_t n);
// Optional sign, then digits up to the first other character, modulo 2^32.
std::int32_t TextToInt(std::string_view text);
std::uint32_t HexTextToInt(std::string_view text);
std::string IntToHexText(std::uint32_t n);
std::string IntToHexTextPadded(std::uint32_t n, int width);

// Upper-cases only "a".."z", as every case-blind comparison of the program does.
inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

}  // namespace quimb
