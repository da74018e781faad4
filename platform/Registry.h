#pragma once
// A registry of keys and named values kept as text hives in the ".reg" export syntax
// ("Windows Registry Editor Version 5.00", UTF-8):
//   current user  -> $XDG_CONFIG_HOME/Zonara/user.reg   (default ~/.config)
//   local machine -> <first of $XDG_CONFIG_DIRS, default /etc/xdg>/Zonara/machine.reg (read-only)
// Key paths use backslashes ("Software\\Kestrelworks\\Zonara") and leave out the root, which
// the file spells in every key line ("[HKEY_CURRENT_USER\\Software\\Kestrelworks\\Zonara]");
// files with "HKCU"/"HKLM" or without a root (older builds) read the same, and keys under
// other roots are kept as they are. Key paths and value names compare case-insensitively
// and keep the spelling they were created with.
//
// Every write is committed atomically (temp file, fsync, rename) under an advisory lock on
// the hive, re-reading the hive first so that changes of another process are merged, not
// lost. A hive with lines that cannot be parsed loads the readable rest and reports the
// damage on stderr; before such a hive is rewritten its original is kept as "<hive>.bak".
// A hive that exists but cannot be read (permissions, a folder in its place, an I/O error)
// reads as empty, is reported on stderr and is never written over.
// Values of types this layer does not interpret are kept byte for byte.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zonara::platform {

enum class RegRoot { CurrentUser, LocalMachine };

// Numbered as the Windows value types, so that unknown "hex(n):" values survive a round trip.
enum class RegType : uint32_t {
    None = 0,
    String = 1,       // REG_SZ; data = UTF-8 text without terminator
    ExpandString = 2, // kept raw
    Binary = 3,       // REG_BINARY; data = raw bytes
    DWord = 4,        // REG_DWORD; data = 4 bytes little-endian
    MultiString = 7,  // kept raw
    QWord = 11,       // kept raw
};

struct RegValue {
    RegType type = RegType::None;
    std::vector<uint8_t> data;
};

// A value written as the hive's text has it after "=": "dword:0000000a", quoted text or
// "hex:01,02" (and the raw "hex(n):" kinds). nullopt when it cannot be read, and for the
// deletion marker "-".
std::optional<RegValue> parseValueText(std::string_view text);

// Hive file of a root, from the environment at the time of the call.
std::filesystem::path hivePath(RegRoot root);

// Why the root's hive file exists but cannot be read, in plain words; nullopt when it can
// be read or does not exist. While it cannot be read the root is empty and read-only.
std::optional<std::string> hiveProblem(RegRoot root);

class RegKey {
public:
    enum class Access { Read, ReadWrite };

    // Opens an existing key; nullopt when it does not exist. LocalMachine is always read-only.
    static std::optional<RegKey> open(RegRoot root, std::string_view path,
                                      Access access = Access::Read);
    // Opens a key, creating it and its missing parents (committed at once); nullopt when the
    // hive cannot be written.
    static std::optional<RegKey> create(RegRoot root, std::string_view path);
    static bool exists(RegRoot root, std::string_view path);
    // Deletes the key with all values and subkeys; true when it is gone afterwards.
    static bool deleteTree(RegRoot root, std::string_view path);

    RegKey(RegKey&&) noexcept;
    RegKey& operator=(RegKey&&) noexcept;
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    ~RegKey(); // commits pending writes (see flush)

    const std::string& path() const;
    bool writable() const;

    // Reads see the key as it was opened plus this handle's own writes.
    bool hasValue(std::string_view name) const;
    std::optional<RegValue> value(std::string_view name) const;
    // nullopt when missing or of another type (a DWORD must be exactly 4 bytes).
    std::optional<int32_t> readDWord(std::string_view name) const;
    std::optional<std::string> readString(std::string_view name) const;
    std::optional<std::vector<uint8_t>> readBinary(std::string_view name) const;
    std::vector<std::string> valueNames() const;  // in stored order
    std::vector<std::string> subKeyNames() const; // direct children, in stored order

    // Writes are buffered in the handle and committed by flush() or the destructor.
    // They return false on a read-only handle.
    bool writeDWord(std::string_view name, int32_t value);
    bool writeString(std::string_view name, std::string_view utf8);
    bool writeBinary(std::string_view name, std::span<const uint8_t> bytes);
    bool setValue(std::string_view name, const RegValue& value);
    bool deleteValue(std::string_view name);

    // Commits the buffered writes atomically, merged into the hive's current content.
    // True when there was nothing to commit or the commit succeeded.
    bool flush();

    struct State;

private:
    friend class RegTransaction;
    explicit RegKey(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

// A text value of a settings key, looked up in the current user's hive, then the machine's;
// `fallback` when neither has it. A value that is present but empty is "".
std::string readUserOrMachineString(std::string_view keyPath, std::string_view valueName,
                                    std::string_view fallback);

// Keeps this thread's current-user hive in memory while it is alive: the file is read once
// when the session starts, every read sees that copy, and every write (key creation, flush,
// deleteTree, a transaction's commit) changes only the copy, so the file is never written.
// For a program that only reads the settings but runs code that would save them (first-run
// defaults, load-time migrations, trial values). One at a time per thread.
class RegMemorySession {
public:
    RegMemorySession();
    ~RegMemorySession();
    RegMemorySession(const RegMemorySession&) = delete;
    RegMemorySession& operator=(const RegMemorySession&) = delete;

    struct State;

private:
    std::unique_ptr<State> m_state;
};

// Gathers every current-user write of this thread while it is alive - key creation and the
// commits of RegKey::flush - and applies them to the hive in one atomic write on commit(),
// so a save of many keys lands completely or not at all. Reads during the transaction see
// the hive as it is on disk plus each handle's own writes (not other handles' pending ones).
// Destroying an uncommitted transaction discards what it gathered. One at a time per thread.
//
//   RegTransaction tx;
//   settings.SaveRegistrySettingsAll();
//   if (auto r = tx.commit(); !r.ok) show(r.error);
class RegTransaction {
public:
    RegTransaction();
    ~RegTransaction();
    RegTransaction(const RegTransaction&) = delete;
    RegTransaction& operator=(const RegTransaction&) = delete;

    struct Result {
        bool ok = false;
        std::string error;            // why nothing was written (empty when ok)
        bool repairedDamage = false;  // the hive had unreadable lines; they stay as comments
        std::filesystem::path hive;   // the file written (or left alone)
        std::filesystem::path backup; // the damaged original's copy when repairedDamage
    };
    // Writes everything gathered; a hive that exists but cannot be read or written is left
    // untouched and the result says why. The transaction is finished afterwards either way.
    Result commit();

    struct Op;

private:
    std::vector<Op> m_ops;
    bool m_finished = false;
    friend class RegKey;
};

} // namespace zonara::platform
