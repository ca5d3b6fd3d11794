// The one Windows-1250 table of the program. It is a bijection between the 256
// byte values and 256 code points: the five bytes the code page leaves undefined
// map to the C1 control of the same value, so every byte survives a round trip.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quimb {

char32_t Cp1250ToUnicode(unsigned char byte);
// The byte for a code point, or -1 when Windows-1250 cannot hold it.
int UnicodeToCp1250(char32_t cp);

QString FromCp1250(std::string_view bytes);
// A character the code page cannot hold becomes "?" (a surrogate pair counts as one character).
std::string ToCp1250(const QString& text);

}  // namespace quimb
