/*
 * Holds the settings in one map from key to int, double or string, and tracks two facts: that the
 * map differs from what was last written, and that something changed outside a whole save. The
 * setters go through `set`, which notes a change only where the value differs. Before a write,
 * `complete` turns the second fact into a single `stored_apart` event.
 */
#include "engine/settings.hpp"

#include "engine/numbers.hpp"
#include "engine/services.hpp"

#include <utility>

namespace engine {

template <class T>
const T* Settings::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Settings::has(std::string_view key) const {
    return values_.contains(key);
}

int Settings::get_int(std::string_view key, int fallback) const {
    return to_int(get_float(key, fallback));
}

double Settings::get_float(std::string_view key, double fallback) const {
    if (const auto* integer = find<int>(key))
        return *integer;
    const auto* number = find<double>(key);
    return number ? *number : fallback;
}

std::string Settings::get_string(std::string_view key) const {
    const auto* text = find<std::string>(key);
    return text ? *text : std::string();
}

void Settings::set_int(std::string_view key, int value) {
    set(key, value);
}

void Settings::set_float(std::string_view key, double value) {
    set(key, finite(value));
}

void Settings::set_string(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Settings::mark(std::string_view key) {
    if (!has(key))
        set(key, std::string(key));
}

void Settings::set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without `added` a first 0 would pass for unchanged. The
    // int 1 and the double 1.0 count as different.
    if (added || entry->second != value)
        note_change();
    entry->second = std::move(value);
}

void Settings::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0)
        note_change();
}

void Settings::note_change() {
    changed_ = true;
    stored_apart_ = stored_apart_ || whole_saves_ == 0;
}

void Settings::delete_all() {
    values_.clear();
    changed_ = true;
    // What is deleted is not to be saved again.
    stored_apart_ = false;
}

void Settings::complete() {
    if (!std::exchange(stored_apart_, false))
        return;
    // The flag is already cleared, and this guard keeps what the listeners store from setting it
    // again.
    const WholeSave whole(*this);
    stored_apart.raise();
}

void Settings::keep_aside(std::string_view key, std::string text) {
    constexpr int most_copies = 3;
    const std::string stem = std::string(key) + ".damaged";
    std::string aside = stem;
    // For "a" this tries "a.damaged", "a.damaged2" and "a.damaged3"; once all are taken, the last
    // is overwritten.
    for (int copy = 2; has(aside) && copy <= most_copies; ++copy)
        aside = stem + std::to_string(copy);
    log("Cannot read \"" + std::string(key) + "\"; its text is kept under \"" + aside + "\"");
    set(aside, std::move(text));
}

}  // namespace engine
