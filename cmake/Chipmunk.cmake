# Chipmunk2D for the desktop. Debian's libchipmunk is built with its debug checks on: every step
# pays for them and every world prints "(Debug Enabled)" on stdout. The player links instead a
# static -O2 -DNDEBUG build of the same Debian source, made once by scripts/chipmunk.sh into a
# cache outside the tree, so the package does not need libchipmunk either.
# QUILL_OPTIMISED_CHIPMUNK=OFF takes Debian's library (to compare the two, or without the
# network the first build needs).
option(QUILL_OPTIMISED_CHIPMUNK "Link Chipmunk2D built by scripts/chipmunk.sh" ON)
if(QUILL_OPTIMISED_CHIPMUNK)
  execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/chipmunk.sh"
                  OUTPUT_VARIABLE quill_chipmunk_prefix RESULT_VARIABLE quill_chipmunk_result
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT quill_chipmunk_result EQUAL 0)
    message(FATAL_ERROR "scripts/chipmunk.sh failed (above); configure with "
                        "-DQUILL_OPTIMISED_CHIPMUNK=OFF to use Debian's libchipmunk instead")
  endif()
  set(CHIPMUNK_INCLUDE_DIR "${quill_chipmunk_prefix}/include")
  set(CHIPMUNK_LIBRARY "${quill_chipmunk_prefix}/lib/libchipmunk.a")
  add_library(chipmunk::chipmunk STATIC IMPORTED)
else()
  # Chipmunk2D 7 ships no pkg-config file on Debian.
  find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
  find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
  add_library(chipmunk::chipmunk UNKNOWN IMPORTED)
endif()
set_target_properties(chipmunk::chipmunk PROPERTIES IMPORTED_LOCATION "${CHIPMUNK_LIBRARY}"
                      INTERFACE_INCLUDE_DIRECTORIES "${CHIPMUNK_INCLUDE_DIR}"
                      INTERFACE_LINK_LIBRARIES m)
