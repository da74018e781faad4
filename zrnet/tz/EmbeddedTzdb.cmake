# Time-zone engine: the built-in database, a bundle
# made at build time from the system's zoneinfo tree and assembled into zrnet_core.
# Included from zrnet/CMakeLists.txt after zrnet_core exists.
set(ZONARA_ZONEINFO_DIR /usr/share/zoneinfo CACHE PATH
    "zoneinfo tree the built-in time-zone database is built from")


# The decoder and bundle code on their own, for the bundle tool (which must not need the
# built-in database it produces).
set(ZRNET_TZ_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(zrnet_tzdata STATIC
    ${ZRNET_TZ_DIR}/CivilTime.cpp ${ZRNET_TZ_DIR}/PosixTzRule.cpp ${ZRNET_TZ_DIR}/TimeZone.cpp
    ${ZRNET_TZ_DIR}/TzdbBundle.cpp ${ZRNET_TZ_DIR}/TzifReader.cpp)
target_include_directories(zrnet_tzdata PUBLIC ${PROJECT_SOURCE_DIR})
# The shared time value (platform/DateTime).
target_link_libraries(zrnet_tzdata PUBLIC zonara_platform)

set(ZRNET_BUILTIN_TZDB ${CMAKE_CURRENT_BINARY_DIR}/builtin-tzdb.nzd)
set(zoneinfo_stamp)
if(EXISTS ${ZONARA_ZONEINFO_DIR}/tzdata.zi)
    set(zoneinfo_stamp ${ZONARA_ZONEINFO_DIR}/tzdata.zi)
endif()
# tzbundle is defined under tools/; target names resolve when the build is generated.
add_custom_command(OUTPUT ${ZRNET_BUILTIN_TZDB}
    COMMAND tzbundle --output ${ZRNET_BUILTIN_TZDB} ${ZONARA_ZONEINFO_DIR}
    DEPENDS tzbundle ${zoneinfo_stamp}
    COMMENT "Building the built-in time-zone database from ${ZONARA_ZONEINFO_DIR}"
    VERBATIM)
target_sources(zrnet_core PRIVATE ${ZRNET_BUILTIN_TZDB})
set_source_files_properties(${ZRNET_TZ_DIR}/EmbeddedTzdb.cpp PROPERTIES
    OBJECT_DEPENDS ${ZRNET_BUILTIN_TZDB}
    COMPILE_DEFINITIONS "ZRNET_BUILTIN_TZDB_PATH=\"${ZRNET_BUILTIN_TZDB}\"")
