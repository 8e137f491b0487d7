# The layers point down: checked on the link graph once every target is defined (the include
# side is the layering test, tests/layering/check_includes.sh). A library that comes to reach a
# library above it, directly or through another, stops the configure with the path it took.

# Sets `out` to the chain of targets from `from` to `to` ("a -> b -> c"), or empty.
function(quill_link_path from to out)
  set(${out} "" PARENT_SCOPE)
  set(seen "")
  set(paths "${from}")
  while(paths)
    list(POP_FRONT paths path)
    string(REPLACE " -> " ";" chain "${path}")
    list(GET chain -1 last)
    if(last IN_LIST seen OR NOT TARGET ${last})
      continue()
    endif()
    list(APPEND seen ${last})
    get_target_property(imported ${last} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(libs ${last} LINK_LIBRARIES)
    if(NOT libs)
      continue()
    endif()
    foreach(lib IN LISTS libs)
      if(lib STREQUAL to)
        set(${out} "${path} -> ${lib}" PARENT_SCOPE)
        return()
      endif()
      list(APPEND paths "${path} -> ${lib}")
    endforeach()
  endwhile()
endfunction()

# Fails when `target` reaches any of the libraries after FORBIDS.
function(quill_forbid_links target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FORBIDS")
  foreach(forbidden IN LISTS arg_FORBIDS)
    quill_link_path(${target} ${forbidden} path)
    if(path)
      message(FATAL_ERROR "Layering: ${target} must not link ${forbidden} (${path})")
    endif()
  endforeach()
endfunction()

function(quill_check_layering)
  set(platform engine_sdl engine_web engine_standins engine_harness)
  set(game quillmoor_game ${QUILL_GAME_PARTS})
  quill_forbid_links(engine_plist FORBIDS engine_services engine_core ${platform} ${game})
  quill_forbid_links(engine_services FORBIDS engine_core engine_display engine_ui engine_physics
                     ${platform} ${game})
  quill_forbid_links(engine_core FORBIDS engine_display engine_ui engine_physics ${platform}
                     ${game})
  foreach(lib engine_display engine_ui engine_physics)
    quill_forbid_links(${lib} FORBIDS ${platform} ${game})
  endforeach()
  # The game sees the engine through its public headers only; the player (desktop/) and the
  # tests add a platform.
  foreach(lib ${game})
    quill_forbid_links(${lib} FORBIDS ${platform})
  endforeach()
  foreach(lib ${platform})
    quill_forbid_links(${lib} FORBIDS ${game})
  endforeach()
  # Inside the game: app/ at the bottom, the scene switch at the top, and the play areas and the
  # screens beside each other, each blind to the other.
  quill_forbid_links(quill_app FORBIDS quill_hints quill_services quill_gameplay quill_screens
                     quill_scenes)
  quill_forbid_links(quill_hints FORBIDS quill_services quill_gameplay quill_screens quill_scenes)
  quill_forbid_links(quill_services FORBIDS quill_hints quill_gameplay quill_screens quill_scenes)
  quill_forbid_links(quill_gameplay FORBIDS quill_services quill_screens quill_scenes)
  quill_forbid_links(quill_screens FORBIDS quill_hints quill_gameplay quill_scenes)
endfunction()
