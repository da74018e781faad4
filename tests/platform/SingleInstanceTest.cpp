/*
 * These tests cover the lock that keeps a single copy of the program running. A first tryAcquire
 * on a lock file reports Acquired, and any later attempt while it is held reports HeldByAnother,
 * even from a second handle in the same process. The lock goes free again when its holder is
 * destroyed, calls release(), or is killed. Moving a holder passes the lock to the new owner. A
 * lock file that cannot be opened reports Unavailable rather than held, and the file a planted
 * link points at stays unchanged.
 */
#include "platform/SingleInstance.h"

#include "support/ScopedEnv.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zonara::platform {
namespace {

using Status = SingleInstance::Status;
using test::ScopedEnv;
using test::ScratchDir;

// With XDG_RUNTIME_DIR set to an absolute folder, the lock file goes there. When the variable is
// unset, empty or relative, the lock file goes in /tmp.
TEST(SingleInstance, DefaultLockLivesInTheRuntimeFolder) {
    struct Row {
        const char* name;
        std::optional<std::string> runtimeDir;
        std::string expected;
    };
    const Row rows[] = {
        {"runtime dir", "/run/user/1000", "/run/user/1000/Zonara ScreenSaver.lock"},
        {"unset", std::nullopt, "/tmp/Zonara ScreenSaver.lock"},
        {"empty", "", "/tmp/Zonara ScreenSaver.lock"},
        {"relative", "run", "/tmp/Zonara ScreenSaver.lock"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A nullopt value leaves the variable unset for this row, which is the "unset" case.
        ScopedEnv env("XDG_RUNTIME_DIR", row.runtimeDir);
        EXPECT_EQ(SingleInstance::defaultLockPath(), row.expected);
    }
}

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
    ScratchDir dir;
    const auto lockFile = dir.path() / "Zonara ScreenSaver.lock";
    {
        // first stays alive until the block closes, so the lock is held for both checks below.
        SingleInstance first = SingleInstance::tryAcquire(lockFile);
        ASSERT_EQ(first.status(), Status::Acquired);
        // flock is per open file: a second handle of the same process is another copy.
        const SingleInstance second = SingleInstance::tryAcquire(lockFile);
        // HeldByAnother is what makes anotherCopyHoldsIt() true; Unavailable does not, as the last
        // test shows.
        EXPECT_EQ(second.status(), Status::HeldByAnother);
        EXPECT_TRUE(second.anotherCopyHoldsIt());
    }
    // Both instances have been destroyed here, so a fresh attempt must find the lock free again.
    EXPECT_TRUE(SingleInstance::tryAcquire(lockFile).acquired());
}

TEST(SingleInstance, EarlyReleaseLetsTheNextCopyRun) {
    ScratchDir dir;
    const auto lockFile = dir.path() / "lock";
    SingleInstance preview = SingleInstance::tryAcquire(lockFile);
    ASSERT_TRUE(preview.acquired());
    // release() drops the lock before the object dies, and acquired() turns false straight away.
    preview.release();
    EXPECT_FALSE(preview.acquired());
    EXPECT_TRUE(SingleInstance::tryAcquire(lockFile).acquired());
}

TEST(SingleInstance, MovingKeepsTheLockHeldByTheNewOwner) {
    ScratchDir dir;
    const auto lockFile = dir.path() / "lock";
    std::optional<SingleInstance> holder;
    {
        SingleInstance original = SingleInstance::tryAcquire(lockFile);
        // Move-constructing into the optional must hand the open lock over rather than copy or
        // drop it.
        holder.emplace(std::move(original));
    } // the moved-from original is destroyed here and must not unlock
    EXPECT_TRUE(holder->acquired());
    // The temporary made here is destroyed at the end of this statement, so it holds nothing when
    // holder.reset() runs.
    EXPECT_TRUE(SingleInstance::tryAcquire(lockFile).anotherCopyHoldsIt());
    // Destroying the new owner is what frees the lock for the final check.
    holder.reset();
    EXPECT_TRUE(SingleInstance::tryAcquire(lockFile).acquired());
}

TEST(SingleInstance, AnotherProcessIsRefusedAndAKilledHolderLeavesNoStaleLock) {
    ScratchDir dir;
    const auto lockFile = dir.path() / "lock";
    // The child writes one byte to this pipe once it has tried the lock. Without that signal the
    // parent could probe first and win the lock itself.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        SingleInstance held = SingleInstance::tryAcquire(lockFile);
        // A single byte reports the child's result: 'A' if it got the lock, 'X' if not.
        const char status = held.acquired() ? 'A' : 'X';
        (void)!::write(ready[1], &status, 1);
        ::pause(); // holds the lock until killed
        ::_exit(0);
    }
    ::close(ready[1]);
    char childStatus = 0;
    // This read blocks until the child has written. If the child ends without writing, read
    // returns 0 and the assertion fails.
    ASSERT_EQ(::read(ready[0], &childStatus, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(childStatus, 'A');
    // The parent is a separate process, so it must be refused while the child waits in pause().
    EXPECT_EQ(SingleInstance::tryAcquire(lockFile).status(), Status::HeldByAnother);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL runs no destructor in the child, yet the lock must be free once waitpid has
    // returned. Waiting first keeps the lock from still being held when this check runs.
    EXPECT_TRUE(SingleInstance::tryAcquire(lockFile).acquired());
}

TEST(SingleInstance, UnopenableLockFileIsUnavailableNotHeld) {
    ScratchDir dir;
    const auto victim = dir.path() / "victim.txt";
    std::ofstream(victim) << "keep me";
    const auto planted = dir.path() / "planted.lock";
    // A symbolic link stands where the lock file would be, pointing at a file whose content must
    // survive.
    std::filesystem::create_symlink(victim, planted);

    struct Row {
        const char* name;
        std::filesystem::path lockFile;
    };
    const Row rows[] = {
        {"missing folder", dir.path() / "no such folder" / "lock"},
        {"symbolic link in its place", planted},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Neither path yields a usable lock, and neither may count as another copy holding it.
        const SingleInstance attempt = SingleInstance::tryAcquire(row.lockFile);
        EXPECT_EQ(attempt.status(), Status::Unavailable);
        EXPECT_FALSE(attempt.anotherCopyHoldsIt());
    }
    std::ifstream in(victim);
    // The whole victim file is read back: an attempt that truncated or wrote through the link
    // would change it.
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "keep me");
}

} // namespace
} // namespace zonara::platform
