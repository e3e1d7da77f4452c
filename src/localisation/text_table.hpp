#pragma once

#include <array>
#include <span>
#include <string_view>

// The shapes of the catalogue's tables (`TranslateData`). They point at string literals, so the views they
// return stay valid for the whole run, and no index, however wrong, reads outside a table.

/// One text in all nine languages.
class TextTable {
public:
    static constexpr int language_count = 9;
    static constexpr int english = 1;

    /// The column that a language index reads: its own, or English for an index outside 0..8.
    static constexpr std::size_t column(int language) {
        return static_cast<std::size_t>(language >= 0 && language < language_count ? language : english);
    }

    constexpr explicit TextTable(const std::array<const char*, language_count>& texts) : texts_(texts) {}

    constexpr std::string_view operator[](int language) const { return texts_[column(language)]; }

private:
    std::array<const char*, language_count> texts_;
};

/// A view of a fixed, non-empty list in which an index out of range reads the nearest end. Cheap to copy.
template <typename Stored, typename Read>
class ClampedList {
public:
    constexpr explicit ClampedList(std::span<const Stored> items) : items_(items) {}

    constexpr int size() const { return static_cast<int>(items_.size()); }

    constexpr Read operator[](int index) const {
        if (index >= size()) {
            return items_.back();
        }
        return index < 0 ? items_.front() : items_[static_cast<std::size_t>(index)];
    }

private:
    std::span<const Stored> items_;
};

/// The items of a fixed list, each in all nine languages: `table[row][language]`.
class RowTable : public ClampedList<TextTable, const TextTable&> {
public:
    using ClampedList::ClampedList;
};

/// The items of a fixed list in one language: `list[row]`.
class TextList : public ClampedList<const char*, std::string_view> {
public:
    using ClampedList::ClampedList;
};
