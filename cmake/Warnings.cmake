# Warnings on for our own targets; QUILL_WERROR turns them into errors (CI uses it).
option(QUILL_WERROR "Treat warnings as errors" OFF)

function(quill_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast
                                           -Woverloaded-virtual)
  # GCC 12 at -O3 reports a bogus overlap in std::string's operator+ (GCC bug 105651).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # With the sanitizers GCC 12 also reports uninitialised reads inside libstdc++'s std::regex and
  # std::function that do not exist; the sanitizers themselves check the real thing.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  if(QUILL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A libFuzzer target (clang only): the sanitizers that turn a bad input into a finding, and our
# warnings. The code under test is listed among its sources, so that coverage sees inside it.
function(quill_fuzz_target target)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  quill_warnings(${target})
endfunction()
