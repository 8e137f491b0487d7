list(APPEND QUILL_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/JarLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayArea_Fish.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayArea_Outcome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayArea_Pour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayAreaParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayArea_TIme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayArea_TIme_Outcome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayArea_TIme_Pour.cpp)
