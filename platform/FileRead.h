#pragma once
// Whole-file reads of the data files the user may have replaced or damaged. A failure says in
// plain words what is wrong with the file, so every message can name the file and the cause.
//
//   TFileRead read = ReadWholeFile(path, 64 << 20);
//   if (!read.ok())
//       throw std::runtime_error(path + ": " + read.problem); // "... is a folder, not a file"

#include <cstdint>
#include <string>
#include <vector>

namespace zonara::platform {

struct TFileRead {
    std::vector<uint8_t> bytes;
    // Empty on success; otherwise a plain sentence ("it is a folder, not a file", "there is
    // no such file", "it may not be read (permission denied)", "it is empty", ...).
    std::string problem;
    bool missing = false; // the path names nothing at all
    bool ok() const { return problem.empty(); }
};

// Reads a regular file of at most maxBytes bytes. Never blocks on a pipe or device in place of
// the file, never reads more than maxBytes + 1 bytes and never throws except for lack of
// memory. An empty file is a problem ("it is empty").
TFileRead ReadWholeFile(const std::string& path, uint64_t maxBytes);

// The same checks as ReadWholeFile, but only the first prefixBytes bytes are read (all of a
// shorter file); wholeFile says whether they are the whole file.
TFileRead ReadFileStart(const std::string& path, uint64_t maxBytes, size_t prefixBytes,
                        bool& wholeFile);

// The same checks without reading: the problem with opening the file, or "".
std::string FileOpenProblem(const std::string& path);

// "1.5 MB", "64 KB", "12 bytes".
std::string DescribeByteCount(uint64_t bytes);

} // namespace zonara::platform
