/*
 * Passes the engine's requests to the page's scripts and brings their answers back. Text goes out
 * as a pointer and a size, while text coming in waits on the page until `receive_text` fetches it
 * straight after the call that announced it. Two functions run the other way: `render_samples`
 * computes sound with a clip's render function, and `finish_download` fills in the `Download` that
 * `download_picture` has already returned to its caller.
 */
#include "platform/browser/browser_platform.hpp"

#include "platform/browser/page.hpp"

using namespace engine;

namespace page {

using Render = decltype(Clip::render);
/// A share in a download, which the page holds until it calls `finish_download`.
using Ticket = std::shared_ptr<Download>;

double FROM_PAGE(device, steady_milliseconds)();
double FROM_PAGE(device, utc_milliseconds)();
int FROM_PAGE(device, utc_offset)();
std::uint64_t FROM_PAGE(device, random_seed)();
void FROM_PAGE(device, send_language)();
void FROM_PAGE(device, log)(const char* line, std::size_t size);
void FROM_PAGE(device, open_address)(const char* address, std::size_t size);
void FROM_PAGE(device, copy_text)(const char* text, std::size_t size);
/// False if there is no store to send.
bool FROM_PAGE(store, send_store)();
/// After a failure it sends the reason.
bool FROM_PAGE(store, write_store)(const char* text, std::size_t size);
void FROM_PAGE(audio, play)(int voice, Render render, int sample_rate, int length, float volume, float pitch,
                            bool loop);
void FROM_PAGE(audio, stop)(int voice);
void FROM_PAGE(download, download_picture)(Ticket* ticket, const char* address, std::size_t size);
void FROM_PAGE(bridge, notify_host)(const char* request, std::size_t request_size, const char* argument,
                                    std::size_t argument_size);

/// The samples stay until the next call.
const float* FOR_PAGE(render_samples)(Render render, int first, std::size_t count) {
    // One buffer serves every clip and may move when it grows, so a pointer from an earlier call
    // must not be kept.
    static std::vector<float> samples;
    samples.resize(count);
    render(first, samples);
    return samples.data();
}

/// Without a canvas, which is a negative number, the page has sent the reason.
void FOR_PAGE(finish_download)(Ticket* ticket, int canvas) {
    // Deletes the ticket on return and with it the page's share, so a ticket can be handed back
    // only once.
    const std::unique_ptr<Ticket> returned(ticket);
    Download& download = **returned;
    if (canvas < 0)
        download.error = platform::receive_text();
    else
        download.picture = platform::CanvasGraphics::adopt(canvas);
    // Set last, so that whoever finds it true also finds the picture or the error in place.
    download.finished = true;
}

}  // namespace page

namespace platform {

// Rounds fractional milliseconds to whole microseconds: 12.3456 ms becomes 12346.
Instant BrowserPlatform::clock() {
    return {std::llround(page::steady_milliseconds() * 1000), std::llround(page::utc_milliseconds() * 1000),
            page::utc_offset()};
}

std::uint64_t BrowserPlatform::random_seed() {
    return page::random_seed();
}

std::string BrowserPlatform::system_language() {
    page::send_language();
    return receive_text();
}

void BrowserPlatform::log(std::string_view line) {
    page::log(line.data(), line.size());
}

// The list holds one text or none. Nothing may be received when the page reports no store, because
// no text was sent for this call.
std::vector<std::string> BrowserPlatform::read_store() {
    return page::send_store() ? std::vector{receive_text()} : std::vector<std::string>{};
}

// The reason has to be fetched on failure, or it would stay in the queue and be taken for the
// answer to a later call.
std::optional<std::string> BrowserPlatform::write_store(const std::string& text) {
    return page::write_store(text.data(), text.size()) ? std::nullopt : std::optional(receive_text());
}

void BrowserPlatform::play(int voice, const Playback& playback) {
    const Clip& clip = playback.clip;
    page::play(voice, clip.render, clip.sample_rate, clip.length, playback.volume, playback.pitch, playback.loop);
}

void BrowserPlatform::stop(int voice) {
    page::stop(voice);
}

void BrowserPlatform::open_address(std::string_view address) {
    page::open_address(address.data(), address.size());
}

void BrowserPlatform::copy_text(std::string_view text) {
    page::copy_text(text.data(), text.size());
}

std::shared_ptr<const Download> BrowserPlatform::download_picture(std::string_view address) {
    const auto download = std::make_shared<Download>();
    // The ticket is a second share on the heap, so the `Download` outlives a caller that drops its
    // own before the page is done.
    page::download_picture(new page::Ticket(download), address.data(), address.size());
    return download;
}

void BrowserPlatform::notify_host(std::string_view request, std::string_view argument) {
    page::notify_host(request.data(), request.size(), argument.data(), argument.size());
}

}  // namespace platform
