#pragma once
// The built programs as child processes of a test (started with the test's environment plus
// some variables, output to a file, waited for with a time-out, killed if still running when
// the test ends), and the comparison of their pictures with the renderer's.

#include "settings/ZRSettings.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zonara {

using namespace std::chrono_literals;

inline const std::string kProgram = std::string(ZONARA_BINARY_DIR) + "/bin/zonarascr";
inline const std::string kRenderer = std::string(ZONARA_BINARY_DIR) + "/bin/zonara-render";

class TChild {
public:
    // A child that starts children of its own (a compositor in its session) can be made the
    // leader of a process group, which then ends as a whole.
    enum class TGroup { Shared, Own };

    TChild(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
           const std::filesystem::path& output, const std::string& program = kProgram,
           TGroup group = TGroup::Shared)
        : m_ownGroup(group == TGroup::Own) {
        std::map<std::string, std::string> merged;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const auto eq = entry.find('=');
            merged[entry.substr(0, eq)] = eq == std::string::npos ? "" : entry.substr(eq + 1);
        }
        for (const auto& [k, v] : env)
            merged[k] = v;
        std::vector<std::string> envText;
        for (const auto& [k, v] : merged)
            envText.push_back(k + "=" + v);
        std::vector<char*> envp, argv;
        for (std::string& e : envText)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> all{program};
        all.insert(all.end(), args.begin(), args.end());
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        if (m_ownGroup) {
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
            posix_spawnattr_setpgroup(&attributes, 0);
        }
        if (posix_spawn(&m_pid, program.c_str(), &actions, &attributes, argv.data(), envp.data()) !=
            0)
            m_pid = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~TChild() {
        if (m_pid > 0 && m_ownGroup) {
            ::kill(-m_pid, SIGKILL); // also what the child started
            if (!m_status)
                ::waitpid(m_pid, nullptr, 0);
        } else if (m_pid > 0 && !m_status) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool started() const { return m_pid > 0; }
    // The exit code, or nullopt when still running after timeout.
    std::optional<int> wait(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!m_status) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else if (std::chrono::steady_clock::now() > end)
                return std::nullopt;
            else
                std::this_thread::sleep_for(20ms);
        }
        return m_status;
    }
    void terminate() { ::kill(m_pid, SIGTERM); }
    pid_t pid() const { return m_pid; }

private:
    bool m_ownGroup = false;
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// Four places for the time panels, so that frames differ from the preview form.
inline void WriteTimePanelPlaces() {
    TSettingsEnvironment quiet;
    quiet.isFontInstalled = [](const std::string&) {
        return true;
    };
    quiet.monitorCount = [] {
        return 1;
    };
    quiet.locationFromIP = [] {
        return std::string();
    };
    TSettings settings(false, quiet);
    const int32_t places[] = {1187, 725, 188, 769};
    for (size_t i = 0; i < settings.PlacePosRec.size(); ++i)
        settings.PlacePosRec[i] = TPlacePosRec{places[i], 0, 0.0, 0.0};
    settings.SaveRegistrySettingsAll();
}

inline int minuteNow() {
    return int(std::time(nullptr) / 60);
}

// Share of pixels whose channels all lie within tolerance of the other picture's.
inline double SameShare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                        int tolerance = 24) {
    if (a.size() != b.size() || a.empty())
        return 0.0;
    size_t same = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        bool close = true;
        for (int shift : {0, 8, 16})
            close = close && std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)) <=
                                 tolerance;
        same += close;
    }
    return double(same) / double(a.size());
}

} // namespace zonara
