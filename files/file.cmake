# Whole board files by path: reading through the scanner and parser; safe writing of any file.
add_library(veldrin_boardfile STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BoardFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafeFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilePlaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegularFile.cpp)
target_link_libraries(veldrin_boardfile PUBLIC veldrin_files)
