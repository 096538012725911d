# The board file scanner and its inputs (a file, bytes in memory). The automaton's tables in
# ScannerTables.cpp are made by the generator in scangen/.
add_library(veldrin_scanner STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Scanner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScannerSteps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScannerTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScannerInputs.cpp)

add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/scangen ${CMAKE_CURRENT_BINARY_DIR}/scangen)
