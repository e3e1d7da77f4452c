/*
 * Fetches pictures with curl and decodes them with GdkPixbuf into surfaces, within limits on time,
 * bytes and pixels. `start` gives each address a thread that runs `fetch` and then `decode`; a
 * failure in either travels as an exception inside the job's future. `deliver` moves results or
 * error texts into the shared `Download` objects on the caller's thread, so the threads themselves
 * never touch those objects. It has to be called regularly, or nothing is ever reported as
 * finished.
 */
#include "platform/desktop/downloader.hpp"

#include "platform/cairo/cairo_graphics.hpp"

#include <curl/curl.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace platform {
namespace {

/// What has arrived so far, and what may still stop it.
struct Transfer {
    std::size_t most_bytes;
    const std::atomic<bool>& ending;
    std::string bytes;

    // Returning fewer bytes than were offered makes curl give up with `CURLE_WRITE_ERROR`, which
    // `fetch` reports as too many bytes. The check comes before the append, so `bytes` never grows
    // past the limit.
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        if (transfer.bytes.size() + count > transfer.most_bytes)
            return 0;
        transfer.bytes.append(data, count);
        return count;
    }
    // Any value but 0 makes curl abandon the transfer. This is how the destructor of `Downloader`
    // cuts a download short.
    static int should_stop(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(context)->ending ? 1 : 0;
    }
};

std::string fetch(const std::string& address, const DownloadLimits& limits, const std::atomic<bool>& ending) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    // `curl_easy_setopt` is variadic, so each value must already have the exact type that the
    // option reads, hence `1L` and the cast to `long`.
    const auto set = [&](CURLoption option, auto value) {
        if (curl_easy_setopt(curl.get(), option, value) != CURLE_OK)
            throw std::runtime_error("the download cannot be set up");
    };
    Transfer transfer{limits.bytes, ending};
    // With the options below, a redirect cannot leave http and https, and an HTTP error status is
    // a failure, not a picture. `CURLOPT_NOSIGNAL` keeps curl's timeouts from using signals, which
    // do not mix with several threads. `should_stop` is called only because `CURLOPT_NOPROGRESS`
    // is 0.
    std::array<char, CURL_ERROR_SIZE> detail{};
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_DEFAULT_PROTOCOL, "none");
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    set(CURLOPT_ERRORBUFFER, detail.data());
    set(CURLOPT_WRITEFUNCTION, Transfer::receive);
    set(CURLOPT_WRITEDATA, &transfer);
    set(CURLOPT_XFERINFOFUNCTION, Transfer::should_stop);
    set(CURLOPT_XFERINFODATA, &transfer);
    set(CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(curl.get());
    if (result == CURLE_WRITE_ERROR)
        throw std::runtime_error("the picture has too many bytes");
    // The buffer starts out zeroed, so an empty text means that curl gave no detail and its
    // general message has to do.
    if (result != CURLE_OK)
        throw std::runtime_error(detail[0] != 0 ? detail.data() : curl_easy_strerror(result));
    return std::move(transfer.bytes);
}

/// Named here, so that data from outside never reaches the rarer decoders that may be installed.
const char* format_of(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return "png";
    if (bytes.starts_with("\xFF\xD8"))
        return "jpeg";
    return bytes.starts_with("GIF8") ? "gif" : nullptr;
}

std::shared_ptr<engine::Surface> to_surface(const GdkPixbuf* picture) {
    const int width = gdk_pixbuf_get_width(picture);
    const int height = gdk_pixbuf_get_height(picture);
    const int channels = gdk_pixbuf_get_n_channels(picture);
    std::shared_ptr<PixelSurface> surface = CairoGraphics().create_pixels(width, height);
    auto target = surface->pixels().begin();
    const guint8* row = gdk_pixbuf_read_pixels(picture);
    for (int y = 0; y < height; ++y) {
        // Rows may be padded, so each one starts at a multiple of the row stride, not of width
        // times channels.
        const guint8* source = row + std::ptrdiff_t{y} * gdk_pixbuf_get_rowstride(picture);
        for (int x = 0; x < width; ++x, source += channels) {
            const std::uint32_t alpha = channels == 4 ? source[3] : 255;
            // Premultiplies with rounding to the nearest: 200 at alpha 128 gives (25600 + 127) /
            // 255 = 100. At alpha 255 a part stays as it is.
            const auto weighted = [alpha](std::uint32_t part) { return (part * alpha + 127) / 255; };
            *target++ = alpha << 24 | weighted(source[0]) << 16 | weighted(source[1]) << 8 | weighted(source[2]);
        }
    }
    return surface;
}

/// Stops a decoder as soon as it knows a size that is too large, before it takes the memory.
struct SizeCheck {
    int most_pixels;
    bool failed = false;

    static void apply(GdkPixbufLoader* loader, int width, int height, SizeCheck* check) {
        constexpr int longest_side = 16384;
        // The product needs 64 bits, as 65536 by 65536 does not fit in 32. With 4194304 pixels
        // allowed, 16384 by 256 just passes, while 16385 by 1 fails on its side.
        check->failed = std::int64_t{width} * height > check->most_pixels || std::max(width, height) > longest_side;
        if (check->failed)
            gdk_pixbuf_loader_set_size(loader, 0, 0);
    }
};

std::shared_ptr<engine::Surface> decode(const std::string& bytes, int most_pixels) {
    const char* const format = format_of(bytes);
    const std::unique_ptr<GdkPixbufLoader, void (*)(gpointer)> loader(
        format ? gdk_pixbuf_loader_new_with_type(format, nullptr) : nullptr, g_object_unref);
    if (!loader)
        throw std::runtime_error("the data is not a picture");

    SizeCheck size{most_pixels};
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(SizeCheck::apply), &size);
    const bool written =
        gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
    // `close` stands first so that it runs even after a failed write; the loader must be closed
    // before it is released.
    const bool whole = gdk_pixbuf_loader_close(loader.get(), nullptr) && written;
    // Has to be asked before the test for damage, since a decoder stopped for size also ends
    // without a picture.
    if (size.failed)
        throw std::runtime_error("the picture has too many pixels");
    // The loader owns this picture, so its pixels are copied into a surface before the loader
    // goes.
    const GdkPixbuf* const picture = whole ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    if (!picture)
        throw std::runtime_error("the picture is damaged");
    return to_surface(picture);
}

}  // namespace

std::shared_ptr<const engine::Download> Downloader::start(std::string_view address) {
    // The work uses `limits_` and `ending_` through `this`. That holds because a future from
    // `std::async` waits for its thread when destroyed, and `jobs_` is declared last and so
    // destroyed before them.
    auto work = [this, text = std::string(address)] { return decode(fetch(text, limits_, ending_), limits_.pixels); };
    jobs_.push_back({std::make_shared<engine::Download>(), std::async(std::launch::async, std::move(work))});
    return jobs_.back().download;
}

void Downloader::deliver() {
    for (Job& job : jobs_) {
        if (job.picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            continue;
        try {
            // `get` throws again whatever `fetch` or `decode` threw on the other thread.
            job.download->picture = job.picture.get();
        } catch (const std::exception& error) {
            job.download->error = error.what();
        }
        job.download->finished = true;
    }
    jobs_.remove_if([](const Job& job) { return job.download->finished; });
}

}  // namespace platform
