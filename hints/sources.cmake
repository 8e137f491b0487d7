list(APPEND QUILL_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Hand_Indication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hand_Indication_Bursts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hand_Indication_HandHints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hand_Indication_Marks.cpp)
