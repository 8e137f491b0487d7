# The game: one library per folder, each linking only what lies below it (checked by
# cmake/Layering.cmake; the include side by tests/layering/check_includes.py):
#
#   quill_shell     game/shell/           gameplay, screens   the switch, GameApp, start hook
#   quill_gameplay  game/gameplay/        app, hints, jar table
#   quill_screens   game/screens/         app, bridge
#   quill_hints     game/hints/           app
#   quill_bridge    game/bridge/          app
#   quill_app       game/app/             the engine libraries the game may use (and the
#                                         switch's interface, app/SceneSwitch.h)
#
# Moving on to another screen is asked for through app/SceneSwitch.h, which gameplay/ and
# screens/ include; only its definition, in quill_shell, knows the screens. So the folders never
# include each other, and the graph of libraries has no cycle. The calls still go up at link
# time (a play area asks quill_shell for the menu), so the folder libraries are object libraries
# archived together into quillmoor_game: one archive, in which the linker finds the switch and
# the screens whatever order it reads them in. Everything outside the game links quillmoor_game.
#
# It uses the engine libraries the game may use and nothing else: no backend, stand-in or harness.

# The jar table on its own (standard types only): the game and the asset generator both link it.
add_library(quill_jar_table STATIC "${PROJECT_SOURCE_DIR}/game/gameplay/JarTable.cpp")
target_include_directories(quill_jar_table PUBLIC "${PROJECT_SOURCE_DIR}/game")
quill_warnings(quill_jar_table)

# quill_<name>: an object library of `sources` that uses the libraries after LINKS.
function(quill_game_part name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  add_library(quill_${name} OBJECT ${arg_SOURCES})
  target_link_libraries(quill_${name} PUBLIC ${arg_LINKS})
  quill_warnings(quill_${name})
endfunction()

# Sets QUILL_GAME_SOURCES to the list in `dir`/sources.cmake.
macro(quill_game_sources dir)
  set(QUILL_GAME_SOURCES "")
  include("${PROJECT_SOURCE_DIR}/game/${dir}/sources.cmake")
endmacro()

quill_game_sources(app)
quill_game_part(app SOURCES ${QUILL_GAME_SOURCES}
                LINKS engine_core engine_display engine_ui engine_physics)
target_include_directories(quill_app PUBLIC "${PROJECT_SOURCE_DIR}/game")
quill_game_sources(hints)
quill_game_part(hints SOURCES ${QUILL_GAME_SOURCES} LINKS quill_app)
quill_game_sources(bridge)
quill_game_part(bridge SOURCES ${QUILL_GAME_SOURCES} LINKS quill_app)
quill_game_sources(gameplay)
quill_game_part(gameplay SOURCES ${QUILL_GAME_SOURCES} LINKS quill_app quill_hints quill_jar_table)
quill_game_sources(screens)
quill_game_part(screens SOURCES ${QUILL_GAME_SOURCES} LINKS quill_app quill_bridge)
quill_game_sources(shell)
quill_game_part(shell SOURCES ${QUILL_GAME_SOURCES} LINKS quill_gameplay quill_screens)

set(QUILL_GAME_PARTS quill_app quill_hints quill_bridge quill_gameplay quill_screens
                     quill_shell)
add_library(quillmoor_game STATIC)
target_link_libraries(quillmoor_game PUBLIC ${QUILL_GAME_PARTS})
