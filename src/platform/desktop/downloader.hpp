#pragma once

#include "engine/platform.hpp"

#include <atomic>
#include <chrono>
#include <future>
#include <list>

namespace platform {

struct DownloadLimits {
    std::chrono::milliseconds time{15'000};
    std::size_t bytes = 5U << 20;
    int pixels = 2048 * 2048;
};

/// Fetches PNG, JPEG and GIF pictures over http and https, and decodes them, each on a thread of its own.
class Downloader {
public:
    explicit Downloader(DownloadLimits limits = {}) : limits_(limits) {}
    /// Breaks off what is still on its way.
    ~Downloader() { ending_ = true; }

    std::shared_ptr<const engine::Download> start(std::string_view address);
    /// Fills in the downloads that have ended. Never waits.
    void deliver();

private:
    struct Job {
        std::shared_ptr<engine::Download> download;
        std::future<std::shared_ptr<engine::Surface>> picture;
    };

    DownloadLimits limits_;
    std::atomic<bool> ending_ = false;
    std::list<Job> jobs_;
};

}  // namespace platform
