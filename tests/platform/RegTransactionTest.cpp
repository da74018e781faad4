/*
 * Tests RegTransaction. While a transaction object exists, writes made through ordinary RegKey
 * handles are held back from user.reg until commit() writes them together. A transaction that is
 * destroyed without a commit writes nothing. A commit against a read-only hive fails and reports
 * the reason and the file, and a commit against a damaged hive succeeds while saving the damaged
 * bytes as a backup. The fixture points both XDG config variables into a fresh temporary folder,
 * and most checks compare the hive's raw bytes from before and after.
 */
#include "platform/Registry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zonara::platform;

namespace {

class RegTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This is an array rather than a literal because mkdtemp rewrites the X's in place with
        // the unique name it creates.
        char pattern[] = "/tmp/zonara-regtx-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        ::setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_dir / "etc").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        // This gives back the owner rights that the read-only test removed. The error_code
        // overloads keep TearDown from throwing when no hive was ever written.
        fs::permissions(hive(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
    }
    // The user hive lives under XDG_CONFIG_HOME, which SetUp pointed into this test's own folder.
    fs::path hive() const { return m_dir / "config" / "Zonara" / "user.reg"; }
    // Reads the file as raw bytes so that byte-for-byte comparisons see line endings and stray
    // text exactly.
    static std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Writes a value into a key through the ordinary handle calls.
    static void put(const char* path, const char* name, int32_t value) {
        auto key = RegKey::create(RegRoot::CurrentUser, path);
        ASSERT_TRUE(key);
        key->writeDWord(name, value);
    }
    fs::path m_dir;
};

// The first put runs before the transaction exists, so it reaches the file at once and gives the
// baseline bytes.
TEST_F(RegTransactionTest, WritesOfManyKeysLandTogetherOnCommit) {
    put("Software\\Old", "Kept", 7);
    const std::string before = bytesOf(hive());
    RegTransaction tx;
    put("Software\\A", "One", 1);
    put("Software\\A\\B", "Two", 2);
    put("Software\\Old", "Kept", 8);
    // Three writes to two new keys and one existing key, yet the file still holds the baseline
    // bytes.
    EXPECT_EQ(bytesOf(hive()), before) << "nothing reaches the file before the commit";
    const auto result = tx.commit();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, "Software\\A")->readDWord("One"), 1);
    EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, "Software\\A\\B")->readDWord("Two"), 2);
    EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, "Software\\Old")->readDWord("Kept"), 8);
}

// The inner block destroys tx without a commit, which must drop the pending write to Software\New.
TEST_F(RegTransactionTest, AnAbandonedTransactionWritesNothing) {
    put("Software\\Old", "Kept", 7);
    const std::string before = bytesOf(hive());
    {
        RegTransaction tx;
        put("Software\\New", "Value", 1);
    }
    EXPECT_EQ(bytesOf(hive()), before);
    // Once the transaction is gone, a single write reaches the file by itself again.
    put("Software\\After", "Value", 3); // later writes commit on their own again
    EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, "Software\\After")->readDWord("Value"), 3);
}

TEST_F(RegTransactionTest, AReadOnlyHiveIsLeftAloneAndTheResultSaysWhy) {
    put("Software\\Old", "Kept", 7);
    const std::string before = bytesOf(hive());
    // This removes the owner's write bit, so the commit has to fail without touching the file.
    fs::permissions(hive(), fs::perms::owner_read | fs::perms::group_read);
    RegTransaction tx;
    put("Software\\Old", "Kept", 9);
    const auto result = tx.commit();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("read-only"), std::string::npos) << result.error;
    // result.hive names the file that blocked the commit, so the caller can show the user which
    // file is at fault.
    EXPECT_EQ(result.hive, hive());
    EXPECT_EQ(bytesOf(hive()), before);
}

TEST_F(RegTransactionTest, ADamagedHiveIsRepairedWithItsOriginalKept) {
    put("Software\\Old", "Kept", 7);
    { std::ofstream(hive(), std::ios::app) << "garbage that is no registry line\n"; }
    const std::string damaged = bytesOf(hive());
    RegTransaction tx;
    put("Software\\Old", "Kept", 9);
    const auto result = tx.commit();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.repairedDamage);
    // result.backup holds the damaged file exactly as it was, and the rewritten hive still carries
    // the unreadable line along with the new value.
    EXPECT_EQ(bytesOf(result.backup), damaged);
    EXPECT_NE(bytesOf(hive()).find("garbage that is no registry line"), std::string::npos);
    EXPECT_EQ(RegKey::open(RegRoot::CurrentUser, "Software\\Old")->readDWord("Kept"), 9);
}

} // namespace
