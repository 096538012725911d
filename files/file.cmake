# Whole board files by path: reading through the scanner and parser; safe writing of any file.
find_package(Threads REQUIRED)
add_library(veldrin_boardfile STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BoardFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileKeeper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileLock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafeFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilePlaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegularFile.cpp)
target_link_libraries(veldrin_boardfile PUBLIC veldrin_files Threads::Threads)
