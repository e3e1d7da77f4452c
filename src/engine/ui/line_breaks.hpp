#pragma once

#include <string_view>

namespace engine {

/// The next place after `from` at which a line of UTF-8 text may end: after blanks, after a hyphen inside a word, and
/// between Japanese characters unless punctuation would be stranded. The text's length if there is none.
std::size_t next_line_break(std::string_view text, std::size_t from);

}  // namespace engine
