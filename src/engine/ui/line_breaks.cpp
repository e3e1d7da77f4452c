/*
 * Finds line breaks by decoding the text one character at a time and testing each neighbouring
 * pair with may_break. Offsets are bytes, and a result lies on the start of a character as long as
 * the starting offset does.
 */
#include "engine/ui/line_breaks.hpp"

namespace engine {
namespace {

/// Reads one character and moves `position` past it.
char32_t read(std::string_view text, std::size_t& position) {
    char32_t character = static_cast<unsigned char>(text[position++]);
    // The lead byte keeps its payload bits, and each continuation byte adds six: E3 81 82 gives 3,
    // then C1, then 3042.
    if (character >= 0xC0)
        character &= character >= 0xF0 ? 0x07 : character >= 0xE0 ? 0x0F : 0x1F;
    for (; position < text.size() && (text[position] & 0xC0) == 0x80; ++position)
        character = character << 6 | static_cast<char32_t>(text[position] & 0x3F);
    return character;
}

bool is_among(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

bool is_japanese(char32_t character) {
    return (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool may_break(char32_t before, char32_t after) {
    // These bans come before the permissions below. A blank is among them, so a run of blanks
    // breaks after its last one.
    if (is_among(after, U" .,:;!?%)»、。，．・：；！？％）」』】ーぁぃぅぇぉっゃゅょァィゥェォッャュョ々") ||
        is_among(before, U"(（「『【"))
        return false;
    // "re-use" may break after its hyphen, but "1-2" may not.
    return before == ' ' || (before == '-' && after >= 'A') || is_japanese(before) || is_japanese(after);
}

}  // namespace

std::size_t next_line_break(std::string_view text, std::size_t from) {
    if (from >= text.size())
        return text.size();
    char32_t before = read(text, from);
    while (from < text.size()) {
        const std::size_t between = from;
        const char32_t after = read(text, from);
        if (may_break(before, after))
            return between;
        before = after;
    }
    return text.size();
}

}  // namespace engine
