#pragma once
// Runs a piece of a test in a forked child, as a user who cannot read root's private files,
// so that "no permission" cases bite even when the tests run as root (root reads everything).
// Without dropping rights the child only keeps what the piece changes (a process-wide
// provider, say) out of the test.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zonara::test {

struct UnprivilegedUser {
    uid_t uid;
    gid_t gid;
};

// The user the child runs as: "nobody" when the tests run as root, else the caller itself.
// nullopt when root and the machine has no such user.
inline std::optional<UnprivilegedUser> unprivilegedUser() {
    if (::geteuid() != 0)
        return UnprivilegedUser{::geteuid(), ::getegid()};
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0)
        return std::nullopt;
    return UnprivilegedUser{nobody->pw_uid, nobody->pw_gid};
}

struct ChildResult {
    bool switched = true; // false: the child could not drop root's rights (no such user, or
                          // no permission to switch), so the case cannot bite here
    bool ran = false;     // the child started, dropped its rights and finished
    int exitCode = -1;    // 128 + the signal when a signal ended it
    std::string text;     // what body returned
};

enum class ChildRights { Drop, Keep };

// Runs body in a forked child (as unprivilegedUser() unless told to keep the rights) and
// answers the text it returned. The child does not return into the test: it writes the text
// to a pipe and ends without the parent's atexit handlers.
inline ChildResult runInChild(const std::function<std::string()>& body,
                              ChildRights rights = ChildRights::Drop) {
    constexpr int kCannotSwitch = 125, kThrew = 124, kCannotWrite = 123;
    ChildResult result;
    const auto user = rights == ChildRights::Drop ? unprivilegedUser() : std::nullopt;
    if (rights == ChildRights::Drop && !user) {
        result.switched = false;
        return result;
    }
    int fds[2];
    if (::pipe(fds) != 0)
        return result;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (user && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0 ||
             ::geteuid() == 0))
            ::_exit(kCannotSwitch);
        std::string text;
        try {
            text = body();
        } catch (...) {
            ::_exit(kThrew);
        }
        for (size_t written = 0; written < text.size();) {
            const ssize_t n = ::write(fds[1], text.data() + written, text.size() - written);
            if (n <= 0)
                ::_exit(kCannotWrite);
            written += size_t(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        result.text.append(buffer, size_t(n));
    ::close(fds[0]);
    if (child < 0)
        return result;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
        result.switched = result.exitCode != kCannotSwitch;
    } else if (WIFSIGNALED(status)) {
        result.exitCode = 128 + WTERMSIG(status);
    }
    result.ran = result.exitCode == 0;
    return result;
}

// runInChild for a body that answers a number (0 = passed, anything else = the check that
// failed). nullopt when the child could not drop root's rights: the case cannot bite here.
inline std::optional<int> runUnprivileged(const std::function<int()>& body) {
    const ChildResult child = runInChild([&] { return std::to_string(body()); });
    if (!child.switched)
        return std::nullopt;
    return child.ran ? std::stoi(child.text) : child.exitCode;
}

// Lets the unprivileged user walk down to path: every folder from the temporary folder down
// gets r-x for others (mkdtemp makes them owner-only).
inline void openFoldersForUnprivileged(const std::filesystem::path& path) {
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    for (std::filesystem::path p = path.parent_path(); p.string().size() > tmp.string().size();
         p = p.parent_path())
        ::chmod(p.c_str(), 0755);
}

} // namespace zonara::test
