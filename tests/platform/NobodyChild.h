#pragma once
// Permission cases need a user the file system says no to. Root reads everything, so when the
// tests run as root the case runs in a child process that has dropped to the user "nobody"
// (uid and gid 65534); otherwise the child keeps this process's user, for whom a mode-000
// file is unreadable already.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zonara::test {

inline constexpr uid_t kNobody = 65534;

struct TChildResult {
    bool ran = false; // the child started, dropped its rights and finished
    std::string text; // what body returned
};

// Runs body in a forked child as "nobody" (when root and dropRights) and returns its text.
// The child does not return into the test: it writes the text to a pipe and ends. Without
// dropRights it only keeps what body changes (a process-wide provider, say) out of the test.
inline TChildResult RunAsNobody(const std::function<std::string()>& body, bool dropRights = true) {
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (dropRights && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(3);
        const std::string text = body();
        size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(fds[1], text.data() + written, text.size() - written);
            if (n <= 0)
                ::_exit(4);
            written += size_t(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    TChildResult result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        result.text.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    result.ran = pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                 WEXITSTATUS(status) == 0;
    return result;
}

// Lets "nobody" walk down to path: every folder from the temporary folder down gets
// r-x for others (mkdtemp makes them owner-only).
inline void OpenFoldersForNobody(const std::filesystem::path& path) {
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    for (std::filesystem::path p = path.parent_path(); p.string().size() > tmp.string().size();
         p = p.parent_path())
        ::chmod(p.c_str(), 0755);
}

} // namespace zonara::test
