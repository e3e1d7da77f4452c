#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// Declares a function that the page's script web/MODULE.js provides under the same name.
#define FROM_PAGE(module, name) __attribute__((import_module(#module), import_name(#name))) name
/// Defines a function that the page calls by its name.
#define FOR_PAGE(name) __attribute__((export_name(#name))) name

namespace platform {

/// Takes the oldest of the texts that the page has handed over. A text cannot be an argument or a result, so the page
/// hands it over just before it calls or returns.
std::string receive_text();

}  // namespace platform
