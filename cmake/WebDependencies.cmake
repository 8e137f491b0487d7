# The web build's libraries: built for WebAssembly from Debian's source packages by
# scripts/web_deps.sh into one prefix (CMAKE_PREFIX_PATH). They get the target names that the
# desktop build takes from pkg-config, so the engine's own lists stay the same.
if(NOT CMAKE_PREFIX_PATH)
  message(FATAL_ERROR "The web build needs the prefix of scripts/web_deps.sh: "
                      "QUILL_WEB_DEPS_PREFIX=$(scripts/web_deps.sh) cmake --preset web")
endif()
# A new prefix (other versions) must not meet what was found in the old one.
if(QUILL_WEB_PREFIX_FOUND AND NOT QUILL_WEB_PREFIX_FOUND STREQUAL CMAKE_PREFIX_PATH)
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(var IN LISTS cached)
    string(FIND "${${var}}" "${QUILL_WEB_PREFIX_FOUND}" at)
    if(NOT at EQUAL -1 AND NOT var STREQUAL QUILL_WEB_PREFIX_FOUND)
      unset(${var} CACHE)
    endif()
  endforeach()
endif()
set(QUILL_WEB_PREFIX_FOUND "${CMAKE_PREFIX_PATH}" CACHE INTERNAL "prefix the libraries came from")
find_package(SDL2 CONFIG REQUIRED)
find_package(freetype CONFIG REQUIRED)
# SDL2_image decodes PNG with its built-in stb decoder, yet its package file still asks for
# libpng unless a PNG target exists already.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)

function(quill_web_alias name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
quill_web_alias(PkgConfig::SDL2 SDL2::SDL2-static)
quill_web_alias(PkgConfig::SDL2_IMAGE SDL2_image::SDL2_image-static)
quill_web_alias(PkgConfig::SDL2_TTF "SDL2_ttf::SDL2_ttf-static;freetype")
quill_web_alias(PkgConfig::SDL2_MIXER SDL2_mixer::SDL2_mixer-static)
quill_web_alias(PkgConfig::PUGIXML pugixml::pugixml)

find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
add_library(chipmunk::chipmunk STATIC IMPORTED)
set_target_properties(chipmunk::chipmunk PROPERTIES IMPORTED_LOCATION "${CHIPMUNK_LIBRARY}"
                      INTERFACE_INCLUDE_DIRECTORIES "${CHIPMUNK_INCLUDE_DIR}")
