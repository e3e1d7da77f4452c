#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The folder that holds the saved game: `store.json`, and the last good one before it as `store.previous.json`.
///
/// Wherever a writing is cut short, the store is the old one or the new one. A store that could not be read is never
/// overwritten and never displaces the good copy: it becomes `store.damaged.json`.
class StoreFolder {
public:
    /// Makes the folder if need be, and locks it. Throws if it cannot, or if another copy of the game holds it.
    explicit StoreFolder(const std::filesystem::path& path);
    ~StoreFolder();
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    /// The copies that there are, the newest first. One that cannot be opened reads as empty.
    std::vector<std::string> read();
    /// Returns once the text is on the disk, or with what went wrong.
    std::optional<std::string> write(const std::string& text);

private:
    bool write_draft(std::string_view text) const;
    void set_old_store_aside() const;

    std::filesystem::path path_;
    int folder_ = -1;
    bool store_is_good_ = false;
};

}  // namespace platform
