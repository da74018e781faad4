// Whole-file reads of user-replaceable data files: each way a file can be wrong gets a plain
// sentence, and nothing blocks or reads without bound.
#include "platform/FileRead.h"

#include "support/Unprivileged.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace zonara::platform {
namespace {

namespace fs = std::filesystem;

class FileReadTest : public ::testing::Test {
protected:
    // mkdtemp overwrites the XXXXXX in the buffer, so pattern ends up naming the folder it
    // created.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zrfileread-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(m_dir / "locked.bin", fs::perms::owner_all, ec);
        fs::remove_all(m_dir, ec);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return (m_dir / name).string();
    }
    fs::path m_dir;
};

TEST_F(FileReadTest, EachWayAFileCanBeWrongHasItsOwnSentence) {
    fs::create_directory(m_dir / "folder.jpg");
    // A FIFO with no writer would block a plain open for reading; the one-second check below shows
    // the reader does not wait on it.
    ASSERT_EQ(::mkfifo((m_dir / "pipe.db").c_str(), 0600), 0);
    struct Row {
        std::string path;
        std::string problem;
        bool missing;
    };
    // The 2000-byte file is described as 1 KB, so the size text drops the fraction of a kilobyte.
    // The last row uses a regular file as a folder in the path.
    const Row rows[] = {
        {(m_dir / "folder.jpg").string(), "it is a folder, not a file", false},
        {(m_dir / "none.jpg").string(), "there is no such file", true},
        {write("empty.jpg", ""), "it is empty", false},
        // Neither a writer that never comes nor an endless device may hold the reader up.
        {(m_dir / "pipe.db").string(), "it is not an ordinary file (a device, pipe or socket)",
         false},
        {"/dev/zero", "it is not an ordinary file (a device, pipe or socket)", false},
        {write("big.jpg", std::string(2000, 'x')),
         "it is 1 KB, more than the 1000 bytes such a "
         "file can be",
         false},
        {(m_dir / "empty.jpg/below").string(), "a part of its path is not a folder", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const auto start = std::chrono::steady_clock::now();
        const TFileRead read = ReadWholeFile(row.path, 1000);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.problem, row.problem);
        EXPECT_EQ(read.missing, row.missing);
        EXPECT_TRUE(read.bytes.empty());
        // FileOpenProblem only asks whether the file can be opened. Empty and oversized files open
        // fine and give "", while every other row gives the same sentence as ReadWholeFile.
        EXPECT_EQ(FileOpenProblem(row.path),
                  row.problem == "it is empty" || row.problem.rfind("it is 1 KB", 0) == 0
                      ? ""
                      : row.problem);
    }
}

TEST_F(FileReadTest, AWholeFileWithinTheLimitIsRead) {
    // The length 9 is passed explicitly because the literal holds a NUL byte. A limit equal to the
    // file's size must still be accepted.
    const std::string bytes("\x00\x01zonara\xFF", 9);
    const TFileRead read = ReadWholeFile(write("ok.bin", bytes), 9);
    EXPECT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), bytes);
}

// As root the case runs as "nobody": root would read the file whatever its mode.
TEST_F(FileReadTest, AFileThatMayNotBeReadSaysPermissionDenied) {
    const std::string path = write("locked.bin", "secret");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    test::openFoldersForUnprivileged(path);
    // Both answers are joined with "|" so one string carries them back from the child.
    const test::ChildResult child = test::runInChild(
        [&] { return ReadWholeFile(path, 100).problem + "|" + FileOpenProblem(path); });
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.text, "it may not be read (permission denied)|"
                          "it may not be read (permission denied)");
}

TEST(FileRead, ByteCountsAreReadable) {
    // 64 × 1024 prints as a whole "64 KB". 3 << 29 = 1 610 612 736 bytes = 1536 MB, which prints
    // with one decimal.
    EXPECT_EQ(DescribeByteCount(12), "12 bytes");
    EXPECT_EQ(DescribeByteCount(64 * 1024), "64 KB");
    EXPECT_EQ(DescribeByteCount(uint64_t(3) << 29), "1536.0 MB");
}

} // namespace
} // namespace zonara::platform
