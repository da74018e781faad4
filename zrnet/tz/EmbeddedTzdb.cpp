#include "zrnet/tz/EmbeddedTzdb.h"

#ifndef ZRNET_BUILTIN_TZDB_PATH
#error "ZRNET_BUILTIN_TZDB_PATH must name the generated bundle (see zrnet/tz/EmbeddedTzdb.cmake)"
#endif

// The generated file is pulled in by the assembler; its symbols stay local to the library.
asm(".pushsection .rodata.zrnet_builtin_tzdb,\"a\",@progbits\n"
    ".balign 16\n"
    ".hidden zrnet_builtin_tzdb_begin\n"
    ".globl zrnet_builtin_tzdb_begin\n"
    "zrnet_builtin_tzdb_begin:\n"
    ".incbin \"" ZRNET_BUILTIN_TZDB_PATH "\"\n"
    ".hidden zrnet_builtin_tzdb_end\n"
    ".globl zrnet_builtin_tzdb_end\n"
    "zrnet_builtin_tzdb_end:\n"
    ".popsection\n");

extern "C" const uint8_t zrnet_builtin_tzdb_begin[];
extern "C" const uint8_t zrnet_builtin_tzdb_end[];

namespace zonara::net::tz {

std::span<const uint8_t> embeddedTzdbBytes() {
    return {zrnet_builtin_tzdb_begin, zrnet_builtin_tzdb_end};
}

} // namespace zonara::net::tz
