list(APPEND QUILL_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FailAdvice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameOver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameOver_Time.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Main_Screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopScreen.video.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopUnlocks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Splace_Screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoPopup.cpp)
