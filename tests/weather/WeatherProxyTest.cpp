// Downloads through each kind of proxy the settings offer, with proxies started on loopback:
// tinyproxy (HTTP with Basic credentials), dante (SOCKS 4 and 5) and microsocks (SOCKS 5 with
// user name and password). The proxy packages are test requirements: a missing binary fails.

#include "WeatherTestSupport.h"
#include "support/ExecProgram.h"
#include "support/HttpTestServer.h"
#include "weather/WeatherServices.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zonara::test {
namespace {

namespace fs = std::filesystem;

// Binding to port 0 lets the kernel choose a free port, which getsockname reads back. The socket
// is closed at once so the proxy can bind that port, and the number is returned in host byte
// order.
int freeLoopbackPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(s, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    return ntohs(address.sin_port);
}

// True only when a connect to that loopback port succeeds, that is, when something is listening
// there.
bool acceptsConnections(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return ok;
}

// Looks only in these fixed directories, not in PATH, and returns an empty string when none holds
// an executable of that name.
std::string findProgram(const std::string& name) {
    for (const char* dir :
         {"/usr/bin", "/usr/sbin", "/usr/local/bin", "/usr/local/sbin", "/bin", "/sbin"}) {
        const std::string path = std::string(dir) + "/" + name;
        if (::access(path.c_str(), X_OK) == 0)
            return path;
    }
    return {};
}

// A proxy server process started for one test and stopped (by its own pid) afterwards.
class ProxyProcess {
public:
    // Forks and execs the proxy, then polls the port every 50 ms up to 200 times, about ten
    // seconds. A missing program or a port that never opens only records error(), which each test
    // checks before using the proxy.
    ProxyProcess(const std::string& program, const std::vector<std::string>& args, int port,
                 const fs::path& log)
        : m_port(port) {
        const std::string path = findProgram(program);
        if (path.empty()) {
            m_error = program + " is not installed; scripts/test-packages.txt lists the package "
                                "that provides it";
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            // Runs in the child only, sending its stdout and stderr to the log, whose text the
            // error message below quotes.
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
            ::dup2(out, 2);
            test::execOrExit(path, args);
        }
        for (int i = 0; i < 200 && !acceptsConnections(port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!acceptsConnections(port))
            m_error = program + " did not start listening on port " + std::to_string(port) +
                      "; log: " + readFile(log);
    }
    // Stops the child with SIGTERM and waits for it, so the process is reaped. m_pid stays -1 when
    // the program was never found, and then nothing is signalled.
    ~ProxyProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // Copying is deleted so that one object owns the pid and signals it once.
    ProxyProcess(const ProxyProcess&) = delete;
    ProxyProcess& operator=(const ProxyProcess&) = delete;

    const std::string& error() const { return m_error; }
    int port() const { return m_port; }

private:
    pid_t m_pid = -1;
    int m_port;
    std::string m_error;
};

// Each test downloads the Tomorrow.io documents from a local HTTP server through a proxy on
// loopback; the server records the head of every request that reaches it.
class WeatherProxy : public WeatherTest {
protected:
    void SetUp() override {
        setServiceSetting(kTomorrowIoUrlSetting, m_server.baseUrl());
        setServiceSetting(kWeatherHttpTimeoutSetting, "3000");
        // The query naming the location and fields answers with the current-conditions document,
        // and the bare path with the daily timeline. One successful download therefore reaches the
        // server twice.
        m_server.route("/v4/timelines", {200, fixtureText("tio_daily.json")});
        m_server.route("/v4/timelines?location=45.4501,-73.6391&fields=dewPoint",
                       {200, fixtureText("tio_current.json")});
        settings().FWeatherAPI = waTomorrowIo;
        settings().FWeatherAPIKey = "test-key";
        settings().FWeatherPopupUpdateErrorAlert = true;
        settings().FUseProxy = true;
        settings().FProxyServer = "127.0.0.1";
        // Runs after the provider and key are set, since it is given those settings.
        SelectWeatherCache(settings());
    }

    // Both pending flags are raised before each call. The result is true only when UpdateWeather
    // reports success and the record also parsed.
    bool download() {
        WeatherRefreshPending = WeatherDownloadPending = true;
        return UpdateWeather(settings()) && WeatherData.Parsed;
    }

    // The type values follow the tests' rows: 0 is HTTP, 1 is SOCKS 4 and 2 is SOCKS 5. Empty user
    // and password are the defaults for the proxies without credentials.
    void useProxy(int type, int port, const std::string& user = "", const std::string& pw = "") {
        settings().FProxyType = type;
        settings().FProxyPort = port;
        settings().FProxyUserName = user;
        settings().FProxyPassword = pw;
    }

    // dante listens on a fresh loopback port without authentication and passes traffic for
    // loopback clients only. Its config, pid file and log go to the test's folder.
    std::unique_ptr<ProxyProcess> startDante() {
        const int port = freeLoopbackPort();
        const fs::path conf = m_folders.root() / "danted.conf";
        writeFile(conf, "logoutput: stderr\n"
                        "internal: 127.0.0.1 port = " +
                            std::to_string(port) +
                            "\n"
                            "external: 127.0.0.1\n"
                            "socksmethod: none\nclientmethod: none\n"
                            "user.privileged: root\nuser.unprivileged: nobody\n"
                            "client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }\n"
                            "socks pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }\n");
        return std::make_unique<ProxyProcess>(
            "danted",
            std::vector<std::string>{"-f", conf.string(), "-p",
                                     (m_folders.root() / "danted.pid").string()},
            port, m_folders.root() / "danted.log");
    }

    // tinyproxy: HTTP with Basic credentials "weather" / "s3cret".
    std::unique_ptr<ProxyProcess> startTinyproxy() {
        const int port = freeLoopbackPort();
        const fs::path conf = m_folders.root() / "tinyproxy.conf";
        writeFile(conf, "Port " + std::to_string(port) +
                            "\nListen 127.0.0.1\nTimeout 30\nAllow 127.0.0.1\n"
                            "BasicAuth weather s3cret\nUser nobody\nGroup nogroup\n");
        return std::make_unique<ProxyProcess>("tinyproxy",
                                              std::vector<std::string>{"-d", "-c", conf.string()},
                                              port, m_folders.root() / "tinyproxy.log");
    }

    HttpTestServer m_server;
};

// A good download reaches the server with two requests, the first carrying tinyproxy's Via header.
// With a wrong password no new request arrives, and exactly one error message is recorded.
TEST_F(WeatherProxy, HttpProxyWithCredentials) {
    const auto proxy = startTinyproxy();
    ASSERT_EQ(proxy->error(), "");
    const int port = proxy->port();

    useProxy(0, port, "weather", "s3cret");
    ASSERT_TRUE(download());
    ASSERT_EQ(m_server.requestHeads().size(), 2u);
    EXPECT_NE(m_server.requestHeads()[0].find("tinyproxy"), std::string::npos)
        << m_server.requestHeads()[0]; // the proxy's Via header

    useProxy(0, port, "weather", "wrong");
    settings().FWeatherUpdateInterval = 180;
    EXPECT_FALSE(download());
    EXPECT_EQ(m_server.requestHeads().size(), 2u);
    EXPECT_EQ(countMessages("Failed to download weather data file. Error message: An error has "
                            "occurred downloading weather info: "),
              1);
}

TEST_F(WeatherProxy, Socks4AndSocks5) {
    auto dante = startDante();
    ASSERT_EQ(dante->error(), "");
    useProxy(1, dante->port());
    EXPECT_TRUE(download()) << "SOCKS 4";
    useProxy(2, dante->port());
    EXPECT_TRUE(download()) << "SOCKS 5";
    // Two requests per download: SOCKS 4 and SOCKS 5 together make four.
    EXPECT_EQ(m_server.requestHeads().size(), 4u);

    // With the proxy gone the same settings cannot reach the server: the proxy was used.
    const int port = dante->port();
    // Destroying the ProxyProcess stops dante. The failing download that adds no request then
    // shows the traffic had been going through the proxy, not straight to the server.
    dante.reset();
    settings().FWeatherUpdateInterval = 180;
    useProxy(2, port);
    EXPECT_FALSE(download());
    EXPECT_EQ(m_server.requestHeads().size(), 4u);
}

// microsocks is started with a user name and password; the wrong password must fail without any
// request reaching the server.
TEST_F(WeatherProxy, Socks5WithUserAndPassword) {
    const int port = freeLoopbackPort();
    ProxyProcess proxy(
        "microsocks",
        {"-i", "127.0.0.1", "-p", std::to_string(port), "-u", "weather", "-P", "s3cret"}, port,
        m_folders.root() / "microsocks.log");
    ASSERT_EQ(proxy.error(), "");
    useProxy(2, port, "weather", "s3cret");
    EXPECT_TRUE(download());
    EXPECT_EQ(m_server.requestHeads().size(), 2u);

    settings().FWeatherUpdateInterval = 180;
    useProxy(2, port, "weather", "wrong");
    EXPECT_FALSE(download());
    EXPECT_EQ(m_server.requestHeads().size(), 2u);
}

// The dialog's plain-text requests (the key test) go through the proxy as the downloads do:
// each kind of proxy carries them, and with the proxy gone they fail instead of going direct.
TEST_F(WeatherProxy, PlainTextRequestsUseTheProxy) {
    m_server.route("/text", {200, "plain reply"});
    const auto tinyproxy = startTinyproxy();
    ASSERT_EQ(tinyproxy->error(), "");
    const int httpPort = tinyproxy->port();
    auto dante = startDante();
    ASSERT_EQ(dante->error(), "");

    struct Row {
        const char* name;
        int type;
        int port;
        const char* user;
        const char* password;
    };
    // One row per proxy kind, each expected to carry exactly one request to the server.
    const Row rows[] = {{"HTTP with credentials", 0, httpPort, "weather", "s3cret"},
                        {"SOCKS 4", 1, dante->port(), "", ""},
                        {"SOCKS 5", 2, dante->port(), "", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        useProxy(row.type, row.port, row.user, row.password);
        EXPECT_EQ(HttpGetText(m_server.baseUrl() + "/text", settings()), "plain reply");
    }
    ASSERT_EQ(m_server.requestHeads().size(), 3u);
    EXPECT_NE(m_server.requestHeads()[0].find("tinyproxy"), std::string::npos)
        << m_server.requestHeads()[0]; // the proxy's Via header

    const int gone = dante->port();
    dante.reset();
    useProxy(2, gone);
    // With the proxy gone, HttpGetText throws std::runtime_error instead of returning text, and
    // the server's count stays at three.
    EXPECT_THROW(HttpGetText(m_server.baseUrl() + "/text", settings()), std::runtime_error);
    EXPECT_EQ(m_server.requestHeads().size(), 3u);
}

} // namespace
} // namespace zonara::test
