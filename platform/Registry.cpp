/*
 * Maps each root to a hive file from the XDG environment and exposes keys as RegKey handles over
 * the hive layer. A handle copies its key's values and direct subkey names when opened, serves
 * reads from that copy, applies writes to it at once and queues them, and on flush or destruction
 * merges the queue into the hive on disk. Two thread-local hooks reroute this. An active
 * RegMemorySession sends every load and update to an in-memory hive instead of the file. An active
 * RegTransaction collects key creations and flushed current-user writes until commit() applies
 * them in one update.
 */
#include "platform/Registry.h"

#include "platform/RegistryHive.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace zonara::platform {
namespace {

// An unset variable and one set to the empty string both give an empty path, which callers treat
// as not configured.
std::filesystem::path envPath(const char* name) {
    const char* value = std::getenv(name);
    return (value && *value) ? std::filesystem::path(value) : std::filesystem::path();
}

// XDG_CONFIG_HOME wins over HOME. With neither set the result is empty, hivePath gives no
// current-user hive, and open, create and commit fail for that root.
std::filesystem::path userConfigDir() {
    if (auto dir = envPath("XDG_CONFIG_HOME"); !dir.empty())
        return dir;
    if (auto home = envPath("HOME"); !home.empty())
        return home / ".config";
    return {};
}

// Only the first entry of the colon-separated list is used: "/a:/b" gives "/a". A list that starts
// with ':' has an empty first entry and falls back to /etc/xdg, as does an unset or empty
// variable.
std::filesystem::path machineConfigDir() {
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    if (dirs && *dirs) {
        const std::string_view all(dirs);
        const std::string_view first = all.substr(0, all.find(':'));
        if (!first.empty())
            return std::filesystem::path(std::string(first));
    }
    return "/etc/xdg";
}

// One buffered write of a RegKey handle, replayed in queue order on flush; a Delete carries no
// value.
struct PendingOp {
    enum class Kind { Set, Delete } kind;
    std::string name;
    RegValue value;
};

// The transaction gathering this thread's current-user writes, if any.
thread_local RegTransaction* t_transaction = nullptr;

} // namespace

// The in-memory hive of a RegMemorySession and the path it stands for; inMemory compares paths
// against `file` to decide which loads and updates it takes over.
struct RegMemorySession::State {
    std::filesystem::path file;
    hive::Hive hive;
};

namespace {

// The session keeping this thread's current-user hive in memory, if any.
thread_local RegMemorySession::State* t_memory = nullptr;

// A session takes over only the exact current-user path it was started with. An empty path never
// matches, so a session begun without a config folder takes over nothing.
bool inMemory(const std::filesystem::path& file) {
    return t_memory != nullptr && !file.empty() && file == t_memory->file;
}

// The conditional yields a copy of the session's hive, so later writes through the session do not
// change a hive a caller already holds.
hive::Hive loadHive(const std::filesystem::path& file, RegRoot root) {
    return inMemory(file) ? t_memory->hive : hive::load(file, root);
}

// In memory the change always counts as done: its return value, which on disk decides whether the
// file is rewritten, is ignored and true comes back.
bool updateHive(const std::filesystem::path& file, RegRoot root,
                const std::function<bool(hive::Hive&)>& change) {
    if (!inMemory(file))
        return hive::update(file, root, change);
    // As on disk: a hive that exists but cannot be read takes no writes.
    if (!t_memory->hive.unreadable.empty())
        return false;
    change(t_memory->hive);
    return true;
}

} // namespace

// A second session on the same thread leaves m_state empty and does nothing, so the first stays in
// charge until it ends. The hive is loaded once here; an unreadable file gives a hive whose
// unreadable text then refuses every write in updateHive.
RegMemorySession::RegMemorySession() {
    if (t_memory != nullptr)
        return;
    m_state = std::make_unique<State>();
    m_state->file = hivePath(RegRoot::CurrentUser);
    m_state->hive =
        m_state->file.empty() ? hive::Hive{} : hive::load(m_state->file, RegRoot::CurrentUser);
    t_memory = m_state.get();
}

// Only the session that installed the hook removes it.
RegMemorySession::~RegMemorySession() {
    if (m_state && t_memory == m_state.get())
        t_memory = nullptr;
}

// One recorded change of a transaction: CreateKey only makes sure the key exists, while Set and
// Delete also change one value of it.
struct RegTransaction::Op {
    enum class Kind { CreateKey, Set, Delete } kind;
    std::string path;
    std::string name;
    RegValue value;
};

// Evaluated from the environment on each call, so the same root can map to different files over a
// process's life.
std::filesystem::path hivePath(RegRoot root) {
    if (root == RegRoot::LocalMachine)
        return machineConfigDir() / "Zonara" / "machine.reg";
    const auto dir = userConfigDir();
    return dir.empty() ? std::filesystem::path() : dir / "Zonara" / "user.reg";
}

// Goes through loadHive, so under a session it reports the state captured when the session
// started; otherwise it reads the file anew.
std::optional<std::string> hiveProblem(RegRoot root) {
    const auto file = hivePath(root);
    if (file.empty())
        return std::nullopt;
    hive::Hive h = loadHive(file, root);
    if (h.unreadable.empty())
        return std::nullopt;
    return std::move(h.unreadable);
}

// Everything a handle sees. `snapshot` is the key as copied at open time plus this handle's
// writes, `subKeys` is fixed at open time, and `pending` lists the writes not yet merged into the
// hive.
struct RegKey::State {
    std::filesystem::path file;
    RegRoot root = RegRoot::CurrentUser;
    std::string path;
    bool writable = false;
    hive::Key snapshot; // values as opened plus this handle's writes
    std::vector<std::string> subKeys;
    std::vector<PendingOp> pending;
};

RegKey::RegKey(std::unique_ptr<State> state) : m_state(std::move(state)) {}
RegKey::RegKey(RegKey&&) noexcept = default;
// The handle being replaced commits its pending writes first, as its destructor would.
RegKey& RegKey::operator=(RegKey&& other) noexcept {
    if (this != &other) {
        if (m_state)
            flush();
        m_state = std::move(other.m_state);
    }
    return *this;
}
// A moved-from handle has no state and commits nothing.
RegKey::~RegKey() {
    if (m_state)
        flush();
}

// The hive is read once to find the key's stored spelling, copy its values and list its children;
// changes made later by others are not seen through this handle. Write access is granted only for
// the current-user root.
std::optional<RegKey> RegKey::open(RegRoot root, std::string_view path, Access access) {
    const auto file = hivePath(root);
    if (file.empty())
        return std::nullopt;
    const hive::Hive h = loadHive(file, root);
    // storedSpelling also finds a key that exists only as the parent of stored keys, spelled as
    // those keys spell it; empty means no such key.
    std::string spelling = hive::storedSpelling(h, path);
    if (spelling.empty())
        return std::nullopt;
    auto state = std::make_unique<State>();
    state->file = file;
    state->root = root;
    state->writable = access == Access::ReadWrite && root == RegRoot::CurrentUser;
    // A key that exists only as the parent of others has no values yet.
    const hive::Key* key = hive::findKey(h, spelling);
    state->snapshot = key ? *key : hive::Key{spelling, {}, false};
    state->subKeys = hive::childNames(h, spelling);
    state->path = std::move(spelling);
    return RegKey(std::move(state));
}

// Inside a transaction nothing is written: an existing key is opened normally, otherwise a
// writable handle with an empty snapshot and no subkeys is built and a CreateKey op is recorded
// for commit(). Outside one, the key is added under the hive's lock and then opened.
std::optional<RegKey> RegKey::create(RegRoot root, std::string_view path) {
    if (root != RegRoot::CurrentUser || hive::normalizePath(path).empty())
        return std::nullopt;
    const auto file = hivePath(root);
    if (file.empty())
        return std::nullopt;
    if (t_transaction) {
        if (auto existing = open(root, path, Access::ReadWrite))
            return existing;
        auto state = std::make_unique<State>();
        state->file = file;
        state->root = root;
        state->path = hive::normalizePath(path);
        state->writable = true;
        state->snapshot.path = state->path;
        t_transaction->m_ops.push_back({RegTransaction::Op::Kind::CreateKey, state->path, {}, {}});
        return RegKey(std::move(state));
    }
    // Returning false for a key that already exists skips the rewrite while the update still
    // succeeds, so an existing key is simply opened.
    const bool ok = updateHive(file, root, [&](hive::Hive& h) {
        if (hive::keyExists(h, path))
            return false;
        hive::ensureKey(h, path);
        return true;
    });
    if (!ok)
        return std::nullopt;
    return open(root, path, Access::ReadWrite);
}

bool RegKey::exists(RegRoot root, std::string_view path) {
    const auto file = hivePath(root);
    return !file.empty() && hive::keyExists(loadHive(file, root), path);
}

// Also true when nothing matched: the change then returns false, the hive is not rewritten and the
// update reports success.
bool RegKey::deleteTree(RegRoot root, std::string_view path) {
    if (root != RegRoot::CurrentUser)
        return false;
    const auto file = hivePath(root);
    if (file.empty())
        return false;
    return updateHive(file, root, [&](hive::Hive& h) { return hive::removeTree(h, path); });
}

const std::string& RegKey::path() const {
    return m_state->path;
}
bool RegKey::writable() const {
    return m_state->writable;
}

bool RegKey::hasValue(std::string_view name) const {
    return hive::findValue(m_state->snapshot, name) != nullptr;
}

std::optional<RegValue> RegKey::value(std::string_view name) const {
    if (const auto* v = hive::findValue(m_state->snapshot, name))
        return v->value;
    return std::nullopt;
}

// Decodes four little-endian bytes: 0a 00 00 00 gives 10, ff ff ff ff gives -1. The top byte is
// widened before shifting so it does not land in an int's sign bit.
std::optional<int32_t> RegKey::readDWord(std::string_view name) const {
    const auto* v = hive::findValue(m_state->snapshot, name);
    if (!v || v->value.type != RegType::DWord || v->value.data.size() != 4)
        return std::nullopt;
    const auto& d = v->value.data;
    const uint32_t n = d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<uint32_t>(d[3]) << 24);
    return static_cast<int32_t>(n);
}

// Gives the stored bytes as they are; hex(1) texts were already turned into UTF-8 when the hive
// was parsed.
std::optional<std::string> RegKey::readString(std::string_view name) const {
    const auto* v = hive::findValue(m_state->snapshot, name);
    if (!v || v->value.type != RegType::String)
        return std::nullopt;
    return std::string(v->value.data.begin(), v->value.data.end());
}

std::optional<std::vector<uint8_t>> RegKey::readBinary(std::string_view name) const {
    const auto* v = hive::findValue(m_state->snapshot, name);
    if (!v || v->value.type != RegType::Binary)
        return std::nullopt;
    return v->value.data;
}

// Raw lines kept inside the key, such as comments and unreadable lines, are skipped; only named
// values count.
std::vector<std::string> RegKey::valueNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_state->snapshot.entries) {
        if (const auto* v = std::get_if<hive::NamedValue>(&entry))
            names.push_back(v->name);
    }
    return names;
}

std::vector<std::string> RegKey::subKeyNames() const {
    return m_state->subKeys;
}

// The snapshot changes at once so this handle's reads see the write; the op is queued so flush can
// replay it onto the hive as it then stands.
bool RegKey::setValue(std::string_view name, const RegValue& value) {
    if (!m_state->writable)
        return false;
    hive::setValue(m_state->snapshot, name, value);
    m_state->pending.push_back({PendingOp::Kind::Set, std::string(name), value});
    return true;
}

// Stored as four little-endian bytes: 10 becomes 0a 00 00 00, -1 becomes ff ff ff ff.
bool RegKey::writeDWord(std::string_view name, int32_t value) {
    const auto n = static_cast<uint32_t>(value);
    return setValue(name, RegValue{RegType::DWord,
                                   {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
                                    static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 24)}});
}

bool RegKey::writeString(std::string_view name, std::string_view utf8) {
    return setValue(name, RegValue{RegType::String, {utf8.begin(), utf8.end()}});
}

bool RegKey::writeBinary(std::string_view name, std::span<const uint8_t> bytes) {
    return setValue(name, RegValue{RegType::Binary, {bytes.begin(), bytes.end()}});
}

bool RegKey::deleteValue(std::string_view name) {
    if (!m_state->writable)
        return false;
    hive::removeValue(m_state->snapshot, name);
    m_state->pending.push_back({PendingOp::Kind::Delete, std::string(name), {}});
    return true;
}

// The queue is taken before anything is written, so the destructor does not retry a failed write.
// Inside a transaction, writes to the current-user hive move into it in order, under the key's
// stored path, and count as done; anything else is merged under the hive's lock.
bool RegKey::flush() {
    if (!m_state || m_state->pending.empty())
        return true;
    auto pending = std::move(m_state->pending);
    // clear() puts the moved-from vector into a known empty state.
    m_state->pending.clear();
    if (t_transaction && m_state->file == hivePath(RegRoot::CurrentUser)) {
        for (PendingOp& op : pending) {
            const auto kind = op.kind == PendingOp::Kind::Set ? RegTransaction::Op::Kind::Set
                                                              : RegTransaction::Op::Kind::Delete;
            t_transaction->m_ops.push_back(
                {kind, m_state->path, std::move(op.name), std::move(op.value)});
        }
        return true;
    }
    return updateHive(m_state->file, m_state->root, [&](hive::Hive& h) {
        // A key deleted by another process meanwhile comes back with what we wrote.
        hive::Key& key = hive::ensureKey(h, m_state->path);
        // Ops are replayed in queue order, so of two writes to one name the later one stays.
        for (const PendingOp& op : pending) {
            if (op.kind == PendingOp::Kind::Set)
                hive::setValue(key, op.name, op.value);
            else
                hive::removeValue(key, op.name);
        }
        return true;
    });
}

// A transaction started while another is active on the thread gathers nothing: writes keep going
// to the first one, and this one's commit has no ops to write.
RegTransaction::RegTransaction() {
    if (!t_transaction)
        t_transaction = this;
}

RegTransaction::~RegTransaction() {
    if (t_transaction == this)
        t_transaction = nullptr;
}

// The hook is removed first, so writes made after commit on this thread go straight to the hive. A
// second commit fails without writing.
RegTransaction::Result RegTransaction::commit() {
    if (t_transaction == this)
        t_transaction = nullptr;
    Result result;
    result.hive = hivePath(RegRoot::CurrentUser);
    if (m_finished) {
        result.error = "the changes were already written";
        return result;
    }
    m_finished = true;
    if (result.hive.empty()) {
        result.error = "no configuration folder is known (neither XDG_CONFIG_HOME nor HOME is set)";
        return result;
    }
    std::error_code ec;
    // These checks run only for a file that exists on disk; a missing file is created by the
    // update, and a session's copy is not checked.
    if (!inMemory(result.hive) && std::filesystem::exists(result.hive, ec)) {
        // Replacing the file by rename would succeed even for a file the user made
        // read-only; respect that, and never rebuild a file we cannot read from scratch.
        if (::access(result.hive.c_str(), R_OK) != 0) {
            result.error = "the file cannot be read (" + std::string(std::strerror(errno)) + ")";
            return result;
        }
        // The mode bits count too: access() grants root everything.
        const auto perms = std::filesystem::status(result.hive, ec).permissions();
        if (::access(result.hive.c_str(), W_OK) != 0 ||
            (perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
            result.error = "the file is read-only";
            return result;
        }
        // Loading once more beforehand tells whether the update will rewrite a damaged hive, which
        // hive::update does only after saving the original as "<hive>.bak".
        result.repairedDamage = !hive::load(result.hive, RegRoot::CurrentUser).damage.empty();
    }
    // Every op first makes sure its key exists, so CreateKey needs no branch of its own. With no
    // ops the change returns false and the file is left as it is, which still counts as written.
    const bool written = updateHive(result.hive, RegRoot::CurrentUser, [&](hive::Hive& h) {
        for (const Op& op : m_ops) {
            hive::Key& key = hive::ensureKey(h, op.path);
            if (op.kind == Op::Kind::Set)
                hive::setValue(key, op.name, op.value);
            else if (op.kind == Op::Kind::Delete)
                hive::removeValue(key, op.name);
        }
        return !m_ops.empty();
    });
    if (!written) {
        result.error = "the file or its folder cannot be written";
        // Nothing was written, so no damage was repaired and no backup is named.
        result.repairedDamage = false;
        return result;
    }
    if (result.repairedDamage)
        result.backup = result.hive.string() + ".bak";
    result.ok = true;
    return result;
}

std::string readUserOrMachineString(std::string_view keyPath, std::string_view valueName,
                                    std::string_view fallback) {
    // A user key that exists without the value does not hide the machine's value: the loop goes on
    // to LocalMachine. A value of another type counts as missing.
    for (RegRoot root : {RegRoot::CurrentUser, RegRoot::LocalMachine}) {
        if (auto key = RegKey::open(root, keyPath)) {
            if (auto text = key->readString(valueName))
                return *text;
        }
    }
    return std::string(fallback);
}

} // namespace zonara::platform
