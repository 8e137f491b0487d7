# The game library: app/, gameplay/, screens/, hints/ and services/ (sources listed in each
# folder's sources.cmake, so that every folder's owner keeps its own list).
set(QUILL_GAME_SOURCES "")
foreach(dir app gameplay screens hints services)
  if(EXISTS "${PROJECT_SOURCE_DIR}/${dir}/sources.cmake")
    include("${PROJECT_SOURCE_DIR}/${dir}/sources.cmake")
  endif()
endforeach()
if(QUILL_GAME_SOURCES)
  add_library(quillmoor_game STATIC ${QUILL_GAME_SOURCES})
  target_include_directories(quillmoor_game PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(quillmoor_game PUBLIC engine_core engine_display engine_physics)
  quill_warnings(quillmoor_game)
endif()
