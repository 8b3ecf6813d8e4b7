/*
 * Converts between UTF-8 and code points, and turns small letters into capitals by code ranges.
 * Malformed input never stops the decoding.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace korvel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence's length: 0 for ASCII, 2 to 4 for a lead byte, 1 for
        // a stray continuation. For 0xC3 0xA9 the length is 2, and 3 << 6 | 0x29 gives 0xE9, é.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7Fu >> length);
        int read = 1;
        // A byte that does not continue the sequence is left for the next pass, so a cut sequence
        // does not swallow the letter after it.
        for (; read < length && i < text.size() && IsContinuation(text[i]); ++read) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        const bool isValid = length == 0 || (length >= 2 && length <= 4 && read == length && code <= 0x10FFFF);
        decoded += isValid ? code : kReplacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int extra = (code > 0x7F) + (code > 0x7FF) + (code > 0xFFFF);
        // The cast below keeps the low byte: 0xC0, 0xE0 or 0xF0 for one, two or three extra bytes.
        const unsigned lead = extra == 0 ? 0u : 0xFF80u >> extra;
        encoded += static_cast<char>(lead | code >> (6 * extra));
        for (int i = extra - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return encoded;
}

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

char32_t ToUpper(char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    // These three come before the ranges: ı and ς lie inside one but would get the wrong capital
    // there.
    if (letter == U'ı') return U'I';
    if (letter == U'ς') return U'Σ';
    if (letter == U'ÿ') return U'Ÿ';
    // ÷ stands among the small letters, and would turn into ×.
    if (within(U'a', U'z') || (within(U'à', U'þ') && letter != U'÷') || within(U'α', U'ω') || within(U'а', U'я')) {
        return letter - 0x20;
    }
    // In these ranges each capital stands just before its small letter.
    if (within(U'Ā', U'ķ') || within(U'Ŋ', U'ŷ') || within(U'Ș', U'ț')) return letter & ~1u;
    // Here the capitals are odd: both 0x139 and 0x13A give 0x139.
    if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž')) return (letter - 1) | 1u;
    return letter;
}

std::string ToUpper(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) letter = ToUpper(letter);
    return EncodeUtf8(letters);
}

}  // namespace korvel
