/*
 * Writes to a store folder under file size limits, with a damaged file and with a second holder,
 * and checks which copies can still be read. The fixture stores the first text and then the
 * second, so a test begins with the second as the newest copy and the first behind it.
 */
#include "platform/desktop/store_folder.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace {

using platform::StoreFolder;
using Copies = std::vector<std::string>;

const std::string first = R"({"day":1})";
const std::string second = R"({"day":2})";
// Comes to 10,010 bytes, so a limit of size() - 1 cuts off just the last byte.
const std::string large = R"({"day":")" + std::string(10'000, '3') + R"("})";

/// Beyond this a write raises SIGXFSZ, or fails if that is ignored.
void limit_file_size(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit moves, so a test can raise it again; RLIM_INFINITY is capped at the hard
    // limit.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

class StoreFolderTest : public testing::Test {
protected:
    StoreFolderTest() {
        StoreFolder store(path);
        EXPECT_EQ(store.read(), Copies{});
        EXPECT_EQ(store.write(first), std::nullopt);
        EXPECT_EQ(store.write(second), std::nullopt);
    }
    ~StoreFolderTest() override { std::filesystem::remove_all(path.parent_path()); }

    // Must stay declared before the path: members are initialised in this order, and mkdtemp fills
    // in the X's here.
    std::string pattern = testing::TempDir() + "cabinet-XXXXXX";
    std::filesystem::path path = std::filesystem::path(mkdtemp(pattern.data())) / "not yet there";
};

TEST_F(StoreFolderTest, ADeathInTheMiddleOfTheTextLeavesBothCopies) {
    for (const rlim_t bytes : {rlim_t{0}, rlim_t{4096}, rlim_t{large.size() - 1}}) {
        // Runs in the child process of the death test, so neither the signal handler nor the limit
        // reaches the later checks.
        const auto die_writing = [&] {
            StoreFolder store(path);
            store.read();
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            limit_file_size(bytes);
            store.write(large);
        };
        EXPECT_EXIT(die_writing(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(StoreFolder(path).read(), (Copies{second, first}));
    }
    StoreFolder store(path);
    store.read();
    store.write(first);
    EXPECT_EQ(store.read(), (Copies{first, second}));
}

TEST_F(StoreFolderTest, AFailedWriteSaysWhyAndKeepsTheOldData) {
    StoreFolder store(path);
    store.read();
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    limit_file_size(100);
    const auto error = store.write(large);
    limit_file_size(RLIM_INFINITY);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(error, (path / "store.json: File too large").string());
    EXPECT_EQ(store.read(), (Copies{second, first}));
    EXPECT_EQ(store.write(large), std::nullopt);
    EXPECT_EQ(store.read(), (Copies{large, second}));
}

TEST_F(StoreFolderTest, ADamagedStoreIsKeptAndNeverDisplacesTheGoodCopy) {
    // Four bytes of broken JSON, the size that the kept file is checked for below.
    std::ofstream(path / "store.json") << R"({"da)";
    StoreFolder store(path);
    EXPECT_EQ(store.read(), (Copies{R"({"da)", first}));
    store.write(large);
    EXPECT_EQ(store.read(), (Copies{large, first}));
    EXPECT_EQ(std::filesystem::file_size(path / "store.damaged.json"), 4);
}

TEST_F(StoreFolderTest, IsRefusedWhileAnotherCopyHoldsItOrWhereItCannotBeMade) {
    const StoreFolder held(path);
    // Another spelling of the folder that is already held.
    EXPECT_THROW(StoreFolder{path / "."}, std::runtime_error);
    EXPECT_THROW(StoreFolder{path / "store.json/inside"}, std::runtime_error);
}

}  // namespace
