# The game library: app/, gameplay/, screens/, hints/ and services/ (sources listed in each
# folder's sources.cmake, so that every folder's owner keeps its own list). It links the engine
# libraries the game may use and nothing else: no backend, stand-in or harness (see
# cmake/Layering.cmake).
# The jar table on its own (standard types only): the game and the asset generator both link it.
add_library(quill_jar_table STATIC "${PROJECT_SOURCE_DIR}/gameplay/JarTable.cpp")
target_include_directories(quill_jar_table PUBLIC "${PROJECT_SOURCE_DIR}")
quill_warnings(quill_jar_table)

set(QUILL_GAME_SOURCES "")
foreach(dir app gameplay screens hints services)
  include("${PROJECT_SOURCE_DIR}/${dir}/sources.cmake")
endforeach()
add_library(quillmoor_game STATIC ${QUILL_GAME_SOURCES})
target_include_directories(quillmoor_game PUBLIC "${PROJECT_SOURCE_DIR}")
target_link_libraries(quillmoor_game PUBLIC quill_jar_table engine_core engine_display engine_ui
                                            engine_physics)
quill_warnings(quillmoor_game)
