# The game's top: the scene switch (which builds every screen), the application object and the
# start hook. Its own library, above gameplay/ and screens/.
list(APPEND QUILL_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartHook.cpp)
