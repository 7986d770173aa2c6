/*
 * Tells UTF-8 from code page 437 and converts between them. Decoding tries UTF-8 first and falls
 * back to the code page, in which every byte has a meaning, so it accepts any bytes; encoding can
 * fail, because the code page has only 256 characters.
 */
#include "platform/rt/encoding.h"

#include "platform/rt/text.h"

#include <algorithm>

namespace zolt {
namespace {

constexpr char32_t first_high_code = 128;
constexpr std::u32string_view cp437_high_half = U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                                U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                                U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                                U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(cp437_high_half.size() == 128);

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

} // namespace

bool rt_is_ascii(std::string_view bytes) {
    // Without an early way out, the compiler takes many bytes at a time.
    unsigned char all_bits = 0;
    for (const char byte : bytes)
        all_bits |= static_cast<unsigned char>(byte);
    // The union of all bytes stays below 128 only if no byte has its top bit set. Empty input
    // counts as ASCII.
    return all_bits < first_high_code;
}

bool rt_is_utf8(std::string_view bytes) {
    while (true) {
        // ASCII stretches are skipped, so only sequences that start with a high byte are decoded.
        const auto* high = std::ranges::find_if(
            bytes, [](char byte) { return static_cast<unsigned char>(byte) >= first_high_code; });
        bytes = {high, bytes.end()};
        if (bytes.empty())
            return true;
        // A valid sequence outside ASCII has at least two bytes.
        const std::size_t before = bytes.size();
        rt_take_char(bytes);
        if (before - bytes.size() == 1)
            return false;
    }
}

char32_t rt_from_cp437(std::uint8_t code) {
    // The table starts at code 128: code 130 is at place 2, which is é.
    return code < first_high_code ? code : cp437_high_half[code - first_high_code];
}

std::optional<std::string> rt_to_cp437(std::string_view text) {
    std::string bytes;
    // One byte per character is never more than its UTF-8 form takes.
    bytes.reserve(text.size());
    while (!text.empty()) {
        const char32_t character = rt_take_char(text);
        if (character < first_high_code) {
            bytes += static_cast<char>(character);
            continue;
        }
        const std::size_t place = cp437_high_half.find(character);
        if (place == std::u32string_view::npos)
            return std::nullopt;
        bytes += static_cast<char>(first_high_code + place);
    }
    return bytes;
}

std::string rt_decode_text(std::string bytes) {
    // Removing these first cannot harm UTF-8, whose longer sequences consist of high bytes only.
    std::erase(bytes, '\r');
    // The ASCII test is merely the quicker one; ASCII text is valid UTF-8 too.
    if (rt_is_ascii(bytes) || rt_is_utf8(bytes)) {
        if (bytes.starts_with(byte_order_mark))
            bytes.erase(0, byte_order_mark.size());
        return bytes;
    }
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        rt_append_char(text, rt_from_cp437(static_cast<std::uint8_t>(byte)));
    return text;
}

} // namespace zolt
