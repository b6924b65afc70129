# How the project's own targets are compiled: precompiled headers, test units, the linker and the
# sanitizer build. Included once from the top-level CMakeLists.txt.

option(TARN_PCH "Precompile the headers that most files of a library or test binary include" ON)
option(TARN_UNITY_TESTS "Compile the test files of a binary a few to a unit" ON)
set(TARN_UNITY_BATCH 8 CACHE STRING "Test files per unit when TARN_UNITY_TESTS is on")
set(TARN_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined (empty: none)")

# A finding stops the program with a report, so a test that trips one fails.
if(TARN_SANITIZE)
  add_compile_options(-fsanitize=${TARN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TARN_SANITIZE})
  # The instrumentation makes g++ report "may be used uninitialized" inside the standard library's
  # std::function and regex code; the ordinary build still checks the project's code for it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

# lld links the test binaries in a fraction of the time of the default linker; gdb reads its output.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld TARN_HAVE_LLD)
if(TARN_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# ccache reuses results built with a precompiled header only when told that its checks may be loose.
if(TARN_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "SLOPPINESS")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The headers nearly every file includes, parsed once per library instead of once per file. A build
# with -DTARN_PCH=OFF checks that each file still includes what it uses.
set(TARN_PCH_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <string>
                     <string_view> <unordered_map> <vector> "${CMAKE_SOURCE_DIR}/engine/core/GameObject.h"
                     "${CMAKE_SOURCE_DIR}/engine/core/Log.h")

# The engine library builds the precompiled header; the game library, compiled the same way, reuses it.
function(tarn_library_pch target)
  if(NOT TARN_PCH)
    return()
  endif()
  if(target STREQUAL "tarn_engine")
    target_precompile_headers(tarn_engine PRIVATE ${TARN_PCH_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM tarn_engine)
  endif()
endfunction()

# Test code: the support library builds one precompiled header (gtest, JSON, the fixtures) that every
# test binary reuses; test files are compiled a few to a unit, since they share all those headers.
# Helpers of a test file therefore need names of their own within the binary (an anonymous namespace
# does not separate them). Test code carries line tables only: backtraces and breakpoints by line
# work in gdb, while the game and the engine under test keep full debug information. NO_PCH: for a
# binary compiled with other definitions (SDL's), which cannot use the shared header.
function(tarn_test_code target)
  cmake_parse_arguments(arg "NO_PCH" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
  if(TARN_PCH AND NOT arg_NO_PCH)
    if(target STREQUAL "tarn_test_support")
      target_precompile_headers(tarn_test_support PRIVATE <gtest/gtest.h> <nlohmann/json.hpp>
                                ${TARN_PCH_HEADERS} "${CMAKE_SOURCE_DIR}/tests/support/EngineFixture.h")
    else()
      target_precompile_headers(${target} REUSE_FROM tarn_test_support)
    endif()
  endif()
  if(TARN_UNITY_TESTS AND NOT target STREQUAL "tarn_test_support")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TARN_UNITY_BATCH})
  endif()
endfunction()
