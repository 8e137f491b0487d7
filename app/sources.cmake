list(APPEND QUILL_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AssetWait.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishSkin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameGlobals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartHook.cpp)
# The scene switch builds every screen: it is its own library, above gameplay/ and screens/.
set(QUILL_SCENE_SWITCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/SceneSwitch.cpp)
