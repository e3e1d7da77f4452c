/*
 * Keeps the saved game in a locked folder and replaces it by way of a draft, so that `store.json`
 * is not written in place. `read` must come before the first `write`: it sets `store_is_good_`,
 * which decides whether the old store becomes the previous copy or the damaged one.
 */
#include "platform/desktop/store_folder.hpp"

#include "engine/settings.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr const char* store = "store.json";
constexpr const char* previous = "store.previous.json";
constexpr const char* damaged = "store.damaged.json";
constexpr const char* draft = "store.json.tmp";

std::optional<std::string> read_file(const std::filesystem::path& path) {
    // Only a file that is surely absent gives nothing. One that cannot be examined or opened
    // counts as an empty copy.
    if (std::error_code error; !std::filesystem::exists(path, error) && !error)
        return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

bool write_all(int file, std::string_view text) {
    while (!text.empty()) {
        // A write may take just a part: of 10 bytes 4 may go, and the loop sends the other 6. One
        // interrupted by a signal is tried again.
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written > 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace

StoreFolder::StoreFolder(const std::filesystem::path& path) : path_(path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Failing to make the folder is not final; what counts is whether it opens.
    folder_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        throw std::runtime_error("cannot keep the saved game in " + path.string() + ": " +
                                 (error ? error.message() : std::strerror(errno)));
    // The folder itself is locked: that needs no room on the disk, and ends with the process however that ends.
    if (flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the folder is closed here.
        close(folder_);
        throw std::runtime_error("the game is already running on the saved game in " + path.string());
    }
}

StoreFolder::~StoreFolder() {
    close(folder_);
}

std::vector<std::string> StoreFolder::read() {
    std::vector<std::string> copies;
    if (auto text = read_file(path_ / store))
        copies.push_back(std::move(*text));
    store_is_good_ = !copies.empty() && engine::Settings().from_json(copies.front());
    if (auto text = read_file(path_ / previous))
        copies.push_back(std::move(*text));
    return copies;
}

std::optional<std::string> StoreFolder::write(const std::string& text) {
    // The order matters: the draft is on the disk before it takes the store's name, and syncing
    // the folder then makes the new name last.
    if (write_draft(text)) {
        set_old_store_aside();
        if (renameat(folder_, draft, folder_, store) == 0) {
            store_is_good_ = true;
            fsync(folder_);
            return std::nullopt;
        }
    }
    // Taken before `unlinkat`, which may change `errno`.
    const std::string reason = std::strerror(errno);
    unlinkat(folder_, draft, 0);
    return (path_ / store).string() + ": " + reason;
}

bool StoreFolder::write_draft(std::string_view text) const {
    const int file = openat(folder_, draft, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    const bool written = write_all(file, text) && fsync(file) == 0;
    return close(file) == 0 && written;
}

void StoreFolder::set_old_store_aside() const {
    if (!store_is_good_) {
        // On a first start there is no store, and this fails without harm.
        renameat(folder_, store, folder_, damaged);
    } else if (faccessat(folder_, store, F_OK, 0) == 0) {
        // With a second name the store is never absent. Where there are no links, the previous copy stands in for it.
        unlinkat(folder_, previous, 0);
        if (linkat(folder_, store, folder_, previous, 0) != 0)
            renameat(folder_, store, folder_, previous);
    }
}

}  // namespace platform
