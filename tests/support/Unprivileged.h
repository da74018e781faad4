#pragma once
// Runs a piece of a test as a user who cannot read root's private files, so that "no
// permission" cases bite even when the tests run as root (root reads everything).

#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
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

// Runs `body` in a forked child as unprivilegedUser() and answers its result (0 = passed,
// anything else = the check that failed). nullopt when the child could not drop root's
// rights (no such user, or no permission to switch): the case cannot bite here.
inline std::optional<int> runUnprivileged(const std::function<int()>& body) {
    constexpr int kCannotSwitch = 125;
    const auto user = unprivilegedUser();
    if (!user)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 ||
                ::setuid(user->uid) != 0 || ::geteuid() == 0)
                ::_exit(kCannotSwitch);
        }
        int result = 1;
        try {
            result = body();
        } catch (...) {
            result = 124;
        }
        ::_exit(result); // no atexit handlers: they belong to the parent
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    if (!WIFEXITED(status))
        return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    if (WEXITSTATUS(status) == kCannotSwitch)
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace zonara::test
