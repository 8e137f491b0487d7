list(APPEND QUILL_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/JarLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayAreaBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayAreaBase.fish.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayAreaBase.hint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayAreaBase.outcome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayAreaBase.pour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayAreaBase.win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayArea_TIme.cpp)
