/*
 * Tests the downloader against a small HTTP server running on loopback inside the test process.
 * The fixture opens a listening socket; `serve` starts a thread that answers by path, and
 * `download` drives one request to its end by calling `deliver` repeatedly. The cases cover a
 * redirect to a picture, addresses and answers that must be refused, and a server that never
 * replies. Expected failures are recognised by a fragment of the error text.
 */
#include "platform/desktop/downloader.hpp"

#include "platform/cairo/cairo_graphics.hpp"

#include <arpa/inet.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::string encoded(const char* format, int width, int height) {
    GdkPixbuf* const picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height);
    // The colour is RGBA: full red at alpha 0x80. The redirect test reads it back as 0x80800000,
    // alpha first and with red multiplied by alpha: 255 * 128 / 255 = 128, or 0x80.
    gdk_pixbuf_fill(picture, 0xFF000080);
    gchar* bytes = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(picture, &bytes, &size, format, nullptr, nullptr);
    std::string text(bytes, size);
    g_free(bytes);
    g_object_unref(picture);
    return text;
}

std::string found(const std::string& body) {
    // No length is sent, so in HTTP/1.0 the body ends when the server closes the connection.
    return "HTTP/1.0 200 OK\r\n\r\n" + body;
}

std::string moved(const std::string& to) {
    return "HTTP/1.0 302 Found\r\nLocation: " + to + "\r\n\r\n";
}

/// A server on loopback. Until `serve` is called it takes connections and says nothing.
class DownloaderTest : public testing::Test {
protected:
    DownloaderTest() {
        setenv("no_proxy", "*", 1);
        // The port is left at zero, so the system picks a free one, and getsockname reads it back
        // for `host`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        // From here the kernel completes connections by itself, so a client can connect and wait
        // although nothing calls accept yet.
        listen(listener_, 16);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~DownloaderTest() override {
        // Order matters: the shutdown makes a blocked accept fail, which ends the server's loop;
        // the assignment then joins the thread; and the descriptor is closed once nobody uses it.
        shutdown(listener_, SHUT_RDWR);
        server_ = {};
        close(listener_);
    }

    void serve(std::map<std::string, std::string> answers) {
        server_ = std::jthread([this, answers = std::move(answers)]() mutable {
            for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
                std::string request;
                for (char byte = 0; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;)
                    request += byte;
                // Takes the path out of the request line: in "GET /me HTTP/1.1" it starts at 4 and
                // the next blank is at 7, which gives "/me". An unlisted path gets an empty
                // answer.
                const std::string& answer = answers[request.substr(4, request.find(' ', 4) - 4)];
                // A client may hang up early, for instance on a body that is too large; without
                // MSG_NOSIGNAL the resulting SIGPIPE could end the whole test process.
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        });
    }

    static engine::Download download(const std::string& address, platform::DownloadLimits limits) {
        platform::Downloader downloader(limits);
        const auto result = downloader.start(address);
        // The loop has no limit of its own and relies on `limits.time` to finish a request that
        // gets no answer.
        for (; !result->finished; std::this_thread::sleep_for(1ms))
            downloader.deliver();
        return *result;
    }

    std::string host;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread server_;
};

TEST_F(DownloaderTest, FollowsARedirectToAPicture) {
    serve({{"/me", moved("/me.png")}, {"/me.png", found(encoded("png", 5, 3))}});
    const engine::Download result = download("http://" + host + "/me", {.time = 60s});
    ASSERT_TRUE(result.picture) << result.error;
    EXPECT_EQ(result.picture->size(), (engine::Vec2{5, 3}));
    EXPECT_EQ(static_cast<platform::PixelSurface&>(*result.picture).pixels().back(), 0x80800000);
}

TEST_F(DownloaderTest, RefusesOtherSchemesAndWhatIsNoPictureOrTooLarge) {
    // The 404 answer carries a valid picture, so the status alone must refuse it. "/torn" keeps
    // the 8-byte PNG signature but little more. "/heavy" is a good picture followed by 10,000
    // blanks, which puts it over the byte limit, and "/wide" has 101 * 100 = 10,100 pixels against
    // a limit of 10,000.
    serve({{"/missing", "HTTP/1.0 404 Not Found\r\n\r\n" + encoded("png", 5, 3)},
           {"/to-file", moved("file:///etc/passwd")},
           {"/to-ftp", moved("ftp://" + host + "/me.png")},
           {"/circle", moved("/circle")},
           {"/svg", found(R"(<svg xmlns="http://www.w3.org/2000/svg" width="5" height="5"/>)")},
           {"/torn", found(encoded("png", 5, 3).substr(0, 20))},
           {"/heavy", found(encoded("png", 5, 3) + std::string(10'000, ' '))},
           {"/wide", found(encoded("png", 101, 100))}});
    const std::string site = "http://" + host;
    const std::pair<std::string, std::string_view> cases[] = {
        {"file:///etc/passwd", "\"file\""},  {host + "/missing", "\"none\""}, {site + "/to-file", "\"file\""},
        {site + "/to-ftp", "\"ftp\""},       {site + "/circle", "redirects"}, {site + "/missing", "404"},
        {site + "/svg", "not a picture"},    {site + "/torn", "damaged"},     {site + "/heavy", "too many bytes"},
        {site + "/wide", "too many pixels"},
    };
    for (const auto& [address, reason] : cases) {
        const engine::Download result = download(address, {.time = 60s, .bytes = 10'000, .pixels = 10'000});
        EXPECT_FALSE(result.picture) << address;
        EXPECT_NE(result.error.find(reason), std::string::npos) << address << ": " << result.error;
    }
}

TEST_F(DownloaderTest, ASilentServerHoldsUpNeitherTheGameNorItsEnd) {
    EXPECT_NE(download("http://" + host, {.time = 50ms}).error, "");

    const auto began = std::chrono::steady_clock::now();
    {
        // The limit of 120 seconds is longer than the 100 allowed below, so the test fails if
        // destroying the downloader waits for the pending request to time out.
        platform::Downloader downloader({.time = 120s});
        const auto result = downloader.start("http://" + host);
        downloader.deliver();
        EXPECT_FALSE(result->finished);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, 100s);
}

}  // namespace
