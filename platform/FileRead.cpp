/*
 * Reads the user's data files into memory and turns every failure into a short sentence.
 * ReadWholeFile and ReadFileStart share one chain. openRegularWithin opens without blocking,
 * checks that the opened descriptor is a regular file no larger than the limit, and readInto then
 * fills a buffer with reads retried on EINTR. FileOpenProblem runs only the open and type checks.
 * Each descriptor is held in a TFd and closed when the reader returns.
 */
#include "platform/FileRead.h"

#include "platform/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zonara::platform {

namespace {

// Sentences for the errno values a user can act on; any other value falls back to strerror in
// parentheses.
std::string errnoProblem(int error) {
    switch (error) {
    case ENOENT:
        return "there is no such file";
    case EACCES:
    case EPERM:
        return "it may not be read (permission denied)";
    case EISDIR:
        return "it is a folder, not a file";
    case ENOTDIR:
        return "a part of its path is not a folder";
    case ELOOP:
        return "its path has too many symbolic links (a loop?)";
    case ENAMETOOLONG:
        return "its path is too long";
    case EIO:
        return "the disk reported an input/output error";
    default:
        return std::string("it cannot be read (") + std::strerror(error) + ")";
    }
}

// An empty string means an ordinary file, which callers read as success.
std::string typeProblem(const struct stat& st) {
    if (S_ISDIR(st.st_mode))
        return "it is a folder, not a file";
    if (!S_ISREG(st.st_mode))
        return "it is not an ordinary file (a device, pipe or socket)";
    return {};
}

// Opens without following into a pipe's or device's wait; the caller checks the type.
int openForReading(const std::string& path, std::string& problem, bool& missing) {
    // O_NONBLOCK keeps open from waiting for a writer on a FIFO, O_NOCTTY keeps a terminal from
    // becoming the controlling one, and O_CLOEXEC keeps the descriptor from child processes.
    // missing and problem are written only on failure.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        missing = errno == ENOENT;
        problem = errnoProblem(errno);
    }
    return fd;
}

// Opens an ordinary file no larger than maxBytes; on failure the descriptor is -1 and
// result says why.
TFd openRegularWithin(const std::string& path, uint64_t maxBytes, TFileRead& result,
                      uint64_t& size) {
    TFd fd(openForReading(path, result.problem, result.missing));
    if (fd.get() < 0)
        return fd;
    struct stat st {};
    // fstat of the opened descriptor, not the path, so the type and size checked belong to the
    // object that is read.
    if (::fstat(fd.get(), &st) != 0)
        result.problem = errnoProblem(errno);
    else
        result.problem = typeProblem(st);
    if (!result.problem.empty())
        return TFd();
    // The size at open time only; ReadWholeFile still guards against growth while it reads.
    size = static_cast<uint64_t>(st.st_size);
    if (size > maxBytes) {
        result.problem = "it is " + DescribeByteCount(size) + ", more than the " +
                         DescribeByteCount(maxBytes) + " such a file can be";
        return TFd();
    }
    return fd;
}

// read(2), retried when a signal interrupts it.
ssize_t readRetrying(int fd, void* into, size_t count) {
    for (;;) {
        const ssize_t got = ::read(fd, into, count);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// Reads into bytes[filled..] until the buffer is full or the file ends; false, with the
// problem, on a read error.
bool readInto(int fd, std::vector<uint8_t>& bytes, size_t& filled, std::string& problem) {
    // A read returning zero ends the file and leaves filled short of the buffer's size, which is
    // how callers detect a file that ended early.
    while (filled < bytes.size()) {
        const ssize_t got = readRetrying(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            problem = errnoProblem(errno);
            return false;
        }
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    return true;
}

} // namespace

// Binary units with a truncated KB count: 1572864 bytes give "1.5 MB", 1536 bytes give "1 KB".
std::string DescribeByteCount(uint64_t bytes) {
    char text[48];
    if (bytes >= (uint64_t(1) << 20))
        std::snprintf(text, sizeof text, "%.1f MB", double(bytes) / double(1 << 20));
    else if (bytes >= 1024)
        std::snprintf(text, sizeof text, "%llu KB", static_cast<unsigned long long>(bytes / 1024));
    else
        std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
    return text;
}

// The same open and type checks as the readers, without the size limit.
std::string FileOpenProblem(const std::string& path) {
    std::string problem;
    bool missing = false;
    const TFd fd(openForReading(path, problem, missing));
    if (fd.get() < 0)
        return problem;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return errnoProblem(errno);
    return typeProblem(st);
}

TFileRead ReadWholeFile(const std::string& path, uint64_t maxBytes) {
    TFileRead result;
    uint64_t size = 0;
    const TFd fd = openRegularWithin(path, maxBytes, result, size);
    if (fd.get() < 0)
        return result;
    // The size may change under us: read to the end, but never past the limit.
    result.bytes.resize(static_cast<size_t>(size));
    size_t filled = 0;
    for (;;) {
        if (!readInto(fd.get(), result.bytes, filled, result.problem)) {
            result.bytes.clear();
            return result;
        }
        // A short fill means the file ended before the fstat size; more than maxBytes means it
        // grew past the limit.
        if (filled < result.bytes.size() || filled > maxBytes)
            break;
        // Usually the end of the file: a one-byte probe says so without growing the buffer
        // (which would double its capacity for nothing).
        uint8_t probe = 0;
        const ssize_t more = readRetrying(fd.get(), &probe, 1);
        if (more < 0) {
            result.problem = errnoProblem(errno);
            result.bytes.clear();
            return result;
        }
        if (more == 0)
            break;
        // Grows by at most 64 KiB, never past maxBytes + 1. Example: maxBytes 100 and a file that
        // grew from 100 to 150 bytes. The probe gets byte 101, the buffer becomes min(101, 65636)
        // = 101, filled 101 exceeds 100, and the read fails as too large.
        const uint64_t grown = std::min<uint64_t>(maxBytes + 1, filled + 65536);
        result.bytes.resize(static_cast<size_t>(grown));
        result.bytes[filled++] = probe;
    }
    // Trims the unused tail when the file ended inside a grown block or shrank after fstat.
    result.bytes.resize(filled);
    if (filled > maxBytes) {
        result.problem =
            "it is larger than the " + DescribeByteCount(maxBytes) + " such a file can be";
        result.bytes.clear();
    } else if (filled == 0) {
        result.problem = "it is empty";
    }
    return result;
}

TFileRead ReadFileStart(const std::string& path, uint64_t maxBytes, size_t prefixBytes,
                        bool& wholeFile) {
    wholeFile = false;
    TFileRead result;
    uint64_t size = 0;
    const TFd fd = openRegularWithin(path, maxBytes, result, size);
    if (fd.get() < 0)
        return result;
    result.bytes.resize(static_cast<size_t>(std::min<uint64_t>(size, prefixBytes)));
    size_t filled = 0;
    if (!readInto(fd.get(), result.bytes, filled, result.problem)) {
        result.bytes.clear();
        return result;
    }
    result.bytes.resize(filled);
    // A file that shrank after fstat comes back short with wholeFile false; a 10-byte file with
    // prefixBytes 4 gives 4 bytes and false.
    wholeFile = filled == size;
    if (filled == 0)
        result.problem = "it is empty";
    return result;
}

} // namespace zonara::platform
