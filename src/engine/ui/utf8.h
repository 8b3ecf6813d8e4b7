#pragma once

#include <string>
#include <string_view>

namespace korvel {

/// Bytes that are not UTF-8 come out as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The number of characters, as opposed to bytes.
int CharacterCount(std::string_view text);

/// Both know the Latin, Greek and Cyrillic letters.
char32_t ToUpper(char32_t letter);
std::string ToUpper(std::string_view text);

}  // namespace korvel
