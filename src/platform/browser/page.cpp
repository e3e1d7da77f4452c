/*
 * Fetches a waiting text in two steps: its size first, then its bytes into a string of that size.
 */
#include "platform/browser/page.hpp"

namespace page {

std::size_t FROM_PAGE(memory, next_text_size)();
void FROM_PAGE(memory, take_text)(char* text);

}  // namespace page

namespace platform {

std::string receive_text() {
    std::string text(page::next_text_size(), '\0');
    page::take_text(text.data());
    return text;
}

}  // namespace platform
