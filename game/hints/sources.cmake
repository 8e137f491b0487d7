list(APPEND QUILL_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Hand_Indication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hand_Indication.bursts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hand_Indication.hand_hints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hand_Indication.marks.cpp)
