/*
 * Stands in for a real device: log lines go to a callback, while saves, downloads and host
 * requests stay in public members that the caller can read or change.
 */
#include "platform/headless/headless_platform.hpp"

namespace platform {

void HeadlessPlatform::log(std::string_view line) {
    if (on_log)
        on_log(line);
}

std::vector<std::string> HeadlessPlatform::read_store() {
    return store ? std::vector{*store} : std::vector<std::string>{};
}

std::optional<std::string> HeadlessPlatform::write_store(const std::string& text) {
    // A failing write leaves the earlier save as it was.
    if (!write_error)
        store = text;
    return write_error;
}

std::shared_ptr<const engine::Download> HeadlessPlatform::download_picture(std::string_view address) {
    // The list and the game share one Download, so filling in the list's entry is what the game
    // sees. Asking twice for one address adds two entries.
    return downloads.emplace_back(address, std::make_shared<engine::Download>()).second;
}

void HeadlessPlatform::notify_host(std::string_view request, std::string_view argument) {
    host_requests.push_back(std::string(request) + (argument.empty() ? "" : " ") + std::string(argument));
}

}  // namespace platform
