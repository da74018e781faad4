// The start-up call that makes a newer time-zone database on disk the library's provider,
// and that never lets a possible download hold up the first frame.
#include "SaverTestSupport.h"
#include "services/ZRGlobal.h"
#include "services/ZRNetInterface.h"
#include "support/LibraryMessages.h"
#include "support/Unprivileged.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>

namespace zonara {
namespace {

using namespace std::chrono_literals;
using test::SaverTest;

// A loopback port that takes connections and never answers: a download from it lasts until
// the library's time-out.
class TSilentServer {
public:
    TSilentServer() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(m_fd, 16) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        m_port = ntohs(addr.sin_port);
    }
    ~TSilentServer() { ::close(m_fd); }
    std::string host() const { return "127.0.0.1:" + std::to_string(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

class TimeZoneStartupTest : public SaverTest {};

TEST_F(TimeZoneStartupTest, WithoutAFileOrAHostNothingIsSaidAndNothingWaits) {
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    {
        const TTimeZoneStartup startup(GetCommonDataPath());
        EXPECT_TRUE(startup.runsInBackground());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The database file is built by the project's tool from a one-zone tree, and the test runs in
// a child process so that the provider it installs does not reach the other tests.
TEST_F(TimeZoneStartupTest, ADatabaseFileOnDiskAnswersFromStartUpOn) {
    const std::filesystem::path tree = m_folders.root() / "zoneinfo";
    std::filesystem::create_directories(tree / "Zonara");
    std::filesystem::copy_file("/usr/share/zoneinfo/Asia/Kathmandu", tree / "Zonara" / "Marker");
    const std::string folder = GetCommonDataPath();
    const std::string command = std::string(ZONARA_BINARY_DIR) +
                                "/bin/tzbundle --data-version 2099z --output '" + folder +
                                "TZDB2099Z.nzd' '" + tree.string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const test::ChildResult child = test::runInChild(
        [&] {
            const double before = NetTimeZoneOffsetFromUTC("Zonara/Marker");
            const TTimeZoneStartup startup(folder);
            char text[64];
            std::snprintf(text, sizeof text, "%.2f %.2f %d", before,
                          NetTimeZoneOffsetFromUTC("Zonara/Marker"),
                          int(startup.runsInBackground()));
            return std::string(text);
        },
        test::ChildRights::Keep);
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.text, "0.00 5.75 0") << "built-in before, the file's zone after, no worker";
}

TEST_F(TimeZoneStartupTest, APossibleDownloadHoldsUpNeitherStartUpNorTheFirstFrame) {
    const TSilentServer server;
    test::setNetSetting("TZDB Host", server.host());
    test::setNetSetting("Time Zone Timeout", "8");

    const auto start = std::chrono::steady_clock::now();
    {
        const TTimeZoneStartup startup(GetCommonDataPath());
        EXPECT_TRUE(startup.runsInBackground());
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, 7s) << "the download did run";

    // The whole program: the first frame is there long before the download gives up.
    std::chrono::steady_clock::duration firstFrame{};
    const auto runStart = std::chrono::steady_clock::now();
    run({"/s"}, [&](TMainForm& form) {
        ASSERT_TRUE(test::WaitUntil([&] { return form.framesComposed() > 0; }, 20000));
        firstFrame = std::chrono::steady_clock::now() - runStart;
    });
    EXPECT_LT(firstFrame, 7s);
}

} // namespace
} // namespace zonara
