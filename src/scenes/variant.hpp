#pragma once

#include <cstdint>

namespace scenes {

/// The game on its own, or inside a web platform's host page.
enum class Variant : std::uint8_t { Mobile, Web };

}  // namespace scenes
