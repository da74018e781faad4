#pragma once
// The last step of a forked test child: replace it by a program, or leave with 127 (the
// shell's "could not run") so the parent never runs on as a copy of the test.

#include <string>
#include <unistd.h>
#include <vector>

namespace zonara::test {

// Runs program with args after its own name as argv[0]; returns only by leaving the child.
[[noreturn]] inline void execOrExit(const std::string& program,
                                    const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

} // namespace zonara::test
