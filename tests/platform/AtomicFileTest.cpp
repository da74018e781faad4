// Replacing a kept file: whatever fails (a full disk, a folder the user may not write, a
// rename that cannot happen), the target keeps its old content and no temporary file stays.
// A kill between the write and the rename is covered by the durability kill tests.
#include "platform/AtomicFile.h"

#include "support/Unprivileged.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace zonara::platform {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zratomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        write(target(), "old content");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(m_dir, fs::perms::owner_all, ignored);
        fs::remove_all(m_dir, ignored);
    }
    fs::path target() const { return m_dir / "kept.json"; }
    static void write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Everything in the folder but the target: what a writer left behind.
    std::vector<std::string> litter() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            if (entry.path() != target())
                names.push_back(entry.path().filename().string());
        return names;
    }
    static mode_t modeOf(const fs::path& file) {
        struct stat info {};
        ::lstat(file.c_str(), &info);
        return info.st_mode & 07777;
    }
    fs::path m_dir;
};

TEST_F(AtomicFileTest, ReplacesTheContentAndKeepsThePermissions) {
    ::chmod(target().c_str(), 0600);
    writeFileAtomically(target(), "new content");
    EXPECT_EQ(read(target()), "new content");
    EXPECT_EQ(modeOf(target()), 0600u);

    const fs::path fresh = m_dir / "fresh.reg";
    writeFileAtomically(fresh, "first", AtomicFileOptions().withNewFileMode(0600));
    EXPECT_EQ(read(fresh), "first");
    EXPECT_EQ(modeOf(fresh), 0600u);
    fs::remove(fresh);
    EXPECT_EQ(litter(), std::vector<std::string>{});
}

TEST_F(AtomicFileTest, AWriterLeftUncommittedLeavesNothing) {
    {
        AtomicFileWriter writer(target(), AtomicFileOptions().withTemporarySuffix(".png"));
        EXPECT_EQ(writer.temporaryPath().extension(), ".png");
        EXPECT_EQ(writer.temporaryPath().parent_path(), m_dir);
        writer.write("half of it");
    }
    EXPECT_EQ(read(target()), "old content");
    EXPECT_EQ(litter(), std::vector<std::string>{});
}

// A symbolic link is replaced unless the writer follows it: downloads replace the shipped
// file's link by a real file, the XML tools edit the file behind the link.
TEST_F(AtomicFileTest, SymbolicLinksAreReplacedOrFollowedAsAsked) {
    const fs::path shipped = m_dir / "shipped.xml";
    write(shipped, "shipped");
    const fs::path link = m_dir / "link.xml";
    fs::create_symlink(shipped, link);

    writeFileAtomically(link, "edited", AtomicFileOptions().followingSymlinks());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(shipped), "edited");

    const fs::path download = m_dir / "link.xml.part";
    write(download, "downloaded");
    moveFileOverAtomically(download, link);
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(read(link), "downloaded");
    EXPECT_EQ(read(shipped), "edited");
    EXPECT_FALSE(fs::exists(download));
}

TEST_F(AtomicFileTest, AFullDiskLeavesTheTargetAndNoTemporary) {
    // A file-size limit fails the write as a full disk does (EFBIG instead of ENOSPC).
    const test::ChildResult child = test::runInChild(
        [&]() -> std::string {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                writeFileAtomically(target(), std::string(100000, 'x'));
            } catch (const std::system_error& e) {
                return e.code() == std::errc::file_too_large ? "refused" : e.what();
            }
            return "written";
        },
        test::ChildRights::Keep);
    ASSERT_TRUE(child.ran) << child.exitCode;
    EXPECT_EQ(child.text, "refused");
    EXPECT_EQ(read(target()), "old content");
    EXPECT_EQ(litter(), std::vector<std::string>{});
}

TEST_F(AtomicFileTest, AReadOnlyFolderLeavesTheTargetAndNoTemporary) {
    ::chmod(target().c_str(), 0666);
    ::chmod(m_dir.c_str(), 0555);
    test::openFoldersForUnprivileged(target());
    const std::optional<int> failedCheck = test::runUnprivileged([&] {
        try {
            writeFileAtomically(target(), "new content");
        } catch (const std::system_error& e) {
            return e.code() == std::errc::permission_denied ? 0 : 1;
        }
        return 2;
    });
    if (!failedCheck)
        GTEST_SKIP() << "no unprivileged user to run the write as";
    EXPECT_EQ(*failedCheck, 0);
    ::chmod(m_dir.c_str(), 0700);
    EXPECT_EQ(read(target()), "old content");
    EXPECT_EQ(litter(), std::vector<std::string>{});
}

TEST_F(AtomicFileTest, AFailedMoveRemovesTheFinishedFile) {
    const fs::path finished = m_dir / "kept.json.part";
    write(finished, "downloaded");
    fs::create_directory(m_dir / "folder");
    // A file cannot be renamed over a non-empty folder.
    write(m_dir / "folder" / "inside", "x");
    EXPECT_THROW(moveFileOverAtomically(finished, m_dir / "folder"), std::system_error);
    EXPECT_FALSE(fs::exists(finished));
    EXPECT_EQ(read(m_dir / "folder" / "inside"), "x");
}

TEST_F(AtomicFileTest, AbandonedTemporariesOfTheTargetAloneAreRemoved) {
    write(m_dir / "kept.json.tmp.a1b2c3", "killed writer");
    write(m_dir / "other.json.tmp.a1b2c3", "another target's");
    removeAbandonedTemporaries(target());
    EXPECT_EQ(litter(), std::vector<std::string>{"other.json.tmp.a1b2c3"});
}

} // namespace
} // namespace zonara::platform
